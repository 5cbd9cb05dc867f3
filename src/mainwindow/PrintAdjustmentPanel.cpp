// The print-adjustment panel: two fields and two arrow pairs that move the
// printed top and bottom text lines. The fields' open handlers, which show
// the offsets, are with the toolbar's other open handlers.
#include "framework/Numbers.h"
#include "mainwindow/MainEditingWindow.h"
#include "printing/PrintOffsetKeys.h"

namespace {

// Return passes and selects the whole text. true refuses the key.
bool refuseOffsetKey(fw::TextField* field, const QString& key) {
  if (key == QString(QChar(13))) field->SelectAll();
  return RefusesPrintOffsetKey(key);
}

}  // namespace

void MainEditingWindow::Rectangle8_MouseExit(fw::Rectangle* panel) { panel->Visible(false); }

bool MainEditingWindow::TextPrintingTweakTop_KeyDown(fw::TextField* field, const QString& key) {
  return refuseOffsetKey(field, key);
}

bool MainEditingWindow::TextPrintingTweakBottom_KeyDown(fw::TextField* field, const QString& key) {
  return refuseOffsetKey(field, key);
}

// The field keeps the text as typed; the offset takes its whole number,
// clamped to -128..127.
void MainEditingWindow::TextPrintingTweakTop_TextChange(fw::TextField* field) {
  PrintTweakTop(fw::readWhole(field->Text()));
}

void MainEditingWindow::TextPrintingTweakBottom_TextChange(fw::TextField* field) {
  PrintTweakBottom(fw::readWhole(field->Text()));
}

// The arrows step the stored offset, not the text shown, and stop at the
// ends of the range.
void MainEditingWindow::UpDownArrows1_Up(fw::UpDownArrows*) {
  PrintTweakTop(PrintTweakTop() + 1);
  TextPrintingTweakTop()->Text(QString::number(int(PrintTweakTop())));
}

void MainEditingWindow::UpDownArrows1_Down(fw::UpDownArrows*) {
  PrintTweakTop(PrintTweakTop() - 1);
  TextPrintingTweakTop()->Text(QString::number(int(PrintTweakTop())));
}

void MainEditingWindow::UpDownArrows2_Up(fw::UpDownArrows*) {
  PrintTweakBottom(PrintTweakBottom() + 1);
  TextPrintingTweakBottom()->Text(QString::number(int(PrintTweakBottom())));
}

void MainEditingWindow::UpDownArrows2_Down(fw::UpDownArrows*) {
  PrintTweakBottom(PrintTweakBottom() - 1);
  TextPrintingTweakBottom()->Text(QString::number(int(PrintTweakBottom())));
}
