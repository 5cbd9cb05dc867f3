// The "User Patchbays" dialog driven as the user drives it: clicks on its
// list and buttons, keys typed on the list and into its cell editor.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <functional>

#include "UserPatchbaysHand.h"
#include "document/UserPatchbayList.h"
#include "framework/Graphics.h"
#include "framework/Screen.h"
#include "framework/TextFile.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

namespace {

using namespace userbays;

const QString kNotSaved =
    "Your patchbays could not be saved: user.bay cannot be written. It is left as it was.";
constexpr fw::Color kBlue = fw::RGB(0, 128, 255);
constexpr fw::Color kGrey = fw::RGB(242, 242, 242);

QStringList entries(fw::PopupMenu* menu) {
  QStringList texts;
  for (int i = 0; i < menu->ListCount(); ++i) texts << menu->List(i);
  return texts;
}

// The main window with user.bay in a folder of its own; the dialog is shown
// by the real Edit and Save buttons and driven inside its modal loop.
class UserPatchbaysDialog : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    file = fw::ProgramFolder::File("user.bay");
  }
  void TearDown() override {
    fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None);
    MainWindowTest::TearDown();
  }

  void put(const QByteArray& bytes) { PutFile(file, bytes); }
  // Shows the dialog through the button given and runs steps in it; the
  // steps end by leaving the dialog through one of its buttons.
  void showBy(fw::BevelButton* button, std::function<void(UserPatchbays&)> steps) {
    bool ran = false;
    fw::Window::ModalScript().Push([&ran, steps](fw::Window& dialog) {
      ran = true;
      steps(static_cast<UserPatchbays&>(dialog));
    });
    button->Push();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(UserPatchbays::Instance().Visible());
  }
  void edit(std::function<void(UserPatchbays&)> steps) {
    showBy(w().LabelSpacingEditButton2(), std::move(steps));
  }

  QString file;
};

const QList<QStringList> kThreeRows{
    {"A", "1", "2", "3", "4"}, {"B", "5", "6", "7", "8"}, {"C", "9", "10", "11", "12"}};
const QByteArray kThreeRowsFile = "A,1,2,3,4\nB,5,6,7,8\nC,9,10,11,12\n";

}  // namespace

