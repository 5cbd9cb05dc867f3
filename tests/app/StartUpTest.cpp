#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "app/StartUp.h"
#include "mainwindow/UserPatchbays.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/Screen.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

void discardWindows() {
  fw::ImplicitInstance<MainEditingWindow>::Discard();
  ValueWindow::Discard();
  UserPatchbays::Discard();
}

std::vector<int> quits() {
  const auto& log = fw::Application::QuitLog();
  return {log.begin(), log.end()};
}

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    discardWindows();
    fw::MessageBox::Log().clear();
    fw::Application::QuitLog().clear();
  }
  void TearDown() override {
    discardWindows();
    EXPECT_TRUE(fw::MessageBox::Script().Empty());
    fw::MessageBox::Script().Clear();
  }
};

// Where the window stood when its start-up tasks began.
class PlacedWindow : public MainEditingWindow {
 public:
  int left = 0, top = 0;
  void OpeningTasks() override {
    left = Left();
    top = Top();
    MainEditingWindow::OpeningTasks();
  }
};

}  // namespace

TEST_F(StartUp, TheProgramStartsOnAnUntitledLaidOutLabel) {
  std::unique_ptr<App> app = StartQuorvin(*fw::Application::Instance());
  ASSERT_EQ(App::Instance(), app.get());
  EXPECT_EQ(app->MessageBoxHandler(), 0);
  MainEditingWindow* w = MainEditingWindow::Existing();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Quorvin Version 2.0");
  EXPECT_EQ(w->FileIsDirty(), 0);
  EXPECT_EQ(w->TextFieldPoints()->Text(), "48");
  EXPECT_EQ(w->GridList()->ListCount(), 2);
  EXPECT_EQ(w->GridList()->Width(), 1730);
  EXPECT_TRUE(w->TopWidget()->isMaximized());
  QCoreApplication::processEvents();  // the application's open event
  EXPECT_TRUE(fw::MessageBox::Log().isEmpty());
}

TEST_F(StartUp, TheWindowIsCentredFromTheScreensOriginBeforeItIsMaximised) {
  struct Case {
    int availableWidth, availableHeight;
    int left, top;
  } cases[] = {
      {1923, 1000, 1, 50},    // half of 3 made whole
      {1820, 899, -50, 0},    // larger than the screen: nothing clamps it
      {1920, 900, 0, 0},
  };
  for (const auto& c : cases) {
    fw::Screen::OverrideAvailableSize(c.availableWidth, c.availableHeight);
    auto w = fw::Window::Create<PlacedWindow>();
    EXPECT_EQ(w->left, c.left);
    EXPECT_EQ(w->top, c.top);
    EXPECT_TRUE(w->TopWidget()->isMaximized()) << c.availableWidth;
    w.reset();
    ValueWindow::Discard();
    UserPatchbays::Discard();
  }
  fw::Screen::OverrideAvailableSize(0, 0);
}

TEST_F(StartUp, TheUnsavedChangesAnswerIsKeptByTheApplication) {
  std::unique_ptr<App> app = StartQuorvin(*fw::Application::Instance());
  MainEditingWindow& w = MainEditingWindow::Instance();
  w.TitleUnsavedChanges();

  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  EXPECT_FALSE(w.Close());
  EXPECT_EQ(app->MessageBoxHandler(), fw::MessageBox::Cancel);
  EXPECT_TRUE(quits().empty());

  fw::MessageBox::Script().Push(fw::MessageBox::No);
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(app->MessageBoxHandler(), fw::MessageBox::No);
  EXPECT_EQ(quits(), std::vector<int>{0});
}
