/*
 * Checks how merged blocks in the grid follow row edits: insertion, removal, appending and
 * clearing. Each fixture test starts from the same six-row grid, with two blocks, P above Q. The
 * tests check the block geometry, which block each cell resolves to, and what the raw cells
 * underneath hold. Where a row edit changes the selection, they also check the selected-block
 * list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GridFixture.h"
#include "framework/Errors.h"

namespace {

// Six rows; block P: rows 1-2, columns 0-1, anchor text "A", shown
// selected; block Q: row 4, columns 2-3.
class RowsWithBlocks : public ::testing::Test {
 protected:
  RowsWithBlocks() : g(6, 6) {
    g.Cell(1, 0, "A");
    g.CellType(1, 0, 4);
    g.CellState(1, 0, 1);
    g.CellAlignment(1, 0, 2);
    g.CellAlignmentOffset(1, 0, 3);
    // Merge takes the top row, left column, row count and column count, so P covers rows 1-2 and
    // columns 0-1, and Q covers row 4 and columns 2-3.
    P = Merge(g, 1, 0, 2, 2);
    Q = Merge(g, 4, 2, 1, 2);
    P->isSelected = true;
    // The list is set directly rather than derived from the row selection, so Q is listed even
    // though row 4 is not selected.
    g.SelectedBlocks = {P, Q};
  }
  TestGrid g;
  std::shared_ptr<MergedCells> P, Q;
};

struct InsertCase {
  int at;
  int pTop, pRows, qTop;
};
// Names each parameterised case in the test output by the row it inserts at.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << "insert at " << c.at; }

class InsertRowCase : public RowsWithBlocks, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertRowCase, BlocksFollow) {
  const auto& c = GetParam();
  g.InsertRow(c.at, "x", 0);
  EXPECT_EQ(g.ListCount(), 7);
  EXPECT_EQ(P->TopRow, c.pTop);
  EXPECT_EQ(P->Rows, c.pRows);
  EXPECT_EQ(Q->TopRow, c.qTop);
  EXPECT_EQ(Q->Rows, 1);
  EXPECT_EQ(g.BlockAt(P->TopRow, 0), P);
  EXPECT_EQ(g.BlockAt(Q->TopRow, 3), Q);
  EXPECT_EQ(g.Cell(P->TopRow, 0), "A");
}

// Tracing {2, 1, 3, 5}: row 2 lies inside P (rows 1-2), so P keeps top 1 and grows to 3 rows,
// while Q moves from 4 to 5. In {5, 1, 2, 4} the row lands below Q, and 6 equals ListCount, which
// appends; in both, nothing moves.
INSTANTIATE_TEST_SUITE_P(Rows, InsertRowCase,
                         ::testing::Values(InsertCase{2, 1, 3, 5}, InsertCase{1, 2, 2, 5},
                                           InsertCase{0, 2, 2, 5}, InsertCase{5, 1, 2, 4},
                                           InsertCase{6, 1, 2, 4}));

TEST_F(RowsWithBlocks, ARowInsertedInsideABlockJoinsIt) {
  g.InsertRow(2, "x", 0);
  for (int c : {0, 1}) {
    EXPECT_EQ(g.BlockAt(2, c), P) << c;
    // The fw::Listbox qualifier reads the raw per-cell values underneath the merged view.
    EXPECT_EQ(g.fw::Listbox::CellType(2, c), 1) << c;
    EXPECT_EQ(g.fw::Listbox::CellBorderTop(2, c), 1) << c;
  }
  EXPECT_EQ(g.fw::Listbox::CellBorderLeft(2, 1), 1);
  EXPECT_EQ(g.fw::Listbox::Cell(2, 0), "x");
  // The raw cell keeps the inserted "x", but the merged Cell answers with the anchor's "A".
  EXPECT_EQ(g.Cell(2, 0), "A");
  EXPECT_FALSE(g.BlockAt(2, 2));
  for (int r : {1, 2, 3})
    EXPECT_EQ(g.RowRecord(r)->MergedBlocks, (std::vector<std::shared_ptr<MergedCells>>{P})) << r;
}

TEST_F(RowsWithBlocks, RemovingTheAnchorRowMovesTheAnchorDown) {
  // Borders set on the anchor row before removal must reach the row that becomes the new anchor.
  g.fw::Listbox::CellBorderTop(1, 0, 4);
  g.fw::Listbox::CellBorderTop(1, 1, 5);
  g.RemoveRow(1);
  EXPECT_EQ(P->TopRow, 1);
  EXPECT_EQ(P->Rows, 1);
  EXPECT_EQ(g.fw::Listbox::Cell(1, 0), "A");
  EXPECT_EQ(g.fw::Listbox::CellType(1, 0), 4);
  EXPECT_EQ(g.fw::Listbox::CellState(1, 0), 1);
  EXPECT_EQ(g.fw::Listbox::CellAlignment(1, 0), 2);
  EXPECT_EQ(g.fw::Listbox::CellAlignmentOffset(1, 0), 3);
  EXPECT_EQ(g.fw::Listbox::CellBorderTop(1, 0), 4);
  EXPECT_EQ(g.fw::Listbox::CellBorderTop(1, 1), 5);
  EXPECT_EQ(g.BlockAt(1, 0), P);
  EXPECT_EQ(g.BlockAt(1, 1), P);
  EXPECT_FALSE(g.BlockAt(2, 0));
  EXPECT_EQ(Q->TopRow, 3);
  EXPECT_EQ(g.BlockAt(3, 2), Q);
}

TEST_F(RowsWithBlocks, RemovingTheLastRowOfABlockKeepsItsBottomEdge) {
  // Bottom borders of the removed last row must move up to the block's remaining row.
  g.fw::Listbox::CellBorderBottom(2, 0, 4);
  g.fw::Listbox::CellBorderBottom(2, 1, 3);
  g.RemoveRow(2);
  EXPECT_EQ(P->TopRow, 1);
  EXPECT_EQ(P->Rows, 1);
  EXPECT_EQ(g.fw::Listbox::Cell(1, 0), "A");
  EXPECT_EQ(g.fw::Listbox::CellBorderBottom(1, 0), 4);
  EXPECT_EQ(g.fw::Listbox::CellBorderBottom(1, 1), 3);
  EXPECT_EQ(Q->TopRow, 3);
}

TEST_F(RowsWithBlocks, ABlockOfTheRemovedRowGoesWithItsSelection) {
  // P stays on the selection through row 2.
  g.SelectionType(1);
  // With selection type 1, rows 2 and 4 are both selected. Removing row 4 drops Q from the list
  // and from every cell, while P survives through row 2.
  g.Selected(2, true);
  g.Selected(4, true);
  g.RemoveRow(4);
  EXPECT_EQ(g.SelectedBlocks, (std::vector<std::shared_ptr<MergedCells>>{P}));
  for (int r = 0; r < g.ListCount(); ++r)
    for (int c = 0; c < 6; ++c) EXPECT_NE(g.BlockAt(r, c), Q);
  EXPECT_EQ(P->TopRow, 1);
  EXPECT_EQ(P->Rows, 2);
}

// A row outside the list is refused before any block moves.
class RemoveRowOutside : public RowsWithBlocks, public ::testing::WithParamInterface<int> {};

TEST_P(RemoveRowOutside, RaisesAndLeavesEveryBlockWhereItWas) {
  // Snapshots the whole grid so the comparison at the end catches any partial change made before
  // the throw.
  const auto before = GridState::Of(g);
  EXPECT_THROW(g.RemoveRow(GetParam()), fw::OutOfBoundsException);
  EXPECT_EQ(g.ListCount(), 6);
  EXPECT_EQ(P->TopRow, 1);
  EXPECT_EQ(P->Rows, 2);
  EXPECT_EQ(Q->TopRow, 4);
  EXPECT_EQ(Q->Rows, 1);
  EXPECT_EQ(g.SelectedBlocks, (std::vector<std::shared_ptr<MergedCells>>{P, Q}));
  EXPECT_TRUE(GridState::Of(g) == before);
}

// Before the first row, and at ListCount (6).
INSTANTIATE_TEST_SUITE_P(Rows, RemoveRowOutside, ::testing::Values(-1, 6), [](const auto& info) {
  return std::string(info.param < 0 ? "BeforeTheFirst" : "AtListCount");
});

TEST(RowsWithBlocksOnAStrip, BothPairsOfARemovedSelectedRowLeaveTheSelection) {
  TestGrid g(2, 48);
  // Both a and b sit on row 1, at columns 0 and 10, so removing that row must drop each of them,
  // not only the first.
  auto a = Merge(g, 1, 0, 1, 2), b = Merge(g, 1, 10, 1, 2), top = Merge(g, 0, 0, 1, 2);
  g.SelectedBlocks = {top, a, b};
  g.SelectionType(1);
  g.Selected(0, true);
  g.Selected(1, true);
  g.RemoveRow(1);
  EXPECT_EQ(g.SelectedBlocks, (std::vector<std::shared_ptr<MergedCells>>{top}));
  EXPECT_EQ(g.ListCount(), 1);
}

TEST_F(RowsWithBlocks, DeleteAllRowsForgetsTheSelectedBlocks) {
  // Clearing the rows must also empty the selected-block list, or blocks of vanished rows would
  // stay listed.
  g.DeleteAllRows();
  EXPECT_EQ(g.ListCount(), 0);
  EXPECT_TRUE(g.SelectedBlocks.empty());
}

TEST_F(RowsWithBlocks, AddRowAppendsWithoutTouchingBlocks) {
  // The new row goes to index 6, below every block, so no block shifts.
  g.AddRow("x");
  EXPECT_EQ(g.ListCount(), 7);
  EXPECT_EQ(g.Cell(6, 0), "x");
  EXPECT_EQ(P->TopRow, 1);
  EXPECT_EQ(P->Rows, 2);
  EXPECT_EQ(Q->TopRow, 4);
}

}  // namespace
