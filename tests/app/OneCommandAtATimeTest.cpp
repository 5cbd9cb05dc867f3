// While a dialog or message box of the program is up, the main window takes
// no click, key or shortcut, no command starts inside another, and a close
// or quit request is refused without a second question. The real program,
// offscreen; each dialog's scripted answer first does what a user might do
// meanwhile on the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <ostream>

#include "RunningProgram.h"
#include "framework/FileDialogs.h"
#include "framework/PrintDialog.h"
#include "framework/Window.h"

namespace {

const QString kQuestion =
    "Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";

class OneCommandAtATime;

struct DialogCase {
  const char* what;
  // Scripts the dialog with `meanwhile` run while it is up, then runs the
  // command that shows it.
  std::function<void(OneCommandAtATime&, std::function<void()> meanwhile)> run;
  bool newWentAhead;  // the command was New and it went ahead
  int questions;      // unsaved-changes questions shown
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.what; }

class OneCommandAtATime : public RunningProgram, public ::testing::WithParamInterface<DialogCase> {
 public:
  QString saved() { return file("precious.lbl"); }
  void Shortcut(const char* keys) {
    fw::Application::Instance()->PressKey(keys);
    QApplication::processEvents();
  }
  void OpenUserPatchbays() { Click(w_->LabelSpacingEditButton2()->Widget()); }

 protected:
  void TearDown() override {
    RunningProgram::TearDown();
    EXPECT_TRUE(fw::FileDialogs::Script().Empty()) << "a scripted dialog was not shown";
    fw::FileDialogs::Script().Clear();
    fw::PrintDialog::Script().Clear();
  }
  static QStringList shown() {
    QStringList l;
    for (const auto& s : fw::MessageBox::Log()) l << s.text;
    return l;
  }
  QPoint cellCentre(ListboxMergable* strip, int row, int column) {
    return strip->CellRect(row, column).center();
  }
};

const DialogCase kDialogs[] = {
    {"the unsaved-changes question of New, answered Cancel",
     [](OneCommandAtATime& t, std::function<void()> meanwhile) {
       fw::MessageBox::Script().Push(fw::MessageBox::Cancel, std::move(meanwhile));
       t.Shortcut("Cmd+N");
     },
     false, 1},
    {"the save dialog that Yes to New's question opens",
     [](OneCommandAtATime& t, std::function<void()> meanwhile) {
       fw::MessageBox::Script().Push(fw::MessageBox::Yes);
       fw::FileDialogs::Script().Push(t.saved(), std::move(meanwhile));
       t.Shortcut("Cmd+N");
     },
     true, 1},
    {"the print dialog, cancelled",
     [](OneCommandAtATime& t, std::function<void()> meanwhile) {
       fw::PrintDialog::Script().Push(std::nullopt, std::move(meanwhile));
       t.Shortcut("Cmd+P");
     },
     false, 0},
    {"the user patchbays dialog, cancelled",
     [](OneCommandAtATime& t, std::function<void()> meanwhile) {
       fw::Window::ModalScript().Push([meanwhile = std::move(meanwhile)](fw::Window& dialog) {
         meanwhile();
         static_cast<UserPatchbays&>(dialog).ButtonCancel()->Push();
       });
       t.OpenUserPatchbays();
     },
     false, 0},
};

}  // namespace

TEST_P(OneCommandAtATime, InputAndCommandsWhileADialogIsUpAreDropped) {
  const DialogCase& c = GetParam();
  ListboxMergable* strip1 = w_->GridList();
  ListboxMergable* strip2 = w_->GridList2();
  // PRECIOUS typed into Top 1, column 3, its editor still open.
  Click(strip1->Widget(), cellCentre(strip1, 0, 3));
  Press(Qt::Key_Return);
  Type("PRECIOUS");
  fw::MessageBox::Log().clear();

  bool ran = false;
  bool closed = true, quit = true;
  c.run(*this, [&] {
    ran = true;
    // A click on the other strip, a key, the New shortcut, the menu item
    // and the File button's New row; New called from elsewhere; a close
    // request for the window and a quit from the platform.
    Click(strip2->Widget(), cellCentre(strip2, 0, 7));
    QTest::keyClick(strip2->Widget(), Qt::Key_Z);
    Shortcut("Cmd+N");
    EXPECT_FALSE(fw::Application::Instance()->ChooseMenuItem("NewMenu"));
    w_->ToolButtonFileOpen()->ChooseRow(0);
    w_->NewFile();
    closed = w_->Close();
    quit = fw::Application::Instance()->PlatformQuit();
  });
  ASSERT_TRUE(ran) << "the dialog was not shown";

  EXPECT_FALSE(closed);
  EXPECT_FALSE(quit);
  EXPECT_FALSE(w_->IsClosed());
  EXPECT_EQ(shown().count(kQuestion), c.questions);
  EXPECT_EQ(shown().size(), c.questions);
  // The click selected nothing and the key typed nothing.
  EXPECT_EQ(w_->Selection().grid, "1");
  EXPECT_EQ(strip2->Cell(0, 7), "");
  EXPECT_FALSE(strip2->ActiveCell() && strip2->ActiveCell()->Visible());
  if (c.newWentAhead) {
    // The first New's save wrote the label as it was, then New went ahead.
    EXPECT_EQ(FileLineFields(saved(), 0).value(3), "PRECIOUS");
    EXPECT_EQ(strip1->Cell(0, 3), "");
    EXPECT_EQ(w_->Title(), "Quorvin Version 2.0");
  } else {
    EXPECT_EQ(strip1->Cell(0, 3), "PRECIOUS");
    EXPECT_EQ(w_->FileIsDirty(), 1);
  }
  // Nothing dropped runs afterwards.
  QApplication::processEvents();
  EXPECT_EQ(shown().size(), c.questions);
  EXPECT_EQ(strip2->Cell(0, 7), "");
}

INSTANTIATE_TEST_SUITE_P(OneCommandAtATime, OneCommandAtATime, ::testing::ValuesIn(kDialogs));
