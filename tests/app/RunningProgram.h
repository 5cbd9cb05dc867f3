#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "framework/Application.h"
#include "framework/ImplicitInstance.h"
#include "mainwindow/MainEditingWindow.h"
#include "support/ProgramFolderFixture.h"
#include "support/WindowWait.h"

// The program as start-up leaves it, in a program folder of its own whose
// user.bay holds one definition, its window shown and active, with the
// user's clicks and keys at hand. Every message box must be scripted.
class RunningProgram : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramFolderTest::SetUp());
    SplashScreen::Period() = 20;
    app_ = StartQuorvin(*fw::Application::Instance());
    w_ = &MainEditingWindow::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_->TopWidget(), kWindowWaitMs));
    w_->TopWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_->TopWidget(), kWindowWaitMs));
  }
  // The windows go, then the application object, as at the end of main().
  void TearDown() override {
    DiscardWindows();
    fw::ImplicitInstance<SplashScreen>::Discard();
    SplashScreen::Period() = 5000;
    app_.reset();
    ProgramFolderTest::TearDown();
  }
  QString file(const QString& name) { return ProgramFile(name); }

  // ---- The user's steps; the window handles each before the next.
  static void Click(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
  }
  // Keys go to whatever has the keyboard focus.
  static void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
    QTest::keyClick(focus, key);
    QApplication::processEvents();
  }
  static void Type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
    QTest::keyClicks(focus, text);
    QApplication::processEvents();
  }

  std::unique_ptr<App> app_;
  MainEditingWindow* w_ = nullptr;
};
