// What every command does first: the text being typed becomes part of the
// document, so a command never acts on, saves or prints an older text.
#include "framework/Control.h"
#include "framework/TextArea.h"
#include "mainwindow/MainEditingWindow.h"

void MainEditingWindow::CommitPendingEdits() {
  // An open in-cell editor commits when its strip takes the focus back, and
  // the keys after the command go to that strip. Without one the focus stays
  // where the user left it. (A strip always has an editor; it is open only
  // while it shows.)
  for (ListboxMergable* strip : {GridList(), GridList2()})
    if (const fw::TextArea* editor = strip->ActiveCell(); editor && editor->Visible())
      fw::FocusManager::SetFocus(strip);
  // A client field keeps the focus: its text is stored as when it is left.
  fw::Control* focused = fw::FocusManager::Current();
  if (focused == TextClientName()) TextClientName_LostFocus(TextClientName());
  else if (focused == TextPatchbayNumber()) TextPatchbayNumber_LostFocus(TextPatchbayNumber());
  else if (focused == TextClientNotes()) TextClientNotes_LostFocus(TextClientNotes());
}
