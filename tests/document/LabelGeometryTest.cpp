#include <gtest/gtest.h>

#include <functional>

#include "document/LabelGeometry.h"
#include "framework/MessageBox.h"

namespace {

// Unlike the limit messages, this caution has no leading space.
const QString kTooLong =
    "The Length of the Label Exceeds a 1U patchbay. Please use smaller numbers or less TT Patch "
    "Points.";

// Gives the store log's form, so {"7.0","7","048","10"} logs as "7.0|7|048|10" and shows that
// texts are stored as typed.
QString joined(const LabelDimensions& d) {
  return d.height + "|" + d.width + "|" + d.points + "|" + d.groupSpacing;
}

// The main window as the geometry sees it: four fields, the settings row's
// columns 0-3, the grids; every call is logged in order.
class FakeWindow : public LabelGeometryHost {
 public:
  LabelDimensions fields;
  LabelDimensions accepted;  // the settings row
  QStringList log;
  QVector<LabelLayout> applied;
  // std::exchange clears the hook before running it, so a nested store from inside the hook does
  // not fire it again.
  std::function<void()> onFirstStore;  // the table's first reach, if any

  LabelDimensions DimensionFields() override { return fields; }
  void FieldText(DimensionField f, const QString& text) override {
    log << QString("field %1 = %2").arg(int(f)).arg(text);
    fields.Text(f, text);
  }
  QString AcceptedDimension(DimensionField f) override { return accepted.Text(f); }
  void StoreAcceptedDimensions(const LabelDimensions& d) override {
    if (auto first = std::exchange(onFirstStore, nullptr)) first();
    log << "store " + joined(d);
    accepted = d;
  }
  void ApplyLabelLayout(const LabelLayout& l) override {
    log << QString("apply %1 wide, %2 columns").arg(l.width).arg(l.columnCount);
    applied << l;
  }
  void SelectSystemBay(int index) override {
    log << QString("system bay %1").arg(index);
    // Only index 0 fills the System Spacing texts; -1 or any other index leaves the fields as they
    // are.
    if (index == 0) fields = {"7", "7", "48", "10"};
  }
  void Caution(const QString& text) override { log << "caution" + text; }
};

}  // namespace

// 7 mm gives a 35-pixel pitch, so 48 x 35 + 50 = 1730 wide. "7.0" and "048" reach the store
// unchanged.
TEST(LabelGeometry, AcceptedFieldsAreStoredAsTypedThenLaidOut) {
  FakeWindow w;
  w.fields = {"7.0", "7", "048", "10"};
  LabelGeometry::LabelLayoutTOValueWindow(w);
  EXPECT_EQ(w.log, QStringList({"store 7.0|7|048|10", "apply 1730 wide, 49 columns"}));
  EXPECT_EQ(w.accepted, (LabelDimensions{"7.0", "7", "048", "10"}));
  ASSERT_EQ(w.applied.size(), 1);
  EXPECT_EQ(w.applied[0].left, 94);
}

// Each refusal cautions and then rewrites only the refused field from the settings row. Nothing is
// stored or applied, and the settings row stays as it was.
TEST(LabelGeometry, ARefusedFieldAloneGetsItsAcceptedValueBack) {
  const QString kMorePoints = " You cannot have a label with more than 48 points across.";
  const QString kLessPoints = " You cannot have a label with less than 20 points across.";
  const QString kNarrow = " You cannot have a label with less than 4 milimeters TT Point Size.";
  const QString kLow = " You cannot have a label with a height less than 1.";
  const QString kHigh = " You cannot have a label with a height greater than 14.";
  struct Case {
    LabelDimensions fields;
    QStringList log;
    LabelDimensions after;
  } cases[] = {
      {{"7", "7", "49", "10"}, {"caution" + kMorePoints, "field 2 = 48"}, {"7", "7", "48", "10"}},
      {{"7", "7", "19", "10"}, {"caution" + kLessPoints, "field 2 = 48"}, {"7", "7", "48", "10"}},
      {{"7", "3.9", "48", "2"}, {"caution" + kNarrow, "field 1 = 6.65"}, {"7", "6.65", "48", "2"}},
      {{"0.5", "7", "48", "10"}, {"caution" + kLow, "field 0 = 5"}, {"5", "7", "48", "10"}},
      {{"15", "7", "48", "10"}, {"caution" + kHigh, "field 0 = 5"}, {"5", "7", "48", "10"}},
      {{"20", "7", "50", "10"}, {"caution" + kMorePoints, "field 2 = 48"}, {"20", "7", "48", "10"}},
  };
  for (const auto& c : cases) {
    FakeWindow w;
    w.accepted = {"5", "6.65", "48", "8"};
    w.fields = c.fields;
    LabelGeometry::LabelLayoutTOValueWindow(w);
    EXPECT_EQ(w.log, c.log);
    EXPECT_EQ(w.fields, c.after);
    EXPECT_EQ(w.accepted, (LabelDimensions{"5", "6.65", "48", "8"}));
    EXPECT_TRUE(w.applied.isEmpty());
  }
}

