#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "framework/Application.h"
#include "framework/FileDialogs.h"
#include "framework/MessageBox.h"
#include "framework/PrintDialog.h"

// A folder of the test's own for the documents it saves, opens and prints
// into, with the file and print dialogs answered through their seams.
// Begin() (from SetUp) drops what an earlier test scripted or logged; End()
// (from TearDown) fails the test for a scripted dialog that was never shown.
class DocumentFiles {
 public:
  void Begin() {
    ASSERT_TRUE(dir_.isValid());
    Clear();
  }
  void End() {
    EXPECT_TRUE(fw::FileDialogs::Script().Empty()) << "a scripted file dialog was not shown";
    EXPECT_TRUE(fw::PrintDialog::Script().Empty()) << "a scripted print dialog was not shown";
    EXPECT_TRUE(fw::PrintDialog::PrintToFileScript().Empty())
        << "the print dialog printing into a file was not shown";
    Clear();
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Every dialog and message box seam back to nothing scripted or logged,
  // and no quit asked for: for a test that starts and ends the whole
  // program itself.
  static void ClearEverySeam() {
    Clear();
    fw::MessageBox::Script().Clear();
    fw::MessageBox::Log().clear();
    fw::Application::QuitLog().clear();
  }

 private:
  static void Clear() {
    fw::FileDialogs::Script().Clear();
    fw::PrintDialog::Script().Clear();
    fw::PrintDialog::PrintToFileScript().Clear();
    fw::PrintDialog::Shown().clear();
    fw::PrintDialog::ShownLandscape().clear();
  }

  QTemporaryDir dir_;
};
