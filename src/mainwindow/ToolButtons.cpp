// The toolbar's buttons and their drop-down rows. Every press that runs a
// command first commits the text being typed, as a menu command does.
#include "mainwindow/MainEditingWindow.h"

namespace {

// These are the File drop-down rows in menu order. Action accepts only NewProject to
// ExitProgramRow, so a row added after ExitProgramRow would fall outside the range check.
enum FileRow { NewProject = 0, OpenProject, SaveProject, SaveAsProject, ExitProgramRow };
// These are the Print drop-down rows, 0 to 2. PrintAdjustment only shows the adjustment panel
// rather than running a command.
enum PrintRow { PrintLabel = 0, PageSetupRow, PrintAdjustment };

}  // namespace

// Each press starts from no row: a menu dismissed without a choice then runs
// nothing, whatever the previous press chose.
bool MainEditingWindow::ToolButtonFileOpen_MouseDown(fw::BevelButton* button, int, int) {
  button->MenuValue(-1);
  return false;
}

void MainEditingWindow::ToolButtonFileOpen_Action(fw::BevelButton* button) {
  const int row = button->MenuValue();
  // The range is checked before CommitPendingEdits, so a dismissed menu (-1) commits nothing. Row
  // 2, for example, commits and then runs SavingFiles.
  if (row < NewProject || row > ExitProgramRow) return;
  CommitPendingEdits();
  switch (row) {
    case NewProject: NewFile(); break;
    case OpenProject: OpeningFiles(); break;
    case SaveProject: SavingFiles(); break;
    case SaveAsProject: SavingAsFiles(); break;
    case ExitProgramRow: ExitProgram(); break;
  }
}

bool MainEditingWindow::ToolButtonPrint_MouseDown(fw::BevelButton* button, int, int) {
  button->MenuValue(-1);
  return false;
}

void MainEditingWindow::ToolButtonPrint_Action(fw::BevelButton* button) {
  const int row = button->MenuValue();
  // Rows 0 to 2 pass. Print adjustment commits the typed text and makes Rectangle8 visible;
  // Rectangle8_MouseExit hides it again when the mouse leaves.
  if (row < PrintLabel || row > PrintAdjustment) return;
  CommitPendingEdits();
  switch (row) {
    case PrintLabel: PrintFiles(); break;
    case PageSetupRow: PageSetup(); break;
    case PrintAdjustment: Rectangle8()->Visible(true); break;
  }
}

// Like every button below, this commits the open cell edit first and then runs its command.
void MainEditingWindow::ToolButtonCopy_Action(fw::BevelButton*) {
  CommitPendingEdits();
  Copy();
}

void MainEditingWindow::ToolButtonPaste_Action(fw::BevelButton*) {
  CommitPendingEdits();
  Paste();
}

void MainEditingWindow::ToolButtonMerge_Action(fw::BevelButton*) {
  CommitPendingEdits();
  CenterMerge();
}

void MainEditingWindow::ToolButtonUnmerge_Action(fw::BevelButton*) {
  CommitPendingEdits();
  UnCenterMerge();
}

void MainEditingWindow::ToolButtonDraw_Action(fw::BevelButton*) {
  CommitPendingEdits();
  Draw();
}

void MainEditingWindow::ToolButtonErase_Action(fw::BevelButton*) {
  CommitPendingEdits();
  Erase();
}

void MainEditingWindow::ToolButtonBold_Action(fw::BevelButton*) {
  CommitPendingEdits();
  Bold();
}

void MainEditingWindow::ToolButtonFontUp_Action(fw::BevelButton*) {
  CommitPendingEdits();
  FontPlus();
}

void MainEditingWindow::ToolButtonFontDown_Action(fw::BevelButton*) {
  CommitPendingEdits();
  FontMinus();
}

void MainEditingWindow::ToolButtonHelp_Action(fw::BevelButton*) {
  CommitPendingEdits();
  Help();
}

// The colour is set before ColorSelect reads it.
void MainEditingWindow::ToolButtonWhite_Action(fw::BevelButton*) {
  CommitPendingEdits();
  // The colour buttons map to indices: White 0, Yellow 1, Orange 2, Green 3, Blue 4.
  ColorClick(0);
  ColorSelect();
}

void MainEditingWindow::ToolButtonYellow_Action(fw::BevelButton*) {
  CommitPendingEdits();
  ColorClick(1);
  ColorSelect();
}

void MainEditingWindow::ToolButtonOrange_Action(fw::BevelButton*) {
  CommitPendingEdits();
  ColorClick(2);
  ColorSelect();
}

void MainEditingWindow::ToolButtonGreen_Action(fw::BevelButton*) {
  CommitPendingEdits();
  ColorClick(3);
  ColorSelect();
}

void MainEditingWindow::ToolButtonBlue_Action(fw::BevelButton*) {
  CommitPendingEdits();
  ColorClick(4);
  ColorSelect();
}
