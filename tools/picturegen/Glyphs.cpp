// The small pictures beside the toolbar's fields and menus, and the colour
// swatches of the colour buttons.
#include "Drawings.h"

using namespace palette;

namespace {

// A double arrow between two points on a horizontal or vertical line.
void DoubleArrow(Sketch& s, Pt a, Pt b, double width, double head) {
  // The line counts as vertical when both x values are equal, and a must be the upper or left end.
  // The shaft is cut short by 0.8 of a head at each end so that it meets the triangles: from y 4
  // to 26 with head 3.5, it runs from 6.8 to 23.2, inside the arrowhead bases at 7.5 and 22.5.
  const bool vertical = a.x == b.x;
  if (vertical) {
    s.Rect(a.x - width / 2, a.y + head * 0.8, width, b.y - a.y - head * 1.6);
    s.Fill(Contour{{a.x, a.y}, {a.x - head, a.y + head}, {a.x + head, a.y + head}});
    s.Fill(Contour{{b.x, b.y}, {b.x - head, b.y - head}, {b.x + head, b.y - head}});
  } else {
    s.Rect(a.x + head * 0.8, a.y - width / 2, b.x - a.x - head * 1.6, width);
    s.Fill(Contour{{a.x, a.y}, {a.x + head, a.y - head}, {a.x + head, a.y + head}});
    s.Fill(Contour{{b.x, b.y}, {b.x - head, b.y - head}, {b.x - head, b.y + head}});
  }
}

// A dark disc with a light centre of 38% of its radius.
void Jack(Sketch& s, double cx, double cy, double r) {
  s.Paint(kInk);
  s.Circle(cx, cy, r);
  s.Paint(fw::RGB(255, 255, 255), 0.85);
  s.Circle(cx, cy, r * 0.38);
}

// A label: a white strip with its two text lines.
void Label(Sketch& s, double x, double y, double w, double h) {
  // The paper inset of 1.4 pixels leaves an ink outline of that width all round.
  s.Paint(kInk);
  s.RoundRect(x, y, w, h, 1.5);
  s.Paint(kPaper);
  s.RoundRect(x + 1.4, y + 1.4, w - 2.8, h - 2.8, 0.6);
}

// Drawn at fixed coordinates within a roughly 19 x 18 area: a 1-pixel edge ring, the fill, and a
// translucent highlight across the top.
void Swatch(Sketch& s, fw::Color fill, fw::Color edge) {
  s.Paint(edge);
  s.RoundRect(1, 1, 17, 16, 3.5);
  s.Paint(fill);
  s.RoundRect(2, 2, 15, 14, 2.5);
  s.Paint(fw::RGB(255, 255, 255), 0.35);
  s.RoundRect(3, 3, 13, 4, 1.5);
}

// The edge is the fill mixed 28% of the way toward colour 0.
void ColourSwatch(Sketch& s, fw::Color fill) { Swatch(s, fill, Mix(fill, 0, 0.28)); }

void SmallA(Sketch& s, double x, double size) {
  s.Paint(kInk);
  s.Text(QStringLiteral("A"), x, 15, size, true);
}

}  // namespace

// The arrow spans from y 4 to 26, the full height of the label at y 5 to 25.
void DrawHeight(Sketch& s) {
  Label(s, 11, 5, 16, 20);
  s.Paint(kInkSoft);
  s.Rect(14, 10, 10, 1.6);
  s.Rect(14, 19, 10, 1.6);
  s.Paint(kAccent);
  DoubleArrow(s, {5.5, 4}, {5.5, 26}, 2, 3.5);
}

void DrawWidth(Sketch& s) {
  Jack(s, 7, 20, 4.5);
  Jack(s, 23, 20, 4.5);
  s.Paint(kInkSoft);
  s.Rect(6.4, 6, 1.2, 8);
  s.Rect(22.4, 6, 1.2, 8);
  s.Paint(kAccent);
  // The arrow runs between the two tick marks, which stand over the jack centres at x 7 and 23.
  DoubleArrow(s, {7, 10}, {23, 10}, 2, 3.5);
}

void DrawPoints(Sketch& s) {
  s.Paint(fw::RGB(70, 82, 98));
  s.RoundRect(2, 8, 26, 14, 3);
  for (int i = 0; i < 4; ++i) {
    s.Paint(fw::RGB(20, 24, 30));
    // Four jacks 5.2 pixels apart, from x 7.25 to 22.85.
    s.Circle(7.25 + i * 5.2, 15, 2.3);
    s.Paint(kPaper);
    s.Ring(7.25 + i * 5.2, 15, 2.3, 0.8);
  }
  s.Paint(kAccent);
  s.Rect(3, 25, 24, 2);
}

