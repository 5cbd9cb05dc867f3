// The icons of the tool buttons and of the captioned buttons: flat shapes
// in the shared palette, drawn on a transparent ground.
#include "Drawings.h"

using namespace palette;

namespace {

// A sheet of paper with a few lines of text.
void Page(Sketch& s, double x, double y, double w, double h, fw::Color edge) {
  s.Paint(edge);
  s.RoundRect(x, y, w, h, 1.5);
  s.Paint(kPaper);
  s.RoundRect(x + 1.2, y + 1.2, w - 2.4, h - 2.4, 0.8);
  s.Paint(kAccent, 0.55);
  for (double ly = y + 4.5; ly < y + h - 3.5; ly += 3.5)
    s.Rect(x + 3.5, ly, (ly - y) / 3.5 == 3 ? (w - 7) * 0.6 : w - 7, 1.4);
}

// An arrow along a vertical stem from (x, y0) to its point at (x, y1).
void VerticalArrow(Sketch& s, double x, double y0, double y1, double width, double head) {
  const double dir = y1 > y0 ? 1 : -1;
  s.Rect(x - width / 2, std::min(y0, y1 - dir * head * 0.8), width, std::abs(y1 - y0) - head * 0.8);
  s.Fill(Contour{{x, y1}, {x - head, y1 - dir * head}, {x + head, y1 - dir * head}});
}

void PrinterBody(Sketch& s) {
  s.Paint(fw::RGB(82, 96, 114));
  s.RoundRect(3, 11, 26, 13, 3);
  s.Paint(fw::RGB(255, 255, 255), 0.16);
  s.RoundRect(4, 12, 24, 3, 1.5);
  s.Paint(fw::RGB(30, 36, 44));
  s.RoundRect(7, 19.5, 18, 2.2, 1);
  s.Paint(kGo);
  s.Circle(24.5, 15.5, 1.5);
}

void BigA(Sketch& s, double x, double baseline, double size) {
  s.Paint(kInk);
  s.Text(QStringLiteral("A"), x, baseline, size, true);
}

}  // namespace

void DrawFolderPage(Sketch& s) {
  s.Paint(fw::RGB(214, 146, 38));
  s.RoundRect(3, 5, 12, 6, 2);
  s.RoundRect(3, 8, 26, 20, 2.5);
  Page(s, 8, 3, 17, 19, kInkSoft);
  s.Paint(kWarm);
  s.Fill(Contour{{2, 13.5}, {30, 13.5}, {28.5, 28}, {3.5, 28}});
  s.Paint(fw::RGB(255, 255, 255), 0.35);
  s.Rect(2.2, 13.5, 27.6, 1);
}

void DrawPrinter(Sketch& s) {
  Page(s, 9, 3, 14, 11, kInkSoft);
  PrinterBody(s);
  s.Paint(kInkSoft);
  s.Rect(9, 20.5, 14, 9);
  s.Paint(kPaper);
  s.Rect(10.2, 20.5, 11.6, 7.8);
  s.Paint(kAccent, 0.55);
  s.Rect(12, 23.5, 8, 1.3);
  s.Rect(12, 26, 5, 1.3);
}

void DrawPrinterEmpty(Sketch& s) {
  // The paper guide without paper in it.
  s.Paint(kInkSoft);
  s.RoundRect(9, 5, 14, 7, 1.5);
  s.Paint(kPaperShade);
  s.RoundRect(10.2, 6.2, 11.6, 5.8, 0.8);
  PrinterBody(s);
  s.Paint(kInkSoft, 0.5);
  s.RoundRect(8, 26, 16, 2, 1);
}

void DrawPageCopy(Sketch& s) {
  Page(s, 4, 3, 16, 20, kInkSoft);
  Page(s, 12, 9, 16, 20, kInk);
}

void DrawPagePaste(Sketch& s) {
  s.Paint(fw::RGB(176, 128, 74));
  s.RoundRect(5, 5, 22, 25, 2.5);
  Page(s, 9, 10, 14, 17, kInkSoft);
  s.Paint(fw::RGB(128, 140, 156));
  s.RoundRect(10, 2, 12, 6.5, 2);
  s.Paint(fw::RGB(70, 80, 94));
  s.RoundRect(13.5, 3.5, 5, 2, 1);
}

// The shapes of the two merge tools: bars along a guide, flush with it
// (align left) or centred on it.
void DrawAlignLeft(Sketch& s) {
  s.Paint(kAccent);
  s.RoundRect(8, 7, 20, 7, 1.5);
  s.Paint(fw::RGB(130, 184, 236));
  s.RoundRect(8, 18, 12, 7, 1.5);
  s.Paint(kInk);
  s.RoundRect(4.5, 3, 2.2, 26, 1.1);
}

void DrawAlignCentre(Sketch& s) {
  s.Paint(kAccent);
  s.RoundRect(5, 7, 22, 7, 1.5);
  s.Paint(fw::RGB(130, 184, 236));
  s.RoundRect(10, 18, 12, 7, 1.5);
  s.Paint(kInk);
  s.RoundRect(14.9, 3, 2.2, 26, 1.1);
}

