#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/TestFiles.h"

// A program folder of the test's own whose user.bay holds one definition,
// with no window, message box or quit left over from an earlier test. Every
// message box must be scripted: an answer not asked for fails the test.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fw::ProgramFolder::Override(dir_.path());
    ASSERT_NO_FATAL_FAILURE(PutFile(dir_.filePath("user.bay"), "Mine,6,7,40,5\n"));
    DiscardWindows();
    fw::MessageBox::Script().Clear();
    fw::MessageBox::Log().clear();
    fw::Application::QuitLog().clear();
  }
  // The windows go in any case (a fixture may have discarded them already),
  // so the next test builds its own.
  void TearDown() override {
    EXPECT_TRUE(fw::MessageBox::Script().Empty()) << "a scripted answer was not asked for";
    fw::MessageBox::Script().Clear();
    DiscardWindows();
    fw::ProgramFolder::Override({});
  }

  static void DiscardWindows() {
    fw::ImplicitInstance<MainEditingWindow>::Discard();
    ValueWindow::Discard();
    UserPatchbays::Discard();
  }
  QString ProgramFile(const QString& name) const { return dir_.filePath(name); }
  // The exit codes of the quits asked for (an empty QVector cannot be
  // compared under the sanitizer).
  static std::vector<int> Quits() {
    const auto& log = fw::Application::QuitLog();
    return {log.begin(), log.end()};
  }

 private:
  QTemporaryDir dir_;
};
