/*
 * Checks which RepaintCell calls each invalidate method makes, read from TestGrid::repaints after
 * clearing it; a column of -1 stands for the whole row.
 */
#include <gtest/gtest.h>

#include "GridFixture.h"

namespace {

TEST(InvalidateCell, ABlockCellRepaintsTheWholeBlock) {
  TestGrid g(6, 8);
  g.MergeCells(1, 3, 2, 2);
  g.repaints.clear();
  // A cell inside the 2 x 2 block at rows 1 and 2, columns 3 and 4 repaints all four of its cells
  // in row-major order.
  g.InvalidateCell(2, 4);
  EXPECT_EQ(g.repaints, (Cells{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
  g.repaints.clear();
  g.InvalidateCell(0, 0);
  g.InvalidateCell(-5, 3);
  g.InvalidateCell(2, -9);
  g.InvalidateCell(-1, -1);
  // Negative coordinates are passed on as -1, so (-5, 3) becomes (-1, 3) and (2, -9) becomes (2,
  // -1).
  EXPECT_EQ(g.repaints, (Cells{{0, 0}, {-1, 3}, {2, -1}, {-1, -1}}));
}

TEST(InvalidateRow, RepaintsEveryRowOfTheBlocksAndTheRowItself) {
  TestGrid g(6, 8);
  g.MergeCells(3, 0, 3, 2);
  g.MergeCells(4, 5, 1, 2);
  g.repaints.clear();
  g.InvalidateRow(-1);
  EXPECT_TRUE(g.repaints.empty());
  g.InvalidateRow(4);  // each block's rows, in the row's order
  // Row 4 lists the 3-row block first (rows 3 to 5), then the single-row block, which adds row 4
  // again.
  EXPECT_EQ(g.repaints, (Cells{{3, -1}, {4, -1}, {5, -1}, {4, -1}}));
  g.repaints.clear();
  g.InvalidateRow(1);  // no record
  EXPECT_EQ(g.repaints, (Cells{{1, -1}}));
}

// A row record emptied by an unmerge still leads to a repaint of the row itself.
TEST(InvalidateRow, ARowWhoseBlocksWereDissolvedIsStillRepainted) {
  TestGrid g(2, 48);
  g.MergeCells(1, 4, 1, 2);
  g.UnMergeCells(1, 4);
  ASSERT_TRUE(g.RowRecord(1));
  ASSERT_TRUE(g.RowRecord(1)->MergedBlocks.empty());
  g.repaints.clear();
  g.InvalidateRow(1);
  EXPECT_EQ(g.repaints, (Cells{{1, -1}}));
}

TEST(InvalidateSelectedRows, CellsOfTheSelectedRowsAndTheirBlocks) {
  TestGrid g(6, 8);
  g.SelectionType(1);
  g.MergeCells(3, 0, 2, 2);
  g.repaints.clear();
  // With nothing selected, no call is made at all.
  g.InvalidateSelectedRows(2);
  EXPECT_TRUE(g.repaints.empty());
  g.Selected(1, true);
  g.Selected(3, true);
  g.repaints.clear();
  g.InvalidateSelectedRows(2);
  // For column 2, row 1 is repainted twice at column 2. Row 3 is repainted at column 2 and then,
  // because the block covers rows 3 and 4, both of those rows are repainted whole.
  EXPECT_EQ(g.repaints, (Cells{{1, 2}, {1, 2}, {3, 2}, {3, -1}, {4, -1}}));
  g.repaints.clear();
  g.InvalidateSelectedRows(-1);
  EXPECT_EQ(g.repaints, (Cells{{1, -1}, {1, -1}, {3, -1}, {3, -1}, {4, -1}}));
}

TEST(InvalidateBlocks, RepaintTheBlocksRowsAndCanMarkTheirSelection) {
  TestGrid g(6, 8);
  auto a = Merge(g, 0, 0, 2, 2), b = Merge(g, 4, 4, 1, 2);
  a->isSelected = b->isSelected = true;
  g.repaints.clear();
  g.InvalidateBlock(*a);
  EXPECT_EQ(g.repaints, (Cells{{0, -1}, {1, -1}}));
  g.repaints.clear();
  // Passing false also clears isSelected on each listed block; the rows of a and then of b are
  // repainted.
  g.InvalidateBlocks({a, b}, false);
  EXPECT_EQ(g.repaints, (Cells{{0, -1}, {1, -1}, {4, -1}}));
  EXPECT_FALSE(a->isSelected);
  EXPECT_FALSE(b->isSelected);
}

}  // namespace
