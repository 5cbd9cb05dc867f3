// What every command does first: the text being typed becomes part of the
// document, so a command never acts on, saves or prints an older text.
#include "framework/Control.h"
#include "mainwindow/MainEditingWindow.h"

void MainEditingWindow::CommitPendingEdits() {
  // An open in-cell editor commits when its strip takes the focus back.
  for (ListboxMergable* strip : {GridList(), GridList2()})
    if (strip->ActiveCell()) fw::FocusManager::SetFocus(strip);
  // A client field keeps the focus: its text is stored as when it is left.
  fw::Control* focused = fw::FocusManager::Current();
  if (focused == TextClientName()) TextClientName_LostFocus(TextClientName());
  else if (focused == TextPatchbayNumber()) TextPatchbayNumber_LostFocus(TextPatchbayNumber());
  else if (focused == TextClientNotes()) TextClientNotes_LostFocus(TextClientNotes());
}