// The keys act on the current cell only: the arrows move it within the list,
// Backspace and Delete empty it, other keys do nothing; the list's row
// selection stays on the row clicked.
TEST_F(UserPatchbaysDialog, TheKeyTable) {
  put(kThreeRowsFile);
  struct Case {
    const char* name;
    QPoint clicked;  // row, column
    Qt::Key key;
    QPoint after;
    bool empties;  // the current cell's text
  } cases[] = {
      {"up in row 0 stays", {0, 2}, Qt::Key_Up, {0, 2}, false},
      {"left in column 0 stays", {1, 0}, Qt::Key_Left, {1, 0}, false},
      {"right in column 4 stays", {1, 4}, Qt::Key_Right, {1, 4}, false},
      {"down in the last row stays", {2, 3}, Qt::Key_Down, {2, 3}, false},
      {"up", {1, 2}, Qt::Key_Up, {0, 2}, false},
      {"down", {1, 2}, Qt::Key_Down, {2, 2}, false},
      {"left", {1, 2}, Qt::Key_Left, {1, 1}, false},
      {"right", {1, 2}, Qt::Key_Right, {1, 3}, false},
      {"a letter", {1, 2}, Qt::Key_A, {1, 2}, false},
      {"a digit", {0, 1}, Qt::Key_5, {0, 1}, false},
      {"escape", {0, 1}, Qt::Key_Escape, {0, 1}, false},
      {"backspace", {1, 3}, Qt::Key_Backspace, {1, 3}, true},
      {"delete", {2, 0}, Qt::Key_Delete, {2, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit([&](UserPatchbays& bays) {
      click(c.clicked.x(), c.clicked.y());
      ASSERT_EQ(current(), c.clicked);
      key(c.key);
      EXPECT_EQ(current(), c.after);
      EXPECT_EQ(list()->ListIndex(), c.clicked.x());
      EXPECT_EQ(list()->SelCount(), 1);
      EXPECT_FALSE(editing());
      QList<QStringList> expected = kThreeRows;
      if (c.empties) expected[c.clicked.x()][c.clicked.y()] = "";
      EXPECT_EQ(rows(), expected);
      press(bays.ButtonCancel());
    });
  }
}

// Return opens the editor on the current cell, painted blue; the edit ends
// with the typed text in the cell, which becomes editable (type 4).
TEST_F(UserPatchbaysDialog, ReturnEditsTheCurrentCell) {
  put(kThreeRowsFile);
  edit([](UserPatchbays& bays) {
    click(0, 1);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    ASSERT_TRUE(editing());
    EXPECT_EQ(list()->EditRow(), 2);
    EXPECT_EQ(list()->EditColumn(), 2);
    EXPECT_EQ(list()->ActiveCell()->BackColor(), kBlue);
    EXPECT_EQ(editor()->toPlainText(), "10");
    type("9.5");
    typeKey(Qt::Key_Return);
    EXPECT_FALSE(editing());
    EXPECT_EQ(list()->Cell(2, 2), "9.5");
    EXPECT_EQ(list()->CellType(2, 2), 4);
    EXPECT_EQ(list()->CellType(2, 1), 0);
    EXPECT_EQ(current(), QPoint(2, 2));
    EXPECT_EQ(list()->ListIndex(), 0);  // still the row clicked
    press(bays.ButtonCancel());
  });
}

// Every cell is grey; the current cell alone is blue, also in the row the
// list selected; texts are black.
TEST_F(UserPatchbaysDialog, TheCurrentCellIsPaintedBlueAndTheSelectionNotAtAll) {
  put(kThreeRowsFile);
  edit([](UserPatchbays& bays) {
    click(1, 3);
    auto rec = std::make_shared<fw::RecordingSurface>();
    fw::Graphics g(rec, list()->Width(), list()->Height());
    list()->Paint(g);
    const QRect cell = list()->CellRect(1, 3);
    int blue = 0, grey = 0;
    for (const fw::DrawOp& op : rec->Ops(fw::DrawOp::FillRect)) {
      const QPoint origin(int(op.originX), int(op.originY));
      EXPECT_NE(op.state.foreColor, fw::Listbox::HighlightColor(true));
      EXPECT_NE(op.state.foreColor, fw::Listbox::HighlightColor(false));
      if (op.state.foreColor == kGrey) ++grey;
      if (op.state.foreColor != kBlue) continue;
      ++blue;
      EXPECT_EQ(op.state.transparency, 0);
      EXPECT_EQ(origin, cell.topLeft());
      EXPECT_EQ(QPoint(int(op.x), int(op.y)), QPoint(0, 0));
      EXPECT_EQ(QSize(int(op.w), int(op.h)), cell.size());
    }
    EXPECT_EQ(blue, 1);
    // The three rows of five cells, and the empty lines below them.
    EXPECT_GE(grey, 15);
    int texts = 0;
    for (const fw::DrawOp& op : rec->Ops(fw::DrawOp::String)) {
      if (!QStringList({"B", "5", "6", "7", "8"}).contains(op.text)) continue;
      ++texts;
      EXPECT_EQ(op.state.foreColor, fw::RGB(0, 0, 0)) << op.text.toStdString();
    }
    EXPECT_EQ(texts, 5);
    press(bays.ButtonCancel());
  });
}

TEST_F(UserPatchbaysDialog, DoubleClickEditsTheCellOnEveryRow) {
  put(kThreeRowsFile);
  for (int row : {0, 2}) {
    SCOPED_TRACE(row);
    edit([row](UserPatchbays& bays) {
      doubleClick(row, 3);
      ASSERT_TRUE(editing());
      EXPECT_EQ(list()->EditRow(), row);
      EXPECT_EQ(list()->EditColumn(), 3);
      type("60");
      typeKey(Qt::Key_Tab);
      EXPECT_EQ(list()->Cell(row, 3), "60");
      EXPECT_EQ(current(), QPoint(row, 3));
      press(bays.ButtonCancel());
    });
  }
}

// Typed names and values, written as they stand and read back: the user
// menu lists the saved names with the first selected and its values in the
// fields.
TEST_F(UserPatchbaysDialog, SaveAndExitWritesTheTypedRowsAndRefillsTheMenu) {
  put("Mine,6,7,40,5\nOther,5,6.65,48,8\n");
  edit([](UserPatchbays& bays) {
    doubleClick(0, 0);
    type("Studio B");
    typeKey(Qt::Key_Return);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    type("6.5");
    // Still typing when the button is pressed: the text is saved.
    press(bays.ButtonOK());
  });
  EXPECT_EQ(FileBytes(file), FileBytes(QUORVIN_TEST_DIR "/golden/user.bay"));
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList({"Studio B", "Other"}));
  EXPECT_EQ(w().UserBayCombo()->ListIndex(), 0);
  EXPECT_EQ(w().SystemBayCombo()->ListIndex(), -1);
  EXPECT_EQ(Fields(), QStringList({"6", "7", "40", "5"}));
  EXPECT_TRUE(Shown().isEmpty());
}

// Cancel keeps the edits in the dialog, not in the file or the menu; the
// next Edit shows the file's rows again.
TEST_F(UserPatchbaysDialog, CancelLeavesUserBayByteForByteUntouched) {
  const QByteArray original = " Mine , 6,7,40,5,spare\r\nOther,5,6.65,48,8";
  put(original);
  edit([](UserPatchbays& bays) {
    doubleClick(1, 0);
    type("Renamed");
    typeKey(Qt::Key_Return);
    press(bays.BottonNew());
    click(0, 2);
    key(Qt::Key_Backspace);
    press(bays.ButtonCancel());
  });
  EXPECT_EQ(FileBytes(file), original);
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList({"Mine", "Other"}));
  EXPECT_EQ(rows(), (QList<QStringList>{{"Mine", "6", "", "40", "5"},
                                        {"Renamed", "5", "6.65", "48", "8"},
                                        {"", "", "", "", ""}}));
  edit([](UserPatchbays& bays) {
    EXPECT_EQ(rows(), (QList<QStringList>{{"Mine", "6", "7", "40", "5"},
                                          {"Other", "5", "6.65", "48", "8"}}));
    press(bays.ButtonCancel());
  });
  EXPECT_EQ(FileBytes(file), original);
}

