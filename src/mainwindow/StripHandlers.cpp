// The label strips' handlers on the main window: the shared selection,
// clicks, keys, painting and editing.
#include "document/ValueWindow.h"
#include "editing/CellEditing.h"
#include "editing/StripKeys.h"
#include "editing/StripPainting.h"
#include "editing/StripSelection.h"
#include "framework/Keys.h"
#include "framework/MessageBox.h"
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

namespace {

bool clickStrip(MainEditingWindow& w, int strip, int row, int column) {
  const GridSelection before = w.Selection();
  GridSelection after = before;
  StripSelection::Click(after, strip, row, column, fw::Keyboard::ShiftKey());
  w.Selection(after);
  // The highlight may move within a selected row or to the other strip,
  // where no row selection changes: both strips repaint what changed.
  StripSelection::RepaintChanges(*w.GridList(), 1, before, after);
  StripSelection::RepaintChanges(*w.GridList2(), 2, before, after);
  return false;
}

bool keyOnStrip(MainEditingWindow& w, ListboxMergable& grid, const QString& key) {
  GridSelection s = w.Selection();
  const StripKeys::Actions actions{[&w] { w.TitleUnsavedChanges(); },
                                   [&w](int row, int column) { w.EditCurrentCell(row, column); }};
  const bool consumed = StripKeys::KeyDown(grid, s, key, actions);
  // A key moves only the current cell, which stays in sight.
  w.mRow(s.mRow);
  w.mColumn(s.mColumn);
  grid.ScrollCellIntoView(s.mRow, s.mColumn);
  return consumed;
}

bool paintStrip(const MainEditingWindow& w, fw::Graphics& g, int strip, int row, int column) {
  const ValueWindow* values = ValueWindow::Existing();
  return StripPainting::PaintBackground(g, values ? values->GridlistMerged() : nullptr,
                                        w.Selection(), strip, w.TextFieldPoints()->Text(), row,
                                        column);
}

}  // namespace

void MainEditingWindow::GridList_Open(ListboxMergable*) {}
void MainEditingWindow::GridList2_Open(ListboxMergable*) {}

bool MainEditingWindow::GridList_CellClick(ListboxMergable*, int row, int column, int, int) {
  return clickStrip(*this, 1, row, column);
}

bool MainEditingWindow::GridList2_CellClick(ListboxMergable*, int row, int column, int, int) {
  return clickStrip(*this, 2, row, column);
}

bool MainEditingWindow::GridList_KeyDown(ListboxMergable* grid, const QString& key) {
  return keyOnStrip(*this, *grid, key);
}

bool MainEditingWindow::GridList2_KeyDown(ListboxMergable* grid, const QString& key) {
  return keyOnStrip(*this, *grid, key);
}

bool MainEditingWindow::GridList_CellBackgroundPaint(ListboxMergable*, fw::Graphics& g, int row,
                                                     int column, bool) {
  return paintStrip(*this, g, 1, row, column);
}

bool MainEditingWindow::GridList2_CellBackgroundPaint(ListboxMergable*, fw::Graphics& g, int row,
                                                      int column, bool) {
  return paintStrip(*this, g, 2, row, column);
}

// ---- Editing

void MainEditingWindow::EditCurrentCell(int row, int column) {
  GridSelection s = Selection();
  if (!CellEditing::EditCurrentCell(*GridList(), *GridList2(), s, row, column)) return;
  mEditing(true);
  mRow(s.mRow);
  mColumn(s.mColumn);
}

void MainEditingWindow::GridList_DoubleClick(ListboxMergable*) {
  EditCurrentCell(mRow(), mColumn());
}
void MainEditingWindow::GridList2_DoubleClick(ListboxMergable*) {
  EditCurrentCell(mRow(), mColumn());
}

void MainEditingWindow::GridList_CellTooLongToEdit(ListboxMergable*, int, int) {
  fw::MessageBox::Show(CellEditing::TooLongToEditMessage, 48);
}

// Nothing is pasted and the edit goes on with what was typed. A drag that
// would make the label too long shows the no-drop pointer and drops
// nothing, without a word; a drop that arrives all the same is refused and
// said once the drop has returned.
void MainEditingWindow::GridList_CellPasteTooLong(ListboxMergable*, int, int) {
  fw::MessageBox::Show(CellEditing::PasteTooLongMessage, 48);
}

void MainEditingWindow::GridList_CellGotFocus(ListboxMergable* grid, int row, int column) {
  editStarts_[0].Opened(*grid, row, column);
}

void MainEditingWindow::GridList2_CellGotFocus(ListboxMergable* grid, int row, int column) {
  editStarts_[1].Opened(*grid, row, column);
}

// Every key the editor reports marks the document; a change the editor
// makes without reporting a key (a line break it inserts itself, a paste)
// is caught when the edit ends.
bool MainEditingWindow::GridList_CellKeyDown(ListboxMergable*, int, int, const QString&) {
  TitleUnsavedChanges();
  return false;
}

bool MainEditingWindow::GridList2_CellKeyDown(ListboxMergable*, int, int, const QString&) {
  TitleUnsavedChanges();
  return false;
}

void MainEditingWindow::GridList_CellAction(ListboxMergable* grid, int row, int column) {
  mEditing(false);
  CellEditing::EditEnded(*grid, row, column);
  if (editStarts_[0].ChangedAtEnd(*grid, row, column)) TitleUnsavedChanges();
}

void MainEditingWindow::GridList2_CellAction(ListboxMergable* grid, int row, int column) {
  mEditing(false);
  CellEditing::EditEnded(*grid, row, column);
  if (editStarts_[1].ChangedAtEnd(*grid, row, column)) TitleUnsavedChanges();
}

// Return in a block editor opens the editor on the block again, which
// stores the text typed so far; the editor then ends the edit itself.
// Option+Return is left to the editor alone (a line ending at the caret, or
// the end of a multi-line edit): opened again, the editor would have its
// whole text selected, and the line ending would replace it.
bool MainEditingWindow::MergedLBEF1_KeyDown(MergedLBEF*, const QString& key) {
  if (key == fw::Keys::Return && !fw::Keyboard::OptionKey()) EditCurrentCell(mRow(), mColumn());
  return false;
}

bool MainEditingWindow::MergedLBEF2_KeyDown(MergedLBEF*, const QString& key) {
  if (key == fw::Keys::Return && !fw::Keyboard::OptionKey()) EditCurrentCell(mRow(), mColumn());
  return false;
}
