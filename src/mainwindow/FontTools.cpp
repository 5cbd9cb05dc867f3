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

// Not built yet.
void MainEditingWindow::FontMenu_Change(fw::PopupMenu*) {}
