#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "document/DocumentOnStrips.h"
#include "document/LabelLines.h"
#include "editing/CellEditing.h"
#include "editing/GridSelection.h"
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/Listbox.h"
#include "framework/PopupMenu.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/ScrollBar.h"
#include "framework/Separator.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/UpDownArrows.h"
#include "framework/Window.h"
#include "mergegrid/ListboxMergable.h"
#include "mergegrid/MergedLBEF.h"

namespace fw {
class Graphics;
class PrinterSetup;
}  // namespace fw

// The program's one document window: the two label strips with their
// editors and number strips, the client fields, the toolbar and its panels.
// It holds the window's state (current cell and selection, the document's
// file and unsaved-changes flag, the last colour chosen, the group gap, the
// answer to the unsaved-changes question, page setup and print offsets) and
// carries every command of the menus and tool buttons as a method.
//
// The window is built from design values: Layout gives it its backdrop and
// its own values, CreateControls makes every control in a fixed order in six
// batches (create, register under its name, picture, design values, event
// hookups). There is no field per control: each accessor looks its control up
// by name and returns it typed as its class.
//
// The class is declared here in full; its bodies live in this folder in
// files named by topic, and stay thin: the work is done by the document,
// editing and printing layers, which are handed the strips, the table and
// the texts they need. Everything is virtual so a subclass may answer it.
class MainEditingWindow : public fw::Window {
 public:
  MainEditingWindow();
  ~MainEditingWindow() override;

  // The one main window, reached through its class: made and built on first
  // use, the same window on every later use.
  static MainEditingWindow& Instance();
  // The main window when it has been made, else null; makes nothing.
  static MainEditingWindow* Existing();

  // ---- Properties
  // An in-cell editor was opened by EditCurrentCell; nothing reads it.
  bool mEditing() const { return mEditing_; }
  void mEditing(bool v) { mEditing_ = v; }
  // The current cell of the selected strip: row 0 or 1, label column.
  std::int32_t mRow() const { return mRow_; }
  void mRow(std::int32_t v) { mRow_ = v; }
  std::int32_t mColumn() const { return mColumn_; }
  void mColumn(std::int32_t v) { mColumn_ = v; }
  // The document's Label File; null while the document is untitled.
  std::shared_ptr<fw::FolderItem> TheFile() const { return theFile_; }
  void TheFile(std::shared_ptr<fw::FolderItem> f) { theFile_ = std::move(f); }
  // Declared; nothing uses it.
  std::int32_t PointAlign() const { return pointAlign_; }
  void PointAlign(std::int32_t v) { pointAlign_ = v; }
  // Declared; nothing uses it.
  std::shared_ptr<fw::FolderItem> TempFile() const { return tempFile_; }
  void TempFile(std::shared_ptr<fw::FolderItem> f) { tempFile_ = std::move(f); }
  // The end of a shift-click range.
  std::int32_t toColumn() const { return toColumn_; }
  void toColumn(std::int32_t v) { toColumn_ = v; }
  std::int32_t toRow() const { return toRow_; }
  void toRow(std::int32_t v) { toRow_ = v; }
  // 1 while a shift-click range is selected, 0 for a single cell.
  std::int32_t shift() const { return shift_; }
  void shift(std::int32_t v) { shift_ = v; }
  // 1: the selected range lies in one text line; 2: it spans both.
  std::int32_t RowsSelected() const { return rowsSelected_; }
  void RowsSelected(std::int32_t v) { rowsSelected_ = v; }
  // 1: the document has unsaved changes; 0: none.
  std::int32_t FileIsDirty() const { return fileIsDirty_; }
  void FileIsDirty(std::int32_t v) { fileIsDirty_ = v; }
  // The colour code (0 to 4) of the colour button pressed last.
  std::int32_t ColorClick() const { return colorClick_; }
  void ColorClick(std::int32_t v) { colorClick_ = v; }
  // Declared; nothing uses it.
  bool newfile() const { return newfile_; }
  void newfile(bool v) { newfile_ = v; }
  // Column of the group gap as last laid out.
  std::int32_t GroupSpacingLocation() const { return groupSpacingLocation_; }
  void GroupSpacingLocation(std::int32_t v) { groupSpacingLocation_ = v; }
  // Last index of the layout's column-width list; the number strips' first
  // column count.
  std::int32_t ColumsCountLabels() const { return columsCountLabels_; }
  void ColumsCountLabels(std::int32_t v) { columsCountLabels_ = v; }
  // The user answered Cancel to the unsaved-changes question of the
  // operation under way.
  bool CancelClicked() const { return cancelClicked_; }
  void CancelClicked(bool v) { cancelClicked_ = v; }
  // The page setup made by the last PageSetup; null until then.
  std::shared_ptr<fw::PrinterSetup> PrinterSetup() const { return printerSetup_; }
  void PrinterSetup(std::shared_ptr<fw::PrinterSetup> s) { printerSetup_ = std::move(s); }
  // Print offsets of the top and bottom text lines, -128 to 127. A value
  // beyond that range is clamped to it (never wrapped round, which would
  // turn one step above 127 into -128).
  std::int8_t PrintTweakTop() const { return printTweakTop_; }
  void PrintTweakTop(int v) { printTweakTop_ = ClampInt8(v); }
  std::int8_t PrintTweakBottom() const { return printTweakBottom_; }
  void PrintTweakBottom(int v) { printTweakBottom_ = ClampInt8(v); }
  static std::int8_t ClampInt8(long long v);