// Two groups of labels with the space between them.
void DrawGroups(Sketch& s) {
  // Each group is an 8-pixel label split into two by a line, with a jack under each half; the
  // arrow bridges the space from x 10.5 to 19.5.
  for (double x : {2.0, 20.0}) {
    Label(s, x, 4, 8, 13);
    s.Paint(kInk);
    s.Rect(x + 3.6, 4, 0.9, 13);
    Jack(s, x + 2.1, 23, 2.1);
    Jack(s, x + 5.9, 23, 2.1);
  }
  s.Paint(kAccent);
  DoubleArrow(s, {10.5, 10.5}, {19.5, 10.5}, 1.8, 3);
}

void DrawComputer(Sketch& s) {
  s.Paint(kInk);
  s.RoundRect(1.5, 1.5, 16, 11.5, 1.8);
  s.Paint(kAccent);
  s.Rect(3, 3, 13, 8.5);
  s.Paint(fw::RGB(255, 255, 255), 0.3);
  s.Fill(Contour{{3, 3}, {11, 3}, {3, 9}});
  s.Paint(kInk);
  s.Rect(8, 13, 3, 2.5);
  s.RoundRect(4.5, 15, 10, 2, 1);
}

void DrawUserAdd(Sketch& s) {
  s.Paint(kAccent);
  s.Circle(8, 5, 3.6);
  s.Fill(RoundRectContour(1.5, 10, 13, 9, 4.5));
  s.Paint(kPaper);
  s.Circle(14, 12.8, 4.8);
  s.Paint(kGo);
  s.Circle(14, 12.8, 4);
  s.Paint(kPaper);
  // Both bars are centred on the disc's centre: 11.6 + 4.8 / 2 = 14 and 12.15 + 1.3 / 2 = 12.8.
  s.Rect(11.6, 12.15, 4.8, 1.3);
  s.Rect(13.35, 10.4, 1.3, 4.8);
}

void DrawFontGo(Sketch& s) {
  SmallA(s, 0.5, 15);
  s.Paint(kGo);
  s.Rect(11, 11.8, 4.5, 2);
  s.Fill(Contour{{18.5, 12.8}, {14.5, 9}, {14.5, 16.6}});
}

void DrawFont(Sketch& s) {
  SmallA(s, 1, 15);
  s.Paint(kAccent);
  s.Text(QStringLiteral("a"), 11.5, 15, 11, true);
}

void DrawFontSubscript(Sketch& s) {
  SmallA(s, 1, 15);
  s.Paint(kAccent);
  s.Text(QStringLiteral("2"), 12, 17.5, 9, true);
}

// A label with its top text line and an arrow moving it down.
void DrawPrintingTop(Sketch& s) {
  // The text line is at the top and the arrow points down; DrawPrintingBottom mirrors this.
  Label(s, 3, 3, 24, 24);
  s.Paint(kInk);
  s.Rect(7, 7.5, 16, 2.4);
  s.Paint(kAccent);
  s.Rect(14, 11.5, 2, 6.5);
  s.Fill(Contour{{15, 23}, {10.5, 17.5}, {19.5, 17.5}});
}

// A label with its bottom text line and an arrow moving it up.
void DrawPrintingBottom(Sketch& s) {
  Label(s, 3, 3, 24, 24);
  s.Paint(kInk);
  s.Rect(7, 20.1, 16, 2.4);
  s.Paint(kAccent);
  s.Rect(14, 12, 2, 6.5);
  s.Fill(Contour{{15, 7}, {10.5, 12.5}, {19.5, 12.5}});
}

// White gets a fixed grey edge, while the other swatches use a darkened copy of their fill.
void DrawWhite(Sketch& s) { Swatch(s, kPaper, fw::RGB(160, 168, 180)); }
void DrawYellow(Sketch& s) { ColourSwatch(s, kLabelYellow); }
void DrawOrange(Sketch& s) { ColourSwatch(s, kLabelOrange); }
void DrawGreen(Sketch& s) { ColourSwatch(s, kLabelGreen); }
void DrawBlue(Sketch& s) { ColourSwatch(s, kLabelBlue); }
