// Paste among merged pairs and divider lines on the real main window: what
// it reads from a pair's cells, and a one-cell paste onto a pair, a plain
// cell or a line, and a range pasted from inside a block.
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

namespace {

// A one-cell paste of "SRC" (strip 1, top line, column 10, bold and yellow)
// in one of three forms, onto one of four destinations of strip 2's top
// line, and what the destination then shows: the text in the block's first
// cell, the block, the divider line, and the table's merge and line flags
// of the block's columns.
enum class Source { Plain, Merged, Lined };
struct OneCellCase {
  const char* what;
  Source source;
  int column;               // the cell pasted onto
  int first;                // the first column of the block shown there afterwards
  int columns;              // its width
  bool lined;               // a divider at its left edge
  QStringList merge, line;  // flags of columns first and first + 1
};
void PrintTo(const OneCellCase& c, std::ostream* os) { *os << c.what; }
class OneCellPaste : public CellCommandWindowTest,
                     public ::testing::WithParamInterface<OneCellCase> {};

// The destinations: a lined pair at 40-41 ("KEPT"), a plain cell at 30
// and a lined plain cell at 20 (both "OLD"), with plain cells after them.
const OneCellCase kOneCellCases[] = {
    // A pair stays as it is, its line and flags included, whatever the source.
    {"plain onto a pair's first cell", Source::Plain, 40, 40, 2, true, {"1", "0"}, {"1", "0"}},
    {"merged onto a pair's first cell", Source::Merged, 40, 40, 2, true, {"1", "0"}, {"1", "0"}},
    {"lined onto a pair's first cell", Source::Lined, 40, 40, 2, true, {"1", "0"}, {"1", "0"}},
    {"plain onto a pair's second cell", Source::Plain, 41, 40, 2, true, {"1", "0"}, {"1", "0"}},
    {"merged onto a pair's second cell", Source::Merged, 41, 40, 2, true, {"1", "0"}, {"1", "0"}},
    {"lined onto a pair's second cell", Source::Lined, 41, 40, 2, true, {"1", "0"}, {"1", "0"}},
    // A plain cell takes the source's merge and line.
    {"plain onto a plain cell", Source::Plain, 30, 30, 1, false, {"0", "0"}, {"0", "0"}},
    {"merged onto a plain cell", Source::Merged, 30, 30, 2, false, {"1", "0"}, {"0", "0"}},
    {"lined onto a plain cell", Source::Lined, 30, 30, 1, true, {"0", "0"}, {"1", "0"}},
    // and keeps a line of its own, in the table too.
    {"plain onto a lined cell", Source::Plain, 20, 20, 1, true, {"0", "0"}, {"1", "0"}},
    {"merged onto a lined cell", Source::Merged, 20, 20, 2, true, {"1", "0"}, {"1", "0"}},
    {"lined onto a lined cell", Source::Lined, 20, 20, 1, true, {"0", "0"}, {"1", "0"}},
};

}  // namespace

