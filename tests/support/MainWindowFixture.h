#pragma once
#include <gtest/gtest.h>

#include <QStringList>

#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "framework/FileDialogs.h"
#include "framework/MessageBox.h"
#include "mainwindow/MainEditingWindow.h"
#include "support/DocumentFiles.h"
#include "support/ProgramFolderFixture.h"

// The real main window, built and opened as at start-up in a program folder
// of its own. Every message box must be scripted; the ones shown are in
// Shown().
class MainWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramFolderTest::SetUp());
    MainEditingWindow::Instance();
    fw::MessageBox::Log().clear();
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
};

// The main window with documents saved into and opened from a folder of
// the test's own, each dialog answered with a path as the user would pick
// it (see DocumentFiles).
class MainWindowFilesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(files_.Begin());
  }
  void TearDown() override {
    files_.End();
    MainWindowTest::TearDown();
  }

  QString Path(const QString& name) const { return files_.Path(name); }
  // Save, its dialog answered with path. Only a document without a file
  // shows one: the answer left over fails the test.
  void SaveTo(const QString& path) {
    fw::FileDialogs::Script().Push(path);
    w().SavingFiles();
  }
  // Save As, which always asks: path.
  void SaveAsTo(const QString& path) {
    fw::FileDialogs::Script().Push(path);
    w().SavingAsFiles();
  }
  void OpenFrom(const QString& path) {
    fw::FileDialogs::Script().Push(path);
    w().OpeningFiles();
  }

 private:
  DocumentFiles files_;
};
