#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "framework/FileDialogs.h"
#include "framework/FolderItem.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

namespace {

const QString kQuestion =
    "[67] Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";

class DocumentLifecycle : public MainWindowTest {
 protected:
  // A label with a text, a merge flag and a colour, marked changed.
  void ChangeTheLabel() {
    w().GridList()->Cell(1, 30, "Kick");
    ValueWindow::Table().Cell(TrackedValuesTable::MergedRows, 3, "1");
    w().TitleUnsavedChanges();
  }

  void ExpectFreshLabel() {
    EXPECT_EQ(w().Title(), "Quorvin Version 2.0");
    EXPECT_EQ(w().FileIsDirty(), 0);
    EXPECT_EQ(w().TheFile(), nullptr);
    EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "10"}));
    EXPECT_EQ(Row9(), QStringList({"7", "7", "48", "10"}));
    EXPECT_EQ(ValueWindow::Table().Cell(TrackedValuesTable::MergedRows, 3), "0");
    EXPECT_EQ(w().SystemBayCombo()->ListIndex(), 0);
    EXPECT_EQ(w().UserBayCombo()->ListIndex(), -1);
    for (ListboxMergable* strip : {w().GridList(), w().GridList2()}) {
      SCOPED_TRACE(strip->Name().toStdString());
      ASSERT_EQ(strip->ListCount(), 2);
      ASSERT_EQ(strip->ColumnCount(), 49);
      for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 49; ++c) {
          EXPECT_EQ(strip->Cell(row, c), "");
          EXPECT_EQ(strip->CellAlignment(row, c), fw::Listbox::AlignCenter);
        }
    }
  }
};

// New and quitting, with or without unsaved changes and the answer to the
// question about them (0: none asked); a fresh window for each.
struct AnswerCase {
  bool changed;
  int answer;
  bool goesAhead;
};
void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << (!c.changed                       ? "no changes"
          : c.answer == fw::MessageBox::No ? "changes, answered No"
                                           : "changes, answered Cancel");
}
class DocumentLifecycleAnswered : public DocumentLifecycle,
                                  public ::testing::WithParamInterface<AnswerCase> {};

const AnswerCase kAnswerCases[] = {
    {false, 0, true},
    {true, fw::MessageBox::No, true},
    {true, fw::MessageBox::Cancel, false},
};

}  // namespace

TEST_F(DocumentLifecycle, TheWindowOpensOnAFreshLaidOutLabel) {
  ExpectFreshLabel();
  EXPECT_EQ(w().GridList()->CellType(0, 0), fw::Listbox::TypeEditable);
  EXPECT_EQ(w().GridList2()->CellType(0, 0), fw::Listbox::TypeEditable);
  EXPECT_EQ(w().GridList()->CellType(0, 1), fw::Listbox::TypeDefault);
  EXPECT_EQ(w().GridList()->Width(), 1730);
  EXPECT_EQ(w().GridList()->Left(), 94);
  EXPECT_EQ(w().UserBayCombo()->ListCount(), 1);  // user.bay was read
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DocumentLifecycle, AChangeMarksTheTitleOnce) {
  struct Case {
    QString file;
    QString title;
  } cases[] = {{"", "Quorvin *unsaved changes"},
               {"/labels/Studio A.lbl", "Studio A.lbl *unsaved changes"}};
  for (const auto& c : cases) {
    w().TheFile(c.file.isEmpty() ? nullptr : std::make_shared<fw::FolderItem>(c.file));
    w().FileIsDirty(0);
    w().TitleUnsavedChanges();
    w().TitleUnsavedChanges();
    EXPECT_EQ(w().Title(), c.title);
    EXPECT_EQ(w().FileIsDirty(), 1);
  }
}

