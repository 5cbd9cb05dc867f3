/*
 * Tests a merging grid's cell accessors. Reads and writes on a covered cell go to its block's
 * anchor, geometry queries report the whole block, setters given row −1 write whole columns
 * directly, and NextCell steps over blocks. Calls qualified with fw::Listbox:: bypass the grid's
 * overrides and reach each cell's own storage, which is how the tests tell the anchor from the
 * covered cell.
 */
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "framework/Errors.h"

namespace {

// A pair anchored at (row, 4) on a label strip, for rows 0 and 1.
class PairAccessors : public ::testing::TestWithParam<int> {
 protected:
  // Two rows of 48 columns. Text and type 4 are set on (row, 4) before it is merged one row high
  // and two columns wide.
  PairAccessors() : g(2, 48) {
    g.Cell(row, 4, "A");
    g.CellType(row, 4, 4);
    g.MergeCells(row, 4, 1, 2);
  }
  const int row = GetParam();
  TestGrid g;
};

TEST_P(PairAccessors, ReadsGoToTheAnchorExceptTheTopLineText) {
  EXPECT_EQ(g.Cell(row, 4), "A");
  // The top line is read raw: the covered cell's own empty text.
  EXPECT_EQ(g.Cell(row, 5), row == 0 ? "" : "A");
  EXPECT_EQ(g.CellType(row, 5), 4);
  g.fw::Listbox::CellCheck(row, 4, true);
  EXPECT_TRUE(g.CellCheck(row, 5));
  // Setting the anchor's check through the base class reads back as state 1 on the covered cell.
  EXPECT_EQ(g.CellState(row, 5), 1);
  g.fw::Listbox::CellAlignment(row, 4, 3);
  g.fw::Listbox::CellAlignmentOffset(row, 4, 7);
  g.fw::Listbox::CellItalic(row, 4, true);
  g.fw::Listbox::CellUnderline(row, 4, true);
  EXPECT_EQ(g.CellAlignment(row, 5), 3);
  EXPECT_EQ(g.CellAlignmentOffset(row, 5), 7);
  EXPECT_TRUE(g.CellItalic(row, 5));
  EXPECT_TRUE(g.CellUnderline(row, 5));
}

TEST_P(PairAccessors, WritesGoToTheAnchor) {
  g.Cell(row, 5, "B");
  g.CellType(row, 5, 3);
  g.CellState(row, 5, 2);
  g.CellAlignment(row, 5, 2);
  g.CellAlignmentOffset(row, 5, 6);
  g.CellBold(row, 5, true);
  g.CellItalic(row, 5, true);
  g.CellUnderline(row, 5, true);
  EXPECT_EQ(g.fw::Listbox::Cell(row, 4), "B");
  EXPECT_EQ(g.Cell(row, 4), "B");
  EXPECT_EQ(g.fw::Listbox::CellType(row, 4), 3);
  EXPECT_EQ(g.fw::Listbox::CellState(row, 4), 2);
  EXPECT_EQ(g.fw::Listbox::CellAlignment(row, 4), 2);
  EXPECT_EQ(g.fw::Listbox::CellAlignmentOffset(row, 4), 6);
  EXPECT_TRUE(g.fw::Listbox::CellBold(row, 4));
  EXPECT_TRUE(g.fw::Listbox::CellItalic(row, 4));
  EXPECT_TRUE(g.fw::Listbox::CellUnderline(row, 4));
  EXPECT_TRUE(g.CellBold(row, 5));
  // The covered cell itself is untouched.
  EXPECT_EQ(g.fw::Listbox::Cell(row, 5), "");
  // A cell never written keeps type 1.
  EXPECT_EQ(g.fw::Listbox::CellType(row, 5), 1);
  EXPECT_FALSE(g.fw::Listbox::CellBold(row, 5));
}

TEST_P(PairAccessors, GeometryOfTheBlockAndOfAPlainCell) {
  for (int c : {4, 5}) {
    EXPECT_EQ(g.CellWidth(row, c), 2);
    EXPECT_EQ(g.CellHeight(row, c), 1);
    EXPECT_EQ(g.CellTop(row, c), row);
    EXPECT_EQ(g.CellLeft(row, c), 4);
    // CellInfo holds anchor row, anchor column, rows, columns and the selected flag, and gives the
    // same values from either cell of the block.
    EXPECT_EQ(g.CellInfo(row, c), (::CellInfo{row, 4, 1, 2, false}));
  }
  g.BlockAt(row, 4)->isSelected = true;
  EXPECT_EQ(g.CellInfo(row, 5), (::CellInfo{row, 4, 1, 2, true}));
  EXPECT_EQ(g.CellWidth(row, 6), 1);
  EXPECT_EQ(g.CellHeight(row, 6), 1);
  EXPECT_EQ(g.CellTop(row, 6), row);
  EXPECT_EQ(g.CellLeft(row, 6), 6);
  EXPECT_EQ(g.CellInfo(row, 6), (::CellInfo{row, 6, 1, 1, false}));
}

// Row 0 is the top line, whose text read is raw; row 1 is the bottom line.
INSTANTIATE_TEST_SUITE_P(TopAndBottomLine, PairAccessors, ::testing::Values(0, 1));

// Row −1 writes column 2 in both rows, including (0, 2), which the pair anchored at (0, 1) covers,
// and leaves the anchor untouched.
TEST(CellAccessors, NegativeCoordinatesSetWholeColumnsWithoutRedirect) {
  TestGrid g(2, 8);
  g.MergeCells(0, 1, 1, 2);
  g.CellBold(-1, 2, true);
  g.CellItalic(-1, 2, true);
  g.CellAlignment(-1, 2, 3);
  for (int r : {0, 1}) {
    EXPECT_TRUE(g.fw::Listbox::CellBold(r, 2)) << r;
    EXPECT_TRUE(g.fw::Listbox::CellItalic(r, 2)) << r;
    EXPECT_EQ(g.fw::Listbox::CellAlignment(r, 2), 3) << r;
  }
  EXPECT_FALSE(g.fw::Listbox::CellBold(0, 1));
  EXPECT_FALSE(g.fw::Listbox::CellBold(1, 3));
}

// Directions in these cases: 0 right and 1 left return a column, 2 up and 3 down return a row. A
// result may be −1 or one past the last index.
struct StepCase {
  int row, column, direction, expected;
};
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << "(" << c.row << ", " << c.column << ") direction " << c.direction;
}

