/*
 * Checks how applying a label layout sizes and places the window's two label strips and two number
 * strips, and what it does with values it refuses. Each test writes the four layout fields or
 * picks a built-in definition, then calls LabelLayoutTOValueWindow and checks the grids through
 * ExpectLaidOut, plus the shown messages, the fields and the stored row. Every message box a test
 * expects needs one answer pushed onto the script before the layout call.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "framework/Graphics.h"
#include "support/MainWindowFixture.h"

namespace {

// Shown() is compared with these texts exactly, so the leading space on all but the first must
// match what is shown.
const QString kTooLong =
    "The Length of the Label Exceeds a 1U patchbay. Please use smaller numbers or less TT Patch "
    "Points.";
const QString kMorePoints = " You cannot have a label with more than 48 points across.";
const QString kLessPoints = " You cannot have a label with less than 20 points across.";
const QString kNarrow = " You cannot have a label with less than 4 milimeters TT Point Size.";
const QString kLow = " You cannot have a label with a height less than 1.";
const QString kHigh = " You cannot have a label with a height greater than 14.";

// What a layout gives the four grids, written out.
struct Laid {
  // Expected of all four grids; the height fields apply to the label strips only.
  int width;
  int left;
  int columns;
  int pitch;
  int gapColumn;  // -1: none
  int gapWidth;
  int stripHeight;
  int rowHeight;
  // In every case here the first number strip's top is 198 plus stripHeight (37 gives 235), and
  // the second's is 115 more, the gap between the label strips' tops 190 and 305.
  int numberTop1;
  int numberTop2;
};

// Inclusive at both ends; from greater than to gives an empty list.
QStringList numbers(int from, int to) {
  QStringList l;
  for (int n = from; n <= to; ++n) l << QString::number(n);
  return l;
}

class WindowGeometry : public MainWindowTest {
 protected:
  // Order: first label strip, first number strip, second label strip, second number strip.
  std::array<fw::Listbox*, 4> Grids() {
    return {w().GridList(), w().GridListPatchPoints(), w().GridList2(), w().GridListPatchPoints2()};
  }

  // The gap column alone gets gapWidth and every other column gets pitch. A column-count mismatch
  // stops this helper's remaining checks, because ASSERT returns from it.
  void ExpectLaidOut(const Laid& e) {
    for (fw::Listbox* g : Grids()) {
      SCOPED_TRACE(g->Name().toStdString());
      EXPECT_EQ(g->Width(), e.width);
      EXPECT_EQ(g->Left(), e.left);
      ASSERT_EQ(g->ColumnCount(), e.columns);
      for (int c = 0; c < e.columns; ++c)
        EXPECT_EQ(g->Column(c).WidthActual(), c == e.gapColumn ? e.gapWidth : e.pitch) << c;
    }
    for (fw::Listbox* strip :
         {static_cast<fw::Listbox*>(w().GridList()), static_cast<fw::Listbox*>(w().GridList2())}) {
      EXPECT_EQ(strip->Height(), e.stripHeight);
      EXPECT_EQ(strip->DefaultRowHeight(), e.rowHeight);
    }
    EXPECT_EQ(w().GridList()->Top(), 190);
    EXPECT_EQ(w().GridList2()->Top(), 305);
    EXPECT_EQ(w().GridListPatchPoints()->Top(), e.numberTop1);
    EXPECT_EQ(w().GridListPatchPoints2()->Top(), e.numberTop2);
    for (fw::Listbox* numbers : {w().GridListPatchPoints(), w().GridListPatchPoints2()}) {
      EXPECT_EQ(numbers->Height(), 30);
      EXPECT_EQ(numbers->DefaultRowHeight(), 30);
      EXPECT_EQ(numbers->ListCount(), 1);
    }
  }

  // Definition 0 with fields 7, 7, 48, 10: 48 points of 35 px plus a 50 px gap at column 24 gives
  // 48 × 35 + 50 = 1730. In every case the left edge is (1918 − width) / 2 rounded down, e.g.
  // (1918 − 1730) / 2 = 94.
  const Laid kSystemSpacing{1730, 94, 49, 35, 24, 50, 37, 17, 235, 350};
};

}  // namespace

TEST_F(WindowGeometry, TheBuiltInDefinitionsLayOutAsWorkedOut) {
  struct Case {
    int definition;
    Laid laid;
    QStringList stored;
  } cases[] = {
      {0, kSystemSpacing, {"7", "7", "48", "10"}},
      {1, {1624, 147, 49, 33, 24, 40, 27, 12, 225, 340}, {"5", "6.65", "48", "8"}},
      {2, {1566, 176, 49, 32, 24, 30, 27, 12, 225, 340}, {"5", "6.58", "48", "6"}},
      {3, {1464, 227, 24, 61, -1, 0, 42, 20, 240, 355}, {"8", "12.2", "24", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.definition);
    // Resetting to 7 shows that a definition with no gap column leaves the location alone rather
    // than moving it.
    w().GroupSpacingLocation(7);
    w().SystemBayCombo()->ListIndex(c.definition);
    w().LabelLayoutTOValueWindow();
    ExpectLaidOut(c.laid);
    EXPECT_EQ(Row9(), c.stored);
    EXPECT_EQ(w().GroupSpacingLocation(), c.laid.gapColumn < 0 ? 7 : c.laid.gapColumn);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Fields 7, 7.5, 48, 13 give 48 × 37 + 65 = 1841 px and are accepted. Each larger case shows one
// message, and the fields and stored row return to the last accepted values.
TEST_F(WindowGeometry, TheLongestLabelIsAcceptedAndOnePixelMoreIsNot) {
  TypeFields({"7", "7.5", "48", "13"});
  w().LabelLayoutTOValueWindow();
  EXPECT_TRUE(Shown().isEmpty());
  ExpectLaidOut({1841, 38, 49, 37, 24, 65, 37, 17, 235, 350});
  EXPECT_EQ(Row9(), QStringList({"7", "7.5", "48", "13"}));

  for (const QStringList& tooLong :
       {QStringList{"7", "7.5", "48", "13.25"}, QStringList{"7", "8", "48", "10"},
        QStringList{"7", "99999999999", "48", "10"}}) {
    // Each case expects exactly one box, so the log is cleared and one answer is queued.
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(1);
    TypeFields(tooLong);
    w().LabelLayoutTOValueWindow();
    EXPECT_EQ(Shown(), QStringList{kTooLong});
    EXPECT_EQ(Fields(), QStringList({"7", "7.5", "48", "13"}));
    EXPECT_EQ(Row9(), QStringList({"7", "7.5", "48", "13"}));
    ExpectLaidOut({1841, 38, 49, 37, 24, 65, 37, 17, 235, 350});
  }
}

// Only the field that broke a limit returns to its stored value; the rest stay as typed. With 20,
// 5, 50 the points limit is reported and the height 20, itself too high, is kept.
TEST_F(WindowGeometry, TheFirstLimitBrokenGivesItsFieldAloneBack) {
  struct Case {
    QStringList typed;
    QString message;
    QStringList after;
  } cases[] = {
      {{"7", "7", "49", "10"}, kMorePoints, {"7", "7", "48", "10"}},
      {{"7", "7", "19", "10"}, kLessPoints, {"7", "7", "48", "10"}},
      {{"7", "3.9", "48", "10"}, kNarrow, {"7", "7", "48", "10"}},
      {{"0.5", "7", "48", "10"}, kLow, {"7", "7", "48", "10"}},
      {{"15", "7", "48", "10"}, kHigh, {"7", "7", "48", "10"}},
      {{"20", "5", "50", "10"}, kMorePoints, {"20", "5", "48", "10"}},
      {{"99999999999", "7", "48", "10"}, kHigh, {"7", "7", "48", "10"}},
      {{"7", "7", "99999999999", "10"}, kMorePoints, {"7", "7", "48", "10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.join(" ").toStdString());
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(1);
    TypeFields(c.typed);
    w().LabelLayoutTOValueWindow();
    EXPECT_EQ(Shown(), QStringList{c.message});
    // The limit messages carry an empty title.
    EXPECT_EQ(fw::MessageBox::Log()[0].title, "");
    EXPECT_EQ(Fields(), c.after);
    EXPECT_EQ(Row9(), QStringList({"7", "7", "48", "10"}));
    ExpectLaidOut(kSystemSpacing);
  }
}

// A spacing of "", "0.0" or "00" still gives 49 columns, all at the 35 px pitch. The gap location
// stays 5, and the spacing text is stored as typed.
TEST_F(WindowGeometry, OnlyTheGroupSpacingTextZeroDropsTheGapColumn) {
  struct Case {
    QString spacing;
    int columns;
  } cases[] = {{"", 49}, {"0", 48}, {"0.0", 49}, {"00", 49}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing.toStdString());
    w().GroupSpacingLocation(5);
    TypeFields({"7", "7", "48", c.spacing});
    w().LabelLayoutTOValueWindow();
    // 48 points of 35 pixels; a 49th column lies beyond the grid's width.
    ExpectLaidOut({1680, 119, c.columns, 35, -1, 0, 37, 17, 235, 350});
    EXPECT_EQ(w().GroupSpacingLocation(), 5);
    EXPECT_EQ(Row9(3), c.spacing);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// The typed 9 is refused, and falling back to the stored values, which are also too long, gives a
// second message. That is why two answers are queued.
TEST_F(WindowGeometry, AStoredLabelTooLongItselfGivesItsMessagesAndStops) {
  // Say, from a file: the accepted values are themselves over 1U.
  for (int column = 0; column < 4; ++column)
    ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, column,
                              QStringList({"7", "8", "48", "10"})[column]);
  TypeFields({"7", "9", "48", "10"});
  fw::MessageBox::Script().Push(1);
  fw::MessageBox::Script().Push(1);
  w().LabelLayoutTOValueWindow();
  EXPECT_EQ(Shown(), QStringList({kTooLong, kTooLong}));
  EXPECT_EQ(Fields(), QStringList({"7", "8", "48", "10"}));
  ExpectLaidOut(kSystemSpacing);
}

// The typed fields are ignored. The fields are rewritten to 7, 7, 48, 10 while the stored row
// keeps the Video Bay values, and both combo boxes lose their selection.
TEST_F(WindowGeometry, TheTemporaryLayoutWidensEveryGridAndStoresNothing) {
  w().SystemBayCombo()->ListIndex(3);  // Video Bay
  w().LabelLayoutTOValueWindow();
  TypeFields({"9", "9", "30", ""});  // typed, not applied
  w().LabelSpacingTemporary();
  ExpectLaidOut(kSystemSpacing);
  EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "10"}));
  EXPECT_EQ(Row9(), QStringList({"8", "12.2", "24", "0"}));
  EXPECT_EQ(w().SystemBayCombo()->ListIndex(), -1);
  EXPECT_EQ(w().UserBayCombo()->ListIndex(), -1);
}

// With a gap column, the gap cell is blank and numbering skips it; the second strip continues from
// 49.
TEST_F(WindowGeometry, NumberStripsAreNumberedByEveryLayout) {
  fw::Listbox* strip1 = w().GridListPatchPoints();
  fw::Listbox* strip2 = w().GridListPatchPoints2();
  EXPECT_EQ(RowTexts(strip1, 0), numbers(1, 24) + QStringList{""} + numbers(25, 48));
  EXPECT_EQ(RowTexts(strip2, 0), numbers(49, 72) + QStringList{""} + numbers(73, 96));

  w().SystemBayCombo()->ListIndex(3);  // Video Bay
  w().LabelLayoutTOValueWindow();
  EXPECT_EQ(RowTexts(strip1, 0), numbers(1, 24));
  EXPECT_EQ(RowTexts(strip2, 0), numbers(25, 48));

  // The program writing the fields itself and laying out renumbers too.
  w().LabelSpacingTemporary();
  EXPECT_EQ(RowTexts(strip1, 0), numbers(1, 24) + QStringList{""} + numbers(25, 48));
}

// The typed 20 is not applied, so painting keeps the strip's numbers. One oval and one white
// string are drawn for each of the 48 numbers, and nothing is drawn for the blank gap cell.
TEST_F(WindowGeometry, PaintingANumberStripWritesNothingAndDrawsAJackPerPoint) {
  fw::Listbox* strip = w().GridListPatchPoints2();
  w().TextFieldPoints()->Text("20");  // typed, not applied
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, strip->Width(), strip->Height());
  strip->Paint(g);
  EXPECT_EQ(RowTexts(strip, 0), numbers(49, 72) + QStringList{""} + numbers(73, 96));
  EXPECT_EQ(rec->Ops(fw::DrawOp::FillOval).size(), 48);
  EXPECT_EQ(rec->Strings(), numbers(49, 72) + numbers(73, 96));
  for (const auto& op : rec->Ops(fw::DrawOp::String))
    EXPECT_EQ(op.state.foreColor, fw::RGB(255, 255, 255));
}
