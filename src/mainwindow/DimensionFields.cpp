// The four dimension fields' key filters and Apply.
#include "framework/Keys.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

// The keys a dimension field takes: digits, ".", and the editing keys
// (Backspace, End, Home, Delete, left, right, Tab). Everything else, "-"
// and "," included, is consumed.
bool refusesDimensionKey(const QString& key) {
  // A comparison of texts: one-character keys pass exactly when they are
  // digits.
  if (key >= QLatin1String("0") && key <= QLatin1String("9")) return false;
  for (const QString& passes :
       {QStringLiteral("."), fw::Keys::Backspace, fw::Keys::End, fw::Keys::Home, fw::Keys::Delete,
        fw::Keys::Left, fw::Keys::Right, fw::Keys::Tab})
    if (key == passes) return false;
  return true;
}

// Every key, refused or not, drops the choice of both patchbay menus: the
// fields no longer hold a chosen definition. Return selects the whole text
// and goes on to the field.
bool dimensionKeyDown(MainEditingWindow& w, fw::TextField* field, const QString& key) {
  w.SystemBayCombo()->ListIndex(-1);
  w.UserBayCombo()->ListIndex(-1);
  if (key == fw::Keys::Return) {
    field->SelectAll();
    return false;
  }
  return refusesDimensionKey(key);
}

}  // namespace

bool MainEditingWindow::TextFieldGaps_KeyDown(fw::TextField* field, const QString& key) {
  return dimensionKeyDown(*this, field, key);
}

bool MainEditingWindow::TextFieldPoints_KeyDown(fw::TextField* field, const QString& key) {
  return dimensionKeyDown(*this, field, key);
}

bool MainEditingWindow::TextFieldWidth_KeyDown(fw::TextField* field, const QString& key) {
  return dimensionKeyDown(*this, field, key);
}

bool MainEditingWindow::TextFieldHeight_KeyDown(fw::TextField* field, const QString& key) {
  return dimensionKeyDown(*this, field, key);
}

// Validates and lays out the four fields (a refusal shows its message and
// puts the last accepted value back), then marks the document changed in
// every case.
void MainEditingWindow::GreenCheckButton_Action(fw::BevelButton*) {
  CommitPendingEdits();
  LabelLayoutTOValueWindow();
  TitleUnsavedChanges();
}
