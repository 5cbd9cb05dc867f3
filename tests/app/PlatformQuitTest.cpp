#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <vector>

#include "RunningProgram.h"

namespace {

const QString kQuestion =
    "Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";

// The program as start-up leaves it, with unsaved changes.
class PlatformQuit : public RunningProgram {
 protected:
  void SetUp() override {
    fw::Application::QuitLog().clear();
    RunningProgram::SetUp();
    if (HasFatalFailure()) return;
    w_->TitleUnsavedChanges();
    fw::MessageBox::Log().clear();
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
