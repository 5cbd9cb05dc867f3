/*
 * Tests the main window's tool buttons through a fixture whose window records, in `calls`, each
 * command a press runs. Every press and every chosen menu row is expected to record "Commit" first
 * and then only its own command. The colour buttons also set `ColorClick` before `ColorSelect`
 * runs. The two drop-down buttons reset their chosen row to -1 on each press, so that only a row
 * actually chosen runs anything.
 */
#include <gtest/gtest.h>

#include <QMenu>

#include "support/RecordingWindow.h"

namespace {

using ToolButtons = RecordingWindowTest;

// `commands` is taken by value, so the case table is left as it is. For example, {"Copy"} becomes
// {"Commit", "Copy"}, and {} becomes {"Commit"} alone.
QStringList commitThen(QStringList commands) {
  commands.prepend("Commit");
  return commands;
}

}  // namespace

TEST_F(ToolButtons, EachButtonRunsTheCommitThenExactlyItsCommand) {
  const struct {
    fw::BevelButton* button;
    QStringList calls;
    int colorClick;  // -1: unchanged
  } cases[] = {
      {w().ToolButtonCopy(), {"Copy"}, -1},
      {w().ToolButtonPaste(), {"Paste"}, -1},
      {w().ToolButtonUnmerge(), {"UnCenterMerge"}, -1},
      {w().ToolButtonMerge(), {"CenterMerge"}, -1},
      {w().ToolButtonDraw(), {"Draw"}, -1},
      {w().ToolButtonErase(), {"Erase"}, -1},
      {w().ToolButtonBold(), {"Bold"}, -1},
      {w().ToolButtonFontUp(), {"FontPlus"}, -1},
      {w().ToolButtonFontDown(), {"FontMinus"}, -1},
      {w().ToolButtonHelp(), {"Help"}, -1},
      // The colour is set before ColorSelect reads it.
      {w().ToolButtonYellow(), {"ColorSelect 1"}, 1},
      {w().ToolButtonBlue(), {"ColorSelect 4"}, 4},
      {w().ToolButtonWhite(), {"ColorSelect 0"}, 0},
      {w().ToolButtonOrange(), {"ColorSelect 2"}, 2},
      {w().ToolButtonGreen(), {"ColorSelect 3"}, 3},
      {w().GreenCheckButton(), {"LabelLayoutTOValueWindow", "TitleUnsavedChanges"}, -1},
  };
  // Starting at 4 means each non-colour button must leave 4 in place. A start of 0 would let a
  // broken White button pass unnoticed.
  w().ColorClick(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->Name().toStdString());
    // This is read again for each case because earlier colour presses change it. GreenCheckButton
    // follows Green, so it must leave `ColorClick` at 3.
    const int colorBefore = w().ColorClick();
    w().calls.clear();
    c.button->Push();
    EXPECT_EQ(w().calls, commitThen(c.calls));
    EXPECT_EQ(w().ColorClick(), c.colorClick < 0 ? colorBefore : c.colorClick);
  }
}

TEST_F(ToolButtons, EachDropDownRowRunsTheCommitThenExactlyItsCommand) {
  const struct {
    fw::BevelButton* button;
    int row;
    QStringList calls;
  } cases[] = {
      {w().ToolButtonFileOpen(), 0, {"NewFile"}},
      {w().ToolButtonFileOpen(), 1, {"OpeningFiles"}},
      {w().ToolButtonFileOpen(), 2, {"SavingFiles"}},
      {w().ToolButtonFileOpen(), 3, {"SavingAsFiles"}},
      {w().ToolButtonFileOpen(), 4, {"ExitProgram"}},
      {w().ToolButtonPrint(), 0, {"PrintFiles"}},
      {w().ToolButtonPrint(), 1, {"PageSetup"}},
      {w().ToolButtonPrint(), 2, {}},  // the print adjustment panel is shown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->Name().toStdString() + " row " + std::to_string(c.row));
    w().calls.clear();
    c.button->Push();  // the press resets the chosen row and drops the menu down
    ASSERT_NE(c.button->OpenMenu(), nullptr);
    // -1 here shows that the press cleared the row chosen in the previous case. Without that,
    // choosing the same row could count as no change.
    EXPECT_EQ(c.button->MenuValue(), -1);
    c.button->ChooseRow(c.row);
    EXPECT_EQ(w().calls, commitThen(c.calls));
  }
  // Row 2 of the print menu shows `Rectangle8`.
  EXPECT_TRUE(w().Rectangle8()->Visible());
  // Shown again while it is shown: it stays.
  w().ToolButtonPrint()->Push();
  w().ToolButtonPrint()->ChooseRow(2);
  EXPECT_TRUE(w().Rectangle8()->Visible());
}

TEST_F(ToolButtons, ADismissedDropDownRunsNothingAfterAPressThatDid) {
  for (fw::BevelButton* button : {w().ToolButtonFileOpen(), w().ToolButtonPrint()}) {
    SCOPED_TRACE(button->Name().toStdString());
    button->Push();
    button->ChooseRow(1);
    ASSERT_EQ(button->MenuValue(), 1);
    w().calls.clear();

    button->Push();
    ASSERT_NE(button->OpenMenu(), nullptr);
    // `OpenMenu()` was checked non-null just above, so this close cannot dereference null.
    button->OpenMenu()->close();  // no row chosen
    EXPECT_EQ(button->MenuValue(), -1);
    EXPECT_TRUE(w().calls.isEmpty());

    // An action raised without a row, or with one the menu does not have,
    // runs nothing either.
    for (int row : {-1, 5, 99}) {
      // Setting `MenuValue` directly reaches rows no menu offers. The file menu has rows 0 to 4
      // and the print menu 0 to 2, so 5 and 99 fall outside both.
      button->MenuValue(row);
      button->onAction();
    }
    EXPECT_TRUE(w().calls.isEmpty());
  }
}

// Each press resets `MenuValue` to -1, so choosing row 2 again is a new choice and saves a second
// time.
TEST_F(ToolButtons, SaveProjectChosenInTwoPressesSavesTwice) {
  for (int press = 0; press < 2; ++press) {
    w().ToolButtonFileOpen()->Push();
    w().ToolButtonFileOpen()->ChooseRow(2);
  }
  EXPECT_EQ(w().calls, QStringList({"Commit", "SavingFiles", "Commit", "SavingFiles"}));
}
