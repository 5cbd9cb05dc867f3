#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

// A point in picture pixels; fractions are fine.
struct Pt {
  double x;
  double y;
};
using Contour = std::vector<Pt>;

// Outlines of the usual shapes, as closed polygons.
Contour EllipseContour(double cx, double cy, double rx, double ry);
Contour RoundRectContour(double x, double y, double w, double h, double r);
// A thick straight stroke from a to b (square ends).
Contour StrokeContour(Pt a, Pt b, double width);
// A thick arc around (cx, cy), angles in degrees, counter-clockwise from
// three o'clock as on paper (y grows downward, so 90 is straight up).
Contour ArcContour(double cx, double cy, double r, double fromDeg, double toDeg, double width);
// The contour turned about a point, clockwise on screen by deg degrees.
Contour Rotated(const Contour& contour, Pt about, double deg);

// Draws a picture at `scale` times its size through the framework's drawing
// surface and halves it down to size at the end, so that slanted edges come
// out smooth although the surface itself draws polygons without smoothing.
// All coordinates are in pixels of the finished picture; scale is 1, 2 or 4.
class Sketch {
 public:
  Sketch(int width, int height, int scale);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Colour and opacity (0 to 1) of what is drawn next.
  void Paint(fw::Color color, double opacity = 1);

  // Fills the contours together, even-odd (a contour inside another cuts a hole).
  void Fill(const std::vector<Contour>& contours);
  void Fill(const Contour& contour) { Fill(std::vector<Contour>{contour}); }
  // The same with a colour that changes from row to row: shade(y) gives the
  // colour at y (picture pixels); the opacity stays the one last painted.
  using Shade = std::function<fw::Color(double y)>;
  void Fill(const std::vector<Contour>& contours, const Shade& shade);

  void Rect(double x, double y, double w, double h);
  void RoundRect(double x, double y, double w, double h, double r);
  // A rounded outline t thick, inside the given box.
  void RoundFrame(double x, double y, double w, double h, double r, double t);
  void Oval(double x, double y, double w, double h);
  void Circle(double cx, double cy, double r) { Oval(cx - r, cy - r, 2 * r, 2 * r); }
  void Ring(double cx, double cy, double r, double t);
  // A stroke with round ends.
  void Line(double x1, double y1, double x2, double y2, double width);
  void Arc(double cx, double cy, double r, double fromDeg, double toDeg, double width);
  // Rows from `top` to `bottom` colour, top to bottom.
  void VerticalGradient(double x, double y, double w, double h, fw::Color top, fw::Color bottom);
  void RoundGradient(double x, double y, double w, double h, double r, fw::Color top,
                     fw::Color bottom);

  enum class Align { Left, Centre, Right };
  // Text in DejaVu Sans with its baseline at y; size in pixels.
  void Text(const QString& text, double x, double baseline, double size, bool bold,
            Align align = Align::Left);
  double TextWidth(const QString& text, double size, bool bold);
  // Text centred on (cx, cy) by its capital height.
  void CentredText(const QString& text, double cx, double cy, double size, bool bold);

  // The finished picture at its own size.
  std::shared_ptr<fw::Picture> Finish();

 private:
  int width_;
  int height_;
  int scale_;
  std::shared_ptr<fw::Picture> canvas_;
  fw::Graphics g_;
};

// Colour between a (t = 0) and b (t = 1).
fw::Color Mix(fw::Color a, fw::Color b, double t);
