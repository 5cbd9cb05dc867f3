#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/TestFiles.h"

// The real main window, built and opened as at start-up, in a program
// folder of its own whose user.bay holds one definition. Every message box
// must be scripted; the ones shown are in Shown().
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fw::ProgramFolder::Override(dir_.path());
    ASSERT_NO_FATAL_FAILURE(PutFile(dir_.filePath("user.bay"), "Mine,6,7,40,5\n"));
    DiscardWindows();
    fw::MessageBox::Script().Clear();
    fw::MessageBox::Log().clear();
    fw::Application::QuitLog().clear();
    MainEditingWindow::Instance();
    fw::MessageBox::Log().clear();
  }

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

  MainEditingWindow& w() { return MainEditingWindow::Instance(); }
  QString Row9(int column) {
    return ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, column);
  }
  QStringList Row9() { return {Row9(0), Row9(1), Row9(2), Row9(3)}; }
  QStringList Fields() {
    return {w().TextFieldHeight()->Text(), w().TextFieldWidth()->Text(),
            w().TextFieldPoints()->Text(), w().TextFieldGaps()->Text()};
  }
  void TypeFields(const QStringList& f) {
    w().TextFieldHeight()->Text(f[0]);
    w().TextFieldWidth()->Text(f[1]);
    w().TextFieldPoints()->Text(f[2]);
    w().TextFieldGaps()->Text(f[3]);
  }
  // The exit codes of the quits asked for (an empty QVector cannot be
  // compared under the sanitizer).
  static std::vector<int> Quits() {
    const auto& log = fw::Application::QuitLog();
    return {log.begin(), log.end()};
  }
  // The message boxes shown: text, and style when it is not 48.
  static QStringList Shown() {
    QStringList l;
    for (const auto& s : fw::MessageBox::Log())
      l << (s.style == 48 ? s.text : QStringLiteral("[%1] %2").arg(s.style).arg(s.text));
    return l;
  }
  static QStringList RowTexts(const fw::Listbox* list, int row) {
    QStringList l;
    for (int c = 0; c < list->ColumnCount(); ++c) l << list->Cell(row, c);
    return l;
  }

 private:
  QTemporaryDir dir_;
};
