// The third batch: the last help texts, the notes caption, the hidden panel
// that holds the selection as text, and the toolbar band with the canvas
// every toolbar control sits on.
#include "framework/Connect.h"
#include "mainwindow/ControlBuilding.h"
#include "mainwindow/DesignRecords.h"
#include "mainwindow/HelpPanel.h"
#include "mainwindow/MainEditingWindow.h"

using controlbuilding::Make;
using fw::Connect;
using fw::RGB;
using W = MainEditingWindow;
namespace dr = designrecords;

namespace {

// A caption of a selection field: black, right-aligned, 12 pixels high.
void MakeSelectionCaption(fw::Window& w, const char* name, const char* text, int tabIndex, int left,
                          int top, int width) {
  // Parented by name to HiddenCanvas, which is made invisible; textColor 0 gives the black and
  // textAlign 2 the right alignment, with text size 11 inside the 12-pixel height.
  Make<fw::Label>(w, name,
                  dr::Label({.parent = "HiddenCanvas",
                             .textSize = 11,
                             .textColor = 0,
                             .textAlign = 2,
                             .text = text,
                             .tabIndex = tabIndex,
                             .left = left,
                             .top = top,
                             .width = width,
                             .height = 12,
                             .name = name}));
}

// A field that keeps part of the selection as text.
void MakeSelectionField(fw::Window& w, const char* name, int tabIndex, int left, int top) {
  // The field is 33 x 15 and right-aligned (alignment 2), on the 232 grey the toolbar uses for
  // editable fields. dr::TextField always writes an empty Text, so each field starts blank and
  // holds only what code later writes into it.
  Make<fw::TextField>(w, name,
                      dr::TextField({.parent = QStringLiteral("HiddenCanvas"),
                                     .alignment = 2,
                                     .textSize = 10,
                                     .backColor = RGB(232, 232, 232),
                                     .tabIndex = tabIndex,
                                     .left = left,
                                     .top = top,
                                     .width = 33,
                                     .height = 15,
                                     .name = name}));
}

// An idle text area; nothing reads or writes it.
void MakeLineInfo(fw::Window& w, const char* name, int tabIndex, int left) {
  // All three areas share top 122 and a 41 x 15 size; only the left edge and tab index vary
  // between calls.
  Make<fw::TextArea>(w, name,
                     dr::TextArea({.parent = QStringLiteral("HiddenCanvas"),
                                   .checkSpelling = true,
                                   .backColor = RGB(255, 255, 255),
                                   .styled = true,
                                   .border = true,
                                   .tabIndex = tabIndex,
                                   .left = left,
                                   .top = 122,
                                   .width = 41,
                                   .height = 15,
                                   .name = name}));
}

}  // namespace

