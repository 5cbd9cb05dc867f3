/*
 * Draws a canvas in two layers: the backdrop picture at the top-left corner, then whatever the
 * Paint event draws over it. On-screen painting wraps Qt's painter in a Graphics of the control's
 * size and goes through DrawInto, the same path that tests and printing use.
 */
#include "framework/Canvas.h"

#include <QPainter>

#include "framework/Graphics.h"
#include "framework/Picture.h"

namespace fw {

Canvas::Canvas(const QString& name) : DrawnControl(name) {}

void Canvas::Backdrop(std::shared_ptr<Picture> picture) {
  backdrop_ = std::move(picture);
  Refresh();
}

void Canvas::DrawInto(Graphics& g) {
  if (backdrop_) g.DrawPicture(*backdrop_, 0, 0);
  Event_Paint(g);
}

void Canvas::PaintWidget(QPainter& painter) {
  Graphics g(std::make_shared<PainterSurface>(&painter), Width(), Height());
  DrawInto(g);
}

void Canvas::Event_Paint(Graphics& g) {
  if (onPaint) onPaint(g);
}

void Canvas::DeclareProperties(PropertyTable& t) {
  DrawnControl::DeclareProperties(t);
  t.Kept("AcceptTabs", PropertyType::Boolean);
  t.Kept("DoubleBuffer", PropertyType::Boolean);
  t.Kept("EraseBackground", PropertyType::Boolean);
  t.Kept("Transparent", PropertyType::Boolean);
}

}  // namespace fw
