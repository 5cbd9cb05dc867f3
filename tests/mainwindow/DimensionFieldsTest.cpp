/*
 * Drives the four dimension fields (height, width, points and group spacing) on the fixture's main
 * window. Their key filter is called directly through onKeyDown, where true means the key is
 * consumed. Real keystrokes go through the field's QLineEdit. Apply is the green check button,
 * which lays out all four grids and updates row 9 of the table, the dirty flag and the title. A
 * rejected Apply shows a scripted message box and leaves the earlier layout in place.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "document/LabelLayout.h"
#include "framework/Keys.h"
#include "support/MainWindowFixture.h"

namespace {

using DimensionFields = MainWindowTest;

// The text is compared exactly with what the message box showed, leading space included.
const QString kMorePoints = " You cannot have a label with more than 48 points across.";

}  // namespace

TEST_F(DimensionFields, TheKeyFilterPassesDigitsPointAndEditingKeysAndDeselectsBothMenus) {
  namespace K = fw::Keys;
  // consumed true means the filter swallows the key, so it never reaches the field.
  const struct {
    QString key;
    bool consumed;
  } cases[] = {
      {"0", false},
      {"5", false},
      {"9", false},
      {".", false},
      {K::Backspace, false},
      {K::End, false},
      {K::Home, false},
      {K::Delete, false},
      {K::Left, false},
      {K::Right, false},
      {K::Tab, false},
      {K::Return, false},
      {"a", true},
      {"Z", true},
      {"-", true},
      {",", true},
      {" ", true},
      {"+", true},
      {K::Up, true},
      {K::Down, true},
      {K::Escape, true},
      {"", true},
      // Texts of several characters compare as texts: "12" sorts between
      // "0" and "9", "95" after "9".
      {"12", false},
      {"95", true},
      {"..", true},
  };
  fw::TextField* fields[] = {w().TextFieldHeight(), w().TextFieldWidth(), w().TextFieldPoints(),
                             w().TextFieldGaps()};
  // Alternates which menu holds a choice before each key: even n sets the user bay to 0 and odd n
  // sets the system bay to 2, so both menus are seen being cleared.
  int n = 0;
  for (const auto& c : cases) {
    for (fw::TextField* field : fields) {
      // An empty key has no first character, so the trace prints -1 instead of indexing it.
      SCOPED_TRACE(field->Name().toStdString() + " key " +
                   std::to_string(c.key.isEmpty() ? -1 : c.key[0].unicode()));
      // One menu or the other holds a choice before the key.
      if (n++ % 2) w().SystemBayCombo()->ListIndex(2);
      else w().UserBayCombo()->ListIndex(0);
      EXPECT_EQ(field->onKeyDown(c.key), c.consumed);
      // The menus are cleared for every key, including the ones the filter consumes.
      EXPECT_EQ(w().SystemBayCombo()->ListIndex(), -1);
      EXPECT_EQ(w().UserBayCombo()->ListIndex(), -1);
    }
  }
}

TEST_F(DimensionFields, TypedKeysReachTheFieldOnlyWhenTheFilterLetsThemPass) {
  fw::TextField* points = w().TextFieldPoints();
  QLineEdit* edit = points->LineEdit();
  points->Text("4");
  edit->setCursorPosition(1);
  // Only '0' gets through, so with the cursor after "4" the text becomes "40".
  QTest::keyClicks(edit, "a-, 0");
  EXPECT_EQ(points->Text(), "40");
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::keyClick(edit, Qt::Key_Period);
  EXPECT_EQ(points->Text(), "40.");
  // Backspace removes the ".", Home moves to the start, and Delete removes the "4", which leaves
  // "0".
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(points->Text(), "0");
  // Return selects the whole text and goes on to the field.
  points->Text("24");
  // With the cursor mid-text, a full selection after Return can only come from Return itself.
  edit->setCursorPosition(1);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(points->SelText(), "24");
  EXPECT_EQ(points->Text(), "24");
  // Typing leaves the label and the document as they were.
  EXPECT_EQ(Row9(), QStringList({"7", "7", "48", "10"}));
  EXPECT_EQ(w().FileIsDirty(), 0);
}

TEST_F(DimensionFields, ApplyWithVideoBayLaysOut24ColumnsOf61PixelsAndMarksTheDocument) {
  // Choosing system bay 3 fills the fields, and the assertion stops the test if it did not.
  w().SystemBayCombo()->Choose(3);
  ASSERT_EQ(Fields(), QStringList({"8", "12.2", "24", "0"}));
  w().GreenCheckButton()->Push();
  EXPECT_TRUE(Shown().isEmpty());
  // All four grids must get the same layout.
  for (fw::Listbox* grid :
       {static_cast<fw::Listbox*>(w().GridList()), static_cast<fw::Listbox*>(w().GridList2()),
        w().GridListPatchPoints(), w().GridListPatchPoints2()}) {
    SCOPED_TRACE(grid->Name().toStdString());
    ASSERT_EQ(grid->ColumnCount(), 24);
    for (int c = 0; c < 24; ++c) EXPECT_EQ(grid->Column(c).WidthActual(), 61) << c;
  }
  EXPECT_EQ(Row9(), QStringList({"8", "12.2", "24", "0"}));
  EXPECT_EQ(w().FileIsDirty(), 1);
  EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
  // A digit typed afterwards drops the menu's choice; the label stays.
  w().TextFieldHeight()->onKeyDown("7");
  EXPECT_EQ(w().SystemBayCombo()->ListIndex(), -1);
  EXPECT_EQ(w().GridList()->ColumnCount(), 24);
}

TEST_F(DimensionFields, ApplyWithFiftyPointsGivesBackOnlyThePointsAndStillMarksTheDocument) {
  // 50 points is over the limit, while the width of 5 is within range.
  w().TextFieldPoints()->Text("50");
  w().TextFieldWidth()->Text("5");
  // The scripted OK answers the box that the rejected Apply opens.
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  w().GreenCheckButton()->Push();
  EXPECT_EQ(Shown(), QStringList{kMorePoints});
  // Only the points field goes back to 48, and the typed width 5 stays in its field.
  EXPECT_EQ(Fields(), QStringList({"7", "5", "48", "10"}));
  EXPECT_EQ(Row9(), QStringList({"7", "7", "48", "10"}));
  // The grid keeps its earlier layout of 49 columns, 35 pixels each.
  EXPECT_EQ(w().GridList()->ColumnCount(), 49);
  EXPECT_EQ(w().GridList()->Column(0).WidthActual(), 35);
  EXPECT_EQ(w().FileIsDirty(), 1);
  EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
}

TEST_F(DimensionFields, ApplyWithoutAChangeLaysOutAgainAndMarksTheDocument) {
  w().GreenCheckButton()->Push();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Row9(), QStringList({"7", "7", "48", "10"}));
  EXPECT_EQ(w().FileIsDirty(), 1);
}

// Decision (docs/decisions.md): a negative group spacing counts as 0 wide.
TEST_F(DimensionFields, ANegativeGroupSpacingTakesNoRoomAndKeepsItsText) {
  // Pasted: the field takes no "-" from the keyboard.
  TypeFields({"7", "7", "48", "-200"});
  w().GreenCheckButton()->Push();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "-200"}));
  EXPECT_EQ(Row9(), QStringList({"7", "7", "48", "-200"}));
  // The gap column is index 24, which the Column(24) checks below rely on.
  EXPECT_EQ(w().GroupSpacingLocation(), 24);
  // 48 columns of 35 pixels and the gap column, 0 wide, centred as any
  // 1680-pixel label: every point in sight.
  for (fw::Listbox* grid :
       {static_cast<fw::Listbox*>(w().GridList()), static_cast<fw::Listbox*>(w().GridList2()),
        w().GridListPatchPoints(), w().GridListPatchPoints2()}) {
    SCOPED_TRACE(grid->Name().toStdString());
    EXPECT_EQ(grid->ColumnCount(), 49);
    EXPECT_EQ(grid->Width(), 1680);
    // The centre stays where the fresh 1730-wide label had it: 94 + 865 = 959 = 119 + 840.
    EXPECT_EQ(grid->Left(), 119);
    EXPECT_EQ(grid->Column(24).WidthActual(), 0);
  }
  const QRect last = w().GridList()->CellRect(0, 47);
  EXPECT_EQ(last.width(), 35);
  // The last point column, 47, lies wholly inside the 1680-pixel width.
  EXPECT_LE(last.right(), 1680);

  // Width 8: 48 points of 40 pixels are 1920, too long for 1U whatever the
  // spacing takes away.
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  // Width 8 is refused however negative the spacing is.
  TypeFields({"7", "8", "48", "-20"});
  w().GreenCheckButton()->Push();
  EXPECT_EQ(Shown(), QStringList{kLabelTooLongMessage});
  // A refused Apply puts back the fields of the last accepted layout, including its -200.
  EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "-200"}));
  EXPECT_EQ(w().GridList()->Width(), 1680);
}