  // The selection as the properties and the hidden selection fields hold it,
  // and writing it back to both.
  GridSelection Selection() const;
  void Selection(const GridSelection& selection);
  // The label's four text lines on the two strips.
  std::array<LabelLines::Line, 4> LabelLines() const;
  // The texts of the columns the layout hides, kept for when it shows them.
  DocumentOnStrips::HiddenTexts& HiddenLabelTexts() { return hiddenLabelTexts_; }
  const DocumentOnStrips::HiddenTexts& HiddenLabelTexts() const { return hiddenLabelTexts_; }

  // ---- Controls, in creation order
  // Batch 0: patchbay picture, toolbar band, client fields, strips, help.
  fw::Canvas* Canvas2() const;
  fw::TextField* TextClientName() const;
  fw::Label* CientNameLabel() const;
  ListboxMergable* GridList() const;
  MergedLBEF* MergedLBEF1() const;
  fw::Listbox* GridListPatchPoints() const;
  ListboxMergable* GridList2() const;
  MergedLBEF* MergedLBEF2() const;
  fw::Listbox* GridListPatchPoints2() const;
  fw::TextField* TextPatchbayNumber() const;
  fw::Label* CientPatchbayLabel1() const;
  fw::TextArea* TextClientNotes() const;
  fw::Rectangle* RectangleHelp() const;
  fw::Rectangle* Rectangle10() const;
  fw::Canvas* CanvasWidth1() const;
  fw::Canvas* CanvasHeight1() const;
  fw::Canvas* CanvasGaps1() const;
  fw::Canvas* CanvasPoints1() const;
  fw::Canvas* CanvasFonts3() const;
  fw::Canvas* CanvasSystemSpacing1() const;
  fw::Canvas* CanvasPrintingBottom1() const;
  fw::Canvas* CanvasPrintingTop1() const;
  fw::Canvas* CanvasHelp() const;
  fw::Canvas* CanvasHelp1() const;
  fw::Canvas* CanvasHelp3() const;
  fw::Canvas* CanvasHelp2() const;
  fw::Canvas* CanvasHelp5() const;
  fw::Canvas* CanvasHelp4() const;
  fw::Label* HelpLabel14() const;
  // Batch 1: the help panel.
  fw::Label* HelpLabel13() const;
  fw::Label* HelpLabel12() const;
  fw::Label* HelpLabel11() const;
  fw::Label* HelpLabel10() const;
  fw::Label* HelpLabel9() const;
  fw::Label* HelpLabel24() const;
  fw::Label* HelpLabel25() const;
  fw::Label* HelpLabel22() const;
  fw::Label* HelpLabel23() const;
  fw::Label* HelpLabel21() const;
  fw::Label* HelpLabel20() const;
  fw::Label* HelpLabel19() const;
  fw::Label* HelpLabel18() const;
  fw::Rectangle* Rectangle11() const;
  fw::Canvas* CanvasHelp14() const;
  fw::Canvas* CanvasFonts5() const;
  fw::Canvas* CanvasFontsSelect2() const;
  fw::Canvas* CanvasFontsPoints2() const;
  fw::Canvas* CanvasFonts6() const;
  fw::Canvas* CanvasFontsSelect3() const;
  fw::Canvas* CanvasFontsPoints1() const;
  fw::Canvas* CanvasFonts1() const;
  fw::Canvas* CanvasFontsSelect1() const;
  fw::Canvas* CanvasHelp8() const;
  fw::Canvas* CanvasHelp6() const;
  fw::Canvas* CanvasHelp7() const;
  fw::Label* HelpLabel30() const;
  fw::Label* HelpLabel31() const;
  // Batch 2: last help texts, the hidden selection fields, the toolbar band.
  fw::Label* HelpLabel15() const;
  fw::Label* HelpLabel16() const;
  fw::Label* HelpLabel17() const;
  fw::Label* HelpLabel28() const;
  fw::Label* HelpLabel27() const;
  fw::Label* HelpLabel26() const;
  fw::Label* CientNotesLabel() const;
  fw::Canvas* HiddenCanvas() const;
  fw::PushButton* OpenValueWindow() const;
  fw::Label* LabelTextRow3() const;
  fw::Label* LabelTextGrid() const;
  fw::Label* LabelTextColumn1() const;
  fw::Label* LabelTextRow1() const;
  fw::Label* LabelTextColumn() const;
  fw::Label* LabelTextRow() const;
  fw::TextField* TextRowCurrent() const;
  fw::TextField* TextColumn1() const;
  fw::TextField* TextRow1() const;
  fw::TextField* TextGridSelected() const;
  fw::TextField* TextColumn() const;
  fw::TextField* TextRow() const;
  fw::TextArea* LineInfo() const;
  fw::TextArea* LineInfoY() const;
  fw::TextArea* LineInfoX() const;
  fw::PushButton* TestPring() const;
  fw::Rectangle* Rectangle1() const;
  fw::Canvas* LabelSpacingCanvas() const;
  // Batches 3 to 5: the toolbar, its panels and the scroll bars.
  fw::PopupMenu* FontMenu() const;
  fw::TextField* CurrentFont() const;
  fw::BevelButton* ToolButtonFileOpen() const;
  fw::BevelButton* ToolButtonCopy() const;
  fw::Separator* Separator5() const;
  fw::BevelButton* ToolButtonPaste() const;
  fw::BevelButton* ToolButtonMerge() const;
  fw::BevelButton* ToolButtonUnmerge() const;
  fw::BevelButton* ToolButtonBold() const;
  fw::BevelButton* ToolButtonFontUp() const;
  fw::BevelButton* ToolButtonErase() const;
  fw::BevelButton* ToolButtonDraw() const;
  fw::BevelButton* ToolButtonFontDown() const;
  fw::TextField* FontSizeField() const;
  fw::BevelButton* ToolButtonPrint() const;
  fw::BevelButton* LabelSpacingEditButton2() const;
  fw::Separator* Separator1() const;
  fw::BevelButton* GreenSaveButton() const;
  fw::BevelButton* GreenCheckButton() const;
  fw::PopupMenu* UserBayCombo() const;
  fw::PopupMenu* SystemBayCombo() const;
  fw::TextField* TextFieldGaps() const;
  fw::TextField* TextFieldPoints() const;
  fw::TextField* TextFieldWidth() const;
  fw::TextField* TextFieldHeight() const;
  fw::Separator* Separator2() const;
  fw::Separator* Separator6() const;
  fw::BevelButton* ToolButtonBlue() const;
  fw::BevelButton* ToolButtonOrange() const;
  fw::BevelButton* ToolButtonGreen() const;
  fw::BevelButton* ToolButtonYellow() const;
  fw::BevelButton* ToolButtonWhite() const;
  fw::Separator* Separator7() const;
  fw::Separator* Separator4() const;
  fw::BevelButton* ToolButtonHelp() const;
  fw::Canvas* CanvasWidth() const;
  fw::Canvas* CanvasHeight() const;
  fw::Canvas* CanvasPoints() const;
  fw::Canvas* CanvasGaps() const;
  fw::Canvas* CanvasFonts() const;
  fw::Canvas* CanvasFontsSelect() const;
  fw::Canvas* CanvasFontsPoints() const;
  fw::Canvas* CanvasSystemSpacing() const;
  fw::Canvas* CanvasFonts2() const;
  fw::Rectangle* RectangleInfo() const;
  fw::Label* HelpLabel6() const;
  fw::TextArea* TextEULA() const;
  fw::Canvas* CanvasZelmo() const;
  fw::Separator* Separator8() const;
  fw::Rectangle* RectangleWindows() const;
  fw::Label* HelpLabel4() const;
  fw::Canvas* CanvasWin() const;
  fw::Rectangle* RectangleMac() const;
  fw::Label* HelpLabel7() const;
  fw::Canvas* CanvasOSX() const;
  fw::Rectangle* Rectangle8() const;
  fw::TextField* TextPrintingTweakBottom() const;
  fw::TextField* TextPrintingTweakTop() const;
  fw::Canvas* CanvasPrintingTop() const;
  fw::Canvas* CanvasPrintingBottom() const;
  fw::UpDownArrows* UpDownArrows1() const;
  fw::UpDownArrows* UpDownArrows2() const;
  fw::Canvas* CanvasPrintalign() const;
  fw::ScrollBar* ScrollBar1() const;
  fw::ScrollBar* ScrollBar2() const;

