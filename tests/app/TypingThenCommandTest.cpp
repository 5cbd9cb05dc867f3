#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/FileDialogs.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "framework/Window.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/TestFiles.h"

namespace {

// The program as start-up leaves it, in a program folder of its own, its
// window shown and active.
class TypingThenCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fw::ProgramFolder::Override(dir_.path());
    ASSERT_NO_FATAL_FAILURE(PutFile(dir_.filePath("user.bay"), "Mine,6,7,40,5\n"));
    discard();
    SplashScreen::Period() = 20;
    app_ = StartQuorvin(*fw::Application::Instance());
    w_ = &MainEditingWindow::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_->TopWidget()));
    w_->TopWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_->TopWidget()));
  }
  void TearDown() override {
    discard();
    fw::ImplicitInstance<SplashScreen>::Discard();
    SplashScreen::Period() = 5000;
    app_.reset();
    fw::ProgramFolder::Override({});
    EXPECT_TRUE(fw::FileDialogs::Script().Empty());
    EXPECT_TRUE(fw::MessageBox::Script().Empty());
    fw::FileDialogs::Script().Clear();
    fw::MessageBox::Script().Clear();
  }
  static void discard() {
    fw::ImplicitInstance<MainEditingWindow>::Discard();
    ValueWindow::Discard();
    UserPatchbays::Discard();
  }
  QString file(const QString& name) { return dir_.filePath(name); }

  QTemporaryDir dir_;
  std::unique_ptr<App> app_;
  MainEditingWindow* w_ = nullptr;
};

}  // namespace

TEST_F(TypingThenCommand, CmdSWhileTheClientFieldHasTheFocusSavesWhatWasTyped) {
  w_->TextClientName()->SetFocus();
  QTest::keyClicks(w_->TextClientName()->LineEdit(), "Studio B");
  fw::FileDialogs::Script().Push(file("typed.lbl"));
  EXPECT_TRUE(fw::Application::Instance()->PressKey("Cmd+S"));
  EXPECT_EQ(FileLineFields(file("typed.lbl"), 4 + 9).value(6), "Studio B");  // row 9, column 6
  EXPECT_EQ(w_->TextClientName()->Text(), "Studio B");
  EXPECT_EQ(w_->Title(), "typed.lbl");
  EXPECT_EQ(w_->FileIsDirty(), 0);
}

TEST_F(TypingThenCommand, CmdSWhileACellIsBeingEditedSavesTheTypedText) {
  w_->GridList()->EditCell(0, 3);
  ASSERT_NE(w_->GridList()->ActiveCell(), nullptr);
  w_->GridList()->ActiveCell()->SetFocus();
  QTest::keyClicks(w_->GridList()->ActiveCell()->Editor(), "Kick");
  fw::FileDialogs::Script().Push(file("cell.lbl"));
  EXPECT_TRUE(fw::Application::Instance()->PressKey("Cmd+S"));
  EXPECT_EQ(FileLineFields(file("cell.lbl"), 0).value(3), "Kick");  // Top 1, column 3
  EXPECT_EQ(w_->GridList()->Cell(0, 3), "Kick");
}

// The patchbay buttons open a modal dialog: what was typed into the cell is
// in the strip and marks the document before the dialog shows.
TEST_F(TypingThenCommand, ThePatchbayButtonsCommitTheCellBeingEditedFirst) {
  for (const char* button : {"GreenSaveButton", "LabelSpacingEditButton2"}) {
    SCOPED_TRACE(button);
    w_->GridList()->EditCell(1, 5);
    ASSERT_NE(w_->GridList()->ActiveCell(), nullptr);
    w_->GridList()->ActiveCell()->SetFocus();
    QTest::keyClicks(w_->GridList()->ActiveCell()->Editor(), QString("Snare ") + button);
    bool opened = false;
    fw::Window::ModalScript().Push([&](fw::Window& dialog) {
      opened = true;
      EXPECT_EQ(w_->GridList()->Cell(1, 5), QString("Snare ") + button);
      EXPECT_NE(w_->FileIsDirty(), 0);
      static_cast<UserPatchbays&>(dialog).ButtonCancel()->Push();
    });
    auto* pushed = std::string(button) == "GreenSaveButton" ? w_->GreenSaveButton()
                                                             : w_->LabelSpacingEditButton2();
    QTest::mouseClick(pushed->Widget(), Qt::LeftButton);
    EXPECT_TRUE(opened);
  }
}
