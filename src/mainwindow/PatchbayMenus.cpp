// The main window's patchbay pop-up menus and the buttons of the user's
// definitions: filling the built-in menu, copying a chosen definition into
// the four dimension fields, opening the user dialog.
#include "document/PatchbayDefinition.h"
#include "document/SystemPatchbays.h"
#include "framework/ModalInput.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"

namespace {

// Cells 1 to 4 of a definition's row into height, width, points and group
// spacing, as text, unchecked. Nothing is laid out or marked changed.
void copyIntoFields(MainEditingWindow& w, const fw::Listbox& list, int row) {
  w.TextFieldHeight()->Text(list.Cell(row, 1));
  w.TextFieldWidth()->Text(list.Cell(row, 2));
  w.TextFieldPoints()->Text(list.Cell(row, 3));
  w.TextFieldGaps()->Text(list.Cell(row, 4));
}

}  // namespace

void MainEditingWindow::SystemBayCombo_Open(fw::PopupMenu* menu) {
  const fw::Listbox* list = SystemPatchbays::Instance().GridlistSystemBays();
  for (int row = 0; row < list->ListCount(); ++row) menu->AddRow(list->Cell(row, 0));
}

// A choice by the user is a command: the text being typed is committed
// first. An index set by the program commits nothing.
void MainEditingWindow::SystemBayCombo_Change(fw::PopupMenu* menu) {
  if (menu->ChosenByUser()) CommitPendingEdits();
  const int row = menu->ListIndex();
  const fw::Listbox* list = SystemPatchbays::Instance().GridlistSystemBays();
  if (row < 0 || row >= list->ListCount()) return;
  copyIntoFields(*this, *list, row);
  UserBayCombo()->ListIndex(-1);
}

void MainEditingWindow::UserBayCombo_Change(fw::PopupMenu* menu) {
  if (menu->ChosenByUser()) CommitPendingEdits();
  const int row = menu->ListIndex();
  if (row < 0) return;
  // The menu keeps the names of the last load while the dialog's rows may
  // have been deleted since: an entry without its row is ignored.
  const fw::Listbox* list = UserPatchbays::Instance().GridlistUserBays();
  if (row >= list->ListCount()) return;
  copyIntoFields(*this, *list, row);
  SystemBayCombo()->ListIndex(-1);
}

void MainEditingWindow::LabelSpacingEditButton2_Action(fw::BevelButton*) {
  if (fw::ModalInput::Active()) return;
  CommitPendingEdits();
  // The file's rows replace what an earlier Cancel left in the dialog.
  UserPatchbays& bays = UserPatchbays::Instance();
  bays.OpenUserBays();
  bays.ShowModal();
}

void MainEditingWindow::GreenSaveButton_Action(fw::BevelButton*) {
  if (fw::ModalInput::Active()) return;
  CommitPendingEdits();
  UserPatchbays& bays = UserPatchbays::Instance();
  bays.Show();
  // The fields as they stand, applied or not, under an empty name for the
  // user to fill in; nothing is written until the dialog saves.
  bays.GridlistUserBays()->AddRow(QStringList{QString(), TextFieldHeight()->Text(),
                                              TextFieldWidth()->Text(), TextFieldPoints()->Text(),
                                              TextFieldGaps()->Text()});
  bays.Hide();
  bays.ShowModal();
}
