// The second batch: most of the help panel.
#include "mainwindow/ControlBuilding.h"
#include "mainwindow/DesignRecords.h"
#include "mainwindow/HelpPanel.h"
#include "mainwindow/MainEditingWindow.h"

// Help-panel controls made by name through the helppanel helpers, with one rectangle set up here
// from an explicit design record.
void MainEditingWindow::_CreateControls1() {
  helppanel::MakeTexts(*this,
                       {"HelpLabel13", "HelpLabel12", "HelpLabel11", "HelpLabel10", "HelpLabel9",
                        "HelpLabel24", "HelpLabel25", "HelpLabel22", "HelpLabel23", "HelpLabel21",
                        "HelpLabel20", "HelpLabel19", "HelpLabel18"});
  // A 60 x 321 box inside RectangleHelp, which is named by string, with a 1-pixel mid-grey (120)
  // border and the same 242 grey fill as the toolbar band's Rectangle1; its tab index is 30.
  controlbuilding::Make<fw::Rectangle>(
      *this, "Rectangle11",
      designrecords::Rectangle({.parent = "RectangleHelp",
                                .borderColor = fw::RGB(120, 120, 120),
                                .borderWidth = 1,
                                .fillColor = fw::RGB(242, 242, 242),
                                .tabIndex = 30,
                                .left = 1038,
                                .top = 439,
                                .width = 60,
                                .height = 321,
                                .name = "Rectangle11"}));
  helppanel::MakePictures(
      *this, {"CanvasHelp14", "CanvasFonts5", "CanvasFontsSelect2", "CanvasFontsPoints2",
              "CanvasFonts6", "CanvasFontsSelect3", "CanvasFontsPoints1", "CanvasFonts1",
              "CanvasFontsSelect1", "CanvasHelp8", "CanvasHelp6", "CanvasHelp7"});
  // Two more help texts, made after the pictures rather than with the first list.
  helppanel::MakeTexts(*this, {"HelpLabel30", "HelpLabel31"});
}