class NextCellTest : public ::testing::TestWithParam<StepCase> {};

// A pair at row 1, columns 4-5 and a tall block at rows 2-3, columns 0-1.
TEST_P(NextCellTest, StepsPastTheBlock) {
  TestGrid g(6, 8);
  g.MergeCells(1, 4, 1, 2);
  g.MergeCells(2, 0, 2, 2);
  const auto& c = GetParam();
  g.repaints.clear();
  EXPECT_EQ(g.NextCell(c.row, c.column, c.direction, false), c.expected);
  EXPECT_TRUE(g.repaints.empty());
}

INSTANTIATE_TEST_SUITE_P(Directions, NextCellTest,
                         ::testing::Values(StepCase{1, 4, 0, 6}, StepCase{1, 5, 1, 3},
                                           StepCase{1, 5, 2, 0}, StepCase{1, 4, 3, 2},
                                           StepCase{1, 3, 0, 4}, StepCase{1, 3, 1, 2},
                                           StepCase{3, 1, 2, 1}, StepCase{2, 1, 3, 4},
                                           StepCase{3, 0, 0, 2}, StepCase{0, 0, 1, -1},
                                           StepCase{5, 7, 3, 6}, StepCase{0, 7, 0, 8}));

// With repainting on, leaving a cell repaints it, and leaving the pair repaints both its cells
// even when the direction then proves invalid and throws.
TEST(NextCell, RepaintsWhatItLeavesThenRefusesABadDirection) {
  TestGrid g(2, 48);
  g.MergeCells(1, 4, 1, 2);
  g.repaints.clear();
  EXPECT_EQ(g.NextCell(1, 7, 0, true), 8);
  EXPECT_EQ(g.repaints, (Cells{{1, 7}}));
  g.repaints.clear();
  EXPECT_THROW(g.NextCell(1, 4, 7, true), fw::OutOfBoundsException);
  EXPECT_EQ(g.repaints, (Cells{{1, 4}, {1, 5}}));
  EXPECT_THROW(g.NextCell(1, 8, -1, false), fw::OutOfBoundsException);
}

}  // namespace