  // ---- Control event handlers: the control first, then the event's own
  // arguments; the answer goes back to the control (true: handled).
  virtual void TextClientName_LostFocus(fw::TextField* field);
  virtual void TextClientName_TextChange(fw::TextField* field);
  virtual void GridList_DoubleClick(ListboxMergable* grid);
  virtual bool GridList_CellClick(ListboxMergable* grid, int row, int column, int x, int y);
  virtual bool GridList_CellBackgroundPaint(ListboxMergable* grid, fw::Graphics& g, int row,
                                            int column, bool selected);
  virtual void GridList_CellAction(ListboxMergable* grid, int row, int column);
  virtual bool GridList_KeyDown(ListboxMergable* grid, const QString& key);
  virtual void GridList_Open(ListboxMergable* grid);
  virtual bool GridList_CellKeyDown(ListboxMergable* grid, int row, int column, const QString& key);
  virtual bool MergedLBEF1_KeyDown(MergedLBEF* editor, const QString& key);
  virtual bool GridListPatchPoints_CellTextPaint(fw::Listbox* list, fw::Graphics& g, int row,
                                                 int column, int x, int y);
  virtual bool GridListPatchPoints_CellBackgroundPaint(fw::Listbox* list, fw::Graphics& g, int row,
                                                       int column);
  virtual void GridListPatchPoints_Open(fw::Listbox* list);
  virtual void GridList2_DoubleClick(ListboxMergable* grid);
  virtual bool GridList2_CellClick(ListboxMergable* grid, int row, int column, int x, int y);
  virtual bool GridList2_CellBackgroundPaint(ListboxMergable* grid, fw::Graphics& g, int row,
                                             int column, bool selected);
  virtual void GridList2_CellAction(ListboxMergable* grid, int row, int column);
  virtual bool GridList2_KeyDown(ListboxMergable* grid, const QString& key);
  virtual void GridList2_Open(ListboxMergable* grid);
  virtual bool GridList2_CellKeyDown(ListboxMergable* grid, int row, int column,
                                     const QString& key);
  virtual bool MergedLBEF2_KeyDown(MergedLBEF* editor, const QString& key);
  // An edit opened in a strip: its text so far, to tell at its end whether
  // it changed.
  virtual void GridList_CellGotFocus(ListboxMergable* grid, int row, int column);
  virtual void GridList2_CellGotFocus(ListboxMergable* grid, int row, int column);
  // Either strip: a label too long for its editor to open.
  virtual void GridList_CellTooLongToEdit(ListboxMergable* grid, int row, int column);
  // Either strip: a paste or drop into an editor that would make its label too long.
  virtual void GridList_CellPasteTooLong(ListboxMergable* grid, int row, int column);
  virtual bool GridListPatchPoints2_CellTextPaint(fw::Listbox* list, fw::Graphics& g, int row,
                                                  int column, int x, int y);
  virtual bool GridListPatchPoints2_CellBackgroundPaint(fw::Listbox* list, fw::Graphics& g, int row,
                                                        int column);
  virtual void GridListPatchPoints2_Open(fw::Listbox* list);
  virtual void TextPatchbayNumber_LostFocus(fw::TextField* field);
  virtual void TextPatchbayNumber_TextChange(fw::TextField* field);
  virtual void TextClientNotes_LostFocus(fw::TextArea* area);
  virtual void TextClientNotes_TextChange(fw::TextArea* area);
  virtual void OpenValueWindow_Action(fw::PushButton* button);
  virtual void TestPring_Action(fw::PushButton* button);
  virtual void FontMenu_Open(fw::PopupMenu* menu);
  virtual void FontMenu_Change(fw::PopupMenu* menu);
  virtual void ToolButtonFileOpen_Open(fw::BevelButton* button);
  virtual void ToolButtonFileOpen_Action(fw::BevelButton* button);
  virtual bool ToolButtonFileOpen_MouseDown(fw::BevelButton* button, int x, int y);
  virtual void ToolButtonCopy_Action(fw::BevelButton* button);
  virtual void ToolButtonPaste_Action(fw::BevelButton* button);
  virtual void ToolButtonMerge_Action(fw::BevelButton* button);
  virtual void ToolButtonUnmerge_Action(fw::BevelButton* button);
  virtual void ToolButtonBold_Action(fw::BevelButton* button);
  virtual void ToolButtonFontUp_Action(fw::BevelButton* button);
  virtual void ToolButtonErase_Action(fw::BevelButton* button);
  virtual void ToolButtonDraw_Action(fw::BevelButton* button);
  virtual void ToolButtonFontDown_Action(fw::BevelButton* button);
  virtual void FontSizeField_Open(fw::TextField* field);
  virtual bool FontSizeField_KeyDown(fw::TextField* field, const QString& key);
  virtual void ToolButtonPrint_Action(fw::BevelButton* button);
  virtual bool ToolButtonPrint_MouseDown(fw::BevelButton* button, int x, int y);
  virtual void ToolButtonPrint_Open(fw::BevelButton* button);
  virtual void LabelSpacingEditButton2_Action(fw::BevelButton* button);
  virtual void GreenSaveButton_Action(fw::BevelButton* button);
  virtual void GreenCheckButton_Action(fw::BevelButton* button);
  virtual void UserBayCombo_Change(fw::PopupMenu* menu);
  virtual void SystemBayCombo_Open(fw::PopupMenu* menu);
  virtual void SystemBayCombo_Change(fw::PopupMenu* menu);
  virtual bool TextFieldGaps_KeyDown(fw::TextField* field, const QString& key);
  virtual bool TextFieldPoints_KeyDown(fw::TextField* field, const QString& key);
  virtual bool TextFieldWidth_KeyDown(fw::TextField* field, const QString& key);
  virtual bool TextFieldHeight_KeyDown(fw::TextField* field, const QString& key);
  virtual void ToolButtonBlue_Action(fw::BevelButton* button);
  virtual void ToolButtonOrange_Action(fw::BevelButton* button);
  virtual void ToolButtonGreen_Action(fw::BevelButton* button);
  virtual void ToolButtonYellow_Action(fw::BevelButton* button);
  virtual void ToolButtonWhite_Action(fw::BevelButton* button);
  virtual void ToolButtonHelp_Action(fw::BevelButton* button);
  virtual void Rectangle8_MouseExit(fw::Rectangle* panel);
  virtual bool TextPrintingTweakBottom_KeyDown(fw::TextField* field, const QString& key);
  virtual void TextPrintingTweakBottom_TextChange(fw::TextField* field);
  virtual void TextPrintingTweakBottom_Open(fw::TextField* field);
  virtual bool TextPrintingTweakTop_KeyDown(fw::TextField* field, const QString& key);
  virtual void TextPrintingTweakTop_TextChange(fw::TextField* field);
  virtual void TextPrintingTweakTop_Open(fw::TextField* field);
  virtual void UpDownArrows1_Down(fw::UpDownArrows* arrows);
  virtual void UpDownArrows1_Up(fw::UpDownArrows* arrows);
  virtual void UpDownArrows2_Down(fw::UpDownArrows* arrows);
  virtual void UpDownArrows2_Up(fw::UpDownArrows* arrows);
  virtual void ScrollBar1_ValueChanged(fw::ScrollBar* bar);
  virtual void ScrollBar2_ValueChanged(fw::ScrollBar* bar);
  virtual bool ScrollBar2_MouseWheel(fw::ScrollBar* bar, int x, int y, int deltaX, int deltaY);