// An empty settings row gives back "" for the refused points. The other fields keep their typed
// texts.
TEST(LabelGeometry, BeforeAnyAcceptedLayoutARefusedFieldBecomesEmpty) {
  FakeWindow w;
  w.fields = {"8", "7", "19", ""};
  LabelGeometry::LabelLayoutTOValueWindow(w);
  EXPECT_EQ(w.fields, (LabelDimensions{"8", "7", "", ""}));
  EXPECT_TRUE(w.applied.isEmpty());
}

// All three cases exceed 1841 pixels; 7.5 and 13.25 give 1842.25. The four accepted texts go back,
// are stored and are laid out: 33 x 48 + 40 = 1624.
TEST(LabelGeometry, ALabelLongerThan1UGivesAllFourFieldsBackAndLaysThemOut) {
  struct Case {
    LabelDimensions fields;
  } cases[] = {
      {{"7", "7.5", "48", "13.25"}}, {{"7", "8", "48", "10"}}, {{"7", "99999999999", "48", "10"}}};
  for (const auto& c : cases) {
    FakeWindow w;
    w.accepted = {"5", "6.65", "48", "8"};
    w.fields = c.fields;
    LabelGeometry::LabelLayoutTOValueWindow(w);
    EXPECT_EQ(w.log,
              QStringList({"caution" + kTooLong, "field 0 = 5", "field 1 = 6.65", "field 2 = 48",
                           "field 3 = 8", "store 5|6.65|48|8", "apply 1624 wide, 49 columns"}));
    EXPECT_EQ(w.fields, (LabelDimensions{"5", "6.65", "48", "8"}));
  }
}

// The fields equal the too-long settings row, so giving them back changes nothing. The log shows
// exactly two rounds of caution and give-back and no layout.
TEST(LabelGeometry, ATooLongAcceptedLayoutIsRefusedOnceMoreAndLeftAlone) {
  FakeWindow w;
  w.accepted = {"7", "8", "48", "10"};  // say, from a file
  w.fields = w.accepted;
  LabelGeometry::LabelSpacing(w);
  const QStringList giveBack{"field 0 = 7", "field 1 = 8", "field 2 = 48", "field 3 = 10"};
  EXPECT_EQ(w.log, QStringList{"caution" + kTooLong} + giveBack +
                       QStringList{"caution" + kTooLong} + giveBack);
  EXPECT_TRUE(w.applied.isEmpty());
}

// The hook runs before the outer store is logged. The nested store and apply are therefore logged
// first, and the outer pair follows with the same Video Bay texts: 61 x 24 = 1464.
TEST(LabelGeometry, TheTablesFirstReachMayLayOutNestedWithTheSameFields) {
  FakeWindow w;
  w.fields = {"8", "12.2", "24", "0"};
  w.onFirstStore = [&w] { LabelGeometry::LabelLayoutTOValueWindow(w); };
  LabelGeometry::LabelSpacing(w);
  EXPECT_EQ(w.log, QStringList({"store 8|12.2|24|0", "apply 1464 wide, 24 columns",
                                "store 8|12.2|24|0", "apply 1464 wide, 24 columns"}));
}

// The layout comes from system bay 0 and is followed by deselection with -1. The typed fields end
// as the system texts, and the settings row is untouched.
TEST(LabelGeometry, TheTemporaryLayoutShowsSystemSpacingAndStoresNothing) {
  FakeWindow w;
  w.accepted = {"8", "12.2", "24", "0"};
  w.fields = {"9", "9", "30", ""};  // typed, not applied
  LabelGeometry::LabelSpacingTemporary(w);
  EXPECT_EQ(w.log, QStringList({"system bay 0", "apply 1730 wide, 49 columns", "system bay -1"}));
  EXPECT_EQ(w.fields, (LabelDimensions{"7", "7", "48", "10"}));
  EXPECT_EQ(w.accepted, (LabelDimensions{"8", "12.2", "24", "0"}));
  ASSERT_EQ(w.applied.size(), 1);
  EXPECT_EQ(w.applied[0].groupSpacingLocation, 24);
}

// Forwarding to the base Caution sends the text to the scripted message box. The single OK answer
// covers the one caution. Afterwards the accepted values are laid out again.
TEST(LabelGeometry, MessagesAreCautionBoxesWithoutTitle) {
  struct BoxedWindow : FakeWindow {
    void Caution(const QString& text) override { LabelGeometryHost::Caution(text); }
  } w;
  w.accepted = {"7", "7", "48", "10"};
  w.fields = {"7", "8", "48", "10"};
  fw::MessageBox::Log().clear();
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  LabelGeometry::LabelLayoutTOValueWindow(w);
  ASSERT_EQ(fw::MessageBox::Log().size(), 1);
  EXPECT_EQ(fw::MessageBox::Log()[0].text, kTooLong);
  EXPECT_EQ(fw::MessageBox::Log()[0].style, 48);
  EXPECT_EQ(fw::MessageBox::Log()[0].title, "");
  EXPECT_EQ(w.applied.size(), 1);  // the accepted values laid out again
}
