// The client fields: project name, patchbay number and the hidden notes.
#include "mainwindow/MainEditingWindow.h"

// Not built yet.
void MainEditingWindow::TextClientName_LostFocus(fw::TextField*) {}
void MainEditingWindow::TextClientName_TextChange(fw::TextField*) {}
void MainEditingWindow::TextPatchbayNumber_LostFocus(fw::TextField*) {}
void MainEditingWindow::TextPatchbayNumber_TextChange(fw::TextField*) {}
void MainEditingWindow::TextClientNotes_LostFocus(fw::TextArea*) {}
void MainEditingWindow::TextClientNotes_TextChange(fw::TextArea*) {}