// A pencil drawing a line down the left edge of a cell.
void DrawLinePencil(Sketch& s) {
  s.Paint(kAccent);
  s.RoundRect(4, 4, 2.6, 24, 1.3);
  const Pt tip{9, 26};
  // Built pointing right from the tip, then turned to point down-left.
  auto part = [&](double from, double to, double half) {
    return Rotated(Contour{{tip.x + from, tip.y - half},
                           {tip.x + to, tip.y - half},
                           {tip.x + to, tip.y + half},
                           {tip.x + from, tip.y + half}},
                   tip, -45);
  };
  s.Paint(fw::RGB(240, 208, 160));  // wood
  s.Fill(Rotated(Contour{{tip.x, tip.y}, {tip.x + 7, tip.y - 3.6}, {tip.x + 7, tip.y + 3.6}}, tip,
                 -45));
  s.Paint(kInk);  // lead
  s.Fill(Rotated(Contour{{tip.x, tip.y}, {tip.x + 2.6, tip.y - 1.35}, {tip.x + 2.6, tip.y + 1.35}},
                 tip, -45));
  s.Paint(kWarm);
  s.Fill(part(7, 21, 3.6));
  s.Paint(fw::RGB(214, 146, 38));
  s.Fill(part(7, 21, 1.0));
  s.Paint(fw::RGB(168, 178, 190));  // ferrule
  s.Fill(part(21, 23.5, 3.6));
  s.Paint(kRose);
  s.Fill(part(23.5, 26.5, 3.6));
}

// An eraser taking away a line.
void DrawEraser(Sketch& s) {
  s.Paint(kAccent, 0.3);
  for (double y = 4; y < 27; y += 5) s.RoundRect(4, y, 2.6, 3, 1.2);
  const Pt c{18, 17};
  auto block = [&](double x0, double x1) {
    return Rotated(RoundRectContour(c.x + x0, c.y - 5.5, x1 - x0, 11, 1.8), c, -45);
  };
  s.Paint(fw::RGB(0, 0, 0), 0.15);
  s.Fill(Rotated(RoundRectContour(c.x - 12, c.y - 4.5, 24, 11, 1.8), c, -45));
  s.Paint(kRose);
  s.Fill(block(-12, 1));
  s.Paint(fw::RGB(80, 150, 226));
  s.Fill(block(0, 12));
  s.Paint(fw::RGB(255, 255, 255), 0.6);
  s.Fill(Rotated(
      Contour{{c.x + 2, c.y - 1}, {c.x + 10, c.y - 1}, {c.x + 10, c.y + 1}, {c.x + 2, c.y + 1}}, c,
      -45));
}

void DrawBold(Sketch& s) {
  s.Paint(kInk);
  s.CentredText(QStringLiteral("B"), 16, 16, 27, true);
}

// The picture named font_size_decrease stands on the button that makes the
// font larger and font_size_increase on the one that makes it smaller, so
// each is drawn as what its button does.
void DrawFontLarger(Sketch& s) {
  BigA(s, 2, 27, 26);
  s.Paint(kGo);
  VerticalArrow(s, 26, 22, 6, 3, 5);
}

void DrawFontSmaller(Sketch& s) {
  BigA(s, 4, 26, 16);
  s.Paint(kRose);
  VerticalArrow(s, 24, 8, 25, 3, 5);
}

void DrawHelp(Sketch& s) {
  s.Paint(kAccent);
  s.Circle(16, 16, 14);
  s.Paint(kPaper);
  s.CentredText(QStringLiteral("?"), 16.3, 16, 20, true);
}

void DrawBookEdit(Sketch& s) {
  s.Paint(fw::RGB(30, 96, 168));
  s.RoundRect(2, 1.5, 10, 13, 1.2);
  s.Paint(kPaper);
  s.Rect(10.5, 2.5, 1.5, 11);
  s.Paint(kAccent);
  s.RoundRect(2, 1.5, 8.5, 13, 1.2);
  s.Paint(fw::RGB(255, 255, 255), 0.5);
  s.Rect(4, 4, 4.5, 1);
  s.Paint(kWarm);
  s.Fill(Rotated(Contour{{8, 12.5}, {16, 12.5}, {16, 15}, {8, 15}}, {12, 13.75}, -45));
  s.Paint(kInk);
  s.Fill(Contour{{8.6, 16}, {8.9, 13.6}, {11, 15.7}});
}

void DrawAdd(Sketch& s) {
  s.Paint(kGo);
  s.Circle(8, 8, 7.5);
  s.Paint(kPaper);
  s.Rect(4.2, 7, 7.6, 2);
  s.Rect(7, 4.2, 2, 7.6);
}

void DrawAccept(Sketch& s) {
  s.Paint(kGo);
  s.Circle(8, 8, 7.5);
  s.Paint(kPaper);
  s.Line(4.6, 8.3, 7, 10.7, 2);
  s.Line(7, 10.7, 11.4, 5.6, 2);
}
