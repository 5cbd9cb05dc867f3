// Bodies that belong to other subsystems, empty (or giving the neutral
// answer) until their owners move them into their own folders. Each group
// names the folder it goes to; a body moved there is deleted here.
#include "mainwindow/MainEditingWindow.h"

// ---- document/: the Label File, geometry, lifecycle
void MainEditingWindow::SavingFiles() {}
// Opening, saving and the after-open apply do nothing here: no dialog opens, no file is touched,
// and the document and title stay as they are.
void MainEditingWindow::OpeningFiles() {}
void MainEditingWindow::SavingAsFiles() {}
void MainEditingWindow::ApplyAfterOpening() {}
void MainEditingWindow::TestOpengingPrint() {}

// ---- editing/: strip interaction and the editing commands
void MainEditingWindow::EditCurrentCell(int, int) {}
// These editing commands take no arguments and touch no state in these bodies. The toolbar calls
// them right after CommitPendingEdits, so with these bodies a press only commits what was being
// typed.
void MainEditingWindow::Copy() {}
void MainEditingWindow::Paste() {}
void MainEditingWindow::CenterMerge() {}
void MainEditingWindow::UnCenterMerge() {}
void MainEditingWindow::Draw() {}
void MainEditingWindow::Erase() {}
void MainEditingWindow::Bold() {}
void MainEditingWindow::FontPlus() {}
void MainEditingWindow::FontMinus() {}
void MainEditingWindow::Help() {}
void MainEditingWindow::ColorSelect() {}
void MainEditingWindow::CheckifMcolumnIsHigh() {}
void MainEditingWindow::GridList_DoubleClick(ListboxMergable*) {}
// In the first strip's cell handlers, each bool handler returns false whatever the row, column or
// key, and each void handler leaves the selection and cells unchanged.
bool MainEditingWindow::GridList_CellClick(ListboxMergable*, int, int, int, int) { return false; }
bool MainEditingWindow::GridList_CellBackgroundPaint(ListboxMergable*, fw::Graphics&, int, int,
                                                     bool) {
  return false;
}
void MainEditingWindow::GridList_CellAction(ListboxMergable*, int, int) {}
// For key handlers false refuses nothing, in the same way that true from refuseOffsetKey refuses a
// key, so no key is turned away here.
bool MainEditingWindow::GridList_KeyDown(ListboxMergable*, const QString&) { return false; }
bool MainEditingWindow::GridList_CellKeyDown(ListboxMergable*, int, int, const QString&) {
  return false;
}
// Return in a merged block is not acted on by this body: it neither reopens the editor nor ends
// the edit.
bool MainEditingWindow::MergedLBEF1_KeyDown(MergedLBEF*, const QString&) { return false; }
// The second strip's handlers mirror the first strip's one for one, with the same answers, so the
// two strips behave alike.
void MainEditingWindow::GridList2_DoubleClick(ListboxMergable*) {}
bool MainEditingWindow::GridList2_CellClick(ListboxMergable*, int, int, int, int) { return false; }
bool MainEditingWindow::GridList2_CellBackgroundPaint(ListboxMergable*, fw::Graphics&, int, int,
                                                      bool) {
  return false;
}
void MainEditingWindow::GridList2_CellAction(ListboxMergable*, int, int) {}
bool MainEditingWindow::GridList2_KeyDown(ListboxMergable*, const QString&) { return false; }
bool MainEditingWindow::GridList2_CellKeyDown(ListboxMergable*, int, int, const QString&) {
  return false;
}
bool MainEditingWindow::MergedLBEF2_KeyDown(MergedLBEF*, const QString&) { return false; }

// ---- printing/: page setup and the print-out
void MainEditingWindow::PrintFiles() {}
// Printing and page setup do nothing here: no printer dialog opens and the page setup stays as it
// was.
void MainEditingWindow::PageSetup() {}

// ---- app/: the window's Open and the handlers of the toolbar, fields,
// panels and developer buttons
void MainEditingWindow::TextClientName_LostFocus(fw::TextField*) {}
// Leaving or typing in the client name, patchbay number and notes fields neither stores the text
// nor marks the document changed.
void MainEditingWindow::TextClientName_TextChange(fw::TextField*) {}
void MainEditingWindow::TextPatchbayNumber_LostFocus(fw::TextField*) {}
void MainEditingWindow::TextPatchbayNumber_TextChange(fw::TextField*) {}
void MainEditingWindow::TextClientNotes_LostFocus(fw::TextArea*) {}
void MainEditingWindow::TextClientNotes_TextChange(fw::TextArea*) {}
// Pressing these buttons or changing the font menu runs nothing in these bodies.
void MainEditingWindow::OpenValueWindow_Action(fw::PushButton*) {}
void MainEditingWindow::TestPring_Action(fw::PushButton*) {}
void MainEditingWindow::FontMenu_Change(fw::PopupMenu*) {}
void MainEditingWindow::ToolButtonFileOpen_Action(fw::BevelButton*) {}
// Leaves the button's menu value as it was and returns false.
bool MainEditingWindow::ToolButtonFileOpen_MouseDown(fw::BevelButton*, int, int) { return false; }
void MainEditingWindow::ToolButtonCopy_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonPaste_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonMerge_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonUnmerge_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonBold_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonFontUp_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonErase_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonDraw_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonFontDown_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonPrint_Action(fw::BevelButton*) {}
bool MainEditingWindow::ToolButtonPrint_MouseDown(fw::BevelButton*, int, int) { return false; }
void MainEditingWindow::GreenCheckButton_Action(fw::BevelButton*) {}
// The four dimension fields' key handlers refuse no key, so any character can be typed into
// height, width, points or gaps.
bool MainEditingWindow::TextFieldGaps_KeyDown(fw::TextField*, const QString&) { return false; }
bool MainEditingWindow::TextFieldPoints_KeyDown(fw::TextField*, const QString&) { return false; }
bool MainEditingWindow::TextFieldWidth_KeyDown(fw::TextField*, const QString&) { return false; }
bool MainEditingWindow::TextFieldHeight_KeyDown(fw::TextField*, const QString&) { return false; }
void MainEditingWindow::ToolButtonBlue_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonOrange_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonGreen_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonYellow_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonWhite_Action(fw::BevelButton*) {}
void MainEditingWindow::ToolButtonHelp_Action(fw::BevelButton*) {}
// This body leaves the adjustment panel shown when the mouse leaves it.
void MainEditingWindow::Rectangle8_MouseExit(fw::Rectangle*) {}
// The offset fields refuse no key, and their text changes set no offset.
bool MainEditingWindow::TextPrintingTweakBottom_KeyDown(fw::TextField*, const QString&) {
  return false;
}
void MainEditingWindow::TextPrintingTweakBottom_TextChange(fw::TextField*) {}
bool MainEditingWindow::TextPrintingTweakTop_KeyDown(fw::TextField*, const QString&) {
  return false;
}
void MainEditingWindow::TextPrintingTweakTop_TextChange(fw::TextField*) {}
// The arrows step neither offset, and the fields' text stays as it is.
void MainEditingWindow::UpDownArrows1_Down(fw::UpDownArrows*) {}
void MainEditingWindow::UpDownArrows1_Up(fw::UpDownArrows*) {}
void MainEditingWindow::UpDownArrows2_Down(fw::UpDownArrows*) {}
void MainEditingWindow::UpDownArrows2_Up(fw::UpDownArrows*) {}
// Returns false for any wheel delta and position.
bool MainEditingWindow::ScrollBar2_MouseWheel(fw::ScrollBar*, int, int, int, int) { return false; }
