// The client fields: project name, patchbay number and the hidden notes,
// the working copies of the table's row 9, columns 6 to 8.
//
// The text reaches the table on every edit as well as when the field is
// left, so a command run while the field still has the focus (a shortcut,
// a tool button) never saves, prints or re-applies an older value. Only the
// user's edits raise the text change; text set by the program does not.
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

// True when the table held another text: leaving a field with a text the
// table did not hold yet (one the program put there) is a change to the
// document.
bool store(int column, const QString& text) {
  TrackedValuesTable& table = ValueWindow::Table();
  if (table.Cell(TrackedValuesTable::BayStyleRow, column) == text) return false;
  table.Cell(TrackedValuesTable::BayStyleRow, column, text);
  return true;
}

}  // namespace

void MainEditingWindow::TextClientName_LostFocus(fw::TextField* field) {
  if (store(TrackedValuesTable::ClientNameColumn, field->Text())) TitleUnsavedChanges();
}

void MainEditingWindow::TextClientName_TextChange(fw::TextField* field) {
  store(TrackedValuesTable::ClientNameColumn, field->Text());
  TitleUnsavedChanges();
}

void MainEditingWindow::TextPatchbayNumber_LostFocus(fw::TextField* field) {
  if (store(TrackedValuesTable::PatchbayNumberColumn, field->Text())) TitleUnsavedChanges();
}

void MainEditingWindow::TextPatchbayNumber_TextChange(fw::TextField* field) {
  store(TrackedValuesTable::PatchbayNumberColumn, field->Text());
  TitleUnsavedChanges();
}

void MainEditingWindow::TextClientNotes_LostFocus(fw::TextArea* area) {
  if (store(TrackedValuesTable::NotesColumn, area->Text())) TitleUnsavedChanges();
}

void MainEditingWindow::TextClientNotes_TextChange(fw::TextArea* area) {
  store(TrackedValuesTable::NotesColumn, area->Text());
  TitleUnsavedChanges();
}
