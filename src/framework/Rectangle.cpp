/*
 * Paints a filled rectangle with a two-tone bevel border, and each color or width setter repaints
 * at once.
 */
#include "framework/Rectangle.h"

#include <QPainter>

namespace fw {

namespace {
QColor qcolor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }
}  // namespace

Rectangle::Rectangle(const QString& name) : DrawnControl(name) {}

void Rectangle::FillColor(Color c) {
  fill_ = c;
  Refresh();
}
void Rectangle::BorderColor(Color c) {
  topLeft_ = bottomRight_ = c;
  Refresh();
}
void Rectangle::TopLeftColor(Color c) {
  topLeft_ = c;
  Refresh();
}
void Rectangle::BottomRightColor(Color c) {
  bottomRight_ = c;
  Refresh();
}
void Rectangle::BorderWidth(int v) {
  borderWidth_ = std::max(0, v);
  Refresh();
}

void Rectangle::PaintWidget(QPainter& p) {
  // The border is clamped to half the width and height so opposite edges never cross the middle: a
  // 10 by 6 control with BorderWidth 5 draws a 3 pixel border.
  const int w = Width(), h = Height(), b = std::min({borderWidth_, w / 2, h / 2});
  p.fillRect(0, 0, w, h, qcolor(fill_));
  if (b <= 0) return;
  p.fillRect(0, 0, w, b, qcolor(topLeft_));
  p.fillRect(0, 0, b, h, qcolor(topLeft_));
  // Bottom and right are drawn last, so the two corners where they meet the top and left edges
  // take BottomRightColor.
  p.fillRect(0, h - b, w, b, qcolor(bottomRight_));
  p.fillRect(w - b, 0, b, h, qcolor(bottomRight_));
}

void Rectangle::DeclareProperties(PropertyTable& t) {
  DrawnControl::DeclareProperties(t);
  t.Rgb("FillColor", [this](Color v) { FillColor(v); });
  t.Rgb("BorderColor", [this](Color v) { BorderColor(v); });
  t.Rgb("TopLeftColor", [this](Color v) { TopLeftColor(v); });
  t.Rgb("BottomRightColor", [this](Color v) { BottomRightColor(v); });
  t.Int("BorderWidth", [this](int v) { BorderWidth(v); });
}

}  // namespace fw
