/*
 * Tests the font menu and the client-name and patchbay-number fields. Choosing a font row sends it
 * to both strips, row 9's font column and the current-font caption, and marks the document. A
 * change with no row chosen only marks it. Keystrokes in the client fields reach row 9 at once and
 * mark the document. Text set by the program does neither, and leaving a field marks the document
 * only when the table's text actually changes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "framework/FileDialogs.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

namespace {

using FontTools = MainWindowTest;
using ClientFields = MainWindowTest;

}  // namespace

TEST_F(FontTools, AChosenFontGoesToBothStripsTheTableAndTheFieldAndMarksTheDocument) {
  fw::PopupMenu* menu = w().FontMenu();
  menu->AddRow("Quorvin Test Sans");
  // AddRow appends, so the new font is the last row.
  const int row = menu->ListCount() - 1;
  menu->Choose(row);
  EXPECT_EQ(w().GridList()->TextFont(), "Quorvin Test Sans");
  EXPECT_EQ(w().GridList2()->TextFont(), "Quorvin Test Sans");
  EXPECT_EQ(Row9(TrackedValuesTable::FontColumn), "Quorvin Test Sans");
  EXPECT_EQ(w().CurrentFont()->Text(), "Quorvin Test Sans");
  EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
  // The size is not the font menu's.
  EXPECT_EQ(w().FontSizeField()->Text(), "10");
  EXPECT_EQ(Row9(TrackedValuesTable::FontSizeColumn), "10");
  EXPECT_EQ(w().GridList()->TextSize(), 10);
}

TEST_F(FontTools, AChangeWithoutARowOnlyMarksTheDocument) {
  // Setting index -1 chooses no row: the strips keep "System", the table's font column stays empty
  // and the caption reads "System Font".
  w().FontMenu()->ListIndex(-1);
  EXPECT_EQ(w().GridList()->TextFont(), "System");
  EXPECT_EQ(Row9(TrackedValuesTable::FontColumn), "");
  EXPECT_EQ(w().CurrentFont()->Text(), "System Font");
  EXPECT_EQ(w().FileIsDirty(), 1);
}

TEST_F(ClientFields, EveryEditReachesTheTableAndMarksTheDocument) {
  const struct {
    fw::TextField* field;
    int column;
  } fields[] = {{w().TextClientName(), TrackedValuesTable::ClientNameColumn},
                {w().TextPatchbayNumber(), TrackedValuesTable::PatchbayNumberColumn}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.field->Name().toStdString());
    // The flag is cleared first, so any mark can only come from the typing below.
    w().FileIsDirty(0);
    // The text is stored on each keystroke, with no focus change needed.
    QTest::keyClicks(f.field->LineEdit(), "A, 1");
    EXPECT_EQ(Row9(f.column), "A, 1");  // before the field is left
    EXPECT_EQ(w().FileIsDirty(), 1);
    QTest::keyClick(f.field->LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(Row9(f.column), "A, ");
    // Leaving it writes the same text again and marks nothing.
    w().FileIsDirty(0);
    f.field->onLostFocus();
    EXPECT_EQ(Row9(f.column), "A, ");
    EXPECT_EQ(w().FileIsDirty(), 0);
    // Emptied and left: "".
    f.field->LineEdit()->selectAll();
    QTest::keyClick(f.field->LineEdit(), Qt::Key_Delete);
    EXPECT_EQ(Row9(f.column), "");
  }
}

TEST_F(ClientFields, TextSetByTheProgramNeitherMarksNorStores) {
  w().TextClientName()->Text("From a file");
  EXPECT_EQ(Row9(TrackedValuesTable::ClientNameColumn), "");
  EXPECT_EQ(w().FileIsDirty(), 0);
}

TEST_F(ClientFields, ANameTypedWhileTheFieldHasTheFocusIsSavedAndStaysInTheField) {
  QTemporaryDir dir;
  const QString path = dir.filePath("client.lbl");
  // The field keeps the focus throughout, so the save must pick up text that was never committed
  // by leaving the field.
  w().TextClientName()->SetFocus();
  QTest::keyClicks(w().TextClientName()->LineEdit(), "Studio B");
  ASSERT_TRUE(w().TextClientName()->HasFocus());
  fw::FileDialogs::Script().Push(path);
  w().ToolButtonFileOpen()->Push();
  // Row 2 of the tool button's menu is Save Project, which uses the scripted path.
  w().ToolButtonFileOpen()->ChooseRow(2);                       // Save Project
  EXPECT_EQ(FileLineFields(path, 4 + 9).value(6), "Studio B");  // row 9, column 6
  EXPECT_EQ(w().TextClientName()->Text(), "Studio B");
  // After the save the title is the bare file name, with no unsaved mark.
  EXPECT_EQ(w().Title(), "client.lbl");
  EXPECT_EQ(w().FileIsDirty(), 0);
}

// A text the program put into a field without storing it: leaving the
// field stores it in the document, a change to mark, or the next quit would
// not ask about it.
TEST_F(ClientFields, LeavingAFieldThatChangesTheTableMarksTheDocument) {
  for (fw::TextField* field : {w().TextClientName(), w().TextPatchbayNumber()}) {
    SCOPED_TRACE(field->Name().toStdString());
    // Text() sets the field without storing it, so onLostFocus then writes a new value into the
    // table.
    field->Text("7");
    ASSERT_EQ(w().FileIsDirty(), 0);
    field->onLostFocus();
    EXPECT_EQ(w().FileIsDirty(), 1);
    EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
    // Resets the field and the flag so that the next field starts from a clean document.
    field->Text("");
    w().FileIsDirty(0);
  }
}
