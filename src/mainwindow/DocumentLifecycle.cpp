// The document's life on the main window: a fresh label at start-up and on
// New, the unsaved-changes mark and question, and quitting.
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/ModalInput.h"
#include "framework/Numbers.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"

namespace {

const QString kUntitledTitle = QStringLiteral("Quorvin Version 2.0");
const QString kUnsavedMark = QStringLiteral(" *unsaved changes");
const QString kUnsavedQuestion = QStringLiteral(
    "Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?");

}  // namespace

void MainEditingWindow::OpeningTasks() {
  UserPatchbays::Instance().OpenUserBays();
  FileIsDirty(0);
  SystemBayCombo()->ListIndex(0);  // fills the fields with "System Spacing"
  LabelLayoutTOValueWindow();
  LabelSpacing();
  for (ListboxMergable* strip : {GridList(), GridList2()}) {
    strip->AddRow();  // the top line
    strip->AddRow();  // the bottom line
    if (mRow() >= 0 && mRow() < strip->ListCount() && mColumn() >= 0 &&
        mColumn() < strip->ColumnCount())
      strip->CellType(mRow(), mColumn(), fw::Listbox::TypeEditable);
    LabelSpacing();
    const int points = fw::readWhole(TextFieldPoints()->Text());
    for (int c = 0; c <= points && c < strip->ColumnCount(); ++c) {
      strip->CellAlignment(0, c, fw::Listbox::AlignCenter);
      strip->CellAlignment(1, c, fw::Listbox::AlignCenter);
    }
  }
}

void MainEditingWindow::TitleUnsavedChanges() {
  Title((TheFile() ? TheFile()->Name() : QStringLiteral("Quorvin")) + kUnsavedMark);
  FileIsDirty(1);
}

void MainEditingWindow::BeforeClosing() {
  CancelClicked(false);
  changesGivenUp_ = false;
  if (FileIsDirty() != 1) return;
  // The application keeps the answer too (every box reports it there). Each
  // answer sets CancelClicked itself.
  switch (fw::MessageBox::Show(kUnsavedQuestion, 67)) {
    case fw::MessageBox::Yes:
      SaveDocument();
      // A save that did not happen (its dialog cancelled, the file not
      // created) leaves the changes unsaved: the operation stops as on
      // Cancel rather than lose them.
      CancelClicked(FileIsDirty() == 1);
      break;
    case fw::MessageBox::No:
      FileIsDirty(0);
      changesGivenUp_ = true;
      CancelClicked(false);
      break;
    default: CancelClicked(true); break;
  }
}

void MainEditingWindow::NewFile() {
  if (fw::ModalInput::Active()) return;
  BeforeClosing();
  if (CancelClicked()) return;
  // What stays on screen is the new document's: the client fields as they
  // show, the size the size field shows and the font the old document chose
  // (none when it chose none; the start-up caption names no font). The
  // notes, which the window does not show, are not carried.
  const QString font =
      ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, TrackedValuesTable::FontColumn);
  GridList()->DeleteAllRows();
  GridList2()->DeleteAllRows();
  HiddenLabelTexts() = {};   // what the old layout hid goes with its label
  ValueWindow::Discard();    // the next use builds a fresh table
  UserPatchbays::Discard();  // rebuilt, and user.bay reloaded, by the start-up tasks
  TheFile(nullptr);
  Title(kUntitledTitle);
  OpeningTasks();
  TrackedValuesTable& table = ValueWindow::Table();
  const auto keep = [&table](int column, const QString& text) {
    table.Cell(TrackedValuesTable::BayStyleRow, column, text);
  };
  keep(TrackedValuesTable::FontColumn, font);
  keep(TrackedValuesTable::FontSizeColumn, FontSizeField()->Text());
  keep(TrackedValuesTable::ClientNameColumn, TextClientName()->Text());
  keep(TrackedValuesTable::PatchbayNumberColumn, TextPatchbayNumber()->Text());
}

void MainEditingWindow::ExitProgram() {
  // Not from inside another command's dialog (a close request then is
  // refused by the window's close handler, without a question).
  if (fw::ModalInput::Active()) return;
  CancelClicked(false);
  BeforeClosing();
  if (!CancelClicked()) fw::Application::Instance()->Quit(0);
}

void MainEditingWindow::Trap() { fw::MsgBox(QStringLiteral("Trap")); }
