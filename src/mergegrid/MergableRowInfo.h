#pragma once
#include <memory>
#include <vector>

#include "listbox/RowInfo.h"
#include "mergegrid/MergedCells.h"

// The merged-cell grid's row record: the blocks that touch the row.
class MergableRowInfo : public RowInfo {
 public:
  // Each block once, in the order in which it was added.
  std::vector<std::shared_ptr<MergedCells>> MergedBlocks;

  // The largest LastRow of the listed blocks; -1 when none is listed.
  int LastRow() const;
  // The smallest TopRow of the listed blocks; -1 when none is listed.
  int TopRow() const;
  // LastRow - TopRow: 0 without blocks or when all lie within one row.
  int Rows() const { return LastRow() - TopRow(); }

  // Adds the block unless that very object is listed already.
  virtual void AppendBlock(const std::shared_ptr<MergedCells>& block);
  // Removes the entry that is that very object, if any.
  virtual void RemoveBlock(const std::shared_ptr<MergedCells>& block);
  // True when a listed block spans two or more rows and does not end at row.
  virtual bool NodeMergedAcrossRows(int row) const;
  // Blocks starting at row move up by shift rows (a collapsed folder's
  // children were removed above them).
  virtual void UpdateForCollapsed(int row, int shift);
};
