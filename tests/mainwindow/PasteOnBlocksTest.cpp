// Paste among merged pairs and divider lines on the real main window: what
// it reads from a pair's cells, and a one-cell paste onto a pair or a line.
#include <gtest/gtest.h>

#include <ostream>

#include "CellCommandFixture.h"
#include "framework/TextArea.h"

namespace {

using PasteOnBlocks = CellCommandWindowTest;

// The line of a pair whose covered cell is copied, and what the pasted cell
// then holds; a fresh window for each.
struct CoveredCase {
  int row;
  QString text;
};
void PrintTo(const CoveredCase& c, std::ostream* os) { *os << "line " << c.row; }
class PasteFromACoveredCell : public CellCommandWindowTest,
                              public ::testing::WithParamInterface<CoveredCase> {};

const CoveredCase kCoveredCases[] = {
    {1, "Pair"},  // a bottom line: the pair's text
    {0, ""},      // a top line: the covered cell's own, empty, text
};

}  // namespace

TEST_P(PasteFromACoveredCell, ACoveredSourceCellGivesWhatTheGridShowsThere) {
  const CoveredCase& c = GetParam();
  Strip(1)->Cell(c.row, 5, "Pair");
  Select(1, c.row, 5);
  w().CenterMerge();
  Select(1, c.row, 6);
  w().Copy();
  Strip(2)->Cell(c.row, 10, "old");
  Select(2, c.row, 10);
  w().Paste();
  EXPECT_EQ(Strip(2)->Cell(c.row, 10), c.text);
  EXPECT_EQ(Flag(T::MergedRows, 2, c.row, 10), "0");  // the covered column's flag
  EXPECT_EQ(Columns(2, c.row, 10), 1);
  EXPECT_EQ(Columns(1, c.row, 5), 2);  // the source is unchanged
  EXPECT_EQ(Strip(1)->Cell(c.row, 5), "Pair");
}

INSTANTIATE_TEST_SUITE_P(PasteOnBlocks, PasteFromACoveredCell, ::testing::ValuesIn(kCoveredCases));

TEST_F(PasteOnBlocks, OneCellWithClearFlagsTakesAwayTheDestinationsPairOrLine) {
  // The source: a plain cell without a line.
  Strip(1)->Cell(1, 0, "Src");
  Select(1, 1, 0);
  w().Copy();
  // The destinations: the first cell of a pair, a lined cell, and the
  // second cell of a pair (whose first column keeps its merge).
  Strip(2)->Cell(0, 20, "Pair");
  Select(2, 0, 20);
  w().CenterMerge();
  Select(2, 1, 30);
  w().Draw();
  Strip(2)->Cell(1, 40, "Kept");
  Select(2, 1, 40);
  w().CenterMerge();

  Select(2, 0, 20);
  w().Paste();
  Select(2, 1, 30);
  w().Paste();
  Select(2, 1, 41);
  w().Paste();

  const auto expectPasted = [&] {
    EXPECT_EQ(Columns(2, 0, 20), 1);
    EXPECT_EQ(Columns(2, 0, 21), 1);
    EXPECT_EQ(Strip(2)->Cell(0, 20), "Src");
    EXPECT_EQ(Flag(T::MergedRows, 2, 0, 20), "0");
    EXPECT_FALSE(Lined(2, 1, 30));
    EXPECT_EQ(Strip(2)->Cell(1, 30), "Src");
    EXPECT_EQ(Flag(T::BorderRows, 2, 1, 30), "0");
    // The pair at 40 is merged again from its own flag: the strip and the
    // table still agree.
    EXPECT_EQ(Columns(2, 1, 40), 2);
    EXPECT_EQ(Strip(2)->Cell(1, 40), "Kept");
    EXPECT_EQ(Flag(T::MergedRows, 2, 1, 40), "1");
    EXPECT_EQ(Flag(T::MergedRows, 2, 1, 41), "0");
  };
  expectPasted();
  EXPECT_EQ(w().mRow(), 1);
  EXPECT_EQ(w().mColumn(), 41);
  EXPECT_EQ(w().FileIsDirty(), 1);

  // Saved and opened again, the label looks the same.
  const QString path = Path("pasted.lbl");
  SaveTo(path);
  expectPasted();
  w().NewFile();
  OpenFrom(path);
  expectPasted();
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PasteOnBlocks, CopyAndPasteTakeTheTextStillInTheEditor) {
  Strip(1)->Cell(0, 2, "old");
  Select(1, 0, 2);
  Strip(1)->EditCell(0, 2);
  Strip(1)->ActiveCell()->Text("typed");
  w().Copy();
  EXPECT_EQ(Strip(1)->Cell(0, 2), "typed");

  Select(2, 0, 8);
  Strip(1)->EditCell(0, 2);
  Strip(1)->ActiveCell()->Text("typed again");
  w().Paste();
  EXPECT_EQ(Strip(1)->Cell(0, 2), "typed again");
  EXPECT_EQ(Strip(2)->Cell(0, 8), "typed again");
}
