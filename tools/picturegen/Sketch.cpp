/*
 * Turns shape outlines into pixels. The free functions build closed polygons in finished-picture
 * pixels, and Sketch's drawing methods hand them to Fill. Fill multiplies them by the scale and
 * scanline-fills them on the large canvas with rectangles. The colour and opacity set by Paint
 * stay on the graphics object and apply to every later fill and text. Finish is called last and
 * halves the canvas down to size.
 */
#include "Sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const QString kFont = QStringLiteral("DejaVu Sans");
// DejaVu Sans capitals stand 0.729 of the font size high.
constexpr double kCapHeight = 0.729;

// Segments for an arc of radius r (picture pixels) over sweepDeg: a full turn gets max(24, 8r),
// cut by the swept fraction, never fewer than 8. For r 10 a full circle gets 80 and a quarter 20;
// for r 2 a quarter gets 6, raised to 8.
int steps(double r, double sweepDeg) {
  return std::max(8, int(std::ceil(std::abs(sweepDeg) / 360.0 * std::max(24.0, r * 8))));
}

}  // namespace

// Points start at three o'clock and, since y grows downward, run clockwise on screen. The first
// point is not repeated, because Fill closes each contour itself.
Contour EllipseContour(double cx, double cy, double rx, double ry) {
  Contour c;
  const int n = steps(std::max(rx, ry), 360);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    c.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return c;
}

// Four quarter arcs, each of n + 1 points, starting with the top-right corner. The straight sides
// are the edges joining one arc's end to the next arc's start. A radius of 8 on a 20 by 10 box is
// cut to 5.
Contour RoundRectContour(double x, double y, double w, double h, double r) {
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Contour c;
  const struct {
    double cx, cy, from;
  } corners[] = {{x + w - r, y + r, -90},
                 {x + w - r, y + h - r, 0},
                 {x + r, y + h - r, 90},
                 {x + r, y + r, 180}};
  const int n = steps(r, 90);
  for (const auto& k : corners)
    for (int i = 0; i <= n; ++i) {
      const double a = (k.from + 90.0 * i / n) * kPi / 180;
      c.push_back({k.cx + r * std::cos(a), k.cy + r * std::sin(a)});
    }
  return c;
}

// (nx, ny) is the perpendicular of half the width. A zero-length stroke yields no points, which
// Fill draws as nothing.
Contour StrokeContour(Pt a, Pt b, double width) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  if (len == 0) return {};
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

// The outer edge runs fromDeg to toDeg and the inner edge runs back, closing a band. Subtracting
// the sine makes the angles turn counter-clockwise on screen.
Contour ArcContour(double cx, double cy, double r, double fromDeg, double toDeg, double width) {
  Contour c;
  const int n = steps(r, toDeg - fromDeg);
  const double ro = r + width / 2, ri = r - width / 2;
  for (int i = 0; i <= n; ++i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / n) * kPi / 180;
    c.push_back({cx + ro * std::cos(a), cy - ro * std::sin(a)});
  }
  for (int i = n; i >= 0; --i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / n) * kPi / 180;
    c.push_back({cx + ri * std::cos(a), cy - ri * std::sin(a)});
  }
  return c;
}

Contour Rotated(const Contour& contour, Pt about, double deg) {
  const double a = deg * kPi / 180, c = std::cos(a), sn = std::sin(a);
  Contour out;
  for (const auto& p : contour) {
    const double dx = p.x - about.x, dy = p.y - about.y;
    out.push_back({about.x + dx * c - dy * sn, about.y + dx * sn + dy * c});
  }
  return out;
}

fw::Color Mix(fw::Color a, fw::Color b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
  return fw::RGB(mix(fw::Red(a), fw::Red(b)), mix(fw::Green(a), fw::Green(b)),
                 mix(fw::Blue(a), fw::Blue(b)));
}

