// The main window's own events.
#include "framework/ModalInput.h"
#include "framework/Numbers.h"
#include "framework/Screen.h"
#include "mainwindow/MainEditingWindow.h"

// Centred on the main screen's available area, measured from the screen's
// origin (the area's own offsets are not added), then maximised; then the
// first document.
void MainEditingWindow::Event_Open() {
  Left(fw::whole((fw::Screen::AvailableWidth() - Width()) / 2.0));
  Top(fw::whole((fw::Screen::AvailableHeight() - Height()) / 2.0));
  Maximize();
  OpeningTasks();
  fw::Window::Event_Open();
}

void MainEditingWindow::Event_Close() {}

// A close request (a quit closes every window) that arrives while a dialog
// is up is refused without a question: the command that showed it, or the
// question being answered, decides.
bool MainEditingWindow::Event_CancelClose(bool) {
  if (fw::ModalInput::Active()) return true;
  ExitProgram();
  return CancelClicked();
}

void MainEditingWindow::Event_Resized() {}

bool MainEditingWindow::Event_MouseWheel(int, int, int, int) { return false; }
