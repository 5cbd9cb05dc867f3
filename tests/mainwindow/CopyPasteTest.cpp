// Copy and Paste on the real main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <array>
#include <cstddef>
#include <ostream>
#include <vector>

#include "support/MainWindowFixture.h"

namespace {

using T = TrackedValuesTable;

const QString kOutside =
    "You are thrying to paste outside the borders of the patchbay label. This paste event has "
    "been aborted.";

class CopyPaste : public MainWindowTest {
 protected:
  T& Table() { return ValueWindow::Table(); }
  ListboxMergable* Strip(int s) { return s == 1 ? w().GridList() : w().GridList2(); }

  // A click on a cell of a strip as the user makes it (with Shift: the end
  // of a range); the window paints before the next one.
  void Click(int strip, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(Strip(strip)->Widget(), Qt::LeftButton, mods,
                      Strip(strip)->CellRect(row, column).center());
    QApplication::processEvents();
  }
  void ShiftClick(int strip, int row, int column) { Click(strip, row, column, Qt::ShiftModifier); }
  QStringList Reference() {
    QStringList l;
    for (int c = 14; c <= 18; ++c) l << Table().Cell(T::BayStyleRow, c);
    return l;
  }
  // A merge, as the merge command leaves strip and table.
  void Merge(int strip, int row, int column) {
    Strip(strip)->MergeCells(row, column, 1, 2);
    Table().Cell((strip == 1 ? 4 : 6) + row, column, "1");
  }
  void Divider(int strip, int row, int column) {
    Strip(strip)->CellBorderLeft(row, column, 1, 1, fw::Listbox::BorderThick);
    Table().Cell((strip == 1 ? 10 : 12) + row, column, "1");
  }
  QString MergeFlag(int strip, int row, int column) {
    return Table().Cell((strip == 1 ? 4 : 6) + row, column);
  }
  QString LineFlag(int strip, int row, int column) {
    return Table().Cell((strip == 1 ? 10 : 12) + row, column);
  }
  QStringList Texts(int strip, int row, int from, int to) {
    QStringList l;
    // Each cell's own text: a pair's right cell holds none.
    for (int c = from; c <= to; ++c) l << Strip(strip)->fw::Listbox::Cell(row, c);
    return l;
  }
};

}  // namespace

namespace {

// What is clicked before Copy: a cell, then the end of a range with Shift;
// and the reference Copy records (row 9, columns 14 to 18).
struct CopyCase {
  const char* what;
  std::vector<std::array<int, 3>> clicks;  // strip, row, column
  QStringList reference;
};
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.what; }
class CopyAfterClicks : public CopyPaste, public ::testing::WithParamInterface<CopyCase> {};

const CopyCase kCopyCases[] = {
    {"nothing clicked yet", {}, {"", "1", "1", "", ""}},
    {"one cell", {{2, 1, 7}}, {"1", "1", "1", "7", "2"}},
    {"one line", {{1, 0, 3}, {1, 0, 6}}, {"0", "1", "4", "3", "1"}},
    {"both lines", {{1, 1, 3}, {1, 0, 4}}, {"1", "2", "2", "3", "1"}},
    {"reversed", {{1, 0, 6}, {1, 0, 3}}, {"0", "1", "-2", "6", "1"}},
};

}  // namespace

TEST_P(CopyAfterClicks, CopyRecordsTheClickedCellOrRangeOnly) {
  const CopyCase& c = GetParam();
  for (std::size_t i = 0; i < c.clicks.size(); ++i) {
    const auto [strip, row, column] = c.clicks[i];
    Click(strip, row, column, i == 0 ? Qt::NoModifier : Qt::ShiftModifier);
  }
  // The arrow keys move the current cell: Copy ignores it.
  for (int i = 0; i < 3; ++i) QTest::keyClick(Strip(1)->Widget(), Qt::Key_Right);
  w().Copy();
  EXPECT_EQ(Reference(), c.reference);
  EXPECT_EQ(w().FileIsDirty(), 0);
  EXPECT_EQ(w().Title(), "Quorvin Version 2.0");
}

INSTANTIATE_TEST_SUITE_P(CopyPaste, CopyAfterClicks, ::testing::ValuesIn(kCopyCases));