  // ---- Window events
  void Event_Open() override;
  void Event_Close() override;
  // Runs ExitProgram; true (the user cancelled) keeps the window open.
  bool Event_CancelClose(bool appQuitting) override;
  void Event_Resized() override;
  bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;

  // ---- One command at a time
  // New, Open, Save, Save As, Print, Page Setup, quitting, the test print
  // and the user patchbays dialog do nothing while a dialog, message box or
  // modal window is up (fw::ModalInput), whatever reached them, and a close
  // request then is refused. A running command waits for input only inside
  // its dialogs, so that is the only place another one can start from.
  // A command's own steps that are commands of their own (the save that Yes
  // to the unsaved-changes question runs, the test print's print) call the
  // work below, which does not ask again: it is part of the command that
  // runs it.
  void SaveDocument();
  void PrintDocument();

  // ---- Commands
  // Every command runs this first: an open in-cell edit is committed and a
  // focused client field's text stored, as if the user had left them.
  virtual void CommitPendingEdits();
  virtual void EditCurrentCell(int row, int column);
  virtual void SavingFiles();
  virtual void OpeningFiles();
  virtual void SavingAsFiles();
  virtual void PrintFiles();
  virtual void LabelSpacing();
  virtual void LabelLayoutTOValueWindow();
  virtual void ApplyAfterOpening();
  // A document read from a file starts at the start-up font size, which its
  // own size then replaces when it has one the strips are drawn at: it never
  // shows at the size of the document before it.
  virtual void StartUpFontSize();
  virtual void Copy();
  virtual void TitleUnsavedChanges();
  virtual void Paste();
  virtual void CenterMerge();
  virtual void UnCenterMerge();
  virtual void Draw();
  virtual void Erase();
  virtual void Bold();
  virtual void FontPlus();
  virtual void FontMinus();
  virtual void Help();
  virtual void ColorSelect();
  virtual void NewFile();
  virtual void BeforeClosing();
  virtual void ExitProgram();
  virtual void Trap();
  virtual void TestOpengingPrint();
  virtual void PageSetup();
  virtual void LabelSpacingTemporary();
  virtual void OpeningTasks();
  virtual void CheckifMcolumnIsHigh();

