// The large pictures behind the main window's controls. They are drawn to
// meet where the window puts them: the backdrop fills the 1920 x 900 window,
// the toolbar band lies at y 70 to 150 just under the 70 pixel toolbar, the
// patchbay at (35, 148), and the number strips repaint the patchbay under
// their jacks from the number strip background.
#include <cmath>

#include "Drawings.h"

namespace {

// The window backdrop's colour at window height y.
fw::Color WindowShade(double y) {
  return Mix(fw::RGB(233, 237, 242), fw::RGB(207, 214, 223), y / 900.0);
}

constexpr double kPatchbayTop = 148;  // window y of the patchbay picture
constexpr double kPatchbayWidth = 1875;
constexpr double kPatchbayHeight = 308;

// The patchbay face's colour at patchbay height y: nearly flat, so that the
// number strips match it wherever the label height puts them.
fw::Color FaceShade(double y) {
  return Mix(fw::RGB(52, 57, 65), fw::RGB(42, 46, 53), y / kPatchbayHeight);
}

// Each row of the patchbay is a recess that takes its label strip and,
// under it, its number strip, which draws the jacks. The label strips start
// at y 42 and 157 of the patchbay; the number strips 45 pixels lower plus 5
// for every millimetre of label height, so recesses 92 high hold labels up
// to 16 mm and number strips up to 8 mm labels. Across, the recesses hug
// the 48-point starting label (x 59 to 1789): the label layout centres the
// strips on x 924 of the patchbay.
constexpr double kRecessLeft = 52, kRecessRight = 1796;
constexpr double kRecessTop[2] = {34, 149};
constexpr double kRecessHeight = 92;

fw::Color RecessShade(int row, double y) {
  return Mix(fw::RGB(27, 30, 35), fw::RGB(35, 39, 45), (y - kRecessTop[row]) / kRecessHeight);
}

void Screw(Sketch& s, double cx, double cy) {
  s.Paint(fw::RGB(24, 26, 30));
  s.RoundRect(cx - 13, cy - 8, 26, 16, 8);  // the ear's slot
  s.Paint(fw::RGB(112, 118, 128));
  s.Circle(cx, cy, 7.5);
  s.Fill({EllipseContour(cx, cy, 6.5, 6.5)}, [cy](double y) {
    return Mix(fw::RGB(206, 211, 218), fw::RGB(150, 156, 166), (y - cy + 6.5) / 13);
  });
  s.Paint(fw::RGB(88, 94, 104));
  s.Line(cx - 3.8, cy, cx + 3.8, cy, 1.6);
  s.Line(cx, cy - 3.8, cx, cy + 3.8, 1.6);
}

}  // namespace

void DrawMainBackground(Sketch& s) {
  s.Paint(0);
  s.Fill({RoundRectContour(0, 0, s.Width(), s.Height(), 0)}, WindowShade);
}

// A soft shadow under the toolbar fading into the window backdrop.
void DrawToolbarBackground(Sketch& s) {
  constexpr double kTop = 70;  // window y of the band
  s.Paint(0);
  s.Fill({RoundRectContour(0, 0, s.Width(), s.Height(), 0)},
         [](double y) { return WindowShade(kTop + y); });
  s.Paint(fw::RGB(196, 201, 208));
  s.Rect(0, 0, s.Width(), 1);
  for (int row = 1; row < 12; ++row) {
    const double t = 1 - row / 12.0;
    s.Paint(fw::RGB(30, 40, 55), 0.10 * t * t);
    s.Rect(0, row, s.Width(), 1);
  }
}

void DrawPatchbay(Sketch& s) {
  const double w = kPatchbayWidth, h = kPatchbayHeight;
  s.Paint(0);
  s.Fill({RoundRectContour(0, 0, w, h, 9)}, FaceShade);

  // Brushed lips along the top and bottom edges.
  s.Paint(fw::RGB(255, 255, 255), 0.16);
  s.Rect(9, 1, w - 18, 1.5);
  s.Paint(fw::RGB(0, 0, 0), 0.30);
  s.Rect(9, h - 2.5, w - 18, 1.5);

  // Rack ears with their screws.
  constexpr double kEar = 44;
  for (double x : {kEar, w - kEar - 2}) {
    s.Paint(fw::RGB(0, 0, 0), 0.35);
    s.Rect(x, 6, 1, h - 12);
    s.Paint(fw::RGB(255, 255, 255), 0.08);
    s.Rect(x + 1, 6, 1, h - 12);
  }
  for (double cx : {kEar / 2, w - kEar / 2})
    for (double cy : {44.0, h - 44}) Screw(s, cx, cy);

  for (int row = 0; row < 2; ++row) {
    const double x = kRecessLeft, y = kRecessTop[row], ww = kRecessRight - kRecessLeft;
    s.Paint(fw::RGB(255, 255, 255), 0.09);
    s.RoundRect(x, y, ww, kRecessHeight + 1.5, 5);
    s.Paint(fw::RGB(0, 0, 0), 0.5);
    s.RoundRect(x, y - 0.5, ww, kRecessHeight + 0.5, 5);
    s.Paint(0);
    s.Fill({RoundRectContour(x + 1, y + 1, ww - 2, kRecessHeight - 1.5, 4)},
           [row](double yy) { return RecessShade(row, yy); });
  }

  // The maker's line, engraved under the second row.
  s.Paint(fw::RGB(255, 255, 255), 0.22);
  s.Text(QStringLiteral("Q U O R V I N"), w / 2, h - 22, 11, true, Sketch::Align::Centre);
  s.Paint(fw::RGB(255, 255, 255), 0.10);
  s.Rect(w / 2 - 240, h - 27, 150, 1);
  s.Rect(w / 2 + 90, h - 27, 150, 1);
}

// The number strips draw this at (0, -75) in each cell of the first strip
// and at (0, -170 - 5 x label height) in the second, so with 7 mm labels
// rows 75 to 105 land on the first recess and rows 205 to 235 on the
// second: each row carries the recess colour of the place it lands on.
void DrawNumberStripBackground(Sketch& s) {
  s.Paint(0);
  s.Fill({RoundRectContour(0, 0, s.Width(), s.Height(), 0)}, [](double y) {
    return y < 140 ? RecessShade(0, y + 160 - kPatchbayTop)
                   : RecessShade(1, y + 145 - kPatchbayTop);
  });
}
