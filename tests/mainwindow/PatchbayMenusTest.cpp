/*
 * Tests the main window's two patchbay menus. The built-in menu copies a fixed definition into the
 * height, width, points and gaps fields. The user menu is filled from user.bay in the program
 * folder. SetUp opens the window before pointing the program folder at a temporary directory, then
 * discards the user dialog and clears the message-box log and script. Each test then writes its
 * own user.bay, loads it with OpenUserBays and drives the dialog through a callback pushed onto
 * the modal script. Results are read back from the fields, the menu entries and indexes, the file
 * bytes and the logged messages.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "UserPatchbaysHand.h"
#include "document/SystemPatchbays.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/TestFiles.h"

namespace {

using namespace userbays;

// The whole message text that the missing-file test expects to find as the only logged entry.
const QString kCannotLocate =
    "Cannot locate user.bay.  Please locate this file and put it inside the Folder where your "
    "program resides.";

// Reads the menu's items by index from 0 to ListCount - 1, so an empty menu gives an empty list.
QStringList entries(fw::PopupMenu* menu) {
  QStringList texts;
  for (int i = 0; i < menu->ListCount(); ++i) texts << menu->List(i);
  return texts;
}

// The main window with a program folder of its own, a fresh user dialog and
// the messages shown logged.
class PatchbayMenus : public ::testing::Test {
 protected:
  // The order matters: the window is built before the folder override, and the dialog is discarded
  // after it, so the next OpenUserBays reads the temporary folder and sees a new dialog.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    w();  // opened with the starter user.bay beside the test program
    fw::ProgramFolder::Override(dir.path());
    // A new dialog per test: the missing-file test relies on a fresh dialog holding its single
    // empty row.
    UserPatchbays::Discard();
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Clear();
    w().SystemBayCombo()->ListIndex(-1);
    w().UserBayCombo()->DeleteAllRows();
    // A baseline that matches no definition, so any copy from a menu shows up in the fields.
    fields("8", "7", "48", "");
  }
  // Clears the override and drops the dialog, so later tests never read a folder that
  // QTemporaryDir deletes with the fixture.
  void TearDown() override {
    fw::ProgramFolder::Override({});
    UserPatchbays::Discard();
  }
  static MainEditingWindow& w() { return MainEditingWindow::Instance(); }
  static void fields(const QString& h, const QString& wd, const QString& p, const QString& g) {
    w().TextFieldHeight()->Text(h);
    w().TextFieldWidth()->Text(wd);
    w().TextFieldPoints()->Text(p);
    w().TextFieldGaps()->Text(g);
  }
  // Fields in the same order as a user.bay line after its name: height, width, points, gaps.
  static QStringList fields() {
    return {w().TextFieldHeight()->Text(), w().TextFieldWidth()->Text(),
            w().TextFieldPoints()->Text(), w().TextFieldGaps()->Text()};
  }
  // Gives the logged texts in the order shown, and also checks that every box used style 48 and no
  // title.
  QStringList messages() const {
    QStringList texts;
    for (const auto& m : fw::MessageBox::Log()) {
      EXPECT_EQ(m.style, 48);
      EXPECT_EQ(m.title, "");
      texts << m.text;
    }
    return texts;
  }
  QString file() const { return dir.filePath("user.bay"); }
  // Shows the dialog through the window's button and runs the user's steps
  // in it, which end by leaving it through one of its buttons.
  static void showBy(fw::BevelButton* button, std::function<void(UserPatchbays&)> steps) {
    // The callback must be queued before the button is pushed, because showing the dialog modally
    // takes it from the script; once the steps leave through a button, the dialog must be hidden
    // again.
    fw::Window::ModalScript().Push(
        [steps](fw::Window& dialog) { steps(static_cast<UserPatchbays&>(dialog)); });
    button->Push();
    EXPECT_FALSE(UserPatchbays::Instance().Visible());
  }
  static void edit(std::function<void(UserPatchbays&)> steps) {
    showBy(w().LabelSpacingEditButton2(), std::move(steps));
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(PatchbayMenus, TheBuiltInMenuListsTheFourDefinitionsInOrder) {
  EXPECT_EQ(entries(w().SystemBayCombo()),
            QStringList({"System Spacing", "Redco 96point", "Switchcraft (old)", "Video Bay"}));
  EXPECT_FALSE(SystemPatchbays::Instance().Visible());
}

// Opening the file selects the user entry 0. The choices run in the order 3, 0, 1, 2, so each one
// replaces a different earlier definition. Each one must also clear the user menu's selection.
TEST_F(PatchbayMenus, ChoosingADefinitionFillsTheFieldsAndDeselectsTheOtherMenu) {
  PutFile(file(), "Mine,6,9,30,2\n");
  UserPatchbays::Instance().OpenUserBays();
  ASSERT_EQ(w().UserBayCombo()->ListIndex(), 0);
  // Title and dirty flag are captured before any choice, to show later that choosing marks
  // nothing.
  const QString title = w().Title();
  const int dirty = w().FileIsDirty();

  const struct {
    int entry;
    QStringList fields;
  } choices[] = {
      {3, {"8", "12.2", "24", "0"}},
      {0, {"7", "7", "48", "10"}},
      {1, {"5", "6.65", "48", "8"}},
      {2, {"5", "6.58", "48", "6"}},
  };
  for (const auto& c : choices) {
    SCOPED_TRACE(c.entry);
    w().SystemBayCombo()->Choose(c.entry);
    EXPECT_EQ(fields(), c.fields);
    EXPECT_EQ(w().UserBayCombo()->ListIndex(), -1);
  }
  // Choosing the user's definition again deselects the built-in menu.
  w().UserBayCombo()->Choose(0);
  EXPECT_EQ(fields(), QStringList({"6", "9", "30", "2"}));
  EXPECT_EQ(w().SystemBayCombo()->ListIndex(), -1);
  // A choice lays nothing out and leaves the document unmarked.
  EXPECT_EQ(w().Title(), title);
  EXPECT_EQ(w().FileIsDirty(), dirty);
}

// Assigning index 3 while it is already 3 copies the definition again, which undoes the hand edits
// made to height and gaps.
TEST_F(PatchbayMenus, AssigningTheSameIndexAgainCopiesTheDefinitionAgain) {
  w().SystemBayCombo()->ListIndex(3);
  w().TextFieldHeight()->Text("13");
  w().TextFieldGaps()->Text("");
  w().SystemBayCombo()->ListIndex(3);
  EXPECT_EQ(fields(), QStringList({"8", "12.2", "24", "0"}));
  // Deselecting changes nothing.
  fields("1", "2", "3", "4");
  w().SystemBayCombo()->ListIndex(-1);
  EXPECT_EQ(fields(), QStringList({"1", "2", "3", "4"}));
}

// Parsing as checked below. " Studio A , 6 ,9,30, 2" becomes Studio A,6,9,30,2. "Short,5" is
// padded with empty strings to five fields. ",7,7,48,10,extra" keeps an empty name and drops the
// sixth field.
TEST_F(PatchbayMenus, UserBayRoundTripThroughTheWindow) {
  // Blanks trimmed, a short line padded, surplus fields dropped, an empty name kept.
  PutFile(file(), " Studio A , 6 ,9,30, 2\nShort,5\n,7,7,48,10,extra\n");
  UserPatchbays& bays = UserPatchbays::Instance();
  // The built-in menu is selected first, to show that loading the user menu deselects it.
  w().SystemBayCombo()->ListIndex(0);
  bays.OpenUserBays();
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList({"Studio A", "Short", ""}));
  EXPECT_EQ(w().UserBayCombo()->ListIndex(), 0);
  EXPECT_EQ(w().SystemBayCombo()->ListIndex(), -1);
  EXPECT_EQ(fields(), QStringList({"6", "9", "30", "2"}));
  EXPECT_EQ(bays.Definition(1), (PatchbayDefinition{"Short", "5", "", "", ""}));
  w().UserBayCombo()->Choose(1);
  EXPECT_EQ(fields(), QStringList({"5", "", "", ""}));

  // Edited in the dialog, saved, read back.
  edit([](UserPatchbays& dialog) {
    // Renames row 1 and sets column 4 of row 2 (its gaps) to 12. The save then writes every row as
    // five comma-joined fields, so the padded row comes out as "Renamed,5,,,".
    doubleClick(1, 0);
    type("Renamed");
    typeKey(Qt::Key_Return);
    click(2, 4);
    key(Qt::Key_Return);
    type("12");
    typeKey(Qt::Key_Return);
    press(dialog.ButtonOK());
  });
  EXPECT_EQ(FileBytes(file()), "Studio A,6,9,30,2\nRenamed,5,,,\n,7,7,48,12\n");
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList({"Studio A", "Renamed", ""}));
  // After OK the menu is refilled and entry 0 is selected again, so the fields hold the first
  // definition.
  EXPECT_EQ(w().UserBayCombo()->ListIndex(), 0);
  EXPECT_EQ(fields(), QStringList({"6", "9", "30", "2"}));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PatchbayMenus, AMissingUserBayShowsTheMessageAndChangesNothing) {
  UserPatchbays& bays = UserPatchbays::Instance();
  w().SystemBayCombo()->ListIndex(0);
  // One OK is queued for the message box that the missing file raises.
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  bays.OpenUserBays();
  EXPECT_EQ(messages(), QStringList{kCannotLocate});
  EXPECT_EQ(w().UserBayCombo()->ListCount(), 0);
  // The built-in selection and its fields survive a failed load.
  EXPECT_EQ(w().SystemBayCombo()->ListIndex(), 0);
  EXPECT_EQ(fields(), QStringList({"7", "7", "48", "10"}));
  // The new dialog keeps its one empty row.
  EXPECT_EQ(bays.GridlistUserBays()->ListCount(), 1);
  EXPECT_EQ(bays.Definition(0), PatchbayDefinition{});
}

// Unlike a missing file, an empty one gives no message. It still empties the menu and the dialog's
// rows, and leaves the fields as typed.
TEST_F(PatchbayMenus, AnEmptyUserBayEmptiesTheMenuQuietly) {
  PutFile(file(), "A,1,2,3,4\n");
  UserPatchbays& bays = UserPatchbays::Instance();
  bays.OpenUserBays();
  PutFile(file(), "");
  fields("9", "9", "40", "1");
  bays.OpenUserBays();
  EXPECT_EQ(w().UserBayCombo()->ListCount(), 0);
  EXPECT_EQ(w().UserBayCombo()->ListIndex(), -1);
  EXPECT_EQ(bays.GridlistUserBays()->ListCount(), 0);
  EXPECT_EQ(fields(), QStringList({"9", "9", "40", "1"}));
  EXPECT_TRUE(messages().isEmpty());
  // Saving a list without rows writes an empty file.
  edit([](UserPatchbays& dialog) { press(dialog.ButtonOK()); });
  EXPECT_EQ(FileBytes(file()), QByteArray());
}

TEST_F(PatchbayMenus, AFailedSaveKeepsTheFileTheRowsAndTheMenu) {
  PutFile(file(), "Previous,7,7,48,10\n");
  UserPatchbays::Instance().OpenUserBays();
  edit([this](UserPatchbays& dialog) {
    press(dialog.BottonNew());
    doubleClick(1, 0);
    type("Unsaved");
    typeKey(Qt::Key_Return);
    {
      // The limit holds only inside this block. The two-row save needs more than 8 bytes, so the
      // write stops part way and the file must be left at its earlier 19 bytes.
      const FileSizeLimit full(8);  // files may grow to 8 bytes only: the write fails part way
      fw::MessageBox::Script().Push(fw::MessageBox::OK);
      press(dialog.ButtonOK());
    }

    // The file is there: it is not missing, only not written.
    EXPECT_EQ(messages(), QStringList{"Your patchbays could not be saved: user.bay cannot be "
                                      "written. It is left as it was."});
    // The dialog stays open after a failed save, so the user can retry or cancel.
    EXPECT_TRUE(dialog.Visible());  // with the edits, which Edit would reload
    EXPECT_EQ(FileBytes(file()), "Previous,7,7,48,10\n");
    EXPECT_EQ(rows(), (QList<QStringList>{{"Previous", "7", "7", "48", "10"},
                                          {"Unsaved", "", "", "", ""}}));
    EXPECT_EQ(entries(w().UserBayCombo()), QStringList{"Previous"});
    press(dialog.ButtonCancel());
  });
  EXPECT_EQ(FileBytes(file()), "Previous,7,7,48,10\n");
}

// Deleting in the dialog and then cancelling leaves the dialog with one row while the menu still
// lists two. Choosing entry 1 then finds no row: the fields keep the built-in "Switchcraft (old)"
// values, and that menu stays selected.
TEST_F(PatchbayMenus, AnEntryWhoseRowIsGoneIsIgnored) {
  PutFile(file(), "First,6,9,30,2\nSecond,5,5,20,0\n");
  UserPatchbays& bays = UserPatchbays::Instance();
  bays.OpenUserBays();
  // Deleted in the dialog, then cancelled: the menu still lists it.
  edit([](UserPatchbays& dialog) {
    click(1, 0);
    press(dialog.ButtonDelete());
    press(dialog.ButtonCancel());
  });
  ASSERT_EQ(bays.GridlistUserBays()->ListCount(), 1);
  w().SystemBayCombo()->ListIndex(2);
  w().UserBayCombo()->Choose(1);
  EXPECT_EQ(fields(), QStringList({"5", "6.58", "48", "6"}));
  EXPECT_EQ(w().SystemBayCombo()->ListIndex(), 2);
}

// Each Save shows the dialog with a new row holding an empty name and the current fields. Cancel
// does not remove that row, so the second showing sees three rows. Neither showing writes the file
// or changes the menu.
TEST_F(PatchbayMenus, SaveShowsTheDialogWithANewRowOfTheFieldsAndWritesNothing) {
  PutFile(file(), "First,6,9,30,2\n");
  UserPatchbays& bays = UserPatchbays::Instance();
  bays.OpenUserBays();
  fields("7", "7", "60", "10");
  QVector<PatchbayDefinition> shown;
  for (int time = 0; time < 2; ++time) {
    fw::Window::ModalScript().Push([&shown](fw::Window& dialog) {
      shown = static_cast<UserPatchbays&>(dialog).Definitions();
      press(static_cast<UserPatchbays&>(dialog).ButtonCancel());
    });
    w().GreenSaveButton()->Push();
  }
  EXPECT_FALSE(bays.Visible());
  EXPECT_EQ(shown, (QVector<PatchbayDefinition>{{"First", "6", "9", "30", "2"},
                                                {"", "7", "7", "60", "10"},
                                                {"", "7", "7", "60", "10"}}));
  EXPECT_EQ(FileBytes(file()), "First,6,9,30,2\n");
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList{"First"});

  // Edit reloads the file: the rows left by Cancel are gone, and the first
  // definition is in the fields.
  fields("1", "2", "3", "4");
  fw::Window::ModalScript().Push([&shown](fw::Window& dialog) {
    shown = static_cast<UserPatchbays&>(dialog).Definitions();
    press(static_cast<UserPatchbays&>(dialog).ButtonCancel());
  });
  w().LabelSpacingEditButton2()->Push();
  EXPECT_EQ(shown, (QVector<PatchbayDefinition>{{"First", "6", "9", "30", "2"}}));
  EXPECT_EQ(fields(), QStringList({"6", "9", "30", "2"}));
  EXPECT_TRUE(messages().isEmpty());
}

// OK after Save writes the dialog's rows to the file. Refilling the menu selects entry 0, so the
// fields switch to the first definition rather than the saved one.
TEST_F(PatchbayMenus, SaveAndExitWritesTheDialogsRowsAndRefillsTheMenu) {
  PutFile(file(), "First,6,9,30,2\n");
  UserPatchbays::Instance().OpenUserBays();
  fields("8", "12.2", "24", "0");
  showBy(w().GreenSaveButton(), [](UserPatchbays& dialog) {
    doubleClick(1, 0);
    type("Named");
    typeKey(Qt::Key_Return);
    press(dialog.ButtonOK());
  });
  EXPECT_EQ(FileBytes(file()), "First,6,9,30,2\nNamed,8,12.2,24,0\n");
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList({"First", "Named"}));
  EXPECT_EQ(fields(), QStringList({"6", "9", "30", "2"}));
}

TEST_F(PatchbayMenus, TheStarterUserBayBesideTheProgramLoadsWithoutAMessage) {
  // QUORVIN_BIN_DIR is set at build time; the starter user.bay there must give at least one entry
  // and select it.
  const QString beside = QStringLiteral(QUORVIN_BIN_DIR);
  ASSERT_TRUE(QFileInfo::exists(beside + "/user.bay"));
  fw::ProgramFolder::Override(beside);
  UserPatchbays::Instance().OpenUserBays();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_GT(w().UserBayCombo()->ListCount(), 0);
  EXPECT_EQ(w().UserBayCombo()->ListIndex(), 0);
}

// Building the window reaches the table first through the font-size field:
// one nested layout, the size stored, the document left unmarked.
TEST(WindowOpening, StoresTheFontSizeInANewTableWithOneNestedLayout) {
  // A window and table left by an earlier test go: this one builds its own.
  fw::ImplicitInstance<MainEditingWindow>::Discard();
  // Both singletons are dropped, so the next Instance() call below builds the window and a new
  // table inside this test.
  UserPatchbays::Discard();
  ValueWindow::Discard();
  int passes = 0;
  // Counts the nested layout passes made while the window is built. The hook is cleared right
  // after, so later layouts do not write to this local counter once the test ends.
  ValueWindow::NestedLayout() = [&passes] { ++passes; };
  MainEditingWindow& w = MainEditingWindow::Instance();
  ValueWindow::NestedLayout() = nullptr;
  EXPECT_EQ(passes, 1);
  // The font-size field stores "10" in the bay-style row of the new table while the window opens.
  EXPECT_EQ(ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow,
                                      TrackedValuesTable::FontSizeColumn),
            "10");
  EXPECT_EQ(w.FileIsDirty(), 0);
  EXPECT_EQ(w.Title(), "Quorvin Version 2.0");
}
