// Printing and page setup on the main window.
#include "framework/PrinterSetup.h"
#include "mainwindow/MainEditingWindow.h"

// Always a fresh setup, landscape whatever the user chose or whether the
// dialog was confirmed: the two printed strips need the page's width.
void MainEditingWindow::PageSetup() {
  auto setup = std::make_shared<fw::PrinterSetup>();
  PrinterSetup(setup);
  setup->PageSetupDialog();
  setup->Landscape(true);
}

// Not built yet.
void MainEditingWindow::PrintFiles() {}