// HiddenCanvas is made before the controls that name it as parent, and Rectangle1 before
// LabelSpacingCanvas inside it; LabelSpacingCanvas is the name kToolbar refers to in
// CreateControlsToolbar.cpp.
void MainEditingWindow::_CreateControls2() {
  // Six more HelpLabel texts, continuing the set that _CreateControls1 made.
  helppanel::MakeTexts(*this, {"HelpLabel15", "HelpLabel16", "HelpLabel17", "HelpLabel28",
                               "HelpLabel27", "HelpLabel26"});

  // Never shown, like the notes field it names.
  Make<fw::Label>(*this, "CientNotesLabel",
                  dr::Label({.visible = false,
                             .textColor = RGB(255, 255, 255),
                             .textAlign = 0,
                             .text = "Patchbay Notes:",
                             .tabIndex = 9,
                             .left = 61,
                             .top = 467,
                             .width = 91,
                             .height = 20,
                             .name = "CientNotesLabel"}));

  // Never shown: its fields are used as text holders only.
  Make<fw::Canvas>(*this, "HiddenCanvas",
                   dr::Canvas({.visible = false,
                               .tabIndex = 11,
                               .left = 1476,
                               .top = 77,
                               .width = 404,
                               .height = 68,
                               .name = "HiddenCanvas"}));
  // Placed at 1476, 77, the same numbers as HiddenCanvas's own left and top; TestPring below uses
  // the same size 20 pixels lower.
  Make<fw::PushButton>(*this, "OpenValueWindow",
                       dr::PushButton({.parent = "HiddenCanvas",
                                       .caption = "Val Window",
                                       .tabIndex = 0,
                                       .left = 1476,
                                       .top = 77,
                                       .width = 80,
                                       .height = 22,
                                       .name = "OpenValueWindow"}));
  // Each click on the button runs OpenValueWindow_Action on this window.
  Connect(OpenValueWindow(), &fw::PushButton::onAction, this, &W::OpenValueWindow_Action);

  // Captions sit in two rows, top 82 for the row values and top 98 for the column values, each one
  // ending just before its field. Row at 1568 plus width 41 reaches 1609, and TextRow starts at
  // 1610. ToRow reaches 1700, and TextRow1 starts at 1703.
  MakeSelectionCaption(*this, "LabelTextRow3", "Row Current (shift)", 1, 1742, 82, 99);
  MakeSelectionCaption(*this, "LabelTextGrid", "Grid Selected", 2, 1770, 98, 70);
  MakeSelectionCaption(*this, "LabelTextColumn1", "ToColumn", 3, 1648, 98, 52);
  MakeSelectionCaption(*this, "LabelTextRow1", "ToRow", 4, 1648, 82, 52);
  MakeSelectionCaption(*this, "LabelTextColumn", "Column", 5, 1568, 98, 41);
  MakeSelectionCaption(*this, "LabelTextRow", "Row", 6, 1568, 82, 41);

  // Tab indexes 7 to 12 follow the captions' 1 to 6; every field is 33 wide at its caption's top,
  // so TextRow reaches 1643, short of the ToRow caption at 1648.
  MakeSelectionField(*this, "TextRowCurrent", 7, 1843, 82);
  MakeSelectionField(*this, "TextColumn1", 8, 1703, 98);
  MakeSelectionField(*this, "TextRow1", 9, 1703, 82);
  MakeSelectionField(*this, "TextGridSelected", 10, 1843, 98);
  MakeSelectionField(*this, "TextColumn", 11, 1610, 98);
  MakeSelectionField(*this, "TextRow", 12, 1610, 82);

  // Left edges run 1504, 1595, 1549 in call order, so the tab indexes 13 to 15 do not follow the
  // areas' order on screen.
  MakeLineInfo(*this, "LineInfo", 13, 1504);
  MakeLineInfo(*this, "LineInfoY", 14, 1595);
  MakeLineInfo(*this, "LineInfoX", 15, 1549);

  // The control is registered as TestPring while its caption reads TestPrint; the accessor and
  // handler below go by the registered name.
  Make<fw::PushButton>(*this, "TestPring",
                       dr::PushButton({.parent = "HiddenCanvas",
                                       .caption = "TestPrint",
                                       .tabIndex = 16,
                                       .left = 1476,
                                       .top = 97,
                                       .width = 80,
                                       .height = 22,
                                       .name = "TestPring"}));
  Connect(TestPring(), &fw::PushButton::onAction, this, &W::TestPring_Action);

  // No parent, no border and the 242 fill. The 1940 x 70 band starts at the window's origin, and
  // Rectangle8 and ScrollBar1 in _CreateControls5 start at top 70, just under it.
  Make<fw::Rectangle>(*this, "Rectangle1",
                      dr::Rectangle({.borderColor = 0,
                                     .borderWidth = 0,
                                     .fillColor = RGB(242, 242, 242),
                                     .tabIndex = 0,
                                     .left = 0,
                                     .top = 0,
                                     .width = 1940,
                                     .height = 70,
                                     .name = "Rectangle1"}));
  // Inset 12 pixels and 1920 wide, so its right edge at 1932 stays inside the 1940-wide band.
  Make<fw::Canvas>(*this, "LabelSpacingCanvas",
                   dr::Canvas({.parent = "Rectangle1",
                               .autoDeactivate = false,
                               .tabIndex = 0,
                               .left = 12,
                               .top = 0,
                               .width = 1920,
                               .height = 70,
                               .name = "LabelSpacingCanvas"}));
}
