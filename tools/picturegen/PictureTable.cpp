/*
 * Builds the list of every picture the generator makes. Each entry gives the name the drawn
 * picture is stored under, the resource file it is written to and checked against the build's
 * list, its finished size, its drawing scale and its drawing function from Drawings.h. The table
 * is a function-local static, so it is built on the first call, and every later call returns that
 * same vector.
 */
#include "PictureTable.h"

#include "Drawings.h"

const std::vector<PictureEntry>& PictureTable() {
  // Names and files must each be unique. Drawn pictures are keyed by name, so a repeated name
  // keeps only the last drawing. Files are gathered into a set, so a repeated file counts once.
  // The scale is a power of two so that Finish can halve it away: Patchbay at 1875 by 308 and
  // scale 2 is drawn on a 3750 by 616 canvas and halved once. The backgrounds at scale 1 are drawn
  // directly at their own size.
  static const std::vector<PictureEntry> table = {
      {"MainBackground3", "MainBackground3.png", 1920, 900, 1, DrawMainBackground},
      {"ToolbarBackground", "ToolbarBackground.png", 1920, 80, 1, DrawToolbarBackground},
      {"Patchbay", "Patchbay.png", 1875, 308, 2, DrawPatchbay},
      {"backgroundGradient", "backgroundGradient.png", 1920, 300, 1, DrawNumberStripBackground},
      {"Splash", "Splash.jpg", 668, 349, 2, DrawSplash},
      {"ZelmoBlack", "Zelmo-Black.png", 75, 75, 4, DrawLogo},
      {"win", "win.png", 67, 67, 4, DrawCtrlKey},
      {"osx", "osx.png", 67, 67, 4, DrawCmdKey},
      {"folder_page", "folder_page.png", 32, 32, 4, DrawFolderPage},
      {"printer", "printer.png", 32, 32, 4, DrawPrinter},
      {"page_copy", "page_copy.png", 32, 32, 4, DrawPageCopy},
      {"page_paste", "page_paste.png", 32, 32, 4, DrawPagePaste},
      {"shape_align_left", "shape_align_left.png", 32, 32, 4, DrawAlignLeft},
      {"shape_align_center", "shape_align_center.png", 32, 32, 4, DrawAlignCentre},
      {"draw_line", "draw_line.png", 32, 32, 4, DrawLinePencil},
      {"draw_eraser", "draw_eraser.png", 32, 32, 4, DrawEraser},
      {"text_bold", "text_bold.png", 32, 32, 4, DrawBold},
      // Crosswise on purpose: each is drawn as what its button does.
      {"font_size_decrease", "font_size_decrease.png", 32, 32, 4, DrawFontLarger},
      {"font_size_increase", "font_size_increase.png", 32, 32, 4, DrawFontSmaller},
      {"White", "White.png", 19, 18, 4, DrawWhite},
      {"Yellow", "Yellow.png", 19, 18, 4, DrawYellow},
      {"Orange", "Orange.png", 19, 18, 4, DrawOrange},
      {"Green", "Green.png", 19, 18, 4, DrawGreen},
      {"Blue", "Blue.png", 19, 18, 4, DrawBlue},
      {"help", "help.png", 32, 32, 4, DrawHelp},
      {"book_edit", "book_edit.png", 16, 16, 4, DrawBookEdit},
      {"add", "add.png", 16, 16, 4, DrawAdd},
      {"accept", "accept_button1.png", 16, 16, 4, DrawAccept},
      {"Height", "Height.png", 30, 30, 4, DrawHeight},
      {"Width", "Width.png", 30, 30, 4, DrawWidth},
      {"Points", "Points.png", 30, 30, 4, DrawPoints},
      {"Groups", "Groups.png", 30, 30, 4, DrawGroups},
      {"computer_edit", "computer_edit.png", 19, 18, 4, DrawComputer},
      {"user_add", "user_add.png", 19, 18, 4, DrawUserAdd},
      {"font_go", "font_go.png", 19, 18, 4, DrawFontGo},
      {"font", "font.png", 19, 18, 4, DrawFont},
      {"font_subscript", "font_subscript.png", 19, 18, 4, DrawFontSubscript},
      {"PrintingTop", "Printing-Top.png", 30, 30, 4, DrawPrintingTop},
      {"PrintingBottom", "Printing-Bottom.png", 30, 30, 4, DrawPrintingBottom},
      {"printer_empty", "printer_empty.png", 32, 32, 4, DrawPrinterEmpty},
  };
  // Callers keep only a reference, which stays valid for the rest of the program because the
  // vector is static.
  return table;
}
