// The first batch: the patchbay picture, the toolbar band, the client
// fields, the two label strips each with its in-cell editor and number
// strip, and the start of the help panel.
#include "framework/Connect.h"
#include "mainwindow/ControlBuilding.h"
#include "mainwindow/DesignRecords.h"
#include "mainwindow/HelpPanel.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/resources/PictureCatalogue.h"

using controlbuilding::Make;
using fw::Connect;
using fw::RGB;
using W = MainEditingWindow;
namespace dr = designrecords;

// Every Make registers its control under the given name before any Connect runs, and accessors
// such as GridList() find the control again by that name, so each hookup has to follow its
// control's Make. Tab indices are set explicitly in the design values, so they do not follow this
// creation order.
void MainEditingWindow::_CreateControls0() {
  // This overload gives the canvas its picture as a backdrop before the design values are applied;
  // the canvas covers x 35 to 1910 and y 148 to 456.
  Make<fw::Canvas>(*this, "CanvasPatchbay", PictureCatalogue::Patchbay(),
                   dr::Canvas({.tabIndex = 25,
                               .left = 35,
                               .top = 148,
                               .width = 1875,
                               .height = 308,
                               .name = "CanvasPatchbay"}));
  // The toolbar band spans the full 1920 width from y 70 to 150, so its last two pixel rows
  // overlap the patchbay canvas, which starts at 148.
  Make<fw::Canvas>(
      *this, "Canvas2", PictureCatalogue::ToolbarBackground(),
      dr::Canvas(
          {.tabIndex = 22, .left = 0, .top = 70, .width = 1920, .height = 80, .name = "Canvas2"}));

  // This field is the working copy of the table cell at BayStyleRow, ClientNameColumn. A user edit
  // stores the text and marks the document changed. Leaving the field marks it changed only when
  // the stored text differed. CommitPendingEdits calls the same lost-focus handler when a command
  // runs while this field has the focus.
  Make<fw::TextField>(*this, "TextClientName",
                      dr::TextField({.alignment = 1,
                                     .bold = true,
                                     .backColor = RGB(242, 242, 242),
                                     .tabIndex = 3,
                                     .left = 182,
                                     .top = 433,
                                     .width = 194,
                                     .height = 25,
                                     .name = "TextClientName"}));
  Connect(TextClientName(), &fw::Control::onLostFocus, this, &W::TextClientName_LostFocus);
  // Text set by the program does not raise onTextChange, so filling this field from a document
  // leaves the title alone until the field is left holding a text the table lacks.
  Connect(TextClientName(), &fw::TextField::onTextChange, this, &W::TextClientName_TextChange);

  // The label sits just left of its field: it spans x 61 to 180 and the field starts at 182. Its
  // centre, 436 + 20 / 2 = 446, lines up with the field's centre of 433 + 25 / 2 = 445.5.
  Make<fw::Label>(*this, "CientNameLabel",
                  dr::Label({.textColor = RGB(255, 255, 255),
                             .textAlign = 0,
                             .text = "Client Project Name:",
                             .tabIndex = 10,
                             .left = 61,
                             .top = 436,
                             .width = 119,
                             .height = 20,
                             .name = "CientNameLabel"}));

  // Strip 1 is a ListboxMergable. onCellBackgroundPaint and onCellTooLongToEdit are its own
  // events; the other hookups are fw::Listbox and fw::Control events.
  Make<ListboxMergable>(*this, "GridList", dr::LabelStrip(190, "GridList", 1));
  Connect(GridList(), &fw::Listbox::onDoubleClick, this, &W::GridList_DoubleClick);
  Connect(GridList(), &fw::Listbox::onCellClick, this, &W::GridList_CellClick);
  Connect(GridList(), &ListboxMergable::onCellBackgroundPaint, this,
          &W::GridList_CellBackgroundPaint);
  Connect(GridList(), &fw::Listbox::onCellAction, this, &W::GridList_CellAction);
  Connect(GridList(), &fw::Listbox::onKeyDown, this, &W::GridList_KeyDown);
  Connect(GridList(), &fw::Control::onOpen, this, &W::GridList_Open);
  Connect(GridList(), &fw::Listbox::onCellKeyDown, this, &W::GridList_CellKeyDown);
  Connect(GridList(), &fw::Listbox::onCellGotFocus, this, &W::GridList_CellGotFocus);
  // Both strips share this handler and the paste-too-long one; every other event of strip 2 goes
  // to a GridList2 handler.
  Connect(GridList(), &ListboxMergable::onCellTooLongToEdit, this, &W::GridList_CellTooLongToEdit);
  Connect(GridList(), &fw::Listbox::onCellPasteTooLong, this, &W::GridList_CellPasteTooLong);

  // Strip 1's editor: single-line, without border or focus ring.
  Make<MergedLBEF>(
      *this, "MergedLBEF1",
      dr::CellEditor(
          {.parent = "GridList", .multiline = false, .top = 198, .name = "MergedLBEF1"}));
  // While this editor is visible, CommitPendingEdits gives the focus back to GridList, which
  // commits the typed text before a command acts on the cell.
  Connect(MergedLBEF1(), &fw::TextArea::onKeyDown, this, &W::MergedLBEF1_KeyDown);

  // The number strip beside strip 1 is a plain fw::Listbox, drawn through its own text and
  // background paint handlers.
  Make<fw::Listbox>(*this, "GridListPatchPoints", dr::NumberStrip(240, "GridListPatchPoints", 6));
  Connect(GridListPatchPoints(), &fw::Listbox::onCellTextPaint, this,
          &W::GridListPatchPoints_CellTextPaint);
  Connect(GridListPatchPoints(), &fw::Listbox::onCellBackgroundPaint, this,
          &W::GridListPatchPoints_CellBackgroundPaint);
  Connect(GridListPatchPoints(), &fw::Control::onOpen, this, &W::GridListPatchPoints_Open);

  // Strip 2 is built like strip 1, under its own name, so GridList2() finds it and the editor
  // below can name it as its parent.
  Make<ListboxMergable>(*this, "GridList2", dr::LabelStrip(305, "GridList2", 2));
  Connect(GridList2(), &fw::Listbox::onDoubleClick, this, &W::GridList2_DoubleClick);
  Connect(GridList2(), &fw::Listbox::onCellClick, this, &W::GridList2_CellClick);
  Connect(GridList2(), &ListboxMergable::onCellBackgroundPaint, this,
          &W::GridList2_CellBackgroundPaint);
  Connect(GridList2(), &fw::Listbox::onCellAction, this, &W::GridList2_CellAction);
  Connect(GridList2(), &fw::Listbox::onKeyDown, this, &W::GridList2_KeyDown);
  Connect(GridList2(), &fw::Control::onOpen, this, &W::GridList2_Open);
  Connect(GridList2(), &fw::Listbox::onCellKeyDown, this, &W::GridList2_CellKeyDown);
  Connect(GridList2(), &fw::Listbox::onCellGotFocus, this, &W::GridList2_CellGotFocus);
  // These two are strip 1's handlers, reused for strip 2.
  Connect(GridList2(), &ListboxMergable::onCellTooLongToEdit, this, &W::GridList_CellTooLongToEdit);
  Connect(GridList2(), &fw::Listbox::onCellPasteTooLong, this, &W::GridList_CellPasteTooLong);

  // Strip 2's editor: multi-line, styled, with border and focus ring, until
  // an edit makes it single-line.
  Make<MergedLBEF>(
      *this, "MergedLBEF2",
      dr::CellEditor(
          {.parent = "GridList2", .multiline = true, .top = 313, .name = "MergedLBEF2"}));
  // Keys typed in strip 2's editor go to a handler separate from strip 1's editor.
  Connect(MergedLBEF2(), &fw::TextArea::onKeyDown, this, &W::MergedLBEF2_KeyDown);

  Make<fw::Listbox>(*this, "GridListPatchPoints2", dr::NumberStrip(355, "GridListPatchPoints2", 7));
  Connect(GridListPatchPoints2(), &fw::Listbox::onCellTextPaint, this,
          &W::GridListPatchPoints2_CellTextPaint);
  Connect(GridListPatchPoints2(), &fw::Listbox::onCellBackgroundPaint, this,
          &W::GridListPatchPoints2_CellBackgroundPaint);
  Connect(GridListPatchPoints2(), &fw::Control::onOpen, this, &W::GridListPatchPoints2_Open);

  // The patchbay number field follows the same store-on-edit and store-on-leave pair as the client
  // name, in PatchbayNumberColumn. Its label ends at x 546, and this 25-pixel-wide field starts at
  // 555.
  Make<fw::TextField>(*this, "TextPatchbayNumber",
                      dr::TextField({.alignment = 2,
                                     .bold = true,
                                     .backColor = RGB(242, 242, 242),
                                     .tabIndex = 4,
                                     .left = 555,
                                     .top = 433,
                                     .width = 25,
                                     .height = 25,
                                     .name = "TextPatchbayNumber"}));
  Connect(TextPatchbayNumber(), &fw::Control::onLostFocus, this, &W::TextPatchbayNumber_LostFocus);
  Connect(TextPatchbayNumber(), &fw::TextField::onTextChange, this,
          &W::TextPatchbayNumber_TextChange);

  // textAlign 2 here, where the client name label uses 0; the design records do not say what these
  // values mean.
  Make<fw::Label>(*this, "CientPatchbayLabel1",
                  dr::Label({.textColor = RGB(255, 255, 255),
                             .textAlign = 2,
                             .text = "Patchbay Number:",
                             .tabIndex = 8,
                             .left = 430,
                             .top = 436,
                             .width = 116,
                             .height = 20,
                             .name = "CientPatchbayLabel1"}));

  // Never shown: the notes travel between this field and the document only.
  Make<fw::TextArea>(*this, "TextClientNotes",
                     dr::TextArea({.visible = false,
                                   .backColor = RGB(244, 244, 244),
                                   .tabIndex = 5,
                                   .left = 182,
                                   .top = 466,
                                   .width = 398,
                                   .height = 100,
                                   .name = "TextClientNotes"}));
  // Although hidden, the notes field keeps both handlers, and CommitPendingEdits stores its text
  // if it holds the focus when a command runs.
  Connect(TextClientNotes(), &fw::Control::onLostFocus, this, &W::TextClientNotes_LostFocus);
  Connect(TextClientNotes(), &fw::TextArea::onTextChange, this, &W::TextClientNotes_TextChange);

  // The help panel, hidden until Help, and its left column of pictures.
  Make<fw::Rectangle>(*this, "RectangleHelp",
                      dr::Rectangle({.borderColor = 0,
                                     .borderWidth = 0,
                                     .fillColor = RGB(65, 107, 141),
                                     .visible = false,
                                     .tabIndex = 21,
                                     .left = 588,
                                     .top = 436,
                                     .width = 796,
                                     .height = 455,
                                     .name = "RectangleHelp"}));
  // Rectangle10 is placed inside RectangleHelp through its parent. Help shows RectangleHelp,
  // RectangleWindows, RectangleMac and RectangleInfo together when RectangleHelp is hidden, and
  // hides all four otherwise.
  Make<fw::Rectangle>(*this, "Rectangle10",
                      dr::Rectangle({.parent = "RectangleHelp",
                                     .borderColor = RGB(120, 120, 120),
                                     .borderWidth = 1,
                                     .fillColor = RGB(242, 242, 242),
                                     .tabIndex = 9,
                                     .left = 588,
                                     .top = 439,
                                     .width = 60,
                                     .height = 443,
                                     .name = "Rectangle10"}));
  // The help panel's pictures and its text are made from these names, so the window can later find
  // each one by the name given here.
  helppanel::MakePictures(
      *this, {"CanvasWidth1", "CanvasHeight1", "CanvasGaps1", "CanvasPoints1", "CanvasFonts3",
              "CanvasSystemSpacing1", "CanvasPrintingBottom1", "CanvasPrintingTop1", "CanvasHelp",
              "CanvasHelp1", "CanvasHelp3", "CanvasHelp2", "CanvasHelp5", "CanvasHelp4"});
  helppanel::MakeTexts(*this, {"HelpLabel14"});
}
