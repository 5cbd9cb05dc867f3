// Cell accessors that act on a block's anchor, and block geometry.
#include "framework/Errors.h"
#include "mergegrid/ListboxMergable.h"

namespace {

// Moves (row, column) to the anchor of the block the cell lies in.
void ToAnchor(const std::shared_ptr<MergedCells>& block, int& row, int& column) {
  // A null block leaves both coordinates as given, so a plain cell, or one outside the grid, reads
  // and writes itself.
  if (block) {
    row = block->TopRow;
    column = block->LeftColumn;
  }
}

}  // namespace

// Row 0 is read raw: the Label File writer counts on a covered top-line cell
// giving its own empty text.
QString ListboxMergable::Cell(int row, int column) const {
  // Any row below 1 or any negative column skips the block lookup and goes to the list box
  // unchanged.
  if (row > 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::Cell(row, column);
}

void ListboxMergable::Cell(int row, int column, const QString& text) {
  // Negative coordinates skip the block lookup and reach the list box as given, so its all-rows or
  // all-columns meaning is kept.
  if (row >= 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  fw::Listbox::Cell(row, column, text);
}

int ListboxMergable::CellType(int row, int column) const {
  // With no guard, a negative coordinate still passes through unchanged, because BlockAt finds no
  // block for a cell outside the grid.
  ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::CellType(row, column);
}

void ListboxMergable::CellType(int row, int column, int type) {
  ToAnchor(BlockAt(row, column), row, column);
  fw::Listbox::CellType(row, column, type);
}

int ListboxMergable::CellState(int row, int column) const {
  ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::CellState(row, column);
}

void ListboxMergable::CellState(int row, int column, int state) {
  ToAnchor(BlockAt(row, column), row, column);
  fw::Listbox::CellState(row, column, state);
}

bool ListboxMergable::CellCheck(int row, int column) const {
  ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::CellCheck(row, column);
}

void ListboxMergable::CellCheck(int row, int column, bool checked) {
  ToAnchor(BlockAt(row, column), row, column);
  fw::Listbox::CellCheck(row, column, checked);
}

int ListboxMergable::CellAlignment(int row, int column) const {
  ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::CellAlignment(row, column);
}

// The assigning style forms pass negative coordinates on to the styled list
// box's range setters, which take them for all rows or all columns.
void ListboxMergable::CellAlignment(int row, int column, int alignment) {
  if (row >= 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  ListboxClass::CellAlignment(row, column, alignment);
}

int ListboxMergable::CellAlignmentOffset(int row, int column) const {
  ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::CellAlignmentOffset(row, column);
}

void ListboxMergable::CellAlignmentOffset(int row, int column, int offset) {
  if (row >= 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  ListboxClass::CellAlignmentOffset(row, column, offset);
}

bool ListboxMergable::CellBold(int row, int column) const {
  if (row >= 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  // For a block cell the bold flag is the anchor's, which is the same flag StyleEditor does not
  // take from the block but from the cell asked for.
  return fw::Listbox::CellBold(row, column);
}

void ListboxMergable::CellBold(int row, int column, bool on) {
  if (row >= 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  ListboxClass::CellBold(row, column, on);
}

bool ListboxMergable::CellItalic(int row, int column) const {
  ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::CellItalic(row, column);
}

void ListboxMergable::CellItalic(int row, int column, bool on) {
  if (row >= 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  ListboxClass::CellItalic(row, column, on);
}

bool ListboxMergable::CellUnderline(int row, int column) const {
  ToAnchor(BlockAt(row, column), row, column);
  return fw::Listbox::CellUnderline(row, column);
}

void ListboxMergable::CellUnderline(int row, int column, bool on) {
  if (row >= 0 && column >= 0) ToAnchor(BlockAt(row, column), row, column);
  ListboxClass::CellUnderline(row, column, on);
}

// ---- Geometry

int ListboxMergable::CellWidth(int row, int column) const {
  auto b = BlockAt(row, column);
  // For a block anchored at (4, 1) with 2 rows and 3 columns, CellWidth(5, 2) gives 3, CellHeight
  // gives 2, CellTop gives 4 and CellLeft gives 1; a plain cell gives 1, 1 and its own row and
  // column.
  return b ? b->Columns : 1;
}

int ListboxMergable::CellHeight(int row, int column) const {
  auto b = BlockAt(row, column);
  return b ? b->Rows : 1;
}

int ListboxMergable::CellTop(int row, int column) const {
  auto b = BlockAt(row, column);
  return b ? b->TopRow : row;
}

int ListboxMergable::CellLeft(int row, int column) const {
  auto b = BlockAt(row, column);
  return b ? b->LeftColumn : column;
}

::CellInfo ListboxMergable::CellInfo(int row, int column) const {
  // The fields go in the order top row, left column, rows, columns, then whether the block shows
  // selected; a plain cell never shows selected here.
  if (auto b = BlockAt(row, column))
    return {b->TopRow, b->LeftColumn, b->Rows, b->Columns, b->isSelected};
  return {row, column, 1, 1, false};
}

int ListboxMergable::NextCell(int row, int column, int direction, bool invalidate) {
  auto b = BlockAt(row, column);
  // The repaint comes before the step, so the cell or block being left redraws even when the step
  // then throws on a bad direction.
  if (invalidate) {
    if (b) {
      // Each cell of the block goes through RepaintCell on its own, so every cell the block covers
      // redraws, not just its anchor.
      for (int r = b->TopRow; r <= b->LastRow(); ++r)
        for (int c = b->LeftColumn; c <= b->LastColumn(); ++c) RepaintCell(r, c);
    } else {
      RepaintCell(row, column);
    }
  }
  switch (direction) {
    // For a block over columns 1..3, any of its cells gives 4 rightwards and 0 leftwards. At the
    // grid's edge the result can be -1 or one past the last column, and the caller must check it.
    case 0: return b ? b->LastColumn() + 1 : column + 1;
    case 1: return b ? b->LeftColumn - 1 : column - 1;
    case 2: return b ? b->TopRow - 1 : row - 1;
    case 3: return b ? b->LastRow() + 1 : row + 1;
    default: throw fw::OutOfBoundsException();
  }
}
