/*
 * Computes a row record's block extent and keeps its block list free of duplicates by comparing
 * pointers. LastRow and TopRow fold over all listed blocks and fall back to -1 when the list is
 * empty.
 */
#include "mergegrid/MergableRowInfo.h"

#include <algorithm>
#include <climits>

int MergableRowInfo::LastRow() const {
  int last = -1;
  for (const auto& b : MergedBlocks) last = std::max(last, b->LastRow());
  return last;
}

int MergableRowInfo::TopRow() const {
  int top = INT_MAX;
  for (const auto& b : MergedBlocks) top = std::min(top, b->TopRow);
  // INT_MAX still here means no block was listed.
  return top == INT_MAX ? -1 : top;
}

void MergableRowInfo::AppendBlock(const std::shared_ptr<MergedCells>& block) {
  if (std::find(MergedBlocks.begin(), MergedBlocks.end(), block) == MergedBlocks.end())
    MergedBlocks.push_back(block);
}

void MergableRowInfo::RemoveBlock(const std::shared_ptr<MergedCells>& block) {
  auto it = std::find(MergedBlocks.begin(), MergedBlocks.end(), block);
  if (it != MergedBlocks.end()) MergedBlocks.erase(it);
}

bool MergableRowInfo::NodeMergedAcrossRows(int row) const {
  // Single-row blocks and blocks ending at row do not count. A block with TopRow 3 and Rows 2 ends
  // at 4, so this is true for row 3 and false for row 4.
  return std::any_of(MergedBlocks.begin(), MergedBlocks.end(),
                     [row](const auto& b) { return b->Rows >= 2 && b->LastRow() != row; });
}

void MergableRowInfo::UpdateForCollapsed(int row, int shift) {
  for (auto& b : MergedBlocks)
    if (b->TopRow == row) b->TopRow = row - shift;
}