 protected:
  // ---- Construction hooks
  void Layout() override;
  void CreateControls() override;
  virtual void _CreateControls0();
  virtual void _CreateControls1();
  virtual void _CreateControls2();
  virtual void _CreateControls3();
  virtual void _CreateControls4();
  virtual void _CreateControls5();

 private:
  // Only the patchbay scroll handler moves the patchbay picture.
  fw::Canvas* CanvasPatchbay() const;

  bool handsNestedLayout_ = false;
  bool mEditing_ = false;
  std::int32_t mRow_ = 0;
  std::int32_t mColumn_ = 0;
  std::shared_ptr<fw::FolderItem> theFile_;
  std::int32_t pointAlign_ = 0;
  std::shared_ptr<fw::FolderItem> tempFile_;
  std::int32_t toColumn_ = 0;
  std::int32_t toRow_ = 0;
  std::int32_t shift_ = 0;
  std::int32_t rowsSelected_ = 0;
  std::int32_t fileIsDirty_ = 0;
  std::int32_t colorClick_ = 0;
  bool newfile_ = false;
  std::int32_t groupSpacingLocation_ = 0;
  std::int32_t columsCountLabels_ = 48;
  bool cancelClicked_ = false;
  // The last unsaved-changes question was answered No: the changes are
  // given up for whatever replaces the document.
  bool changesGivenUp_ = false;
  std::shared_ptr<fw::PrinterSetup> printerSetup_;
  std::int8_t printTweakTop_ = 2;
  std::int8_t printTweakBottom_ = -2;
  // The text each strip's open edit started from.
  std::array<CellEditing::EditStart, 2> editStarts_;
  DocumentOnStrips::HiddenTexts hiddenLabelTexts_;
};
