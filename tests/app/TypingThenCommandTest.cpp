#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "RunningProgram.h"
#include "framework/FileDialogs.h"
#include "framework/Window.h"

namespace {

class TypingThenCommand : public RunningProgram {
 protected:
  void TearDown() override {
    RunningProgram::TearDown();
    EXPECT_TRUE(fw::FileDialogs::Script().Empty());
    fw::FileDialogs::Script().Clear();
  }
};

}  // namespace

TEST_F(TypingThenCommand, CmdSWhileTheClientFieldHasTheFocusSavesWhatWasTyped) {
  w_->TextClientName()->SetFocus();
  QTest::keyClicks(w_->TextClientName()->LineEdit(), "Studio B");
  fw::FileDialogs::Script().Push(file("typed.lbl"));
  EXPECT_TRUE(fw::Application::Instance()->PressKey("Cmd+S"));
  EXPECT_EQ(FileLineFields(file("typed.lbl"), 4 + 9).value(6), "Studio B");  // row 9, column 6
  EXPECT_EQ(w_->TextClientName()->Text(), "Studio B");
  EXPECT_EQ(w_->Title(), "typed.lbl");
  EXPECT_EQ(w_->FileIsDirty(), 0);
}

TEST_F(TypingThenCommand, CmdSWhileACellIsBeingEditedSavesTheTypedText) {
  w_->GridList()->EditCell(0, 3);
  ASSERT_NE(w_->GridList()->ActiveCell(), nullptr);
  w_->GridList()->ActiveCell()->SetFocus();
  QTest::keyClicks(w_->GridList()->ActiveCell()->Editor(), "Kick");
  fw::FileDialogs::Script().Push(file("cell.lbl"));
  EXPECT_TRUE(fw::Application::Instance()->PressKey("Cmd+S"));
  EXPECT_EQ(FileLineFields(file("cell.lbl"), 0).value(3), "Kick");  // Top 1, column 3
  EXPECT_EQ(w_->GridList()->Cell(0, 3), "Kick");
}

// The patchbay buttons open a modal dialog: what was typed into the cell is
// in the strip and marks the document before the dialog shows.
TEST_F(TypingThenCommand, ThePatchbayButtonsCommitTheCellBeingEditedFirst) {
  for (const char* button : {"GreenSaveButton", "LabelSpacingEditButton2"}) {
    SCOPED_TRACE(button);
    w_->GridList()->EditCell(1, 5);
    ASSERT_NE(w_->GridList()->ActiveCell(), nullptr);
    w_->GridList()->ActiveCell()->SetFocus();
    QTest::keyClicks(w_->GridList()->ActiveCell()->Editor(), QString("Snare ") + button);
    bool opened = false;
    fw::Window::ModalScript().Push([&](fw::Window& dialog) {
      opened = true;
      EXPECT_EQ(w_->GridList()->Cell(1, 5), QString("Snare ") + button);
      EXPECT_NE(w_->FileIsDirty(), 0);
      static_cast<UserPatchbays&>(dialog).ButtonCancel()->Push();
    });
    auto* pushed = std::string(button) == "GreenSaveButton" ? w_->GreenSaveButton()
                                                            : w_->LabelSpacingEditButton2();
    QTest::mouseClick(pushed->Widget(), Qt::LeftButton);
    EXPECT_TRUE(opened);
  }
}

// A10, A11 and A12 typed into the top line of strip 1, the editor open on
// A10 again, then a Shift-click or a Cmd-click on A12: Cmd+C copies the range
// or the clicked cell as a label Copy does, and Cmd+V on column 20 pastes it.
// Decision (docs/decisions.md): a click with Shift or Cmd opens no editor.
struct ClickThenCopyCase {
  const char* what;
  Qt::KeyboardModifiers mods;
  QStringList pasted;  // columns 20 to 22
};
void PrintTo(const ClickThenCopyCase& c, std::ostream* os) { *os << c.what; }
class ClickThenCopy : public TypingThenCommand,
                      public ::testing::WithParamInterface<ClickThenCopyCase> {
 protected:
  void ClickCell(int column, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ListboxMergable* strip = w_->GridList();
    QTest::mouseClick(strip->Widget(), Qt::LeftButton, mods, strip->CellRect(0, column).center());
    QApplication::processEvents();
  }
};

const ClickThenCopyCase kClickThenCopyCases[] = {
    {"Shift-click", Qt::ShiftModifier, {"A10", "A11", "A12"}},
    {"Cmd-click", Qt::ControlModifier, {"A12", "", ""}},
};

TEST_P(ClickThenCopy, ShiftOrCmdClickInTheSelectedRowThenCopyAndPasteTheLabels) {
  const ClickThenCopyCase& c = GetParam();
  for (int column : {10, 11, 12}) {
    ClickCell(column);
    Press(Qt::Key_Return);
    Type(QString("A%1").arg(column));
  }
  ClickCell(10);
  ASSERT_TRUE(w_->GridList()->ActiveCell() && w_->GridList()->ActiveCell()->Visible());
  ClickCell(12, c.mods);
  EXPECT_TRUE(fw::Application::Instance()->PressKey("Cmd+C"));
  ClickCell(20);
  EXPECT_TRUE(fw::Application::Instance()->PressKey("Cmd+V"));
  QApplication::processEvents();
  const auto own = [this](int column) { return w_->GridList()->fw::Listbox::Cell(0, column); };
  EXPECT_EQ(QStringList({own(20), own(21), own(22)}), c.pasted);
  EXPECT_EQ(QStringList({own(10), own(11), own(12)}), QStringList({"A10", "A11", "A12"}));
}

INSTANTIATE_TEST_SUITE_P(TypingThenCommand, ClickThenCopy,
                         ::testing::ValuesIn(kClickThenCopyCases));