TEST_P(DocumentLifecycleAnswered, NewAsksOnlyAboutUnsavedChangesAndStopsOnCancel) {
  const AnswerCase& c = GetParam();
  if (c.changed) ChangeTheLabel();
  if (c.answer) fw::MessageBox::Script().Push(c.answer);
  w().NewFile();
  EXPECT_EQ(Shown(), c.answer ? QStringList{kQuestion} : QStringList{});
  EXPECT_EQ(w().CancelClicked(), !c.goesAhead);
  if (c.goesAhead) {
    ExpectFreshLabel();
  } else {
    EXPECT_EQ(w().GridList()->Cell(1, 30), "Kick");
    EXPECT_EQ(ValueWindow::Table().Cell(TrackedValuesTable::MergedRows, 3), "1");
    EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
    EXPECT_EQ(w().FileIsDirty(), 1);
  }
}

// Open answered No, then no document taking the changed one's place: the
// changes are still there and must stay marked, or the next New or quit
// would drop them without asking.
TEST_F(DocumentLifecycle, AnOpenThatOpensNothingAfterNoKeepsTheChangesMarked) {
  const QString junk = QDir(QDir::tempPath()).filePath("not-a-label.lbl");
  ASSERT_NO_FATAL_FAILURE(PutFile(junk, "not a label\n"));
  for (const QString& chosen : {QString(), junk}) {
    SCOPED_TRACE(chosen.isEmpty() ? "open dialog cancelled" : "file refused");
    ChangeTheLabel();
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::No);
    if (!chosen.isEmpty()) fw::MessageBox::Script().Push(fw::MessageBox::OK);
    fw::FileDialogs::Script().Push(chosen);
    w().OpeningFiles();
    EXPECT_EQ(Shown().value(0), kQuestion);
    EXPECT_EQ(w().GridList()->Cell(1, 30), "Kick");
    EXPECT_EQ(w().FileIsDirty(), 1);
    EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
  }
  QFile::remove(junk);
}

TEST_F(DocumentLifecycle, NewForgetsTheFileAndKeepsTheCurrentCell) {
  w().TheFile(std::make_shared<fw::FolderItem>("/labels/Studio A.lbl"));
  w().Title("Studio A.lbl");
  w().mRow(1);
  w().mColumn(30);
  w().NewFile();
  ExpectFreshLabel();
  for (ListboxMergable* strip : {w().GridList(), w().GridList2()}) {
    EXPECT_EQ(strip->CellType(1, 30), fw::Listbox::TypeEditable);
    EXPECT_EQ(strip->CellType(0, 0), fw::Listbox::TypeDefault);
  }
}

