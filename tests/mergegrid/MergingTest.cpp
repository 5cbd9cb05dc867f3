/*
 * Tests MergeCells and UnMergeCells on a TestGrid. After a merge, every covered cell maps to one
 * block, each covered row lists only that block, and the covered cells are emptied and set to type
 * 1. The anchor keeps its text, type, state, alignment and tag, and the outer borders carry over.
 * A merge out of bounds or across indent levels throws and changes nothing, checked with GridState
 * snapshots. Merging onto or beside an existing block replaces it with a new record. Unmerging
 * restores the cells. Reads through fw::Listbox:: see stored values; unqualified getters go
 * through the grid.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "GridFixture.h"
#include "framework/Errors.h"

namespace {

struct Rect {
  int top, left, rows, columns;
  bool operator==(const Rect&) const = default;
};
// Lets gtest print a Rect when an EXPECT_EQ on two of them fails.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.top << ", " << r.left << ", " << r.rows << ", " << r.columns << ")";
}
Rect RectOf(const MergedCells& b) { return {b.TopRow, b.LeftColumn, b.Rows, b.Columns}; }

// Every cell of rect holds block, every row of it lists exactly block, and
// the covered cells are empty and of type 1.
void ExpectBlockShape(TestGrid& g, const std::shared_ptr<MergedCells>& block, Rect rect) {
  // An ASSERT inside a void helper returns only from the helper, so the calling test carries on.
  ASSERT_TRUE(block);
  EXPECT_EQ(RectOf(*block), rect);
  for (int r = rect.top; r < rect.top + rect.rows; ++r) {
    auto rec = g.RowRecord(r);
    ASSERT_TRUE(rec) << r;
    EXPECT_EQ(rec->MergedBlocks, (std::vector<std::shared_ptr<MergedCells>>{block})) << r;
    for (int c = rect.left; c < rect.left + rect.columns; ++c) {
      EXPECT_EQ(g.BlockAt(r, c), block) << r << "," << c;
      // The anchor keeps its own content, so only the covered cells must be empty and of type 1.
      if (r == rect.top && c == rect.left) continue;
      EXPECT_EQ(g.fw::Listbox::Cell(r, c), "") << r << "," << c;
      EXPECT_EQ(g.fw::Listbox::CellType(r, c), 1) << r << "," << c;
    }
  }
}

// A label strip of 2 rows and 48 columns. The anchor (0, 0) gets distinct values for each
// attribute, and (0, 1) gets text and a right border. This shows which values the merged pair
// keeps and which it drops.
TEST(MergeCells, PairOnALabelStrip) {
  TestGrid g(2, 48);
  g.fw::Listbox::Cell(0, 0, "IN 1");
  g.fw::Listbox::CellType(0, 0, 4);
  g.fw::Listbox::CellState(0, 0, 1);
  g.fw::Listbox::CellAlignment(0, 0, 2);
  g.fw::Listbox::CellAlignmentOffset(0, 0, 5);
  g.CellTag(0, 0, "caller");
  g.fw::Listbox::CellBorderTop(0, 0, 3);
  g.fw::Listbox::CellBorderBottom(0, 0, 5);
  g.fw::Listbox::CellBorderLeft(0, 0, 4);
  g.fw::Listbox::Cell(0, 1, "gone");
  g.fw::Listbox::CellBorderRight(0, 1, 2);

  auto b = Merge(g, 0, 0, 1, 2);

  ExpectBlockShape(g, b, {0, 0, 1, 2});
  EXPECT_EQ(g.fw::Listbox::Cell(0, 0), "IN 1");
  EXPECT_EQ(g.fw::Listbox::CellType(0, 0), 4);
  EXPECT_EQ(g.fw::Listbox::CellState(0, 0), 1);
  EXPECT_EQ(g.fw::Listbox::CellAlignment(0, 0), 2);
  EXPECT_EQ(g.fw::Listbox::CellAlignmentOffset(0, 0), 5);
  EXPECT_EQ(b->Tag, fw::Tag("caller"));
  // Reading the tag of a covered cell yields the block's tag, which came from the anchor.
  EXPECT_EQ(g.CellTag(0, 1), fw::Tag("caller"));
  // Inner edges without a line; the pair's top and bottom are (0, 0)'s.
  EXPECT_EQ(g.fw::Listbox::CellBorderRight(0, 0), 1);
  EXPECT_EQ(g.fw::Listbox::CellBorderLeft(0, 1), 1);
  EXPECT_EQ(g.fw::Listbox::CellBorderTop(0, 1), 3);
  EXPECT_EQ(g.fw::Listbox::CellBorderBottom(0, 1), 5);
  EXPECT_EQ(g.fw::Listbox::CellBorderTop(0, 0), 3);
  EXPECT_EQ(g.fw::Listbox::CellBorderBottom(0, 0), 5);
  EXPECT_EQ(g.fw::Listbox::CellBorderLeft(0, 0), 4);
  // The outer right edge comes from the covered cell (0, 1), not from the anchor.
  EXPECT_EQ(g.fw::Listbox::CellBorderRight(0, 1), 2);
  auto row1 = g.RowRecord(1);
  // The untouched row may have no record or an empty one; either is accepted.
  EXPECT_TRUE(!row1 || row1->MergedBlocks.empty());
  EXPECT_TRUE(g.SelectedBlocks.empty());
}

// For a 2 x 2 block at rows 2 and 3, columns 0 and 1, the second row takes its outer left and
// right edges from the first row. The top edge of (2, 1) and the bottom edge of (3, 1) come from
// the first column. The inner horizontal edges get code 1.
TEST(MergeCells, TwoRowBlockTakesTheOuterEdgesOfItsFirstCells) {
  TestGrid g(6, 8);
  g.fw::Listbox::CellBorderLeft(2, 0, 4);
  g.fw::Listbox::CellBorderRight(2, 1, 5);
  g.fw::Listbox::CellBorderBottom(3, 0, 3);
  g.fw::Listbox::CellBorderTop(2, 0, 2);

  auto b = Merge(g, 2, 0, 2, 2);

  ExpectBlockShape(g, b, {2, 0, 2, 2});
  EXPECT_EQ(g.fw::Listbox::CellBorderLeft(3, 0), 4);
  EXPECT_EQ(g.fw::Listbox::CellBorderRight(3, 1), 5);
  EXPECT_EQ(g.fw::Listbox::CellBorderBottom(3, 1), 3);
  EXPECT_EQ(g.fw::Listbox::CellBorderTop(2, 1), 2);
  for (auto [r, c] : Cells{{2, 0}, {2, 1}}) EXPECT_EQ(g.fw::Listbox::CellBorderBottom(r, c), 1);
  for (auto [r, c] : Cells{{3, 0}, {3, 1}}) EXPECT_EQ(g.fw::Listbox::CellBorderTop(r, c), 1);
}

// Expanding folder F at row 0 makes onExpandRow add children at rows 1 and 2, and "z" lands at row
// 3 on the top level. Rows 0 and 1 may merge, but rows 2 and 3 lie at different indent levels.
TEST(MergeCells, TreeRowsMergeOnlyWithinOneLevel) {
  TestGrid g(0, 2);
  g.Hierarchical(true);
  g.onExpandRow = [&](int) {
    g.AddRow("a");
    g.AddRow("b");
  };
  g.AddFolder("F");
  g.Expanded(0, true);
  g.AddRow("z");
  g.MergeCells(0, 0, 2, 1);  // an open folder and its first child
  EXPECT_EQ(g.RowRecord(1)->NodeType, 2);
  try {
    g.MergeCells(2, 0, 2, 1);  // the last child and a top-level row
    FAIL() << "no error";
  } catch (const fw::TypeMismatchException& e) {
    EXPECT_EQ(e.Message(), "MergeCells: Can not merge cells with incompatable Indent levels");
    EXPECT_EQ(e.ErrorNumber(), 0);
  }
}

struct OutOfBoundsCase {
  int row, column, rows, columns;
};
void PrintTo(const OutOfBoundsCase& c, std::ostream* os) {
  *os << "(" << c.row << ", " << c.column << ", " << c.rows << ", " << c.columns << ")";
}

class MergeOutOfBounds : public ::testing::TestWithParam<OutOfBoundsCase> {};

// A block already at (1, 10) puts a block into the snapshot, so a refused call must leave existing
// blocks intact as well.
TEST_P(MergeOutOfBounds, RefusedAndNothingChanged) {
  TestGrid g(2, 48);
  g.Cell(1, 10, "OUT 3");
  g.MergeCells(1, 10, 1, 2);
  const auto before = GridState::Of(g);
  const auto& c = GetParam();
  try {
    g.MergeCells(c.row, c.column, c.rows, c.columns);
    FAIL() << "no error";
  } catch (const fw::OutOfBoundsException& e) {
    EXPECT_EQ(e.Message(), "MergeCells: Merged Area too big");
    EXPECT_EQ(e.ErrorNumber(), 0);
  }
  EXPECT_TRUE(GridState::Of(g) == before);
}

// The cases cover an end one past the last column (47 + 2 = 48), a row past the end, zero and
// negative extents, a negative start, three rows in a two-row grid, and INT_MAX extents whose end
// would exceed int's range.
INSTANTIATE_TEST_SUITE_P(
    Strip, MergeOutOfBounds,
    ::testing::Values(OutOfBoundsCase{1, 47, 1, 2}, OutOfBoundsCase{2, 0, 1, 1},
                      OutOfBoundsCase{0, 0, 0, 2}, OutOfBoundsCase{0, -1, 1, 2},
                      OutOfBoundsCase{0, 0, 1, 0}, OutOfBoundsCase{-1, 0, 1, 2},
                      OutOfBoundsCase{0, 0, 3, 2}, OutOfBoundsCase{1, 10, 1, -2},
                      OutOfBoundsCase{0, 1, 1, INT_MAX}, OutOfBoundsCase{1, 0, INT_MAX, 1}));

// 46 + 2 = 48 columns exactly, so the pair ends on the last column 47.
TEST(MergeCells, LastPairOfTheStripFits) {
  TestGrid g(2, 48);
  auto b = Merge(g, 1, 46, 1, 2);
  ExpectBlockShape(g, b, {1, 46, 1, 2});
}

// The starting cell lies in an existing pair: the grown block keeps the
// pair's label, on the top line as on the bottom line.
class AbsorbNeighbour : public ::testing::TestWithParam<int> {};

// Merging from column 1 over two columns overlaps the old pair at column 1. The result is their
// union, columns 0 to 2, held in a new record that keeps the pair's label and tag. Any block
// listed as selected is dropped from the selection.
TEST_P(AbsorbNeighbour, KeepsTheLabel) {
  const int row = GetParam();
  TestGrid g(2, 48);
  g.Cell(row, 0, "IN 1");
  g.CellType(row, 0, 4);
  g.CellAlignment(row, 0, 2);
  g.CellTag(row, 0, "pair");
  auto old = Merge(g, row, 0, 1, 2);
  g.SelectedBlocks.push_back(old);

  g.MergeCells(row, 1, 1, 2);

  auto b = g.BlockAt(row, 0);
  ASSERT_NE(b, old);
  ExpectBlockShape(g, b, {row, 0, 1, 3});
  EXPECT_EQ(g.fw::Listbox::Cell(row, 0), "IN 1");
  EXPECT_EQ(g.fw::Listbox::CellType(row, 0), 4);
  EXPECT_EQ(g.fw::Listbox::CellAlignment(row, 0), 2);
  EXPECT_EQ(b->Tag, fw::Tag("pair"));
  EXPECT_TRUE(g.SelectedBlocks.empty());
  // The getter still reads the top line raw.
  EXPECT_EQ(g.Cell(row, 2), row == 0 ? "" : "IN 1");
}

INSTANTIATE_TEST_SUITE_P(TopAndBottomLine, AbsorbNeighbour, ::testing::Values(0, 1));

struct OverlapCase {
  const char* what;
  Rect existing, merged, result;
  // Expected stored text of the result's anchor cell; anchorType is its expected stored type.
  QString anchorText;  // what the new anchor shows
  int anchorType;
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }

class MergeOverBlock : public ::testing::TestWithParam<OverlapCase> {};

// (0, 0) holds "P" with type 3, and the existing block's anchor holds "X" with type 4. The
// result's anchor shows whichever of the two lies at its top-left cell: "equal" and "inside" keep
// the old rectangle and "X", while "containing" starts at (0, 0) and shows "P".
TEST_P(MergeOverBlock, ReplacesTheOldRecordEverywhere) {
  const auto& c = GetParam();
  TestGrid g(6, 8);
  g.Cell(0, 0, "P");
  g.CellType(0, 0, 3);
  g.Cell(c.existing.top, c.existing.left, "X");
  g.CellType(c.existing.top, c.existing.left, 4);
  auto old = Merge(g, c.existing.top, c.existing.left, c.existing.rows, c.existing.columns);
  g.SelectedBlocks.push_back(old);

  g.MergeCells(c.merged.top, c.merged.left, c.merged.rows, c.merged.columns);

  auto b = g.BlockAt(c.result.top, c.result.left);
  ASSERT_NE(b, old);
  ExpectBlockShape(g, b, c.result);
  EXPECT_EQ(g.fw::Listbox::Cell(c.result.top, c.result.left), c.anchorText);
  EXPECT_EQ(g.fw::Listbox::CellType(c.result.top, c.result.left), c.anchorType);
  EXPECT_TRUE(g.SelectedBlocks.empty());
  // A use count of 1 means only this test's local still holds the replaced record.
  EXPECT_EQ(old.use_count(), 1);  // nothing in the grid holds it
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MergeOverBlock,
    ::testing::Values(OverlapCase{"equal", {1, 1, 2, 2}, {1, 1, 2, 2}, {1, 1, 2, 2}, "X", 4},
                      OverlapCase{"containing", {1, 1, 1, 2}, {0, 0, 3, 4}, {0, 0, 3, 4}, "P", 3},
                      OverlapCase{"inside", {0, 0, 3, 3}, {1, 1, 1, 1}, {0, 0, 3, 3}, "X", 4}));

// UnMergeCells(-1, -1) dissolves every block, including the pair ending on the last column 47 and
// the two-row block. Former covered cells come back empty with type 0 but keep the anchor's tag in
// their raw tag.
TEST(UnMergeCells, AllBlocksOfTheStripIncludingTheLastColumn) {
  TestGrid g(2, 48);
  g.Cell(1, 46, "LAST");
  g.CellType(1, 46, 4);
  g.CellState(1, 46, 1);
  g.CellTag(1, 46, "t");
  g.MergeCells(1, 46, 1, 2);
  g.Cell(0, 0, "A");
  g.MergeCells(0, 0, 1, 2);
  g.Cell(0, 10, "TALL");
  g.MergeCells(0, 10, 2, 2);

  g.UnMergeCells(-1, -1);

  for (int r = 0; r < 2; ++r) {
    if (auto rec = g.RowRecord(r)) {
      EXPECT_TRUE(rec->MergedBlocks.empty()) << r;
    }
    for (int c = 0; c < 48; ++c) EXPECT_FALSE(g.BlockAt(r, c)) << r << "," << c;
  }
  EXPECT_EQ(g.Cell(1, 46), "LAST");
  EXPECT_EQ(g.CellType(1, 46), 4);
  EXPECT_EQ(g.CellState(1, 46), 1);
  EXPECT_EQ(g.Cell(1, 47), "");
  EXPECT_EQ(g.CellType(1, 47), 0);
  EXPECT_EQ(g.RealCellTag(1, 47), fw::Tag("t"));
  EXPECT_EQ(g.CellTag(1, 46), fw::Tag("t"));
  // Inner left and top edges get the default line back; inner right and
  // bottom edges stay without one.
  EXPECT_EQ(g.CellBorderLeft(1, 47), 0);
  EXPECT_EQ(g.CellBorderRight(1, 46), 1);
  EXPECT_EQ(g.CellBorderTop(1, 10), 0);
  EXPECT_EQ(g.CellBorderTop(1, 11), 0);
  EXPECT_EQ(g.CellBorderLeft(1, 11), 0);
  EXPECT_EQ(g.CellBorderBottom(0, 10), 1);
  EXPECT_EQ(g.Cell(1, 10), "");
  EXPECT_EQ(g.Cell(0, 10), "TALL");
}

// Unmerging at (0, 6), a plain cell between the two pairs, changes nothing. Unmerging at (0, 5), a
// covered cell, dissolves the whole pair at 4 and 5 but leaves the pair at 8 and 9.
TEST(UnMergeCells, ACoveredCellDissolvesTheWholeBlockAPlainCellNothing) {
  TestGrid g(2, 48);
  g.Cell(0, 4, "A");
  g.MergeCells(0, 4, 1, 2);
  g.MergeCells(0, 8, 1, 2);
  const auto before = GridState::Of(g);
  g.UnMergeCells(0, 6);
  EXPECT_TRUE(GridState::Of(g) == before);

  g.UnMergeCells(0, 5);
  EXPECT_FALSE(g.BlockAt(0, 4));
  EXPECT_FALSE(g.BlockAt(0, 5));
  EXPECT_TRUE(g.BlockAt(0, 8));
  EXPECT_EQ(g.Cell(0, 4), "A");
}

// The handler answers false, so the cells keep the record while the row record no longer lists it.
TEST(UnMergeCells, AHandlerCanKeepTheRecordInTheCells) {
  TestGrid g(2, 48);
  g.onMakeCellTag = [](int, int) {
    auto b = std::make_shared<MergedCells>();
    b->onDeleteOnUnmerge = [](bool& d) { d = false; };
    return b;
  };
  auto b = Merge(g, 1, 4, 1, 2);
  g.UnMergeCells(1, 4);
  // Still one block for the accessors, though no row lists it.
  EXPECT_EQ(g.BlockAt(1, 5), b);
  EXPECT_TRUE(g.RowRecord(1)->MergedBlocks.empty());
}

// Any cell of a selected block counts as selected, whatever the current row. (0, 6) lies outside
// the block in an unselected row, and (1, 6) is selected because row 1 is the list index.
TEST(SelectedCell, ABlockAnswersForItself) {
  TestGrid g(2, 48);
  auto b = Merge(g, 0, 4, 1, 2);
  b->isSelected = true;
  g.ListIndex(1);
  EXPECT_TRUE(g.SelectedCell(0, 5));
  EXPECT_FALSE(g.SelectedCell(0, 6));
  EXPECT_TRUE(g.SelectedCell(1, 6));
}

}  // namespace
