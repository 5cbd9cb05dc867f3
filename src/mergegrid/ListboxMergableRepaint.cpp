// Repaint requests: a block paints as one cell, so any of its cells or rows
// repaints all of it.
#include <set>

#include "mergegrid/ListboxMergable.h"

void ListboxMergable::RepaintCell(int row, int column) { fw::Listbox::InvalidateCell(row, column); }

void ListboxMergable::InvalidateCell(int row, int column) {
  if (row < 0 || column < 0) {
    // Indices below -1 are clamped to -1 before they reach the framework, so (-5, 2) repaints (-1,
    // 2).
    RepaintCell(row < -1 ? -1 : row, column < -1 ? -1 : column);
    return;
  }
  // A cell inside a block repaints every cell of the block. For example, a block at (4,1) with 2
  // rows and 3 columns makes six calls: rows 4–5, columns 1–3.
  if (auto b = BlockAt(row, column)) {
    for (int r = b->TopRow; r <= b->LastRow(); ++r)
      for (int c = b->LeftColumn; c <= b->LastColumn(); ++c) RepaintCell(r, c);
    return;
  }
  RepaintCell(row, column);
}

void ListboxMergable::InvalidateRow(int row) {
  if (row < 0) return;
  // Tracks rows already repainted through a block, so the row itself is not repainted twice.
  std::set<int> done;
  if (auto rec = RowRecord(row)) {
    for (const auto& b : rec->MergedBlocks) {
      for (int r = b->TopRow; r <= b->LastRow(); ++r) {
        RepaintCell(r, -1);
        done.insert(r);
      }
    }
  }
  // The row itself too: a row whose blocks were dissolved lists none, yet
  // still shows them.
  if (!done.count(row)) RepaintCell(row, -1);
}

void ListboxMergable::InvalidateSelectedRows(int column) {
  const int count = SelCount();
  if (count <= 0) return;
  const int first = ListIndex();
  // ListIndex is repainted even when it is unselected. The scan then starts there and stops once
  // SelCount selected rows have been met.
  RepaintCell(first, column);
  int met = 0;
  for (int r = first; r < ListCount() && met < count; ++r) {
    if (!Selected(r)) continue;
    ++met;
    RepaintCell(r, column);
    if (auto rec = RowRecord(r)) InvalidateBlocks(rec->MergedBlocks);
  }
}

void ListboxMergable::InvalidateBlock(const MergedCells& block) {
  // Repaints whole rows (column -1), with the last row computed from TopRow and Rows.
  for (int r = block.TopRow; r <= block.TopRow + block.Rows - 1; ++r) RepaintCell(r, -1);
}

void ListboxMergable::InvalidateBlocks(const std::vector<std::shared_ptr<MergedCells>>& blocks) {
  for (const auto& b : blocks)
    for (int r = b->TopRow; r <= b->LastRow(); ++r) RepaintCell(r, -1);
}

void ListboxMergable::InvalidateBlocks(const std::vector<std::shared_ptr<MergedCells>>& blocks,
                                       bool selected) {
  // The flag is set before the repaint, so painting sees the new state.
  for (const auto& b : blocks) b->isSelected = selected;
  InvalidateBlocks(blocks);
}