// g_ is taken from canvas_, so canvas_ must stay declared before g_ in the class, as members
// initialise in declaration order.
Sketch::Sketch(int width, int height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      canvas_(std::make_shared<fw::Picture>(width * scale, height * scale)),
      g_(canvas_->Graphics()) {}

void Sketch::Paint(fw::Color color, double opacity) {
  g_.ForeColor(color);
  // Transparency is given in percent: an opacity of 0.25 becomes 75.
  g_.Transparency(100 * (1 - std::clamp(opacity, 0.0, 1.0)));
}

// Scanline fill on the large canvas: a pixel is inside when its centre is.
// Rows with the same spans are drawn as one rectangle.
void Sketch::Fill(const std::vector<Contour>& contours) { Fill(contours, Shade()); }

void Sketch::Fill(const std::vector<Contour>& contours, const Shade& shade) {
  const double s = scale_;
  // Rows are bounded by the canvas-space extent of all points. Empty contours leave top above
  // bottom and return at once.
  double top = 1e18, bottom = -1e18;
  for (const auto& c : contours)
    for (const auto& p : c) {
      top = std::min(top, p.y * s);
      bottom = std::max(bottom, p.y * s);
    }
  if (top > bottom) return;
  const int first = std::max(0, int(std::floor(top)));
  const int last = std::min(height_ * scale_ - 1, int(std::ceil(bottom)));

  std::vector<std::pair<int, int>> spans, pending;
  int pendingTop = first;
  const fw::Color keep = g_.ForeColor();
  fw::Color pendingColor = keep;
  // Draws the pending spans as rectangles covering every row from pendingTop up to row, so a run
  // of identical rows costs one rectangle per span.
  auto flush = [&](int row) {
    g_.ForeColor(pendingColor);
    for (const auto& [x0, x1] : pending) g_.FillRect(x0, pendingTop, x1 - x0, row - pendingTop);
    pending.clear();
    pendingTop = row;
  };
  std::vector<double> xs;
  for (int row = first; row <= last; ++row) {
    const double yc = row + 0.5;
    xs.clear();
    for (const auto& c : contours)
      for (size_t i = 0; i < c.size(); ++i) {
        const Pt p{c[i].x * s, c[i].y * s};
        const Pt q{c[(i + 1) % c.size()].x * s, c[(i + 1) % c.size()].y * s};
        // An edge counts only when the row centre lies in its half-open y range. This counts a
        // shared vertex once and skips horizontal edges, so the division never hits zero.
        if ((p.y <= yc && yc < q.y) || (q.y <= yc && yc < p.y))
          xs.push_back(p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y));
      }
    std::sort(xs.begin(), xs.end());
    spans.clear();
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // A pixel is filled when its centre lies between a pair of crossings: crossings at 3.2 and
      // 7.6 give x0 3 and x1 8, so pixels 3 to 7.
      const int x0 = int(std::ceil(xs[i] - 0.5)), x1 = int(std::ceil(xs[i + 1] - 0.5));
      if (x1 > x0) spans.emplace_back(x0, x1);
    }
    // The shade is asked in picture pixels. Without a shade, the colour is the one painted before
    // the call.
    const fw::Color color = shade ? shade(yc / s) : keep;
    if (spans != pending || color != pendingColor) {
      flush(row);
      pending = spans;
      pendingColor = color;
    }
  }
  flush(last + 1);
  // Restores the painted colour, since a shade changes it row by row.
  g_.ForeColor(keep);
}

void Sketch::Rect(double x, double y, double w, double h) {
  Fill(Contour{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Sketch::RoundRect(double x, double y, double w, double h, double r) {
  Fill(RoundRectContour(x, y, w, h, r));
}

void Sketch::RoundFrame(double x, double y, double w, double h, double r, double t) {
  // The inner contour cuts the hole under even-odd filling. Its radius r - t keeps the band t wide
  // around the corners.
  Fill({RoundRectContour(x, y, w, h, r),
        RoundRectContour(x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, r - t))});
}

void Sketch::Oval(double x, double y, double w, double h) {
  Fill(EllipseContour(x + w / 2, y + h / 2, w / 2, h / 2));
}

void Sketch::Ring(double cx, double cy, double r, double t) {
  Fill({EllipseContour(cx, cy, r, r), EllipseContour(cx, cy, r - t, r - t)});
}

void Sketch::Line(double x1, double y1, double x2, double y2, double width) {
  Fill(StrokeContour({x1, y1}, {x2, y2}, width));
  Circle(x1, y1, width / 2);
  Circle(x2, y2, width / 2);
}

void Sketch::Arc(double cx, double cy, double r, double fromDeg, double toDeg, double width) {
  Fill(ArcContour(cx, cy, r, fromDeg, toDeg, width));
}

void Sketch::VerticalGradient(double x, double y, double w, double h, fw::Color top,
                              fw::Color bottom) {
  RoundGradient(x, y, w, h, 0, top, bottom);
}

void Sketch::RoundGradient(double x, double y, double w, double h, double r, fw::Color top,
                           fw::Color bottom) {
  // t runs from 0 at the top edge to 1 at the bottom: with y 10 and h 20, the row centred at 20
  // gets t 0.5. A zero height gives the top colour throughout.
  Fill({RoundRectContour(x, y, w, h, r)},
       [=](double yc) { return Mix(top, bottom, h > 0 ? (yc - y) / h : 0); });
}

// The text is measured at canvas size and divided back down. The font, size and weight stay set on
// g_, and Text relies on that: it measures first, then draws with those settings.
double Sketch::TextWidth(const QString& text, double size, bool bold) {
  g_.TextFont(kFont);
  g_.TextSize(size * scale_);
  g_.Bold(bold);
  return g_.StringWidth(text) / scale_;
}

void Sketch::Text(const QString& text, double x, double baseline, double size, bool bold,
                  Align align) {
  const double w = TextWidth(text, size, bold);
  if (align == Align::Centre) x -= w / 2;
  if (align == Align::Right) x -= w;
  g_.DrawString(text, x * scale_, baseline * scale_);
}

void Sketch::CentredText(const QString& text, double cx, double cy, double size, bool bold) {
  // The baseline drops by half the capital height: size 20 puts it 7.29 below cy.
  Text(text, cx, cy + size * kCapHeight / 2, size, bold, Align::Centre);
}

std::shared_ptr<fw::Picture> Sketch::Finish() {
  // Each halving averages 2 x 2 pixels (smooth scaling at exactly one half).
  auto picture = canvas_;
  // Scale 4 halves twice and scale 2 once. Scale 1 skips the loop and returns the canvas itself,
  // still shared with the Sketch.
  for (int s = scale_; s > 1; s /= 2) {
    auto half = std::make_shared<fw::Picture>(width_ * s / 2, height_ * s / 2);
    half->Graphics().DrawPicture(*picture, 0, 0, half->Width(), half->Height());
    picture = half;
  }
  return picture;
}
