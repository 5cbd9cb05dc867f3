#pragma once
#include <QStringList>

#include "framework/ImplicitInstance.h"
#include "mainwindow/MainEditingWindow.h"

// The main window with its commands replaced by a log of their names, so a
// test sees exactly which commands a menu item, a shortcut or a button
// reached, in order ("Commit" for the commit step every command runs
// first). Everything else is the real window.
class RecordingWindow : public MainEditingWindow {
 public:
  QStringList calls;
  bool recording = false;

  // Makes it the one main window (none may exist yet) and starts recording.
  static RecordingWindow& Make() {
    auto& w = static_cast<RecordingWindow&>(
        fw::ImplicitInstance<MainEditingWindow>::Get<RecordingWindow>());
    w.recording = true;
    return w;
  }

  void CommitPendingEdits() override {
    note("Commit", [this] { MainEditingWindow::CommitPendingEdits(); });
  }
  void NewFile() override {
    note("NewFile", [this] { MainEditingWindow::NewFile(); });
  }
  void OpeningFiles() override {
    note("OpeningFiles", [this] { MainEditingWindow::OpeningFiles(); });
  }
  void SavingFiles() override {
    note("SavingFiles", [this] { MainEditingWindow::SavingFiles(); });
  }
  void SavingAsFiles() override {
    note("SavingAsFiles", [this] { MainEditingWindow::SavingAsFiles(); });
  }
  void PrintFiles() override {
    note("PrintFiles", [this] { MainEditingWindow::PrintFiles(); });
  }
  void PageSetup() override {
    note("PageSetup", [this] { MainEditingWindow::PageSetup(); });
  }
  void ExitProgram() override {
    note("ExitProgram", [this] { MainEditingWindow::ExitProgram(); });
  }
  void Copy() override {
    note("Copy", [this] { MainEditingWindow::Copy(); });
  }
  void Paste() override {
    note("Paste", [this] { MainEditingWindow::Paste(); });
  }
  void CenterMerge() override {
    note("CenterMerge", [this] { MainEditingWindow::CenterMerge(); });
  }
  void UnCenterMerge() override {
    note("UnCenterMerge", [this] { MainEditingWindow::UnCenterMerge(); });
  }
  void Draw() override {
    note("Draw", [this] { MainEditingWindow::Draw(); });
  }
  void Erase() override {
    note("Erase", [this] { MainEditingWindow::Erase(); });
  }
  void Bold() override {
    note("Bold", [this] { MainEditingWindow::Bold(); });
  }
  void FontPlus() override {
    note("FontPlus", [this] { MainEditingWindow::FontPlus(); });
  }
  void FontMinus() override {
    note("FontMinus", [this] { MainEditingWindow::FontMinus(); });
  }
  void Help() override {
    note("Help", [this] { MainEditingWindow::Help(); });
  }
  void ColorSelect() override {
    note(QStringLiteral("ColorSelect %1").arg(ColorClick()),
         [this] { MainEditingWindow::ColorSelect(); });
  }
  void LabelLayoutTOValueWindow() override {
    note("LabelLayoutTOValueWindow", [this] { MainEditingWindow::LabelLayoutTOValueWindow(); });
  }
  void TitleUnsavedChanges() override {
    note("TitleUnsavedChanges", [this] { MainEditingWindow::TitleUnsavedChanges(); });
  }

 private:
  // While recording a command only logs its name; before (while the window
  // is built and opened) the real one runs.
  template <class F>
  void note(const QString& name, F real) {
    if (recording) calls << name;
    else real();
  }
};

#include <QTest>

#include "support/ProgramFolderFixture.h"
#include "support/WindowWait.h"

// A recording main window, built and opened as at start-up in a program
// folder of its own.
class RecordingWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramFolderTest::SetUp());
    window_ = &RecordingWindow::Make();
  }
  RecordingWindow& w() { return *window_; }
  void ShowActive() {
    window_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_->TopWidget(), kWindowWaitMs));
    window_->TopWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_->TopWidget(), kWindowWaitMs));
  }

 private:
  RecordingWindow* window_ = nullptr;
};
