// The hidden "TestPrint" button: a Label File from the location the build
// fixed, opened without a dialog and printed at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "framework/PrintDialog.h"
#include "mainwindow/TestPrintFile.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

namespace {

class TestPrint : public MainWindowFilesTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowFilesTest::SetUp());
    saved = TestPrintFile::Location();
  }
  void TearDown() override {
    TestPrintFile::Location() = saved;
    MainWindowFilesTest::TearDown();
  }

  QString Copy(const QString& name) {
    const QString path = Path(name);
    EXPECT_TRUE(QFile::copy(QStringLiteral(QUORVIN_TEST_DIR "/golden/label.lbl"), path));
    return path;
  }

  // Presses the hidden button; the print dialog gets a recording page.
  void Press() {
    page = std::make_shared<fw::RecordingSurface>();
    fw::PrintDialog::Script().Push(fw::Graphics(page, 1100, 850));
    w().TestPring_Action(w().TestPring());
  }

  QString saved;
  std::shared_ptr<fw::RecordingSurface> page;
};

}  // namespace

// A build names no file unless asked to: the button then does nothing.
TEST_F(TestPrint, ABuildWithoutALocationDoesNothing) {
  EXPECT_EQ(saved, "");
  w().GridList()->Cell(0, 48, "kept");
  w().TestPring_Action(w().TestPring());
  EXPECT_TRUE(fw::PrintDialog::Shown().isEmpty());
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(w().GridList()->Cell(0, 48), "kept");
}

TEST_F(TestPrint, OpensTheFileAndPrintsIt) {
  TestPrintFile::Location() = Copy("test.lbl");
  w().TitleUnsavedChanges();
  fw::MessageBox::Script().Push(fw::MessageBox::No);  // the unsaved-changes question
  Press();
  EXPECT_EQ(Shown(), QStringList({"[67] Your file has UNSAVED CHANGES.  Do you wish to save your "
                                  "file before continuing?"}));
  EXPECT_EQ(w().Title(), "test.lbl");
  EXPECT_EQ(w().FileIsDirty(), 0);
  ASSERT_NE(w().TheFile(), nullptr);
  EXPECT_EQ(w().TheFile()->NativePath(), Path("test.lbl"));
  // The file's texts, its merge at column 5 and its settings.
  EXPECT_EQ(w().GridList()->fw::Listbox::Cell(0, 5), "Kick");
  EXPECT_EQ(w().GridList()->CellInfo(0, 6).LeftColumn, 5);
  EXPECT_EQ(w().TextClientName()->Text(), "Studio A");
  // The page: the header from the file, and its last column's text, which
  // a strip of 48 columns would have lost.
  const QStringList texts = page->Strings();
  ASSERT_GE(texts.size(), 4);
  EXPECT_EQ(texts.mid(0, 4),
            QStringList({"Client Project Name:  ", "Studio A", "Patchbay Number: ", "PB 3"}));
  EXPECT_TRUE(texts.contains("Kick"));
  EXPECT_TRUE(texts.contains("Gap"));
  EXPECT_TRUE(texts.contains("Bass"));
}

TEST_F(TestPrint, CancelOnTheQuestionStops) {
  TestPrintFile::Location() = Copy("test.lbl");
  w().GridList()->Cell(0, 1, "mine");
  w().TitleUnsavedChanges();
  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  w().TestPring_Action(w().TestPring());
  EXPECT_TRUE(fw::PrintDialog::Shown().isEmpty());
  EXPECT_EQ(w().GridList()->Cell(0, 1), "mine");
  EXPECT_EQ(w().TheFile(), nullptr);
  EXPECT_EQ(w().FileIsDirty(), 1);
}

// A location in no existing folder names no file: nothing happens. A file
// that is missing or not a Label File says so and changes nothing.
TEST_F(TestPrint, ALocationThatIsNoFileOrNoLabelFile) {
  w().GridList()->Cell(0, 48, "kept");
  TestPrintFile::Location() = Path("no folder/test.lbl");
  w().TestPring_Action(w().TestPring());
  EXPECT_TRUE(Shown().isEmpty());

  PutFile(Path("bad.lbl"), "not a label\n");
  for (const QString& name : {QStringLiteral("missing.lbl"), QStringLiteral("bad.lbl")}) {
    SCOPED_TRACE(name.toStdString());
    fw::MessageBox::Log().clear();
    TestPrintFile::Location() = Path(name);
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    w().TestPring_Action(w().TestPring());
    EXPECT_EQ(Shown(), QStringList({"The file could not be opened."}));  // style 48
  }
  EXPECT_TRUE(fw::PrintDialog::Shown().isEmpty());
  EXPECT_EQ(w().GridList()->Cell(0, 48), "kept");
  EXPECT_EQ(w().TheFile(), nullptr);
}
