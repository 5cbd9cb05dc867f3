/*
 * Opens editors on the cells of the two label strips and records the text an edit started from.
 * EditCurrentCell makes a cell editable and opens its editor, EditEnded gives it the text-area
 * type again, and ChangedAtEnd compares the cell with the text kept by Opened. Each step first
 * checks that the row and column lie in the strip.
 */
#include "editing/CellEditing.h"

#include "framework/Numbers.h"
#include "framework/TextArea.h"
#include "mergegrid/ListboxMergable.h"

namespace CellEditing {

// Ties the 500,000 in both messages to the strip's limit: if the limit changes, the build stops
// until the texts follow.
static_assert(ListboxMergable::LongestEditableText == 500000, "the messages name the length");
const QString TooLongToEditMessage = QStringLiteral(
    "This label is longer than 500,000 characters and cannot be edited here. It is kept as it "
    "is: shown, saved and printed.");
const QString PasteTooLongMessage = QStringLiteral(
    "This paste would make the label longer than 500,000 characters, so nothing was pasted.");

namespace {

bool InStrip(const ListboxMergable& grid, int row, int column) {
  return row >= 0 && row < grid.ListCount() && column >= 0 && column < grid.ColumnCount();
}

}  // namespace

ListboxMergable* SelectedStrip(ListboxMergable& strip1, ListboxMergable& strip2,
                               const GridSelection& s) {
  // The empty text before the first click reads 0, so it falls to null.
  switch (fw::readWhole(s.grid)) {
    case 1: return &strip1;
    case 2: return &strip2;
    default: return nullptr;
  }
}

bool EditCurrentCell(ListboxMergable& strip1, ListboxMergable& strip2, GridSelection& s, int row,
                     int column) {
  ListboxMergable* grid = SelectedStrip(strip1, strip2, s);
  if (!grid || !InStrip(*grid, row, column)) return false;
  grid->CellType(row, column, fw::Listbox::TypeEditable);
  grid->EditCell(row, column);
  // A block editor made multi-line stays single-line from here on.
  if (fw::TextArea* editor = grid->ActiveCell()) editor->MultiLine(false);
  s.mRow = row;
  s.mColumn = column;
  return true;
}

void EditEnded(ListboxMergable& grid, int row, int column) {
  if (InStrip(grid, row, column)) grid.CellType(row, column, fw::Listbox::TypeEditableTextArea);
}

void EditStart::Opened(const ListboxMergable& grid, int row, int column) {
  row_ = row;
  column_ = column;
  text_ = InStrip(grid, row, column) ? grid.Cell(row, column) : QString();
}

bool EditStart::ChangedAtEnd(const ListboxMergable& grid, int row, int column) {
  const bool ours = row == row_ && column == column_;
  // Reset before the checks, so the start is used up even when the end belongs to another cell.
  row_ = column_ = -1;
  if (!ours || !InStrip(grid, row, column)) return false;
  return grid.Cell(row, column) != text_;
}

}  // namespace CellEditing
