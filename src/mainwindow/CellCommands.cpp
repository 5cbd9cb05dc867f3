// The cell commands on the current cell of the selected strip: merge and
// unmerge, divider lines, bold, font size steps, colour, and help.

#include "mainwindow/MainEditingWindow.h"

// Not built yet.
void MainEditingWindow::CenterMerge() {}
void MainEditingWindow::UnCenterMerge() {}
void MainEditingWindow::Draw() {}
void MainEditingWindow::Erase() {}
void MainEditingWindow::Bold() {}
void MainEditingWindow::FontPlus() {}
void MainEditingWindow::FontMinus() {}
void MainEditingWindow::Help() {}
void MainEditingWindow::ColorSelect() {}
void MainEditingWindow::CheckifMcolumnIsHigh() {}
