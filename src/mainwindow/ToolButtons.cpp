// The toolbar's buttons and their drop-down rows.
#include "mainwindow/MainEditingWindow.h"

// Not built yet.
void MainEditingWindow::ToolButtonFileOpen_Action(fw::BevelButton*) {}
bool MainEditingWindow::ToolButtonFileOpen_MouseDown(fw::BevelButton*, int, int) { return false; }
void MainEditingWindow::ToolButtonCopy_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonPaste_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonMerge_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonUnmerge_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonBold_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonFontUp_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonErase_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonDraw_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonFontDown_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonPrint_Action(fw::BevelButton*) {}
bool MainEditingWindow::ToolButtonPrint_MouseDown(fw::BevelButton*, int, int) { return false; }
void MainEditingWindow::ToolButtonBlue_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonOrange_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonGreen_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonYellow_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonWhite_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonHelp_Action(fw::BevelButton*) {}
