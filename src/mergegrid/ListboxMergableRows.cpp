// Rows added, inserted and removed around blocks.
#include <algorithm>

#include "mergegrid/ListboxMergable.h"

void ListboxMergable::AddRow(const QString& text) {
  ListboxClass::AddRow(QStringList{text});
  // Only a folder's expansion can add a row above existing rows.
  if (!ParentStack().empty() && LastIndex() != ListCount() - 1) Insertlogic(LastIndex());
}

void ListboxMergable::AddFolder(const QString& text) {
  ListboxClass::AddFolder(text);
  if (!ParentStack().empty()) Insertlogic(LastIndex());
}

void ListboxMergable::InsertRow(int row, const QString& text, int indent) {
  const int before = ListCount();
  ListboxClass::InsertRow(row, text, indent);
  if (row < before) Insertlogic(row);
}

void ListboxMergable::InsertFolder(int row, const QString& text, int indent) {
  const int before = ListCount();
  ListboxClass::InsertFolder(row, text, indent);
  if (row < before) Insertlogic(row);
}

void ListboxMergable::Insertlogic(int row) {
  if (row + 1 == ListCount()) return;
  // Blocks that began above the new row now span it.
  if (auto below = RowRecord(row + 1)) {
    std::shared_ptr<MergableRowInfo> rec;
    const auto blocks = below->MergedBlocks;
    for (const auto& b : blocks) {
      if (b->TopRow == row) continue;
      if (!rec) rec = AssignRowRecord(row);
      rec->AppendBlock(b);
      b->Rows += 1;
      for (int c = b->LeftColumn; c <= b->LastColumn(); ++c) {
        RealCellTag(row, c, b);
        fw::Listbox::CellType(row, c, 1);
        ListboxClass::CellBorderTop(row, c, 1, 1, 1);
        if (c != b->LeftColumn) ListboxClass::CellBorderLeft(row, c, 1, 1, 1);
      }
    }
  }
  // Blocks that began at or below the new row move down by one; each is met
  // once, at its new top row.
  for (int r = ListCount() - 1; r >= row + 1; --r)
    if (auto rec = RowRecord(r))
      for (const auto& b : rec->MergedBlocks)
        if (b->TopRow == r - 1) b->TopRow = r;
}

void ListboxMergable::RemoveRow(int row) {
  // A row outside the list meets the framework's own row-tag reading, which
  // raises before any block has moved.
  (void)fw::Listbox::RowTag(row);  // NOLINT(bugprone-parent-virtual-call): the raising one
  if (auto rec = RowRecord(row)) {
    const auto blocks = rec->MergedBlocks;
    for (const auto& b : blocks) {
      const int left = b->LeftColumn, lastColumn = b->LastColumn();
      if (b->Rows == 1) {
        // The block goes with its row.
        rec->RemoveBlock(b);
        if (Selected(row)) {
          auto it = std::find(SelectedBlocks.begin(), SelectedBlocks.end(), b);
          if (it != SelectedBlocks.end()) SelectedBlocks.erase(it);
        }
      } else if (row == b->TopRow) {
        // The anchor moves down into the block's next row.
        b->TopRow = row + 1;
        fw::Listbox::Cell(row + 1, left, fw::Listbox::Cell(row, left));
        fw::Listbox::CellType(row + 1, left, fw::Listbox::CellType(row, left));
        fw::Listbox::CellState(row + 1, left, fw::Listbox::CellState(row, left));
        ListboxClass::CellAlignment(row + 1, left, fw::Listbox::CellAlignment(row, left));
        ListboxClass::CellAlignmentOffset(row + 1, left,
                                          fw::Listbox::CellAlignmentOffset(row, left));
        ListboxClass::CellBorderTop(row + 1, left, 1, 1, fw::Listbox::CellBorderTop(row, left));
        RealCellTag(row + 1, left, b);
        for (int c = left + 1; c <= lastColumn; ++c)
          ListboxClass::CellBorderTop(row + 1, c, 1, 1, fw::Listbox::CellBorderTop(row, c));
        b->Rows -= 1;
      } else if (row == b->LastRow()) {
        for (int c = left; c <= lastColumn; ++c)
          ListboxClass::CellBorderBottom(row - 1, c, 1, 1, fw::Listbox::CellBorderBottom(row, c));
        b->Rows -= 1;
      } else {
        b->Rows -= 1;
      }
    }
  }
  for (int r = row + 1; r < ListCount(); ++r)
    if (auto rec = RowRecord(r))
      for (const auto& b : rec->MergedBlocks)
        if (b->TopRow == r) b->TopRow = r - 1;
  fw::Listbox::RemoveRow(row);
}

void ListboxMergable::DeleteAllRows() {
  SelectedBlocks.clear();
  fw::Listbox::DeleteAllRows();
}