// Decision (docs/decisions.md): a one-cell paste onto a block.
TEST_P(OneCellPaste, TheTextGoesToTheBlockShownAndTheSavedLabelShowsTheSame) {
  const OneCellCase& c = GetParam();
  // The source, made by the commands: bold and yellow, which stay behind.
  Strip(1)->Cell(0, 10, "SRC");
  Select(1, 0, 10);
  if (c.source == Source::Merged) w().CenterMerge();
  if (c.source == Source::Lined) w().Draw();
  w().Bold();
  w().ColorClick(1);
  w().ColorSelect();
  w().Copy();
  // The destinations.
  Strip(2)->Cell(0, 40, "KEPT");
  Select(2, 0, 40);
  w().CenterMerge();
  w().Draw();
  Strip(2)->Cell(0, 30, "OLD");
  Strip(2)->Cell(0, 20, "OLD");
  Select(2, 0, 20);
  w().Draw();
  MarkSaved();

  Select(2, 0, c.column);
  w().Paste();

  const auto expectShown = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(OwnText(2, 0, c.first), QString("SRC"));
    if (c.columns == 2) {
      EXPECT_EQ(OwnText(2, 0, c.first + 1), "");
    }
    const CellInfo block = Strip(2)->CellInfo(0, c.column);
    EXPECT_EQ(block.LeftColumn, c.first);
    EXPECT_EQ(block.Columns, c.columns);
    EXPECT_EQ(Lined(2, 0, c.first), c.lined);
    EXPECT_EQ(
        QStringList({Flag(T::MergedRows, 2, 0, c.first), Flag(T::MergedRows, 2, 0, c.first + 1)}),
        c.merge);
    EXPECT_EQ(
        QStringList({Flag(T::BorderRows, 2, 0, c.first), Flag(T::BorderRows, 2, 0, c.first + 1)}),
        c.line);
    // Neither bold nor colour comes with the text.
    EXPECT_FALSE(Strip(2)->CellBold(0, c.first));
    EXPECT_EQ(Flag(T::BoldRows, 2, 0, c.first), "0");
    EXPECT_EQ(Table().Cell(T::ColorRows + 2, c.first), "");
    // The other destinations and the source are as they were.
    for (const int other : {20, 30, 40}) {
      if (other == c.first) continue;
      EXPECT_EQ(Strip(2)->Cell(0, other), QString(other == 40 ? "KEPT" : "OLD"))
          << "column " << other;
    }
    EXPECT_EQ(Strip(1)->Cell(0, 10), QString("SRC"));
    EXPECT_TRUE(Strip(1)->CellBold(0, 10));
  };
  expectShown("pasted");
  EXPECT_EQ(w().mRow(), 0);
  EXPECT_EQ(w().mColumn(), c.column);
  EXPECT_EQ(w().FileIsDirty(), 1);

  const QString path = Path("pasted.lbl");
  SaveAsTo(path);
  expectShown("saved");
  EXPECT_EQ(FileLineFields(path, 2).value(c.first), QString("SRC"));  // Top 2
  w().NewFile();
  OpenFrom(path);
  expectShown("opened again");
  EXPECT_TRUE(Shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PasteOnBlocks, OneCellPaste, ::testing::ValuesIn(kOneCellCases));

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

namespace {

// A range pasted from a cell a block covers on, as the user reaches it:
// click point 7, then Right until the current cell lies inside a block at
// points 9 to 8 + width, which holds "PR". The range is points 20 to 22 of
// the same line, "t20", "t21" and "t22".
struct InsideBlockCase {
  const char* what;
  int width;   // of the block: 2 or 3
  int inside;  // the block's column the paste starts at: 1 its second, 2 its third
};
void PrintTo(const InsideBlockCase& c, std::ostream* os) { *os << c.what; }
class RangeInsideABlock : public CellCommandWindowTest,
                          public ::testing::WithParamInterface<InsideBlockCase> {
 protected:
  // The column of strip 1 under a patch-point number, as its number strip shows it.
  int PointColumn(int point) {
    const fw::Listbox* numbers = w().GridListPatchPoints();
    for (int c = 0; c < numbers->ColumnCount(); ++c)
      if (numbers->Cell(0, c) == QString::number(point)) return c;
    ADD_FAILURE() << "no point " << point;
    return 0;
  }
  void Right() {
    QTest::keyClick(Strip(1)->Widget(), Qt::Key_Right);
    QApplication::processEvents();
  }
};

const InsideBlockCase kInsideBlockCases[] = {
    {"a pair's second column", 2, 1},
    {"the second column of a block of three", 3, 1},
    {"the third column of a block of three", 3, 2},
};

}  // namespace

// Decision (docs/decisions.md): a range pasted inside a block dissolves it for good.
TEST_P(RangeInsideABlock, DissolvesTheBlockForGoodAndShowsEveryPastedLabel) {
  const InsideBlockCase& c = GetParam();
  const int first = PointColumn(9);
  Strip(1)->Cell(0, first, "PR");
  for (int point = 20; point <= 22; ++point)
    Strip(1)->Cell(0, PointColumn(point), QString("t%1").arg(point));
  // The block, made as the user makes it: Merge at its first column, and
  // for a block of three Merge again at its second.
  Select(1, 0, first);
  w().CenterMerge();
  if (c.width == 3) {
    Right();
    w().CenterMerge();
  }
  ASSERT_EQ(Strip(1)->CellInfo(0, first).Columns, c.width);
  Select(1, 0, PointColumn(20));
  QTest::mouseClick(Strip(1)->Widget(), Qt::LeftButton, Qt::ShiftModifier,
                    Strip(1)->CellRect(0, PointColumn(22)).center());
  QApplication::processEvents();
  w().Copy();

  Select(1, 0, PointColumn(7));
  for (int i = 0; i < 2 + c.inside; ++i) Right();
  const int start = first + c.inside;
  ASSERT_EQ(w().mColumn(), start);
  w().Paste();

  const auto expectShown = [&](const char* when) {
    SCOPED_TRACE(when);
    // The block's columns before the paste: each a cell of its own, the
    // first keeping "PR", none with a merge flag.
    for (int k = first; k < start; ++k) {
      EXPECT_EQ(Columns(1, 0, k), 1) << "column " << k;
      EXPECT_EQ(Flag(T::MergedRows, 1, 0, k), "0") << "column " << k;
    }
    EXPECT_EQ(OwnText(1, 0, first), "PR");
    // Every pasted label, in a cell of its own.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(OwnText(1, 0, start + i), QString("t%1").arg(20 + i));
      EXPECT_EQ(Columns(1, 0, start + i), 1);
      EXPECT_EQ(Flag(T::MergedRows, 1, 0, start + i), "0");
    }
  };
  expectShown("pasted");
  EXPECT_EQ(w().mColumn(), start + 3);
  // The table applied again (as a save, a print or the next paste does)
  // brings no block back.
  w().LabelSpacingTemporary();
  w().ApplyAfterOpening();
  expectShown("applied again");
  EXPECT_TRUE(Shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PasteOnBlocks, RangeInsideABlock, ::testing::ValuesIn(kInsideBlockCases));

