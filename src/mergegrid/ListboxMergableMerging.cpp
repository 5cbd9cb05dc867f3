// Making and dissolving blocks.
#include <algorithm>
#include <cstdint>

#include "framework/Errors.h"
#include "mergegrid/ListboxMergable.h"

// Turns a rectangle of cells into one block whose anchor, its top-left cell, keeps the content.
// The covered cells are blanked and pointed at a new MergedCells record, which every spanned row's
// record also lists. A block that the rectangle overlaps is absorbed; when it reaches past the
// rectangle, the block grows and the sweep runs again. The anchor then gets the saved content and
// the block's edges get their styles, and in column 0 of a tree the node lines are laid out.
// UnMergeCells and UnMergeBlock undo this. SelectedCell answers for a whole block through its
// record.
void ListboxMergable::MergeCells(int row, int column, int rows, int columns) {
  // Widened so that huge counts cannot overflow the sums.
  const std::int64_t r = row, c = column, nr = rows, nc = columns;
  // For example, row 3 with rows 2 in a five-row list passes, since 3 + 2 = 5; rows 3 is refused.
  // Counts below one are refused too.
  if (r < 0 || ListCount() < r + nr || nr < 1 || c < 0 || ColumnCount() < c + nc || nc < 1)
    throw Error(fw::OutOfBoundsException(), QStringLiteral("MergeCells: Merged Area too big"), 0);

  // A record of the wrong type stops the merge before anything has changed.
  auto block = std::dynamic_pointer_cast<MergedCells>(NewCellTagSubclass());
  if (!block)
    throw Error(fw::TypeMismatchException(),
                QStringLiteral("MakeCellTag: the cell record is not a MergedCells"), 0);
  block->Constructor(row, column, rows, columns);

  // The content the new anchor gets. A starting cell inside a block stands
  // for that block, whose content is its anchor's: a covered cell holds only
  // "" and type 1, and reading it would drop the label's text.
  int fromRow = row, fromColumn = column;
  if (auto old = BlockAt(row, column)) {
    fromRow = old->TopRow;
    fromColumn = old->LeftColumn;
  }
  const QString text = fw::Listbox::Cell(fromRow, fromColumn);
  // Read before the sweep, because the sweep makes the block the real tag of every covered cell.
  const fw::Tag tag = CellTag(row, column);
  const int type = fw::Listbox::CellType(fromRow, fromColumn);
  const int state = fw::Listbox::CellState(fromRow, fromColumn);
  const int alignment = fw::Listbox::CellAlignment(fromRow, fromColumn);
  const int alignmentOffset = fw::Listbox::CellAlignmentOffset(fromRow, fromColumn);

  // With a parent row open, the rows below the top must sit one level under it.
  std::shared_ptr<RowInfo> parent = ParentStack().empty() ? nullptr : ParentStack().back();

  // Row records first, so that a refused record stops the merge before any
  // cell has changed.
  for (int k = row; k < row + rows; ++k) AssignRowRecord(k);

  // Indent checks apply only to blocks of two or more rows in a tree.
  const bool treeChecks = Hierarchical() && rows >= 2;
  bool grew = true;
  // Each pass sweeps the block's current rectangle. A pass that absorbs a partly overlapping block
  // stops and sweeps the enlarged rectangle from its new top.
  while (grew) {
    grew = false;
    const int top = block->TopRow, left = block->LeftColumn;
    const int lastRow = block->LastRow(), lastColumn = block->LastColumn();
    int expectedIndent = 0;
    if (treeChecks) {
      if (parent) {
        expectedIndent = parent->Indent + 1;
      } else {
        auto topRec = AssignRowRecord(top);
        // Without a parent, an expanded folder on top (NodeType 1) wants its children below it.
        // For example, at indent 1 the rows below must have indent 2; otherwise they must match
        // the top row's indent.
        expectedIndent =
            topRec->NodeType == 1 ? topRec->Indent + (Expanded(top) ? 1 : 0) : topRec->Indent;
      }
    }
    for (int k = top; k <= lastRow && !grew; ++k) {
      auto rec = AssignRowRecord(k);
      if (k > top && treeChecks) {
        if (rec->Indent != expectedIndent)
          throw Error(
              fw::TypeMismatchException(),
              QStringLiteral("MergeCells: Can not merge cells with incompatable Indent levels"), 0);
        if (rec->NodeType == 1 && rec->LastRow() >= 0 && rec->LastRow() < block->LastRow())
          throw Error(fw::TypeMismatchException(),
                      QStringLiteral("MergeCells: Can Not Merge an Internal Folder"), 0);
        // Rows below the top of a column-0 block are marked NodeType 2; UnMergeBlock turns them
        // back to 0.
        if (left == 0) rec->NodeType = 2;
      }
      rec->AppendBlock(block);
      for (int col = left; col <= lastColumn; ++col) {
        const fw::Tag raw = RealCellTag(k, col);
        bool contained = false;
        if (block->MergeWithMerged(raw, contained)) {
          auto other = raw.As<MergedCells>();
          // The absorbed block is dropped from the row and from the selected blocks, because only
          // the new record stands for these cells now.
          rec->RemoveBlock(other);
          auto it = std::find(SelectedBlocks.begin(), SelectedBlocks.end(), other);
          if (it != SelectedBlocks.end()) SelectedBlocks.erase(it);
          if (!contained) {
            // Both records now hold the bounding rectangle: sweep it again.
            grew = true;
            break;
          }
        }
        // A covered cell holds no text and type 1, and its real tag is the block.
        fw::Listbox::Cell(k, col, QString());
        fw::Listbox::CellType(k, col, 1);
        RealCellTag(k, col, block);
        // Only the inner sides get style 1 here. The outer sides are set once the rectangle is
        // final.
        if (k != lastRow) ListboxClass::CellBorderBottom(k, col, 1, 1, 1);
        if (k != top) ListboxClass::CellBorderTop(k, col, 1, 1, 1);
        if (col != lastColumn) ListboxClass::CellBorderRight(k, col, 1, 1, 1);
        if (col != left) ListboxClass::CellBorderLeft(k, col, 1, 1, 1);
      }
    }
  }

  // The anchor.
  const int top = block->TopRow, left = block->LeftColumn;
  const int lastRow = block->LastRow(), lastColumn = block->LastColumn();
  // The caller's tag lives on in the record, because the anchor's real tag is now the block.
  block->Tag = tag;
  fw::Listbox::Cell(top, left, text);
  fw::Listbox::CellType(top, left, type);
  fw::Listbox::CellState(top, left, state);
  ListboxClass::CellAlignment(top, left, alignment);
  ListboxClass::CellAlignmentOffset(top, left, alignmentOffset);

  // The outer edges take the styles of their first cells.
  const int leftStyle = fw::Listbox::CellBorderLeft(top, left);
  const int rightStyle = fw::Listbox::CellBorderRight(top, lastColumn);
  const int topStyle = fw::Listbox::CellBorderTop(top, left);
  const int bottomStyle = fw::Listbox::CellBorderBottom(lastRow, left);
  // For example, a block over rows 4 to 6 gives rows 5 and 6 the left and right styles that row 4
  // has.
  for (int k = top + 1; k <= lastRow; ++k) {
    CellBorderLeft(k, left, 1, 1, leftStyle);
    CellBorderRight(k, lastColumn, 1, 1, rightStyle);
  }
  for (int col = left + 1; col <= lastColumn; ++col) {
    CellBorderTop(top, col, 1, 1, topStyle);
    CellBorderBottom(lastRow, col, 1, 1, bottomStyle);
  }

  // Node lines of a block in column 0 of a tree.
  if (!Hierarchical() || left != 0) return;
  // A one-row block leaves its row joined to its parent line.
  if (top == lastRow) {
    if (auto rec = RealRowTag(top).As<RowInfo>()) rec->InhibitParentConnection = false;
    return;
  }
  // The middle row carries the parent connection. For 3 rows from row 4 it is row 5; for an even
  // count it is the top row. Any folder row in the block takes the place instead, the last one
  // found.
  int middle = rows % 2 == 0 ? top : top + rows / 2;
  bool someLastChild = false;
  for (int k = top; k <= lastRow; ++k) {
    auto rec = RealRowTag(k).As<RowInfo>();
    if (!rec) continue;
    if (rec->IsLastChild) someLastChild = true;
    if (rec->NodeType == 1) middle = k;
  }
  for (int k = top; k <= lastRow; ++k) {
    auto rec = RealRowTag(k).As<RowInfo>();
    if (!rec) continue;
    const int indent = rec->Indent;
    // Padded with 0 so that the entry at indent - 1 exists.
    if (indent >= 1 && static_cast<int>(rec->ConnectionList.size()) < indent)
      rec->ConnectionList.resize(indent, 0);
    // If any row is a last child, the whole block is drawn as one. Rows above the middle get full
    // lines, the middle a half line and rows below none.
    if (someLastChild) {
      rec->IsLastChild = true;
      if (indent == 0) {
        rec->InhibitParentConnection = k != middle;
      } else if (k > middle) {
        rec->InhibitParentConnection = true;
        rec->ConnectionList[indent - 1] = RowInfo::NoLine;
      } else if (k == middle) {
        rec->InhibitParentConnection = false;
        rec->ConnectionList[indent - 1] = RowInfo::HalfLine;
      } else {
        rec->InhibitParentConnection = true;
        rec->ConnectionList[indent - 1] = RowInfo::FullLine;
      }
    } else {
      rec->IsLastChild = false;
      // Otherwise every row gets a full line, and only the middle row joins its parent.
      if (indent >= 1) rec->ConnectionList[indent - 1] = RowInfo::FullLine;
      rec->InhibitParentConnection = k != middle;
    }
  }
}