TEST_F(UserPatchbaysDialog, NewAppendsAnEmptyRowThatCanBeTypedInto) {
  put("Mine,6,7,40,5\n");
  edit([](UserPatchbays& bays) {
    click(0, 2);
    press(bays.BottonNew());
    EXPECT_EQ(rows(), (QList<QStringList>{{"Mine", "6", "7", "40", "5"}, {"", "", "", "", ""}}));
    // Neither the current cell nor the selection moves.
    EXPECT_EQ(current(), QPoint(0, 2));
    EXPECT_EQ(list()->ListIndex(), 0);
    click(1, 0);
    key(Qt::Key_Return);
    type("Fresh");
    typeKey(Qt::Key_Tab);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    type("8");
    typeKey(Qt::Key_Return);
    EXPECT_EQ(rows()[1], QStringList({"Fresh", "8", "", "", ""}));
    press(bays.ButtonOK());
  });
  EXPECT_EQ(FileBytes(file), "Mine,6,7,40,5\nFresh,8,,,\n");
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList({"Mine", "Fresh"}));
}

// Delete removes the row last clicked, not the one the keys moved the
// current cell to; the current cell stays inside the list, also when the
// last row goes; with no row selected nothing changes.
TEST_F(UserPatchbaysDialog, DeleteRemovesTheSelectedRow) {
  put(kThreeRowsFile);
  edit([](UserPatchbays& bays) {
    click(1, 2);
    key(Qt::Key_Down);
    key(Qt::Key_Return);  // an editor open on row 2
    press(bays.ButtonDelete());
    EXPECT_EQ(rows(), (QList<QStringList>{kThreeRows[0], kThreeRows[2]}));
    // The current cell was on row 2 of three: now the last row.
    EXPECT_EQ(current(), QPoint(1, 2));
    EXPECT_EQ(list()->SelCount(), 0);

    // Nothing selected: nothing changes.
    press(bays.ButtonDelete());
    EXPECT_EQ(rows(), (QList<QStringList>{kThreeRows[0], kThreeRows[2]}));

    // The last row.
    click(1, 4);
    press(bays.ButtonDelete());
    EXPECT_EQ(rows(), QList<QStringList>{kThreeRows[0]});
    EXPECT_EQ(current(), QPoint(0, 4));

    // The only row: no row is left to act on.
    click(0, 0);
    press(bays.ButtonDelete());
    EXPECT_EQ(list()->ListCount(), 0);
    EXPECT_EQ(current(), QPoint(0, 0));
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    key(Qt::Key_Down);
    QTest::mouseDClick(list()->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 40));
    EXPECT_FALSE(editing());
    EXPECT_EQ(list()->ListCount(), 0);
    EXPECT_EQ(current(), QPoint(0, 0));
    press(bays.ButtonOK());
  });
  EXPECT_EQ(FileBytes(file), QByteArray());
  EXPECT_EQ(w().UserBayCombo()->ListCount(), 0);
}

