// Block borders: a block's border is its outer edge; its inner edges stay
// without a line.
#include "mergegrid/ListboxMergable.h"

int ListboxMergable::CellBorderTop(int row, int column) const {
  // The anchor lies on both the top and the left outer edge, so its border stands for the whole
  // block on those sides.
  if (auto b = BlockAt(row, column)) return fw::Listbox::CellBorderTop(b->TopRow, b->LeftColumn);
  return fw::Listbox::CellBorderTop(row, column);
}

int ListboxMergable::CellBorderLeft(int row, int column) const {
  if (auto b = BlockAt(row, column)) return fw::Listbox::CellBorderLeft(b->TopRow, b->LeftColumn);
  return fw::Listbox::CellBorderLeft(row, column);
}

int ListboxMergable::CellBorderRight(int row, int column) const {
  // The right edge is read in the block's top row, at its last column.
  if (auto b = BlockAt(row, column))
    return fw::Listbox::CellBorderRight(b->TopRow, b->LastColumn());
  return fw::Listbox::CellBorderRight(row, column);
}

int ListboxMergable::CellBorderBottom(int row, int column) const {
  // The bottom edge is read in the block's last row, in the column passed in.
  if (auto b = BlockAt(row, column)) return fw::Listbox::CellBorderBottom(b->LastRow(), column);
  return fw::Listbox::CellBorderBottom(row, column);
}

void ListboxMergable::CellBorderTop(int row, int column, int rows, int columns, int style) {
  // All four setters share SetBorder, which decides from the range and the blocks met which cells
  // get the style.
  SetBorder(Edge::Top, row, column, rows, columns, style);
}

void ListboxMergable::CellBorderLeft(int row, int column, int rows, int columns, int style) {
  SetBorder(Edge::Left, row, column, rows, columns, style);
}

void ListboxMergable::CellBorderBottom(int row, int column, int rows, int columns, int style) {
  SetBorder(Edge::Bottom, row, column, rows, columns, style);
}

void ListboxMergable::CellBorderRight(int row, int column, int rows, int columns, int style) {
  SetBorder(Edge::Right, row, column, rows, columns, style);
}

void ListboxMergable::SetOneBorder(Edge edge, int row, int column, int style) {
  switch (edge) {
    // Each call gives the styled list box a one-cell range, so it sets just that cell's side.
    case Edge::Top: ListboxClass::CellBorderTop(row, column, 1, 1, style); break;
    case Edge::Left: ListboxClass::CellBorderLeft(row, column, 1, 1, style); break;
    case Edge::Bottom: ListboxClass::CellBorderBottom(row, column, 1, 1, style); break;
    case Edge::Right: ListboxClass::CellBorderRight(row, column, 1, 1, style); break;
  }
}

void ListboxMergable::SetOuterEdge(Edge edge, const MergedCells& block, int style) {
  // Copied first: the setters below never change the block, but the record
  // is shared.
  const int top = block.TopRow, left = block.LeftColumn;
  const int lastRow = block.LastRow(), lastColumn = block.LastColumn();
  switch (edge) {
    case Edge::Top:
      // For a block at (2, 1) with 3 rows and 2 columns, Top sets cells (2, 1) and (2, 2), while
      // Right sets (2, 2), (3, 2) and (4, 2).
      for (int c = left; c <= lastColumn; ++c) SetOneBorder(edge, top, c, style);
      break;
    case Edge::Bottom:
      for (int c = left; c <= lastColumn; ++c) SetOneBorder(edge, lastRow, c, style);
      break;
    case Edge::Left:
      for (int r = top; r <= lastRow; ++r) SetOneBorder(edge, r, left, style);
      break;
    case Edge::Right:
      for (int r = top; r <= lastRow; ++r) SetOneBorder(edge, r, lastColumn, style);
      break;
  }
}

// Whether (row, column) of block b lies on b's outer edge on that side.
bool ListboxMergable::OnEdge(Edge edge, const MergedCells& b, int row, int column) {
  switch (edge) {
    case Edge::Top: return row == b.TopRow;
    case Edge::Left: return column == b.LeftColumn;
    case Edge::Bottom: return row == b.LastRow();
    case Edge::Right: return column == b.LastColumn();
  }
  // This is reached only for a value outside the four enumerators.
  return false;
}

void ListboxMergable::SetBorder(Edge edge, int row, int column, int rows, int columns, int style) {
  // A single cell with real coordinates takes the block-aware path. Anything else, including
  // negative all-rows or all-columns coordinates, walks the range below.
  if (row >= 0 && column >= 0 && rows == 1 && columns == 1) {
    auto b = BlockAt(row, column);
    if (!b) {
      SetOneBorder(edge, row, column, style);
      return;
    }
    // The anchor opens all four edges; any cell on a side opens that side.
    const bool anchor = row == b->TopRow && column == b->LeftColumn;
    // For the block at (2, 1) with 3 rows and 2 columns, Right on the anchor sets the whole right
    // edge. Right on (3, 1) is an inner cell that is not the anchor, so it changes nothing.
    const bool opens =
        OnEdge(edge, *b, row, column) || (anchor && (edge == Edge::Right || edge == Edge::Bottom));
    if (opens) SetOuterEdge(edge, *b, style);
    return;
  }
  // A negative column means every column, and a negative column count runs to the last column.
  // Rows work the same way, so row -1 covers 0 through ListCount() - 1.
  const int c0 = column < 0 ? 0 : column;
  const int c1 = column < 0 || columns < 0 ? ColumnCount() - 1 : column + columns - 1;
  const int r0 = row < 0 ? 0 : row;
  const int r1 = row < 0 || rows < 0 ? ListCount() - 1 : row + rows - 1;
  const bool vertical = edge == Edge::Left || edge == Edge::Right;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      auto b = BlockAt(r, c);
      if (!b) {
        SetOneBorder(edge, r, c, style);
        continue;
      }
      // Cells not on the block's side are skipped, which keeps the block's inner edges without a
      // line.
      if (!OnEdge(edge, *b, r, c)) continue;
      // When the range covers the block's whole side, the walk reaches the
      // side's other cells by itself.
      const bool spans = vertical ? row < 0 || (b->TopRow >= r0 && b->LastRow() <= r1)
                                  : column < 0 || (b->LeftColumn >= c0 && b->LastColumn() <= c1);
      if (spans) SetOneBorder(edge, r, c, style);
      else SetOuterEdge(edge, *b, style);
    }
  }
}