void ListboxMergable::UnMergeCells(int row, int column) {
  // -1 for the row or the column means every row or every column. For example, UnMergeCells(-1, 2)
  // dissolves each block met in column 2.
  const int r0 = row == -1 ? 0 : row;
  const int r1 = row == -1 ? ListCount() - 1 : row;
  const int c0 = column == -1 ? 0 : column;
  const int c1 = column == -1 ? ColumnCount() - 1 : column;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1;) {
      auto b = BlockAt(r, c);
      if (!b) {
        ++c;
        continue;
      }
      // Read before the block is dissolved. The scan then goes on after the block's last column,
      // so that the columns it spanned are not probed again.
      const int after = b->LastColumn() + 1;
      UnMergeBlock(b);
      c = std::max(c + 1, after);
    }
  }
}

void ListboxMergable::UnMergeBlock(const std::shared_ptr<MergedCells>& block) {
  const int top = block->TopRow, left = block->LeftColumn;
  const int lastRow = block->LastRow(), lastColumn = block->LastColumn();
  // Kept because every cell's type is set to 0 below.
  const int type = fw::Listbox::CellType(top, left);
  const int state = fw::Listbox::CellState(top, left);
  const bool dropRecord = block->DeletOnUnmerge();
  for (int r = top; r <= lastRow; ++r) {
    if (auto rec = AssignRowRecord(r)) {
      if (rec->NodeType == 2) rec->NodeType = 0;
      rec->RemoveBlock(block);
    }
    for (int c = left; c <= lastColumn; ++c) {
      // Every former cell holds the caller's tag of the block.
      if (dropRecord) RealCellTag(r, c, CellTag(r, c));
      // Only the inner left and top sides are reset here. The right and bottom sides keep their
      // styles.
      if (c != left) ListboxClass::CellBorderLeft(r, c, 1, 1, 0);
      if (r != top) ListboxClass::CellBorderTop(r, c, 1, 1, 0);
      fw::Listbox::CellType(r, c, 0);
    }
  }
  // The anchor gets back the tag the block was keeping.
  CellTag(top, left, block->Tag);
  fw::Listbox::CellType(top, left, type);
  fw::Listbox::CellState(top, left, state);
}

bool ListboxMergable::SelectedCell(int row, int column) const {
  // A covered cell follows the block's isSelected flag, which painting refreshes from the rows it
  // spans. Any other cell follows its own row.
  if (auto b = BlockAt(row, column)) return b->isSelected;
  return Selected(row);
}
