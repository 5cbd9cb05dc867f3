// The hidden developer buttons and the scroll bars.
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/TestPrintFile.h"

void MainEditingWindow::ScrollBar1_ValueChanged(fw::ScrollBar*) {}
void MainEditingWindow::ScrollBar2_ValueChanged(fw::ScrollBar*) {}

// Not built yet.
void MainEditingWindow::OpenValueWindow_Action(fw::PushButton*) {}
void MainEditingWindow::TestPring_Action(fw::PushButton*) { TestOpengingPrint(); }
bool MainEditingWindow::ScrollBar2_MouseWheel(fw::ScrollBar*, int, int, int, int) { return false; }
void MainEditingWindow::TestOpengingPrint() { TestPrintFile::OpenAndPrint(*this); }
