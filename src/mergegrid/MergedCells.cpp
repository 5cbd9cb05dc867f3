/*
 * Holds a block's rectangle and merges overlapping blocks. MergeWithMerged tests overlap by
 * comparing edges, then grows both records to their common bounding box. DeletOnUnmerge lets an
 * owner's callback keep the record when the block is dissolved.
 */
#include "mergegrid/MergedCells.h"

#include <algorithm>

MergedCells::MergedCells() { BeingEdited = false; }

MergedCells::MergedCells(int topRow, int leftColumn, int rows, int columns)
    : Columns(columns), LeftColumn(leftColumn), Rows(rows), TopRow(topRow) {}

void MergedCells::Constructor(int topRow, int leftColumn, int rows, int columns) {
  TopRow = topRow;
  LeftColumn = leftColumn;
  Rows = rows;
  Columns = columns;
}

bool MergedCells::MergeWithMerged(const fw::Tag& other, bool& contained) {
  auto o = other.As<MergedCells>();
  if (!o || o.get() == this) return false;
  contained = false;
  // The blocks are disjoint when either one lies wholly left of or above the other.
  if (LastColumn() < o->LeftColumn || LastRow() < o->TopRow || o->LastColumn() < LeftColumn ||
      o->LastRow() < TopRow)
    return false;
  contained = o->LeftColumn >= LeftColumn && o->LastColumn() <= LastColumn() &&
              o->TopRow >= TopRow && o->LastRow() <= LastRow();
  if (!contained) {
    const int left = std::min(LeftColumn, o->LeftColumn);
    const int top = std::min(TopRow, o->TopRow);
    const int lastRow = std::max(LastRow(), o->LastRow());
    const int lastColumn = std::max(LastColumn(), o->LastColumn());
    Constructor(top, left, lastRow - top + 1, lastColumn - left + 1);
    // Both records end up with the same rectangle. For example, blocks (top 0, left 0, 2x2) and
    // (top 1, left 1, 2x2) both become top 0, left 0, 3 rows, 3 columns.
    o->Constructor(top, left, Rows, Columns);
  }
  return true;
}

bool MergedCells::DeletOnUnmerge() {
  bool deleteIt = true;
  Event_DeleteOnUnmerge(deleteIt);
  return deleteIt;
}

void MergedCells::Event_DeleteOnUnmerge(bool& deleteIt) {
  if (onDeleteOnUnmerge) onDeleteOnUnmerge(deleteIt);
}

bool MergedCells::ContainesRow(int row) const { return TopRow <= row && row <= TopRow + Rows - 1; }
