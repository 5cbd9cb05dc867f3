/*
 * Shared helpers for the merge-grid tests. TestGrid exposes the protected state of ListboxMergable
 * and records every RepaintCell call in repaints before passing it on to the base. GridState takes
 * a snapshot of each row's tag and block list and of each cell's stored listbox attributes, so a
 * test can prove that a refused call changed nothing. Merge merges through the grid and reads back
 * the block at the anchor. A typical test builds a TestGrid, clears repaints, acts, then compares
 * repaints or two GridState snapshots.
 */
#pragma once
#include <QString>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "mergegrid/ListboxMergable.h"
#include "mergegrid/MLB_DragTimer.h"

// gtest picks up this overload to print an EditStatus by name in failure messages; any value not
// matched earlier in the chain prints as "CellEditor".
inline void PrintTo(ListboxMergable::EditStatus s, std::ostream* os) {
  using S = ListboxMergable::EditStatus;
  *os << (s == S::NotEditing      ? "NotEditing"
          : s == S::ListboxEditor ? "ListboxEditor"
          : s == S::BlockEditor   ? "BlockEditor"
                                  : "CellEditor");
}

// A grid whose protected state a test may read and whose repaint requests it
// records.
class TestGrid : public ListboxMergable {
 public:
  using ListboxMergable::AssignRowRecord;
  using ListboxMergable::BlockAt;
  using ListboxMergable::EditingStatus;
  using ListboxMergable::EFNoScroll;
  using ListboxMergable::EFScroll;
  using ListboxMergable::GetAssignRowTagSubclass;
  using ListboxMergable::InvalidateBlock;
  using ListboxMergable::InvalidateBlocks;
  using ListboxMergable::LastHt;
  using ListboxMergable::LastListIndex;
  using ListboxMergable::LastScrollposition;
  using ListboxMergable::LastSelectCount;
  using ListboxMergable::LastWidth;
  using ListboxMergable::NewCellTagSubclass;
  using ListboxMergable::RealCellTag;
  using ListboxMergable::RealRowTag;
  using ListboxMergable::ResizingColumn;
  using ListboxMergable::RowRecord;
  using ListboxMergable::SelectedBlocks;
  using ListboxMergable::theTimer;

  // Sets the column count first, then appends the rows one at a time; rows = 0 gives an empty grid
  // that a test fills itself.
  TestGrid(int rows, int columns) {
    ColumnCount(columns);
    for (int r = 0; r < rows; ++r) AddRow();
  }

  // Each entry is one RepaintCell call as (row, column), kept in call order; tests expect -1 in
  // the column slot where a whole row is repainted.
  std::vector<std::pair<int, int>> repaints;

 protected:
  // Records first and then delegates, so the real repaint still happens and the log order matches
  // the call order.
  void RepaintCell(int row, int column) override {
    repaints.emplace_back(row, column);
    ListboxMergable::RepaintCell(row, column);
  }
};

using Cells = std::vector<std::pair<int, int>>;

// Everything a merge or unmerge may change, cell by cell and row by row.
struct GridState {
  struct CellState {
    QString text;
    int type, state, alignment, offset, top, left, bottom, right;
    fw::Tag raw;
    bool operator==(const CellState&) const = default;
  };
  // Row-major, with ColumnCount() entries for each row.
  std::vector<CellState> cells;
  std::vector<fw::Tag> rowTags;
  // shared_ptr equality compares identity, so two snapshots are equal only when the same block
  // objects are listed, not merely blocks with equal rectangles.
  std::vector<std::vector<std::shared_ptr<MergedCells>>> rowBlocks;
  bool operator==(const GridState&) const = default;

  static GridState Of(TestGrid& g) {
    GridState s;
    for (int r = 0; r < g.ListCount(); ++r) {
      s.rowTags.push_back(g.RealRowTag(r));
      auto rec = g.RowRecord(r);
      // A row with no record contributes an empty list, so "no record" and "record with no blocks"
      // compare equal.
      s.rowBlocks.push_back(rec ? rec->MergedBlocks : std::vector<std::shared_ptr<MergedCells>>{});
      for (int c = 0; c < g.ColumnCount(); ++c) {
        // The qualified fw::Listbox:: calls use non-virtual dispatch, so any overrides in the grid
        // are bypassed and the snapshot holds the values stored in each cell, covered cells
        // included.
        const fw::Listbox& l = g;
        s.cells.push_back({l.fw::Listbox::Cell(r, c), l.fw::Listbox::CellType(r, c),
                           l.fw::Listbox::CellState(r, c), l.fw::Listbox::CellAlignment(r, c),
                           l.fw::Listbox::CellAlignmentOffset(r, c),
                           l.fw::Listbox::CellBorderTop(r, c), l.fw::Listbox::CellBorderLeft(r, c),
                           l.fw::Listbox::CellBorderBottom(r, c),
                           l.fw::Listbox::CellBorderRight(r, c), g.RealCellTag(r, c)});
      }
    }
    return s;
  }
};

// A block made by the grid, read back from the cell that anchors it.
inline std::shared_ptr<MergedCells> Merge(TestGrid& g, int row, int column, int rows, int columns) {
  // A MergeCells exception propagates to the caller; otherwise the result is whatever BlockAt
  // reports at the anchor cell.
  g.MergeCells(row, column, rows, columns);
  return g.BlockAt(row, column);
}
