/*
 * Builds the help panel's picture canvases and text labels from two constant tables of design
 * values, with each caller naming the rows to build and the order to build them in. MakePictures
 * and MakeTexts look up each name with Find. They turn the row into a design record and pass it to
 * controlbuilding::Make, which creates the control on the window. Pictures take their parent from
 * their row. Every text goes on RectangleHelp with the same bold, 11-point, light-grey styling and
 * a fixed height. A name missing from its table throws, so the names before it in the batch are
 * already made and the ones after it are not.
 */
#include "mainwindow/HelpPanel.h"

#include "framework/Errors.h"
#include "framework/Label.h"
#include "mainwindow/ControlBuilding.h"
#include "mainwindow/DesignRecords.h"
#include "mainwindow/resources/PictureCatalogue.h"

namespace helppanel {

namespace {

using Pic = PictureCatalogue::PicturePtr (*)();

// The design values of one picture canvas. The picture is held as a catalogue function, not a
// picture, and MakePictures calls it only when it builds the canvas.
struct PictureRow {
  const char* name;
  const char* parent;
  Pic picture;
  int left, top, width, height;
  const char* helpTag;
  int tabIndex;
  // Rows that list only nine values leave this false. In the table, only the two printing rows set
  // it.
  bool lockRight = false;  // follows the window's right edge
};

// The panel mirrors the toolbar: each picture is the one of the tool or
// field its text explains (the two font-size pictures crosswise, as on the
// toolbar's buttons).
constexpr PictureRow kPictures[] = {
    {"CanvasHeight1", "Rectangle10", &PictureCatalogue::Height, 603, 441, 30, 30, "", 1},
    {"CanvasWidth1", "Rectangle10", &PictureCatalogue::Width, 603, 472, 30, 30, "", 0},
    {"CanvasPoints1", "Rectangle10", &PictureCatalogue::Points, 603, 503, 30, 30, "", 3},
    {"CanvasGaps1", "Rectangle10", &PictureCatalogue::Groups, 603, 534, 30, 30, "", 2},
    {"CanvasPrintingTop1", "Rectangle10", &PictureCatalogue::PrintingTop, 603, 565, 30, 30,
     "Adjust Top Text Down", 7, true},
    {"CanvasPrintingBottom1", "Rectangle10", &PictureCatalogue::PrintingBottom, 603, 596, 30, 30,
     "Adjust BottomText Up", 6, true},
    {"CanvasSystemSpacing1", "Rectangle10", &PictureCatalogue::computer_edit, 608, 634, 19, 18,
     "System Spacing", 5},
    {"CanvasFonts3", "Rectangle10", &PictureCatalogue::user_add, 608, 657, 19, 18, "User Spacing",
     4},
    {"CanvasHelp", "Rectangle10", &PictureCatalogue::page_copy, 602, 684, 32, 32, "", 8},
    {"CanvasHelp1", "Rectangle10", &PictureCatalogue::page_paste, 602, 717, 32, 32, "", 9},
    {"CanvasHelp2", "Rectangle10", &PictureCatalogue::shape_align_left, 602, 750, 32, 32, "", 11},
    {"CanvasHelp3", "Rectangle10", &PictureCatalogue::shape_align_center, 602, 783, 32, 32, "", 10},
    {"CanvasHelp4", "Rectangle10", &PictureCatalogue::draw_line, 602, 814, 32, 32, "", 15},
    {"CanvasHelp5", "Rectangle10", &PictureCatalogue::draw_eraser, 602, 847, 32, 32, "", 14},
    {"CanvasHelp7", "Rectangle11", &PictureCatalogue::text_bold, 1051, 441, 32, 32, "", 27},
    {"CanvasHelp6", "Rectangle11", &PictureCatalogue::font_size_decrease, 1051, 475, 32, 32, "",
     26},
    {"CanvasHelp8", "Rectangle11", &PictureCatalogue::font_size_increase, 1051, 508, 32, 32, "",
     25},
    {"CanvasFontsSelect1", "Rectangle11", &PictureCatalogue::font_go, 1057, 545, 19, 18, "", 24},
    {"CanvasFonts1", "Rectangle11", &PictureCatalogue::font, 1057, 567, 19, 18, "", 23},
    {"CanvasFontsPoints1", "Rectangle11", &PictureCatalogue::font_subscript, 1057, 590, 19, 18, "",
     22},
    // The colour pictures stand staggered in two columns beside one text.
    {"CanvasFontsSelect2", "Rectangle11", &PictureCatalogue::White, 1046, 617, 19, 18, "", 18},
    {"CanvasFontsSelect3", "Rectangle11", &PictureCatalogue::Green, 1071, 629, 19, 18, "", 21},
    {"CanvasFonts5", "Rectangle11", &PictureCatalogue::Yellow, 1046, 639, 19, 18, "", 17},
    {"CanvasFonts6", "Rectangle11", &PictureCatalogue::Blue, 1071, 651, 19, 18, "", 20},
    {"CanvasFontsPoints2", "Rectangle11", &PictureCatalogue::Orange, 1046, 662, 19, 18, "", 19},
    {"CanvasHelp14", "Rectangle11", &PictureCatalogue::help, 1052, 692, 32, 32, "", 13},
};

// The design values of one help text. The parent, height, size, colour and boldness are not kept
// per row because MakeTexts uses the same ones for every text.
struct TextRow {
  const char* name;
  int left, top, width;
  int tabIndex;
  const char* text;
};

// The texts as the program has always shown them, typos included. A
// trailing CR adds no visible line: the labels are one line high.
constexpr TextRow kTexts[] = {
    {"HelpLabel18", 656, 449, 400, 26, "The height of your label strip in millimeters."},
    {"HelpLabel19", 656, 481, 400, 25,
     "The spacing between and size of your patchpoint in millimeters.\r"},
    {"HelpLabel20", 656, 512, 400, 24, "The numberof patchpoints per row.\r"},
    {"HelpLabel21", 656, 542, 400, 23,
     "Spacing in the middle between groups of patchpoints in millimeters.\r"},
    {"HelpLabel23", 656, 571, 400, 22, "Move top text down from line when printing.\r"},
    {"HelpLabel22", 656, 601, 400, 21, "Move bottom text up from line when printing.\r"},
    {"HelpLabel25", 656, 638, 420, 20, "Allows you to pick from pre designed patchbay spacings."},
    {"HelpLabel24", 656, 658, 420, 19, "Allows you to save and recall your own label spacings.\r"},
    {"HelpLabel9", 656, 695, 354, 18, "Copy label or section of labels.\r"},
    {"HelpLabel10", 656, 726, 354, 17, "Paste label or section of labels.\r"},
    {"HelpLabel11", 656, 758, 354, 16, "Unmerge label from pair."},
    {"HelpLabel12", 656, 790, 354, 15, "Merge label to right into pair.\r"},
    {"HelpLabel13", 656, 822, 354, 14, "Draw line to the left of patchpoint label."},
    {"HelpLabel14", 656, 855, 354, 13, "Erase line to the left of patchpoint label."},
    {"HelpLabel15", 1105, 449, 268, 35, "Bold currently selected text."},
    {"HelpLabel16", 1105, 482, 268, 36, "Increase font size by 1 point."},
    {"HelpLabel17", 1105, 516, 268, 37, "Decrease font size by 1 point."},
    {"HelpLabel28", 1105, 546, 268, 38, "Pick from a list of instaled fonts."},
    {"HelpLabel27", 1105, 569, 268, 39, "Currently recalled or selected font."},
    {"HelpLabel26", 1105, 592, 268, 40, "Current size of font."},
    {"HelpLabel31", 1107, 643, 143, 34, "Background color options.\r"},
    {"HelpLabel30", 1107, 699, 137, 31, "Help On/Off.\r"},
};

// Works on either table because N is deduced from the array. It does a linear search and compares
// the texts of the names rather than their pointers, so a name built anywhere still finds its row.
// If two rows shared a name, the first would win.
template <class Row, std::size_t N>
const Row& Find(const Row (&rows)[N], const char* name) {
  for (const Row& r : rows)
    if (QLatin1String(r.name) == QLatin1String(name)) return r;
  // The message ends with the missing name. It is thrown before any control is made for that name.
  throw fw::RuntimeException(QStringLiteral("No help panel control named ") + name);
}

}  // namespace

// Builds one canvas per name, in the order given, each with no focus ring. For example,
// "CanvasWidth1" becomes a 30 by 30 canvas at 603, 472 inside Rectangle10, with tab index 0 and no
// right lock.
void MakePictures(fw::Window& window, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const PictureRow& r = Find(kPictures, name);
    // The picture goes to Make separately from the design record. It comes from calling the row's
    // catalogue function at this point.
    controlbuilding::Make<fw::Canvas>(
        window, r.name, r.picture(),
        designrecords::Canvas({.parent = r.parent,
                               .useFocusRing = false,
                               .helpTag = QString::fromUtf8(r.helpTag),
                               .tabIndex = r.tabIndex,
                               .lockRight = r.lockRight,
                               .left = r.left,
                               .top = r.top,
                               .width = r.width,
                               .height = r.height,
                               .name = r.name}));
  }
}

// Builds one label per name, in the order given. Unlike the pictures, whose rows name Rectangle10
// or Rectangle11, every text is parented to RectangleHelp. For example, "HelpLabel20" becomes a
// 400 by 16 label at 656, 512 with tab index 24.
void MakeTexts(fw::Window& window, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const TextRow& r = Find(kTexts, name);
    // The row supplies only the name, position, width, tab index and text. The height is always 16
    // whatever the row says, so a long text such as HelpLabel21's has to fit within the row's
    // width.
    controlbuilding::Make<fw::Label>(window, r.name,
                                     designrecords::Label({.parent = "RectangleHelp",
                                                           .bold = true,
                                                           .textSize = 11,
                                                           .multiline = true,
                                                           .textColor = fw::RGB(242, 242, 242),
                                                           .textAlign = 0,
                                                           .text = QString::fromUtf8(r.text),
                                                           .tabIndex = r.tabIndex,
                                                           .left = r.left,
                                                           .top = r.top,
                                                           .width = r.width,
                                                           .height = 16,
                                                           .name = r.name}));
  }
}

}  // namespace helppanel