TEST_P(DocumentLifecycleAnswered, QuittingAsksOnlyAboutUnsavedChangesAndStopsOnCancel) {
  const AnswerCase& c = GetParam();
  if (c.changed) ChangeTheLabel();
  if (c.answer) fw::MessageBox::Script().Push(c.answer);
  w().ExitProgram();
  EXPECT_EQ(Shown(), c.answer ? QStringList{kQuestion} : QStringList{});
  EXPECT_EQ(Quits(), c.goesAhead ? std::vector<int>{0} : std::vector<int>{});
  EXPECT_EQ(w().CancelClicked(), !c.goesAhead);
  EXPECT_EQ(w().FileIsDirty(), c.goesAhead ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(DocumentLifecycle, DocumentLifecycleAnswered,
                         ::testing::ValuesIn(kAnswerCases));

// What New leaves on screen is the new document's: the client fields, the
// font the old document chose (none when it chose none: the start-up
// caption names no font) and the size. Its first Save writes them and shows
// them again; the notes, which the window does not show, are not carried.
TEST_F(DocumentLifecycle, NewKeepsWhatStaysOnScreenAndSaveWritesIt) {
  QTemporaryDir dir;
  for (const QString font : {"", "Quorvin Test Sans"}) {
    SCOPED_TRACE(font.isEmpty() ? "no font chosen" : "a font chosen");
    QTest::keyClicks(w().TextClientName()->LineEdit(), "ACME");
    QTest::keyClicks(w().TextPatchbayNumber()->LineEdit(), "PB 7");
    ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, TrackedValuesTable::NotesColumn,
                              "secret");
    if (!font.isEmpty()) {
      w().FontMenu()->AddRow(font);
      w().FontMenu()->Choose(w().FontMenu()->ListCount() - 1);
    }
    for (int i = 0; i < 3; ++i) w().FontPlus();
    ASSERT_EQ(w().FontSizeField()->Text(), "13");

    fw::MessageBox::Script().Push(fw::MessageBox::No);
    w().NewFile();
    EXPECT_EQ(w().Title(), "Quorvin Version 2.0");
    EXPECT_EQ(w().FileIsDirty(), 0);
    EXPECT_EQ(w().TheFile(), nullptr);
    const QStringList settings{font, "13", "ACME", "PB 7", ""};  // row 9, columns 4 to 8
    EXPECT_EQ(RowTexts(&ValueWindow::Table(), TrackedValuesTable::BayStyleRow).mid(4, 5), settings);
    // Leaving a field that shows what the document holds changes nothing.
    w().TextClientName()->onLostFocus();
    EXPECT_EQ(w().FileIsDirty(), 0);

    const QString path = dir.filePath(font.isEmpty() ? "plain.lbl" : "font.lbl");
    fw::FileDialogs::Script().Push(path);
    w().SavingFiles();
    EXPECT_EQ(FileLineFields(path, 4 + TrackedValuesTable::BayStyleRow).mid(4, 5), settings);
    EXPECT_EQ(w().TextClientName()->Text(), "ACME");
    EXPECT_EQ(w().TextPatchbayNumber()->Text(), "PB 7");
    EXPECT_EQ(w().CurrentFont()->Text(), font);
    EXPECT_EQ(w().GridList()->TextFont(), font);
    EXPECT_EQ(w().GridList2()->TextFont(), font);
    EXPECT_EQ(w().FontSizeField()->Text(), "13");
    EXPECT_EQ(w().GridList()->TextSize(), 13);
    EXPECT_EQ(w().GridList2()->TextSize(), 13);

    // The next round starts from the start-up values.
    w().TextClientName()->Text("");
    w().TextPatchbayNumber()->Text("");
    for (int i = 0; i < 3; ++i) w().FontMinus();
    w().FileIsDirty(0);
    w().NewFile();
  }
}

TEST_F(DocumentLifecycle, ClosingTheWindowQuitsUnlessCancelled) {
  ChangeTheLabel();
  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  EXPECT_FALSE(w().Close());
  EXPECT_FALSE(w().IsClosed());
  EXPECT_EQ(w().Title(), "Quorvin *unsaved changes");
  EXPECT_TRUE(Quits().empty());

  // An earlier Cancel has no bearing: without changes the close goes ahead
  // without a question.
  w().FileIsDirty(0);
  fw::MessageBox::Log().clear();
  EXPECT_TRUE(w().Close());
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Quits(), std::vector<int>{0});
}

TEST_F(DocumentLifecycle, ACloseWhileTheQuestionIsOpenNeitherAsksAgainNorCloses) {
  ChangeTheLabel();
  bool closedMeanwhile = true;
  int asked = 0;
  fw::MessageBox::Script().Push(fw::MessageBox::No);
  // The question's box, while it is open, gets a close request for the
  // window (a quit closing every window does this).
  fw::MessageBox::Answered() = [&](int) {
    if (asked++ == 0) closedMeanwhile = w().Close();
  };
  w().ExitProgram();
  fw::MessageBox::Answered() = nullptr;
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(closedMeanwhile);
  EXPECT_EQ(Shown(), QStringList{kQuestion});
  EXPECT_EQ(Quits(), std::vector<int>{0});
  EXPECT_FALSE(w().CancelClicked());
}

TEST_F(DocumentLifecycle, TrapShowsAPlainBox) {
  fw::MessageBox::Script().Push(1);
  w().Trap();
  EXPECT_EQ(Shown(), QStringList{"[0] Trap"});
}