// The Save button's row holds the fields as typed; the user names it.
TEST_F(UserPatchbaysDialog, SaveAppendsTheFieldsAsARowWhoseNameCanBeTyped) {
  put("Mine,6,7,40,5\n");
  ASSERT_EQ(Fields(), QStringList({"7", "7", "48", "10"}));
  QLineEdit* width = w().TextFieldWidth()->LineEdit();
  width->selectAll();
  QTest::keyClicks(width, "6.5");
  ASSERT_EQ(w().TextFieldWidth()->Text(), "6.5");
  showBy(w().GreenSaveButton(), [](UserPatchbays& bays) {
    EXPECT_EQ(rows(),
              (QList<QStringList>{{"Mine", "6", "7", "40", "5"}, {"", "7", "6.5", "48", "10"}}));
    doubleClick(1, 0);
    type("Narrow");
    typeKey(Qt::Key_Return);
    press(bays.ButtonOK());
  });
  EXPECT_EQ(FileBytes(file), "Mine,6,7,40,5\nNarrow,7,6.5,48,10\n");
  EXPECT_EQ(entries(w().UserBayCombo()), QStringList({"Mine", "Narrow"}));
  EXPECT_EQ(Fields(), QStringList({"6", "7", "40", "5"}));
}

// A save that fails at a write or at the final replace of the file keeps
// the old file, says so and leaves the dialog open with the edits, which a
// later save still writes.
// Decision (docs/decisions.md): a failed "Save and Exit" keeps the dialog open.
TEST_F(UserPatchbaysDialog, AFailedSaveKeepsTheOldFileAndTheDialogOpen) {
  for (auto failure :
       {fw::TextOutputStream::Failure::Write, fw::TextOutputStream::Failure::Commit}) {
    SCOPED_TRACE(int(failure));
    put("Mine,6,7,40,5\n");
    fw::MessageBox::Log().clear();
    edit([&](UserPatchbays& bays) {
      doubleClick(0, 0);
      type("Kept");
      typeKey(Qt::Key_Return);
      fw::TextOutputStream::FailNext(failure, fw::ProgramFolder::File("user.bay"));
      fw::MessageBox::Script().Push(fw::MessageBox::OK);
      press(bays.ButtonOK());
      EXPECT_EQ(Shown(), QStringList{kNotSaved});
      EXPECT_TRUE(bays.Visible());
      EXPECT_EQ(FileBytes(fw::ProgramFolder::File("user.bay")), "Mine,6,7,40,5\n");
      EXPECT_EQ(rows(), (QList<QStringList>{{"Kept", "6", "7", "40", "5"}}));
      EXPECT_EQ(entries(w().UserBayCombo()), QStringList{"Mine"});
      press(bays.ButtonOK());
    });
    EXPECT_EQ(FileBytes(file), "Kept,6,7,40,5\n");
    EXPECT_EQ(FolderEntries(QFileInfo(file).path()), QStringList{"user.bay"});
    EXPECT_EQ(entries(w().UserBayCombo()), QStringList{"Kept"});
  }
}

