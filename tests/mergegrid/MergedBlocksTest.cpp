/*
 * Unit tests of the two records without a grid. They cover the rectangle held by MergedCells, how
 * MergeWithMerged answers and grows overlapping blocks, row membership and the delete-on-unmerge
 * hook. They also cover MergableRowInfo's ordered, duplicate-free block list and the row span
 * derived from it. The MergeWithMerged cases are table-driven: each one gives both rectangles
 * before the call, the expected return value and contained flag, and both rectangles after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "mergegrid/MergableRowInfo.h"
#include "mergegrid/MergedCells.h"

namespace {

struct Rect {
  int top, left, rows, columns;
  bool operator==(const Rect&) const = default;
};

// Takes a copy of the rectangle fields so two blocks can be compared with ==.
Rect RectOf(const MergedCells& b) { return {b.TopRow, b.LeftColumn, b.Rows, b.Columns}; }

std::shared_ptr<MergedCells> Block(Rect r) {
  return std::make_shared<MergedCells>(r.top, r.left, r.rows, r.columns);
}

// answer is the return value of MergeWithMerged, contained the flag it writes, and bAfter and
// oAfter the expected rectangles of the caller and the argument.
struct OverlapCase {
  const char* what;
  Rect b, o;
  bool answer, contained;
  Rect bAfter, oAfter;
};
// Failure messages show only the case's name.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }

class MergeWithMergedTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(MergeWithMergedTest, AnswersAndGrows) {
  const auto& c = GetParam();
  auto b = Block(c.b), o = Block(c.o);
  // Starts true, so a case that expects false proves the call wrote the flag.
  bool contained = true;
  EXPECT_EQ(b->MergeWithMerged(fw::Tag(o), contained), c.answer);
  EXPECT_EQ(contained, c.contained);
  EXPECT_EQ(RectOf(*b), c.bAfter);
  EXPECT_EQ(RectOf(*o), c.oAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MergeWithMergedTest,
    ::testing::Values(
        OverlapCase{
            "touching edges", {0, 0, 1, 2}, {0, 2, 1, 2}, false, false, {0, 0, 1, 2}, {0, 2, 1, 2}},
        OverlapCase{
            "touching rows", {0, 0, 1, 2}, {1, 0, 1, 2}, false, false, {0, 0, 1, 2}, {1, 0, 1, 2}},
        OverlapCase{"one shared column",
                    {0, 0, 1, 2},
                    {0, 1, 1, 2},
                    true,
                    false,
                    {0, 0, 1, 3},
                    {0, 0, 1, 3}},
        OverlapCase{
            "other inside", {0, 0, 3, 3}, {1, 1, 1, 1}, true, true, {0, 0, 3, 3}, {1, 1, 1, 1}},
        OverlapCase{
            "this inside", {1, 1, 1, 1}, {0, 0, 3, 3}, true, false, {0, 0, 3, 3}, {0, 0, 3, 3}},
        OverlapCase{
            "crossing", {0, 1, 3, 1}, {1, 0, 1, 3}, true, false, {0, 0, 3, 3}, {0, 0, 3, 3}},
        OverlapCase{"equal", {2, 4, 1, 2}, {2, 4, 1, 2}, true, true, {2, 4, 1, 2}, {2, 4, 1, 2}}),
    [](const auto& info) {
      // The names become gtest parameter names, so the spaces in the descriptions are replaced
      // with underscores.
      std::string n = info.param.what;
      for (auto& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// Any tag that is not a different MergedCells, including a tag wrapping b itself, gives false,
// leaves contained untouched and leaves the rectangle as it was.
TEST(MergedCells, MergeWithMergedIgnoresWhatIsNoOtherBlock) {
  auto b = Block({0, 0, 2, 2});
  for (const fw::Tag& t : {fw::Tag(), fw::Tag("text"), fw::Tag(3), fw::Tag(b),
                           fw::Tag(std::make_shared<ItemInfo>())}) {
    bool contained = true;
    EXPECT_FALSE(b->MergeWithMerged(t, contained));
    EXPECT_TRUE(contained);
  }
  EXPECT_EQ(RectOf(*b), (Rect{0, 0, 2, 2}));
}

// An unplaced record has TopRow -1 and Rows 0, so it contains no row, not even -1.
TEST(MergedCells, FreshRecordIsUnplacedAndContainsNoRow) {
  MergedCells m;
  EXPECT_EQ(RectOf(m), (Rect{-1, -1, 0, 0}));
  EXPECT_FALSE(m.isSelected);
  EXPECT_FALSE(m.BeingEdited);
  EXPECT_EQ(m.FolderRowOffset, -1);
  for (int row : {-2, -1, 0}) EXPECT_FALSE(m.ContainesRow(row)) << row;
}

// Last edges are start + count - 1: rows 3 + 2 - 1 = 4 and columns 4 + 5 - 1 = 8; only rows 3 and
// 4 are contained.
TEST(MergedCells, EdgesAndRowsOfAPlacedBlock) {
  MergedCells m(3, 4, 2, 5);
  EXPECT_EQ(m.LastRow(), 4);
  EXPECT_EQ(m.LastColumn(), 8);
  EXPECT_FALSE(m.ContainesRow(2));
  EXPECT_TRUE(m.ContainesRow(3));
  EXPECT_TRUE(m.ContainesRow(4));
  EXPECT_FALSE(m.ContainesRow(5));
}

// The handler receives true as the preset and may clear it; the value it leaves is the result.
TEST(MergedCells, DeleteOnUnmergeIsTrueUnlessAHandlerSaysOtherwise) {
  MergedCells m;
  EXPECT_TRUE(m.DeletOnUnmerge());
  bool preset = false;
  m.onDeleteOnUnmerge = [&](bool& d) {
    preset = d;
    d = false;
  };
  EXPECT_FALSE(m.DeletOnUnmerge());
  EXPECT_TRUE(preset);
}

// Appending a block that is already listed is ignored. TopRow 4 comes from b, and LastRow 7 from a
// (5 + 3 - 1). Removing a block that is not listed leaves the list as it was.
TEST(MergableRowInfo, ListsEachBlockOnceInOrder) {
  MergableRowInfo r;
  auto a = Block({5, 0, 3, 1}), b = Block({4, 2, 2, 1}), stranger = Block({0, 0, 1, 1});
  r.AppendBlock(a);
  r.AppendBlock(b);
  r.AppendBlock(a);
  EXPECT_EQ(r.MergedBlocks, (std::vector<std::shared_ptr<MergedCells>>{a, b}));
  EXPECT_EQ(r.TopRow(), 4);
  EXPECT_EQ(r.LastRow(), 7);
  EXPECT_EQ(r.Rows(), 3);
  r.RemoveBlock(stranger);
  EXPECT_EQ(r.MergedBlocks.size(), 2u);
  r.RemoveBlock(a);
  EXPECT_EQ(r.MergedBlocks, (std::vector<std::shared_ptr<MergedCells>>{b}));
}

// With no blocks the span reads as -1 for both edges and 0 rows.
TEST(MergableRowInfo, EmptyRecordAnswersNothing) {
  MergableRowInfo r;
  EXPECT_EQ(r.LastRow(), -1);
  EXPECT_EQ(r.TopRow(), -1);
  EXPECT_EQ(r.Rows(), 0);
  EXPECT_FALSE(r.NodeMergedAcrossRows(0));
  EXPECT_TRUE(r.ConnectionList.empty());
}

// For a block over rows 5 to 7, rows 5 and 6 are merged across into a following row, but the last
// row 7 is not; a row outside every block gives false.
TEST(MergableRowInfo, NodeMergedAcrossRows) {
  MergableRowInfo r;
  r.AppendBlock(Block({5, 0, 3, 2}));
  EXPECT_TRUE(r.NodeMergedAcrossRows(5));
  EXPECT_TRUE(r.NodeMergedAcrossRows(6));
  EXPECT_FALSE(r.NodeMergedAcrossRows(7));
  MergableRowInfo single;
  single.AppendBlock(Block({5, 0, 1, 4}));
  EXPECT_FALSE(single.NodeMergedAcrossRows(3));
}

// UpdateForCollapsed(8, 3) moves only the block whose TopRow is 8, to 8 - 3 = 5; the block
// starting at 7 stays put, even though it covers row 8.
TEST(MergableRowInfo, UpdateForCollapsedMovesOnlyBlocksStartingAtTheRow) {
  MergableRowInfo r;
  auto at = Block({8, 0, 1, 2}), above = Block({7, 2, 2, 1});
  r.AppendBlock(at);
  r.AppendBlock(above);
  r.UpdateForCollapsed(8, 3);
  EXPECT_EQ(at->TopRow, 5);
  EXPECT_EQ(above->TopRow, 7);
}

}  // namespace
