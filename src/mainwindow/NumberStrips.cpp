// The main window's handlers of its two number strips.
#include "editing/PatchPointStrips.h"
#include "framework/Graphics.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/resources/PictureCatalogue.h"

namespace {

// Adds one row and sets the column count from ColumsCountLabels, both before LabelSpacing runs.
void openNumberStrip(MainEditingWindow& window, fw::Listbox& strip) {
  strip.AddRow();
  strip.ColumnCount(window.ColumsCountLabels());
  window.LabelSpacing();
}

// The gradient is fetched again on every cell paint. Only its raw pointer goes to PaintBackground,
// so backdrop keeps the picture alive until that call returns.
void paintNumberStrip(fw::Graphics& g, const fw::Listbox& strip, int stripNumber, int row,
                      int column) {
  const auto backdrop = PictureCatalogue::backgroundGradient();
  PatchPointStrips::PaintBackground(g, strip, stripNumber, row, column, backdrop.get());
}

}  // namespace

// Both number strips open the same way; only the listbox passed in differs.
void MainEditingWindow::GridListPatchPoints_Open(fw::Listbox* list) {
  openNumberStrip(*this, *list);
}

void MainEditingWindow::GridListPatchPoints2_Open(fw::Listbox* list) {
  openNumberStrip(*this, *list);
}

// The numbers are written by the layout; painting only colours them.
bool MainEditingWindow::GridListPatchPoints_CellTextPaint(fw::Listbox*, fw::Graphics& g, int, int,
                                                          int, int) {
  // Sets white as the text colour of the number strip's cells, then returns false.
  g.ForeColor(fw::RGB(255, 255, 255));
  return false;
}

bool MainEditingWindow::GridListPatchPoints2_CellTextPaint(fw::Listbox*, fw::Graphics& g, int, int,
                                                           int, int) {
  g.ForeColor(fw::RGB(255, 255, 255));
  return false;
}

bool MainEditingWindow::GridListPatchPoints_CellBackgroundPaint(fw::Listbox* list, fw::Graphics& g,
                                                                int row, int column) {
  // Passes strip number 1 here and 2 in the second handler, so PatchPointStrips can tell the two
  // strips apart.
  paintNumberStrip(g, *list, 1, row, column);
  return false;
}

bool MainEditingWindow::GridListPatchPoints2_CellBackgroundPaint(fw::Listbox* list, fw::Graphics& g,
                                                                 int row, int column) {
  paintNumberStrip(g, *list, 2, row, column);
  return false;
}
