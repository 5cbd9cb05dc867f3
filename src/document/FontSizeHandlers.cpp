// The font-size field's part in the document: the size it shows when the
// window opens is the document's size.
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "mainwindow/MainEditingWindow.h"

// At start-up this can be the table's first use, which then builds it with
// its nested layout pass. It does not mark the document changed.
void MainEditingWindow::FontSizeField_Open(fw::TextField* field) {
  ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, TrackedValuesTable::FontSizeColumn,
                            field->Text());
}