TEST_F(UserPatchbaysDialog, OpensCentredOnTheMainScreen) {
  fw::Screen::OverrideAvailableSize(1000, 700);
  UserPatchbays::Discard();
  edit([](UserPatchbays& bays) {
    // (1000 - 517) / 2 and (700 - 238) / 2.
    EXPECT_EQ(bays.Left(), 241);
    EXPECT_EQ(bays.Top(), 231);
    EXPECT_EQ(bays.Width(), 517);
    EXPECT_EQ(bays.Height(), 238);
    press(bays.ButtonCancel());
  });
  fw::Screen::OverrideAvailableSize(0, 0);
}

// At start-up a user.bay that cannot be read says so, and one of nothing
// but line feeds holds no definitions.
TEST_F(UserPatchbaysDialog, StartingWithAUserBayThatHoldsNoDefinitions) {
  const QString notText =
      "user.bay cannot be read: it holds NUL characters or other data that is not text. It is "
      "kept as it is: before your patchbays are next saved, it is moved aside in the same "
      "folder, under a name beginning with user.bay.unreadable.";
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList shown;
  } cases[] = {
      {"UTF-16 without its mark",
       QByteArray("A\0,\0"
                  "1\0\n\0",
                  8),
       {notText}},
      {"a NUL byte", QByteArray("Mine,6,7,40,5\n\0", 15), {notText}},
      {"1 MiB of line feeds", QByteArray(1 << 20, '\n'), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DiscardWindows();
    fw::MessageBox::Log().clear();
    put(c.bytes);
    if (!c.shown.isEmpty()) fw::MessageBox::Script().Push(fw::MessageBox::OK);
    MainEditingWindow::Instance();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(w().UserBayCombo()->ListCount(), 0);
    EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "10"}));
    EXPECT_LE(list()->ListCount(), 1);
    EXPECT_EQ(rows().value(0).join(""), "");
  }
}

// A user.bay written by an older editor in Latin-1 keeps every definition
// through start, Edit, and Save and Exit; it is saved as UTF-8. So does a
// file of UTF-8 that such an editor added one line to: every name shows as
// it was written, and a Save without a change writes it back so.
TEST_F(UserPatchbaysDialog, ALatin1UserBayKeepsItsDefinitionsThroughASave) {
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList names;
    QByteArray saved;
  } cases[] = {
      {"Latin-1",
       "TT 48 two groups,7,7,48,10\nCaf\xE9 bay,5,6.5,48,8\nLongframe 26,8,12,26,5\n",
       {"TT 48 two groups", QString::fromUtf8("Caf\xC3\xA9 bay"), "Longframe 26"},
       "TT 48 two groups,7,7,48,10\nCaf\xC3\xA9 bay,5,6.5,48,8\nLongframe 26,8,12,26,5\n"},
      {"UTF-8 and one line of Latin-1",
       "B\xC3\xBChne \xE2\x98\x85,7,7,48,10\nCaf\xE9,7,7,48,10\n",
       {QString::fromUtf8("B\xC3\xBChne \xE2\x98\x85"), QString::fromUtf8("Caf\xC3\xA9")},
       "B\xC3\xBChne \xE2\x98\x85,7,7,48,10\nCaf\xC3\xA9,7,7,48,10\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    put(c.bytes);
    DiscardWindows();
    MainEditingWindow::Instance();
    EXPECT_EQ(entries(w().UserBayCombo()), c.names);
    edit([&c](UserPatchbays& bays) {
      EXPECT_EQ(list()->Cell(0, 0), c.names[0]);
      press(bays.ButtonOK());
    });
    EXPECT_EQ(FileBytes(file), c.saved);
    EXPECT_EQ(entries(w().UserBayCombo()), c.names);
    EXPECT_TRUE(Shown().isEmpty());
  }
}

