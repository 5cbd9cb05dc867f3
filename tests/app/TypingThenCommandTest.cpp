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
