#pragma once
#include <QString>
#include <memory>

#include "framework/Picture.h"

namespace fw {
class MouseCursor;
}

// Every picture the program shows, by name. Each is read from the
// application's resources on its first call and shared from then on; a
// picture that cannot be read gives nullptr, and the next call tries again.
class PictureCatalogue {
 public:
  using PicturePtr = std::shared_ptr<fw::Picture>;

  // Backdrops.
  static PicturePtr MainBackground3();
  static PicturePtr ToolbarBackground();
  static PicturePtr Patchbay();
  static PicturePtr backgroundGradient();
  static PicturePtr Splash();
  // Panels.
  static PicturePtr ZelmoBlack();
  static PicturePtr win();
  static PicturePtr osx();
  // Tool buttons.
  static PicturePtr folder_page();
  static PicturePtr printer();
  static PicturePtr page_copy();
  static PicturePtr page_paste();
  static PicturePtr shape_align_left();
  static PicturePtr shape_align_center();
  static PicturePtr draw_line();
  static PicturePtr draw_eraser();
  static PicturePtr text_bold();
  static PicturePtr font_size_decrease();  // on the button that makes the font larger
  static PicturePtr font_size_increase();  // on the button that makes it smaller
  static PicturePtr White();
  static PicturePtr Yellow();
  static PicturePtr Orange();
  static PicturePtr Green();
  static PicturePtr Blue();
  static PicturePtr help();
  // Captioned buttons.
  static PicturePtr book_edit();
  static PicturePtr add();
  static PicturePtr accept();
  // Beside the fields and menus of the toolbar and the print adjustment.
  static PicturePtr Height();
  static PicturePtr Width();
  static PicturePtr Points();
  static PicturePtr Groups();
  static PicturePtr computer_edit();
  static PicturePtr user_add();
  static PicturePtr font_go();
  static PicturePtr font();
  static PicturePtr font_subscript();
  static PicturePtr PrintingTop();
  static PicturePtr PrintingBottom();
  static PicturePtr printer_empty();

  // The grid's column-resize cursors. The program has none, so the grid
  // keeps its standard pointer: always nullptr.
  static std::shared_ptr<fw::MouseCursor> RightResizeCursor();
  static std::shared_ptr<fw::MouseCursor> LeftResizeCursor();

  // Starts reading the pictures the main window shows as it opens: the
  // large ones each on a thread of its own, the small ones together on one
  // more. An accessor gives a picture still being read as one that waits
  // for its reading when it is first measured or drawn (and is empty should
  // its file, which is there, prove unreadable).
  static void ReadAhead();

  // The folder the pictures are read from, ending in "/"; the resources'
  // ":/pictures/" unless changed. Changing it forgets every picture read so
  // far (tests use it to make a picture missing and then present).
  static QString Folder();
  static void Folder(const QString& folder);

 private:
  static PicturePtr Get(const char* file);
};
