// The toolbar, its panels and the scroll bars: the window's last three
// batches of controls.
#include "mainwindow/MainEditingWindow.h"

void MainEditingWindow::_CreateControls3() {}
void MainEditingWindow::_CreateControls4() {}
void MainEditingWindow::_CreateControls5() {}
