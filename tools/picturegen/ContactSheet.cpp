/*
 * Builds two review images from a set of drawn pictures, looking each one up by name with
 * std::map::at, so a name missing from the set throws std::out_of_range. ContactSheet sorts the
 * picture table by width into a grid of small tiles, then places the large pictures in fixed rows
 * below it; the sheet height is worked out in full before anything is drawn. WindowPreview draws
 * the main window at 1920 x 900 in layers: backdrops first, then toolbar pictures at fixed button
 * positions, then the two label and number strips computed from a LabelLayout, then the help and
 * print panels on top. Caption is the one text helper the two functions share.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "PictureTable.h"
#include "framework/Graphics.h"

namespace {

// Font family, size, bold and colour are set again on every call, so a caption never takes on the
// bold or size that earlier drawing left on the same Graphics.
void Caption(fw::Graphics& g, const QString& text, int x, int y, int size, fw::Color color) {
  g.TextFont(QStringLiteral("DejaVu Sans"));
  g.TextSize(size);
  g.Bold(false);
  g.ForeColor(color);
  g.DrawString(text, x, y);
}

// Shown on the blue panels of the program rather than on the toolbar.
bool OnPanel(const QString& name) {
  // The answer decides three things for a tile: its background colour, whether the enlarged copy
  // is two or three times the size, and whether the caption is paper or ink.
  return name == QLatin1String("ZelmoBlack") || name == QLatin1String("win") ||
         name == QLatin1String("osx");
}

}  // namespace

std::shared_ptr<fw::Picture> ContactSheet(const PictureSet& pictures) {
  // Eight 240-pixel tiles take 1920 pixels, which leaves a 20-pixel margin on each side of the
  // 1960-pixel sheet.
  constexpr int kWidth = 1960, kTileW = 240, kTileH = 180, kPerRow = 8;
  std::vector<const PictureEntry*> small, large;
  // Entries 80 pixels wide or less become tiles; the large pictures are placed by name further
  // down.
  for (const auto& entry : PictureTable()) (entry.width <= 80 ? small : large).push_back(&entry);
  // Rounds up: 17 small pictures give (17 + 7) / 8 = 3 rows.
  const int smallRows = int(small.size() + kPerRow - 1) / kPerRow;
  // The sum is the title band (60), the tile rows (190 each), the gap after the grid (10), the
  // splash row and the patchbay row (each with 40 for its caption), the 80-pixel toolbar band and
  // a 30-pixel bottom margin. With 3 rows that comes to 1487, which must stay in step with every
  // later y += step.
  const int height = 60 + smallRows * (kTileH + 10) + 10 + 349 + 40 + 308 + 40 + 80 + 30;

  auto sheet = std::make_shared<fw::Picture>(kWidth, height);
  fw::Graphics g = sheet->Graphics();
  g.ForeColor(fw::RGB(190, 196, 204));
  g.FillRect(0, 0, kWidth, height);
  Caption(g, QStringLiteral("Quorvin pictures"), 20, 38, 24, palette::kInk);

  int y = 60;
  for (size_t i = 0; i < small.size(); ++i) {
    const PictureEntry& entry = *small[i];
    const auto& pic = pictures.at(entry.name);
    // Tile i sits at column i % 8 and row i / 8; for i = 9 that is x 260 and ty = 60 + 190 = 250.
    const int x = 20 + int(i % kPerRow) * kTileW, ty = y + int(i / kPerRow) * (kTileH + 10);
    g.ForeColor(OnPanel(entry.name) ? palette::kPanelBlue : palette::kToolbar);
    g.FillRect(x, ty, kTileW - 10, kTileH);
    // The natural-size copy goes at the tile's left; the enlarged copy ends 20 pixels short of the
    // tile's right edge. A 20-pixel toolbar picture at three times its size is 60 wide and so
    // starts at x + 160.
    const int big = OnPanel(entry.name) ? 2 : 3;
    g.DrawPicture(*pic, x + 10, ty + 10);
    g.DrawPicture(*pic, x + kTileW - 20 - pic->Width() * big, ty + 10, pic->Width() * big,
                  pic->Height() * big);
    Caption(g, QStringLiteral("%1  %2 x %3").arg(entry.name).arg(entry.width).arg(entry.height),
            x + 8, ty + kTileH - 10, 12, OnPanel(entry.name) ? palette::kPaper : palette::kInk);
  }
  // Moves y past the grid; the show lambda below captures y by reference, so each later y += moves
  // the row it draws into.
  y += smallRows * (kTileH + 10) + 10;

  // Draws into a w x h box at the current y, while the caption gives the picture's own size rather
  // than the size shown.
  auto show = [&](const char* name, int x, int w, int h) {
    const auto& pic = pictures.at(name);
    g.DrawPicture(*pic, x, y, w, h);
    Caption(g, QStringLiteral("%1  %2 x %3").arg(name).arg(pic->Width()).arg(pic->Height()), x,
            y + h + 16, 12, palette::kInk);
  };
  show("Splash", 20, 668, 349);
  show("MainBackground3", 720, 480, 225);
  show("backgroundGradient", 1230, 300, 300);  // its left part: it varies only downward
  // A row's height is its tallest picture, the 349-pixel splash, plus 40 for the captions.
  y += 349 + 40;
  show("Patchbay", 20, 1875, 308);
  y += 308 + 40;
  show("ToolbarBackground", 20, 1920, 80);
  return sheet;
}

std::shared_ptr<fw::Picture> WindowPreview(const PictureSet& pictures, const LabelLayout& layout) {
  // Matches the size of the window backdrop, which is drawn at (0, 0) first.
  auto out = std::make_shared<fw::Picture>(1920, 900);
  fw::Graphics g = out->Graphics();
  auto pic = [&](const char* name) -> const fw::Picture& { return *pictures.at(name); };

  // Order matters: the toolbar fill covers the top 70 rows of the backdrop, and the toolbar band
  // and the patchbay are then laid over it.
  g.DrawPicture(pic("MainBackground3"), 0, 0);
  g.ForeColor(palette::kToolbar);
  g.FillRect(0, 0, 1940, 70);
  g.DrawPicture(pic("ToolbarBackground"), 0, 70);
  g.DrawPicture(pic("Patchbay"), 35, 148);

  // The toolbar: pictures centred on their buttons or canvases.
  auto centred = [&](const char* name, int x, int y, int w, int h) {
    const auto& p = pic(name);
    // Integer centring: a 32 x 32 picture on the 50 x 40 button at left 12 and top 15 lands at
    // (21, 19).
    g.DrawPicture(p, x + (w - p.Width()) / 2, y + (h - p.Height()) / 2);
  };
  const struct {
    const char* name;
    int left;
  } buttons[] = {{"folder_page", 12},
                 {"printer", 62},
                 {"page_copy", 610},
                 {"page_paste", 660},
                 {"shape_align_left", 705},
                 {"shape_align_center", 755},
                 {"draw_line", 805},
                 {"draw_eraser", 855},
                 {"text_bold", 928},
                 {"font_size_decrease", 978},
                 {"font_size_increase", 1028},
                 {"White", 1323},
                 {"Yellow", 1373},
                 {"Orange", 1423},
                 {"Green", 1473},
                 {"Blue", 1523},
                 {"help", 1585}};
  for (const auto& b : buttons) centred(b.name, b.left, 15, 50, 40);
  g.DrawPicture(pic("Height"), 137, 7);
  g.DrawPicture(pic("Width"), 137, 35);
  g.DrawPicture(pic("Points"), 222, 7);
  g.DrawPicture(pic("Groups"), 222, 35);
  g.DrawPicture(pic("computer_edit"), 385, 12);
  g.DrawPicture(pic("user_add"), 385, 40);
  g.DrawPicture(pic("font_go"), 1088, 12);
  g.DrawPicture(pic("font"), 1088, 40);
  g.DrawPicture(pic("font_subscript"), 1244, 42);
  const struct {
    const char* name;
    const char* caption;
    int left, top, width, inset;
  } captioned[] = {{"accept", " Apply", 300, 9, 58, 5},
                   {"add", " Save", 300, 38, 58, 5},
                   {"book_edit", " Edit", 533, 38, 56, 10}};
  // Each captioned button is a white 25-pixel box with a grey outline; the text starts 16 pixels
  // to the right of the icon's left edge.
  for (const auto& c : captioned) {
    g.ForeColor(fw::RGB(250, 250, 250));
    g.FillRect(c.left, c.top, c.width, 25);
    g.ForeColor(fw::RGB(190, 190, 190));
    g.DrawRect(c.left, c.top, c.width, 25);
    g.DrawPicture(pic(c.name), c.left + c.inset, c.top + 5);
    Caption(g, c.caption, c.left + c.inset + 16, c.top + 17, 12, 0);
  }
  // The four empty field boxes to the right of the glyphs at x 137 and 222.
  for (int left : {173, 258})
    for (int top : {9, 38}) {
      g.ForeColor(fw::RGB(232, 232, 232));
      g.FillRect(left, top, 39, 25);
      g.ForeColor(fw::RGB(160, 160, 160));
      g.DrawRect(left, top, 39, 25);
    }

  // The strips as the label layout puts them (5 pixels a millimetre, the
  // four grids centred on x 959).
  const int pitch = int(layout.width * 5), gapWidth = int(layout.gap * 5);
  const bool hasGap = layout.gap != 0;
  // A gap adds one extra column at index points / 2: 16 points with a gap give 17 columns, and the
  // gap column is 8.
  const int columns = layout.points + (hasGap ? 1 : 0), gapColumn = hasGap ? layout.points / 2 : -1;
  const int total = layout.points * pitch + gapWidth;
  // 924 is the strips' centre on the patchbay and 35 is the patchbay's window x. With 10 mm labels
  // (pitch 50) and a 4 mm gap (20), total is 820 and left is 924 - 410 + 35 = 549.
  const int left = int(924 - total / 2.0 + 35);
  // A 7 mm label is 37 pixels high.
  const int labelHeight = int(layout.height * 5 + 2);
  auto columnX = [&](int c) {
    // Columns after the gap use the gap's width in place of one pitch: with the numbers above,
    // column 9 is at 549 + 450 - 30 = 969.
    return left + c * pitch + (hasGap && c > gapColumn ? gapWidth - pitch : 0);
  };
  auto columnW = [&](int c) { return c == gapColumn ? gapWidth : pitch; };
  const fw::Color colours[] = {palette::kLabelYellow, palette::kLabelOrange, palette::kLabelGreen,
                               palette::kLabelBlue};
  for (int strip = 0; strip < 2; ++strip) {
    // These are the patchbay's label rows 42 and 157 moved down by the patchbay's window y of 148.
    const int labelTop = strip == 0 ? 190 : 305;
    const int numberTop = int(layout.height * 5) + (strip == 0 ? 200 : 315);
    // Moves the strip background up in each cell so that the right rows of it show through; 7 mm
    // labels give -205 for the second strip.
    const int pictureTop = strip == 0 ? -75 : int(-170 - 5 * layout.height);
    int number = strip * layout.points;
    for (int c = 0; c < columns; ++c) {
      // The colour goes by column index: columns 4 and 5 are yellow, 6 and 7 orange, 8 and 9
      // green, 10 and 11 blue, and every other column is paper.
      g.ForeColor(c >= 4 && c < 12 ? colours[(c - 4) / 2] : palette::kPaper);
      g.FillRect(columnX(c), labelTop, columnW(c), labelHeight);
      g.ForeColor(fw::RGB(200, 200, 200));
      // Two outlines split the label into top and bottom halves; with an odd height the lower half
      // gets the extra pixel, so 37 splits into 18 and 19.
      g.DrawRect(columnX(c), labelTop, columnW(c) + 1, labelHeight / 2 + 1);
      g.DrawRect(columnX(c), labelTop + labelHeight / 2, columnW(c) + 1,
                 labelHeight - labelHeight / 2);

      // Coordinates inside the cell start at its corner, which is why the jack and the number
      // below are placed within one pitch.
      fw::Graphics cell = g.Clip(columnX(c), numberTop, columnW(c), 30);
      cell.DrawPicture(pic("backgroundGradient"), 0, pictureTop);
      // The gap column shows only the background: it has no jack and uses up no number.
      if (c == gapColumn) continue;
      const int x = int(layout.width * 5 / 2 - 12);
      cell.ForeColor(0);
      cell.FillOval(x, 3, 24, 24);
      cell.ForeColor(palette::kPaper);
      cell.DrawOval(x, 3, 24, 24);
      cell.TextSize(12);
      cell.Bold(true);
      // The first strip is numbered 1 to points and the second continues from points + 1.
      const QString text = QString::number(++number);
      cell.DrawString(text, (pitch - cell.StringWidth(text)) / 2, 20);
    }
  }

  // The panels the help button opens.
  const fw::Color panel = palette::kPanelBlue;
  g.ForeColor(panel);
  g.FillRect(588, 436, 796, 455);
  g.FillRect(1397, 436, 484, 455);
  g.FillRect(54, 600, 216, 284);
  g.FillRect(290, 600, 216, 284);
  g.DrawPicture(pic("ZelmoBlack"), 1742, 475);
  g.DrawPicture(pic("win"), 128, 600);
  g.DrawPicture(pic("osx"), 364, 600);
  const char* help[] = {"page_copy",
                        "page_paste",
                        "shape_align_left",
                        "shape_align_center",
                        "draw_line",
                        "draw_eraser",
                        "text_bold",
                        "font_size_decrease",
                        "font_size_increase",
                        "help",
                        "Height",
                        "Width",
                        "Points",
                        "Groups",
                        "PrintingTop",
                        "PrintingBottom",
                        "computer_edit",
                        "user_add",
                        "font_go",
                        "font",
                        "font_subscript",
                        "White",
                        "Yellow",
                        "Orange",
                        "Green",
                        "Blue"};
  int i = 0;
  for (const char* name : help) {
    // Thirteen entries to a column: 26 names fill two columns at x 610 and 1000, with rows from y
    // 450 to 846.
    const int x = 610 + (i / 13) * 390, y = 450 + (i % 13) * 33;
    g.DrawPicture(pic(name), x, y);
    Caption(g, name, x + 44, y + 20, 13, fw::RGB(242, 242, 242));
    ++i;
  }
  // The print-adjustment panel, open under the Print button.
  g.ForeColor(palette::kToolbar);
  // Drawn last so that the open print panel lies over the toolbar band and the backdrop below the
  // Print button.
  g.FillRect(54, 70, 181, 65);
  g.ForeColor(fw::RGB(120, 120, 120));
  g.DrawRect(54, 70, 181, 65);
  g.DrawPicture(pic("printer_empty"), 71, 86);
  g.DrawPicture(pic("PrintingTop"), 137, 71);
  g.DrawPicture(pic("PrintingBottom"), 137, 101);
  return out;
}
