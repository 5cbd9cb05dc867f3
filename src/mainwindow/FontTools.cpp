// The font tools: the font menu and the font-size field.
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "mainwindow/MainEditingWindow.h"

// At start-up this can be the table's first use, which then builds it with
// its nested layout pass. It does not mark the document changed.
void MainEditingWindow::FontSizeField_Open(fw::TextField* field) {
  ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, TrackedValuesTable::FontSizeColumn,
                            field->Text());
}

bool MainEditingWindow::FontSizeField_KeyDown(fw::TextField*, const QString&) { return false; }

// One font for both strips, kept with the document (row 9, column 4) and
// shown in CurrentFont from there. Every change event marks the document
// changed, also one that leaves no row chosen.
void MainEditingWindow::FontMenu_Change(fw::PopupMenu* menu) {
  if (menu->ChosenByUser()) CommitPendingEdits();
  if (menu->ListIndex() != -1) {
    GridList()->TextFont(menu->Text());
    GridList2()->TextFont(menu->Text());
    TrackedValuesTable& table = ValueWindow::Table();
    table.Cell(TrackedValuesTable::BayStyleRow, TrackedValuesTable::FontColumn, menu->Text());
    CurrentFont()->Text(
        table.Cell(TrackedValuesTable::BayStyleRow, TrackedValuesTable::FontColumn));
  }
  TitleUnsavedChanges();
}
