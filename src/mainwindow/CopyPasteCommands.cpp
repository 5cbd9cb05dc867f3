// Copy and Paste on the main window.
#include "document/ValueWindow.h"
#include "editing/CopyPaste.h"
#include "framework/MessageBox.h"
#include "mainwindow/MainEditingWindow.h"

void MainEditingWindow::Copy() {
  CommitPendingEdits();
  CopyPaste::Copy(ValueWindow::Table(), Selection());
}

void MainEditingWindow::Paste() {
  CommitPendingEdits();
  LabelSpacingTemporary();
  GridSelection selection = Selection();
  const CopyPaste::PasteResult result =
      CopyPaste::Paste(*GridList(), *GridList2(), ValueWindow::Table(), selection);
  mRow(selection.mRow);
  mColumn(selection.mColumn);
  ApplyAfterOpening();
  // The current cell, where Paste may have moved it, stays in sight.
  if (selection.grid == QLatin1String("1")) GridList()->ScrollCellIntoView(mRow(), mColumn());
  if (selection.grid == QLatin1String("2")) GridList2()->ScrollCellIntoView(mRow(), mColumn());
  if (result == CopyPaste::PasteResult::OutsideLabel) {
    fw::MessageBox::Show(CopyPaste::OutsideLabelMessage, 48);
    return;
  }
  TitleUnsavedChanges();
}