// Two copies of the program: while this one's dialog is open, the other
// saves its own list (a definition renamed, one added). Save and Exit here,
// reached by Edit or by the Save button, keeps that list beside user.bay
// and names it; this copy's list is what user.bay then holds.
// Decision (docs/decisions.md): a user.bay changed since this copy read it is moved aside.
TEST_F(UserPatchbaysDialog, TheOtherCopysPatchbaysAreKeptWhenThisOneSaves) {
  const QByteArray theirs = "Renamed,6,7,40,5\nAdded,5,6.65,48,8\n";
  const QString aside = file + ".other-copy";
  const auto otherCopySaves = [] {
    UserPatchbayList other;
    ASSERT_TRUE(other.OpenUserBays());
    other.Cell(0, 0, "Renamed");
    other.AddRow({"Added", "5", "6.65", "48", "8"});
    ASSERT_TRUE(other.SaveUserBays());
  };
  for (const bool byEdit : {true, false}) {
    SCOPED_TRACE(byEdit ? "Edit" : "Save");
    put("Mine,6,7,40,5\n");
    QFile::remove(aside);
    DiscardWindows();
    MainEditingWindow::Instance();
    fw::MessageBox::Log().clear();
    showBy(byEdit ? w().LabelSpacingEditButton2() : w().GreenSaveButton(),
           [&](UserPatchbays& bays) {
             otherCopySaves();
             doubleClick(0, 0);
             type("Studio B");
             typeKey(Qt::Key_Return);
             fw::MessageBox::Script().Push(fw::MessageBox::OK);
             press(bays.ButtonOK());
           });
    EXPECT_EQ(FileBytes(aside), theirs);
    EXPECT_TRUE(FileBytes(file).startsWith("Studio B,6,7,40,5\n"));
    EXPECT_EQ(Shown(),
              QStringList{"Your patchbays have been saved. user.bay had been changed since this "
                          "copy of the program read it, by another copy or by hand: the list it "
                          "held then is kept as " +
                          QDir::toNativeSeparators(aside) + "."});
    EXPECT_EQ(entries(w().UserBayCombo()).value(0), "Studio B");
  }
  // Alone, the copy saves again and again without a word or another file.
  fw::MessageBox::Log().clear();
  edit([](UserPatchbays& bays) { press(bays.ButtonOK()); });
  showBy(w().GreenSaveButton(), [](UserPatchbays& bays) { press(bays.ButtonOK()); });
  edit([](UserPatchbays& bays) { press(bays.ButtonOK()); });
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(FolderEntries(QFileInfo(file).path()),
            QStringList({"user.bay", "user.bay.other-copy"}));
}

// A user.bay that cannot be read is not written over by Save and Exit: it
// is moved aside with every byte, and the new user.bay holds the list.
TEST_F(UserPatchbaysDialog, AUserBayThatCannotBeReadSurvivesSaveAndExit) {
  const QByteArray binary("TT 48 two groups,7,7,48,10\n\0Caf\xE9 bay,5,6.5,48,8\n", 48);
  put(binary);
  DiscardWindows();
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  MainEditingWindow::Instance();
  ASSERT_EQ(Shown().size(), 1);
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  edit([](UserPatchbays& bays) { press(bays.ButtonOK()); });
  EXPECT_EQ(Shown().size(), 2);
  const QString folder = QFileInfo(file).path();
  EXPECT_EQ(FolderEntries(folder), QStringList({"user.bay", "user.bay.unreadable"}));
  EXPECT_EQ(FileBytes(QDir(folder).filePath("user.bay.unreadable")), binary);
  EXPECT_EQ(FileBytes(file), ",,,,\n");
}
