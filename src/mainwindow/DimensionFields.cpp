// The four dimension fields' key filters and Apply.
#include "mainwindow/MainEditingWindow.h"

// Not built yet.
bool MainEditingWindow::TextFieldGaps_KeyDown(fw::TextField*, const QString&) { return false; }
bool MainEditingWindow::TextFieldPoints_KeyDown(fw::TextField*, const QString&) { return false; }
bool MainEditingWindow::TextFieldWidth_KeyDown(fw::TextField*, const QString&) { return false; }
bool MainEditingWindow::TextFieldHeight_KeyDown(fw::TextField*, const QString&) { return false; }
void MainEditingWindow::GreenCheckButton_Action(fw::BevelButton*) {}
