#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/TestFiles.h"

namespace {

const QString kQuestion =
    "Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";

// The program as start-up leaves it, with unsaved changes.
class PlatformQuit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fw::ProgramFolder::Override(dir_.path());
    ASSERT_NO_FATAL_FAILURE(PutFile(dir_.filePath("user.bay"), "Mine,6,7,40,5\n"));
    discard();
    fw::Application::QuitLog().clear();
    SplashScreen::Period() = 20;
    app_ = StartQuorvin(*fw::Application::Instance());
    w_ = &MainEditingWindow::Instance();
    w_->TitleUnsavedChanges();
    fw::MessageBox::Log().clear();
  }
  void TearDown() override {
    discard();
    fw::ImplicitInstance<SplashScreen>::Discard();
    SplashScreen::Period() = 5000;
    app_.reset();
    fw::ProgramFolder::Override({});
    EXPECT_TRUE(fw::MessageBox::Script().Empty());
    fw::MessageBox::Script().Clear();
  }
  static void discard() {
    fw::ImplicitInstance<MainEditingWindow>::Discard();
    ValueWindow::Discard();
    UserPatchbays::Discard();
  }
  static std::vector<int> quits() {
    const auto& log = fw::Application::QuitLog();
    return {log.begin(), log.end()};
  }
  static QStringList shown() {
    QStringList l;
    for (const auto& s : fw::MessageBox::Log()) l << s.text;
    return l;
  }

  QTemporaryDir dir_;
  std::unique_ptr<App> app_;
  MainEditingWindow* w_ = nullptr;
};

}  // namespace

// A session ending (or any quit the platform asks for) goes through the
// main window's close request: the question is asked and Cancel keeps the
// program running.
TEST_F(PlatformQuit, ASessionEndingAsksTheQuestionAndCancelKeepsTheProgram) {
  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  EXPECT_FALSE(fw::Application::Instance()->PlatformQuit());
  EXPECT_EQ(shown(), QStringList{kQuestion});
  EXPECT_FALSE(w_->IsClosed());
  EXPECT_EQ(w_->Title(), "Quorvin *unsaved changes");
  EXPECT_TRUE(quits().empty());

  // Qt's own quit request (a macOS application menu, the Dock) does the
  // same.
  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
  EXPECT_EQ(shown(), QStringList({kQuestion, kQuestion}));
  EXPECT_FALSE(w_->IsClosed());
  EXPECT_TRUE(quits().empty());
}

TEST_F(PlatformQuit, ASessionEndingAnsweredNoQuitsWithCodeZero) {
  fw::MessageBox::Script().Push(fw::MessageBox::No);
  EXPECT_TRUE(fw::Application::Instance()->PlatformQuit());
  EXPECT_EQ(shown(), QStringList{kQuestion});
  EXPECT_TRUE(w_->IsClosed());
  EXPECT_EQ(quits(), std::vector<int>{0});
}
