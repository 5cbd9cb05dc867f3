// What the toolbar's controls do when the window opens: the drop-down rows
// of the File and Print buttons, the installed fonts, the print offsets.
#include "framework/Fonts.h"
#include "mainwindow/MainEditingWindow.h"

void MainEditingWindow::ToolButtonFileOpen_Open(fw::BevelButton* button) {
  for (const char* row :
       {"New Project", "Open Project", "Save Project", "Save As Project", "Exit Program"})
    button->AddRow(QString::fromLatin1(row));
}

void MainEditingWindow::ToolButtonPrint_Open(fw::BevelButton* button) {
  for (const char* row : {"Print Label", "Page Setup", "Print Adjustment"})
    button->AddRow(QString::fromLatin1(row));
}

// In the order the system lists them; no row is chosen.
void MainEditingWindow::FontMenu_Open(fw::PopupMenu* menu) {
  menu->AddRows(fw::Fonts::Installed());
}

void MainEditingWindow::TextPrintingTweakTop_Open(fw::TextField* field) {
  field->Text(QString::number(int(PrintTweakTop())));
}

void MainEditingWindow::TextPrintingTweakBottom_Open(fw::TextField* field) {
  field->Text(QString::number(int(PrintTweakBottom())));
}
