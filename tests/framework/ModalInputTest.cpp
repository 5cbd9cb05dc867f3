// A dialog answered from a test's script is never shown, yet the program
// must see it as up while the user's input meanwhile arrives, or that input
// would start a command inside the one that asked.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "framework/FileDialogs.h"
#include "framework/MessageBox.h"
#include "framework/ModalInput.h"
#include "framework/PrintDialog.h"
#include "framework/PrinterSetup.h"

namespace {

struct ScriptedDialog {
  const char* what;
  // Scripts one answer that does `meanwhile` first, then asks the dialog.
  std::function<void(const QString& scratch, std::function<void()> meanwhile)> ask;
};
void PrintTo(const ScriptedDialog& d, std::ostream* os) { *os << d.what; }

const QVector<fw::FileType> kTypes{{"Label File", {".lbl"}}};

const ScriptedDialog kDialogs[] = {
    {"message box",
     [](const QString&, std::function<void()> meanwhile) {
       fw::MessageBox::Script().Push(fw::MessageBox::OK, std::move(meanwhile));
       fw::MessageBox::Show("Too long", 48);
     }},
    {"open dialog",
     [](const QString& scratch, std::function<void()> meanwhile) {
       fw::FileDialogs::Script().Push(scratch + "/a.lbl", std::move(meanwhile));
       fw::FileDialogs::GetOpenFile(kTypes);
     }},
    {"save dialog",
     [](const QString&, std::function<void()> meanwhile) {
       fw::FileDialogs::Script().Push(QString(), std::move(meanwhile));
       fw::FileDialogs::GetSaveFile(kTypes);
     }},
    {"print dialog, cancelled",
     [](const QString&, std::function<void()> meanwhile) {
       fw::PrintDialog::Script().Push(std::nullopt, std::move(meanwhile));
       fw::PrintDialog::Show(nullptr);
     }},
    {"print dialog, printing into a file",
     [](const QString& scratch, std::function<void()> meanwhile) {
       fw::PrintDialog::PrintToFileScript().Push(scratch + "/page.pdf", std::move(meanwhile));
       fw::PrintDialog::Show(nullptr);
     }},
    {"page-setup dialog",
     [](const QString&, std::function<void()> meanwhile) {
       fw::PrinterSetup::Script().Push([](fw::PrinterSetup&) { return false; },
                                       std::move(meanwhile));
       fw::PrinterSetup().PageSetupDialog();
     }},
};

class ScriptedDialogIsUp : public ::testing::TestWithParam<ScriptedDialog> {
 protected:
  void TearDown() override {
    fw::PrintDialog::Shown().clear();
    fw::PrintDialog::ShownLandscape().clear();
    fw::FileDialogs::ShownFilters().clear();
    fw::MessageBox::Log().clear();
  }
};

}  // namespace

TEST_P(ScriptedDialogIsUp, WhileTheInputMeanwhileArrivesAndNotAfter) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  ASSERT_FALSE(fw::ModalInput::Active());
  int ran = 0;
  bool upMeanwhile = false;
  GetParam().ask(scratch.path(), [&] {
    ++ran;
    upMeanwhile = fw::ModalInput::Active();
  });
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(upMeanwhile);
  EXPECT_FALSE(fw::ModalInput::Active());
}

INSTANTIATE_TEST_SUITE_P(ModalInput, ScriptedDialogIsUp, ::testing::ValuesIn(kDialogs));

// The application hears every box's answer; what it does then is still
// part of the question, not room for another command.
TEST(ModalInput, AMessageBoxIsUpWhileItsAnswerIsReported) {
  bool upWhenReported = false;
  int reported = 0;
  fw::MessageBox::Answered() = [&](int button) {
    reported = button;
    upWhenReported = fw::ModalInput::Active();
  };
  fw::MessageBox::Script().Push(fw::MessageBox::No);
  EXPECT_EQ(fw::MessageBox::Show("Save?", 67), fw::MessageBox::No);
  fw::MessageBox::Answered() = nullptr;
  fw::MessageBox::Log().clear();
  EXPECT_EQ(reported, fw::MessageBox::No);
  EXPECT_TRUE(upWhenReported);
  EXPECT_FALSE(fw::ModalInput::Active());
}