TEST_F(CopyPaste, OneCellTakesTextAndFlagsAndKeepsTheCurrentCell) {
  Strip(1)->Cell(0, 3, "Kick");
  Merge(1, 0, 3);
  Divider(1, 0, 3);
  Table().Cell(T::BoldRows, 3, "1");
  Click(1, 0, 3);
  w().Copy();
  Strip(1)->Cell(0, 3, "Kick 2");  // Paste takes what the cell holds now

  Click(2, 1, 10);
  w().Paste();
  EXPECT_EQ(Strip(2)->Cell(1, 10), "Kick 2");
  EXPECT_EQ(MergeFlag(2, 1, 10), "1");
  EXPECT_EQ(LineFlag(2, 1, 10), "1");
  EXPECT_EQ(Table().Cell(T::BoldRows + 3, 10), "0");  // bold is not copied
  EXPECT_EQ(Strip(2)->CellInfo(1, 10).Columns, 2);
  EXPECT_EQ(Strip(2)->CellBorderLeft(1, 10), fw::Listbox::BorderThick);
  EXPECT_EQ(w().mRow(), 1);
  EXPECT_EQ(w().mColumn(), 10);
  EXPECT_EQ(w().FileIsDirty(), 1);
  EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
  EXPECT_EQ(Texts(1, 0, 3, 3), QStringList{"Kick 2"});  // the source is unchanged
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CopyPaste, ARangeOfBothLinesCrossesStripsWithItsMergesAndLines) {
  // Columns 2 to 5 of the first strip: a pair at 2-3 on the top line, a
  // divider at 4 on the bottom line.
  ListboxMergable* s1 = Strip(1);
  for (int c = 2; c <= 5; ++c) {
    s1->Cell(0, c, QString("T%1").arg(c));
    s1->Cell(1, c, QString("B%1").arg(c));
  }
  Merge(1, 0, 2);
  Divider(1, 1, 4);
  // The destination holds a pair at 23-24, reaching past the range, and a
  // divider whose flag was cleared: both go.
  Strip(2)->Cell(0, 23, "old");
  Merge(2, 0, 23);
  Divider(2, 1, 21);
  Table().Cell(12 + 1, 21, "0");

  Click(1, 1, 2);
  ShiftClick(1, 0, 5);
  w().Copy();
  Click(2, 0, 20);
  w().Paste();

  EXPECT_EQ(Texts(2, 0, 20, 24), QStringList({"T2", "", "T4", "T5", ""}));
  EXPECT_EQ(Texts(2, 1, 20, 23), QStringList({"B2", "B3", "B4", "B5"}));
  EXPECT_EQ(Strip(2)->CellInfo(0, 20), (CellInfo{0, 20, 1, 2, false}));
  EXPECT_EQ(Strip(2)->CellInfo(0, 23).Columns, 1);
  EXPECT_EQ(Strip(2)->CellInfo(0, 24).Columns, 1);
  EXPECT_EQ(MergeFlag(2, 0, 23), "0");
  EXPECT_EQ(Strip(2)->CellBorderLeft(1, 22), fw::Listbox::BorderThick);
  EXPECT_NE(Strip(2)->CellBorderLeft(1, 21), fw::Listbox::BorderThick);
  EXPECT_EQ(MergeFlag(2, 0, 20), "1");
  EXPECT_EQ(MergeFlag(2, 0, 21), "0");
  EXPECT_EQ(LineFlag(2, 1, 22), "1");
  // Strip 1 is unchanged, and so are its flags.
  EXPECT_EQ(s1->CellInfo(0, 2).Columns, 2);
  EXPECT_EQ(Texts(1, 1, 2, 5), QStringList({"B2", "B3", "B4", "B5"}));
  // The current cell: the bottom line, one past the last pasted cell.
  EXPECT_EQ(w().mRow(), 1);
  EXPECT_EQ(w().mColumn(), 24);
  EXPECT_EQ(w().FileIsDirty(), 1);
}

TEST_F(CopyPaste, ARangeShiftedAlongItsOwnLineCopiesWhatItHeld) {
  for (int c = 2; c <= 5; ++c) Strip(1)->Cell(1, c, QString::number(c));
  Merge(1, 1, 4);  // 4-5, text "4"
  Click(1, 1, 2);
  // A click on the pair's second cell is a click on the pair: the range
  // ends at column 4 and holds 2, 3 and the pair.
  ShiftClick(1, 1, 5);
  w().Copy();
  EXPECT_EQ(Reference(), QStringList({"1", "1", "3", "2", "1"}));
  Click(1, 1, 5);  // pasted from the pair's first column on
  w().Paste();
  EXPECT_EQ(Texts(1, 1, 2, 7), QStringList({"2", "3", "2", "3", "4", ""}));
  EXPECT_EQ(MergeFlag(1, 1, 4), "0");
  EXPECT_EQ(MergeFlag(1, 1, 6), "1");
  EXPECT_EQ(Strip(1)->CellInfo(1, 6).Columns, 2);
  EXPECT_EQ(Strip(1)->CellInfo(1, 4).Columns, 1);
  EXPECT_EQ(w().mColumn(), 7);
}

TEST_F(CopyPaste, TwoLinesPastedOnTheBottomLineGiveOnlyTheTopLine) {
  Strip(1)->Cell(0, 0, "top");
  Strip(1)->Cell(1, 0, "bottom");
  Click(1, 0, 0);
  ShiftClick(1, 1, 1);
  w().Copy();
  Click(1, 1, 10);
  w().Paste();
  EXPECT_EQ(Texts(1, 1, 10, 11), QStringList({"top", ""}));
  EXPECT_EQ(Texts(1, 0, 10, 11), QStringList({"", ""}));
  EXPECT_EQ(w().mRow(), 1);
  EXPECT_EQ(w().mColumn(), 12);
}

