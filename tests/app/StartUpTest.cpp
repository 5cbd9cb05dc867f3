/*
 * Tests StartQuorvin's start-up: the splash shows first and alone, the menu bar and every item's
 * handler are in place before the main window exists, a missing user.bay is reported after the
 * splash, and the main window is centred and then maximised. The fixture drops the singleton
 * windows and shortens the splash period before each test, then restores both afterwards. Message
 * boxes and modal windows are answered through scripted queues pushed before the call that opens
 * them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <memory>
#include <vector>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "framework/Screen.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/WindowWait.h"

namespace {

// Drops the main window, value window and patchbays instances, so each test builds its own and
// none is left to the next.
void discardWindows() {
  fw::ImplicitInstance<MainEditingWindow>::Discard();
  ValueWindow::Discard();
  UserPatchbays::Discard();
}

// Copies the application's quit log, so it can be compared with a literal vector.
std::vector<int> quits() {
  const auto& log = fw::Application::QuitLog();
  return {log.begin(), log.end()};
}

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    discardWindows();
    // Shortens the splash's timer so a StartQuorvin call does not wait out the 5000 ms that
    // TearDown puts back.
    SplashScreen::Period() = 20;
    fw::MessageBox::Log().clear();
    fw::Application::QuitLog().clear();
  }
  void TearDown() override {
    discardWindows();
    fw::ImplicitInstance<SplashScreen>::Discard();
    SplashScreen::Period() = 5000;
    fw::ProgramFolder::Override({});
    // Every scripted answer must have been used; Clear still runs so that a leftover answer cannot
    // reach the next test.
    EXPECT_TRUE(fw::MessageBox::Script().Empty());
    fw::MessageBox::Script().Clear();
  }
};

// Where the window stood when its start-up tasks began.
class PlacedWindow : public MainEditingWindow {
 public:
  int left = 0, top = 0;
  // Left and Top are read before the base start-up tasks run, so they give the position the window
  // had at that point.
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
  EXPECT_TRUE(fw::MessageBox::Log().isEmpty());
  // The splash has come and gone.
  ASSERT_NE(fw::ImplicitInstance<SplashScreen>::Existing(), nullptr);
  EXPECT_TRUE(fw::ImplicitInstance<SplashScreen>::Existing()->IsClosed());
  // Qt's painting threads: one until the window has painted, then all.
  EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w->TopWidget(), kWindowWaitMs));
  // The short wait gives the exposed window time to finish painting before the thread count is
  // checked.
  QTest::qWait(20);
  EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), QThread::idealThreadCount());
}

// The splash first, alone; the main window after it, with the message about
// a missing user.bay over nothing else.
TEST_F(StartUp, TheSplashComesFirstAndAMissingUserBayIsToldAfterIt) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // An empty folder holds no user.bay, so start-up must report it.
  fw::ProgramFolder::Override(empty.path());
  int messagesDuringSplash = -1;
  bool windowDuringSplash = true;
  // Runs when the splash is shown modally; it records what existed at that moment and closes the
  // splash so start-up can go on.
  fw::Window::ModalScript().Push([&](fw::Window& splash) {
    messagesDuringSplash = int(fw::MessageBox::Log().size());
    windowDuringSplash = MainEditingWindow::Existing() != nullptr;
    splash.Close();
  });
  // The single OK answers the user.bay message.
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  std::unique_ptr<App> app = StartQuorvin(*fw::Application::Instance());
  EXPECT_EQ(messagesDuringSplash, 0);
  EXPECT_FALSE(windowDuringSplash);
  ASSERT_EQ(fw::MessageBox::Log().size(), 1);
  EXPECT_EQ(fw::MessageBox::Log()[0].text,
            "Cannot locate user.bay.  Please locate this file and put it inside the Folder where "
            "your program resides.");
  EXPECT_TRUE(fw::ImplicitInstance<SplashScreen>::Existing()->IsClosed());
  EXPECT_NE(MainEditingWindow::Existing(), nullptr);
}

// Every item is bound and the bar is set before the main window is made.
TEST_F(StartUp, TheMenuBarIsInPlaceBeforeTheMainWindowIsMade) {
  bool boundBeforeWindow = false;
  fw::Window::ModalScript().Push([&](fw::Window& splash) {
    auto& a = *fw::Application::Instance();
    boundBeforeWindow = MainEditingWindow::Existing() == nullptr && a.MenuBar() != nullptr;
    for (const App::MenuBinding& b : App::MenuBindings())
      boundBeforeWindow = boundBeforeWindow && a.HasMenuHandler(b.itemName);
    splash.Close();
  });
  std::unique_ptr<App> app = StartQuorvin(*fw::Application::Instance());
  EXPECT_TRUE(boundBeforeWindow);
  EXPECT_EQ(App::MenuBindings().size(), 13u);
}

// The last case shows a 1920 by 900 window; halves drop their fraction: (1923 - 1920) / 2 = 1,
// (1000 - 900) / 2 = 50, (1820 - 1920) / 2 = -50, (899 - 900) / 2 = 0.
TEST_F(StartUp, TheWindowIsCentredFromTheScreensOriginBeforeItIsMaximised) {
  struct Case {
    int availableWidth, availableHeight;
    int left, top;
  } cases[] = {
      {1923, 1000, 1, 50},  // half of 3 made whole
      {1820, 899, -50, 0},  // larger than the screen: nothing clamps it
      {1920, 900, 0, 0},
  };
  for (const auto& c : cases) {
    fw::Screen::OverrideAvailableSize(c.availableWidth, c.availableHeight);
    auto w = fw::Window::Create<PlacedWindow>();
    EXPECT_EQ(w->left, c.left);
    EXPECT_EQ(w->top, c.top);
    EXPECT_TRUE(w->TopWidget()->isMaximized()) << c.availableWidth;
    w.reset();
    // These are dropped as discardWindows drops them, so the next case starts without them.
    ValueWindow::Discard();
    UserPatchbays::Discard();
  }
  // A zero size removes the override, so later tests use the real screen.
  fw::Screen::OverrideAvailableSize(0, 0);
}

TEST_F(StartUp, TheUnsavedChangesAnswerIsKeptByTheApplication) {
  std::unique_ptr<App> app = StartQuorvin(*fw::Application::Instance());
  MainEditingWindow& w = MainEditingWindow::Instance();
  // Marks the document as changed, so Close asks about unsaved changes.
  w.TitleUnsavedChanges();

  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  // Cancel keeps the window open and the answer is kept by the application; nothing is quit.
  EXPECT_FALSE(w.Close());
  EXPECT_EQ(app->MessageBoxHandler(), fw::MessageBox::Cancel);
  EXPECT_TRUE(quits().empty());

  fw::MessageBox::Script().Push(fw::MessageBox::No);
  // No closes the window, and the application quits once with code 0.
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(app->MessageBoxHandler(), fw::MessageBox::No);
  EXPECT_EQ(quits(), std::vector<int>{0});
}
