#include "mainwindow/MainEditingWindow.h"

void MainEditingWindow::_CreateControls2() {}