namespace {

// A 5-column range pasted near the label's end, with and without a gap
// column in the layout.
struct PastEndCase {
  QString gaps;  // group spacing of the accepted layout
  int column;    // where the range is pasted
  bool refused;
  int currentColumn;  // afterwards: held at the label's last column
};
void PrintTo(const PastEndCase& c, std::ostream* os) {
  *os << "spacing " << c.gaps.toStdString() << ", at " << c.column;
}
class PasteNearTheEnd : public CopyPaste, public ::testing::WithParamInterface<PastEndCase> {};

const PastEndCase kPastEndCases[] = {
    {"10", 44, false, 48}, {"10", 45, true, 45}, {"0", 43, false, 47}, {"0", 44, true, 44}};

}  // namespace

TEST_P(PasteNearTheEnd, APastePastTheLastColumnIsRefused) {
  const PastEndCase& c = GetParam();
  TypeFields({"7", "7", "48", c.gaps});
  w().LabelLayoutTOValueWindow();
  ASSERT_EQ(Row9(3), c.gaps);
  for (int k = 0; k < 5; ++k) Strip(1)->Cell(0, k, QString("S%1").arg(k));
  Click(1, 0, 0);
  ShiftClick(1, 0, 4);
  w().Copy();
  Click(1, 0, c.column);
  Strip(1)->Cell(0, c.column, "dest");
  if (c.refused) fw::MessageBox::Script().Push(fw::MessageBox::OK);
  w().Paste();
  EXPECT_EQ(Shown(), c.refused ? QStringList{kOutside} : QStringList{});
  EXPECT_EQ(Strip(1)->Cell(0, c.column), c.refused ? "dest" : "S0");
  EXPECT_EQ(w().FileIsDirty(), c.refused ? 0 : 1);
  EXPECT_EQ(w().mColumn(), c.currentColumn);
  EXPECT_EQ(Fields(), QStringList({"7", "7", "48", c.gaps}));
}

INSTANTIATE_TEST_SUITE_P(CopyPaste, PasteNearTheEnd, ::testing::ValuesIn(kPastEndCases));

TEST_F(CopyPaste, NoPairStartsInTheLastColumnAndTheCurrentCellStaysInTheLabel) {
  // The range ends with the left cell of a pair; pasted so that it ends in
  // column 48, the pair's flag there would ask for a block past the label.
  for (int c = 30; c <= 32; ++c) Strip(1)->Cell(0, c, QString::number(c));
  Merge(1, 0, 32);
  Click(1, 0, 30);
  ShiftClick(1, 0, 32);
  w().Copy();
  Click(2, 0, 46);
  w().Paste();
  EXPECT_EQ(Texts(2, 0, 46, 48), QStringList({"30", "31", "32"}));
  EXPECT_EQ(MergeFlag(2, 0, 48), "0");
  EXPECT_EQ(Strip(2)->CellInfo(0, 48).Columns, 1);
  EXPECT_EQ(w().mColumn(), 48);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CopyPaste, AReferenceOutsideTheLabelPastesNothing) {
  Strip(1)->Cell(0, 0, "kept");
  Strip(1)->Cell(1, 0, "kept");
  Strip(2)->Cell(0, 0, "source");
  struct Case {
    const char* what;
    QStringList reference;  // row, rows, columns, first column, strip
  } cases[] = {
      {"fresh table", {"", "", "", "", ""}},
      {"copied before any click", {"", "1", "1", "", ""}},
      {"range without a strip", {"0", "1", "3", "0", ""}},
      {"strip 3", {"0", "1", "2", "0", "3"}},
      {"row 2", {"2", "1", "1", "0", "2"}},
      {"three rows", {"0", "3", "1", "0", "2"}},
      {"first column past the label", {"0", "1", "1", "60", "2"}},
      {"range past the label", {"0", "1", "3", "47", "2"}},
      {"negative first column", {"0", "1", "2", "-1", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 5; ++i) Table().Cell(T::BayStyleRow, 14 + i, c.reference[i]);
    Click(1, 0, 0);
    w().FileIsDirty(0);
    w().Paste();
    EXPECT_EQ(Texts(1, 0, 0, 2), QStringList({"kept", "", ""}));
    EXPECT_EQ(Texts(1, 1, 0, 0), QStringList{"kept"});
    EXPECT_EQ(w().mColumn(), 0);
    EXPECT_EQ(w().FileIsDirty(), 1);  // the strips were applied again
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CopyPaste, NoStripClickedYetPastesNothing) {
  Strip(1)->Cell(0, 0, "kept");
  Table().Cell(T::BayStyleRow, 14, "0");
  Table().Cell(T::BayStyleRow, 15, "1");
  Table().Cell(T::BayStyleRow, 16, "1");
  Table().Cell(T::BayStyleRow, 17, "5");
  Table().Cell(T::BayStyleRow, 18, "1");
  w().Paste();
  EXPECT_EQ(Strip(1)->Cell(0, 0), "kept");
  EXPECT_EQ(w().FileIsDirty(), 1);
}
