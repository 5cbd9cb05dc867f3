/*
 * Tests App's registration as the instance, its record of the last message box answer, its
 * catching of uncaught errors and its release of the application when destroyed. Each Show is
 * answered by the value pushed on the message box script just before it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "app/App.h"
#include "framework/Application.h"
#include "framework/MessageBox.h"

namespace {

class RecordingApp : public App {
 public:
  using App::App;
  QStringList errors;
  // Keeps each error as class name and message, the form the test compares.
  bool Event_UnhandledException(const fw::RuntimeException* error) override {
    errors << error->ClassName() + ": " + error->Message();
    return true;
  }
};

}  // namespace

TEST(App, KeepsTheButtonThatClosedTheLastMessageBox) {
  App app(*fw::Application::Instance());
  EXPECT_EQ(App::Instance(), &app);
  EXPECT_EQ(app.MessageBoxHandler(), 0);
  struct Step {
    int style;
    int answer;
  } steps[] = {{67, 7}, {48, 1}, {67, 6}, {67, 2}, {0, 1}};
  for (const auto& s : steps) {
    fw::MessageBox::Script().Push(s.answer);
    fw::MessageBox::Show("?", s.style);
    EXPECT_EQ(app.MessageBoxHandler(), s.answer);
  }
}

TEST(App, ErrorsNothingCaughtReachIt) {
  RecordingApp app(*fw::Application::Instance());
  // The throw escapes a timer callback, so only the unhandled-exception path can catch it;
  // processEvents runs the callback.
  QTimer::singleShot(0, [] { throw fw::OutOfBoundsException("MergeCells: Merged Area too big"); });
  QCoreApplication::processEvents();
  EXPECT_EQ(app.errors, QStringList{"OutOfBoundsException: MergeCells: Merged Area too big"});
}

TEST(App, LetsGoOfTheApplicationWhenItEnds) {
  { App app(*fw::Application::Instance()); }
  EXPECT_EQ(App::Instance(), nullptr);
  EXPECT_FALSE(fw::Application::Instance()->onUnhandledException);
  fw::MessageBox::Script().Push(1);
  fw::MessageBox::Show("after", 48);  // nobody to tell: must not crash
}
