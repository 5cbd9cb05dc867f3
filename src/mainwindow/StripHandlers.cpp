// The label strips' handlers on the main window: the shared selection,
// clicks, keys, painting and editing.
#include "mainwindow/MainEditingWindow.h"

GridSelection MainEditingWindow::Selection() const {
  GridSelection s;
  s.grid = TextGridSelected()->Text();
  s.mRow = mRow();
  s.mColumn = mColumn();
  s.row = TextRow()->Text();
  s.column = TextColumn()->Text();
  s.toRow = toRow();
  s.toColumn = toColumn();
  s.row1 = TextRow1()->Text();
  s.column1 = TextColumn1()->Text();
  s.rowCurrent = TextRowCurrent()->Text();
  s.shift = shift();
  s.rowsSelected = RowsSelected();
  return s;
}

void MainEditingWindow::Selection(const GridSelection& s) {
  TextGridSelected()->Text(s.grid);
  mRow(s.mRow);
  mColumn(s.mColumn);
  TextRow()->Text(s.row);
  TextColumn()->Text(s.column);
  toRow(s.toRow);
  toColumn(s.toColumn);
  TextRow1()->Text(s.row1);
  TextColumn1()->Text(s.column1);
  TextRowCurrent()->Text(s.rowCurrent);
  shift(s.shift);
  RowsSelected(s.rowsSelected);
}

void MainEditingWindow::GridList_Open(ListboxMergable*) {}
void MainEditingWindow::GridList2_Open(ListboxMergable*) {}

// Not built yet.
void MainEditingWindow::EditCurrentCell(int, int) {}
void MainEditingWindow::GridList_DoubleClick(ListboxMergable*) {}
bool MainEditingWindow::GridList_CellClick(ListboxMergable*, int, int, int, int) { return false; }
bool MainEditingWindow::GridList_CellBackgroundPaint(ListboxMergable*, fw::Graphics&, int, int,
                                                     bool) {
  return false;
}
void MainEditingWindow::GridList_CellAction(ListboxMergable*, int, int) {}
bool MainEditingWindow::GridList_KeyDown(ListboxMergable*, const QString&) { return false; }
bool MainEditingWindow::GridList_CellKeyDown(ListboxMergable*, int, int, const QString&) {
  return false;
}
bool MainEditingWindow::MergedLBEF1_KeyDown(MergedLBEF*, const QString&) { return false; }
void MainEditingWindow::GridList2_DoubleClick(ListboxMergable*) {}
bool MainEditingWindow::GridList2_CellClick(ListboxMergable*, int, int, int, int) { return false; }
bool MainEditingWindow::GridList2_CellBackgroundPaint(ListboxMergable*, fw::Graphics&, int, int,
                                                      bool) {
  return false;
}
void MainEditingWindow::GridList2_CellAction(ListboxMergable*, int, int) {}
bool MainEditingWindow::GridList2_KeyDown(ListboxMergable*, const QString&) { return false; }
bool MainEditingWindow::GridList2_CellKeyDown(ListboxMergable*, int, int, const QString&) {
  return false;
}
bool MainEditingWindow::MergedLBEF2_KeyDown(MergedLBEF*, const QString&) { return false; }