namespace {

// A range of two labels, "t20" and "t21" from columns 20 and 21, pasted at
// `at` over a block the table makes at columns 8 to 7 + width (as a file
// holds it), with the block's bold flag on its last column.
struct OverBlockCase {
  const char* what;
  int width;
  int at;
};
void PrintTo(const OverBlockCase& c, std::ostream* os) { *os << c.what; }
class RangeOverABlock : public CellCommandWindowTest,
                        public ::testing::WithParamInterface<OverBlockCase> {};

const OverBlockCase kOverBlockCases[] = {
    {"a pair, from its first column", 2, 8},
    {"a pair, from its second column", 2, 9},
    {"a block of three the range ends at the first column of", 3, 7},
    {"a block of three, from its second column", 3, 9},
};

}  // namespace

// The block the paste dissolves goes whole: no merge flag of it is left to
// merge it again when the table is applied, and its first cell, which keeps
// the bold the block showed, has the bold flag, so the saved and printed
// label show what the strip shows.
// Decision (docs/decisions.md): a range Paste dissolves every block it lies in for good.
TEST_P(RangeOverABlock, LeavesNoFlagOfTheBlockAndTheBoldWhereItShows) {
  const OverBlockCase& c = GetParam();
  for (int k = 0; k < c.width; ++k) Strip(1)->Cell(0, 8 + k, QString("b%1").arg(8 + k));
  for (int k = 8; k < 7 + c.width; ++k) Table().Cell(T::MergedRows, k, "1");
  Table().Cell(T::BoldRows, 7 + c.width, "1");
  w().ApplyAfterOpening();
  ASSERT_EQ(Columns(1, 0, 8), c.width);
  ASSERT_TRUE(Strip(1)->CellBold(0, 8));
  Strip(1)->Cell(0, 20, "t20");
  Strip(1)->Cell(0, 21, "t21");
  Select(1, 0, 20);
  QTest::mouseClick(Strip(1)->Widget(), Qt::LeftButton, Qt::ShiftModifier,
                    Strip(1)->CellRect(0, 21).center());
  QApplication::processEvents();
  w().Copy();

  Select(1, 0, c.at);
  w().Paste();

  const auto expectShown = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int k = std::min(8, c.at); k < 8 + c.width; ++k) {
      EXPECT_EQ(Columns(1, 0, k), 1) << "column " << k;
      EXPECT_EQ(Flag(T::MergedRows, 1, 0, k), "0") << "column " << k;
      // The columns the block covered held no text of their own.
      const bool pasted = k == c.at || k == c.at + 1;
      const QString own = k == 8 ? QString("b8") : QString();
      EXPECT_EQ(OwnText(1, 0, k), pasted ? QString("t%1").arg(20 + k - c.at) : own)
          << "column " << k;
    }
    EXPECT_TRUE(Strip(1)->CellBold(0, 8));
    EXPECT_EQ(Flag(T::BoldRows, 1, 0, 8), "1");
  };
  expectShown("pasted");
  // The table applied again (as a save, a print or the next paste does)
  // brings no block back and keeps the bold.
  w().LabelSpacingTemporary();
  w().ApplyAfterOpening();
  expectShown("applied again");
  EXPECT_TRUE(Shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PasteOnBlocks, RangeOverABlock, ::testing::ValuesIn(kOverBlockCases));
