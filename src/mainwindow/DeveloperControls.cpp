// The hidden developer buttons and the scroll bars.
#include "document/ValueWindow.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/TestPrintFile.h"

void MainEditingWindow::ScrollBar1_ValueChanged(fw::ScrollBar*) {}
void MainEditingWindow::ScrollBar2_ValueChanged(fw::ScrollBar*) {}

// Shows the one table window, built first when needed; never a second.
void MainEditingWindow::OpenValueWindow_Action(fw::PushButton*) { ValueWindow::Instance().Show(); }

// Shifts the patchbay picture, both strips and both number strips sideways
// by 20 pixels a wheel step, without a bound; the next layout puts the
// strips back, the picture keeps its shift. Not handled: the answer is false.
bool MainEditingWindow::ScrollBar2_MouseWheel(fw::ScrollBar*, int, int, int, int deltaY) {
  const int d = 20 * deltaY;
  fw::Control* const strips[] = {GridList(), GridList2(), GridListPatchPoints(),
                                 GridListPatchPoints2()};
  CanvasPatchbay()->Left(CanvasPatchbay()->Left() + d);
  for (fw::Control* c : strips) c->Left(c->Left() + d);
  for (fw::Control* c : strips) c->Refresh();
  return false;
}

// Opens the Label File the build names and prints it (nothing when the
// build names none).
void MainEditingWindow::TestPring_Action(fw::PushButton*) { TestOpengingPrint(); }
void MainEditingWindow::TestOpengingPrint() { TestPrintFile::OpenAndPrint(*this); }
