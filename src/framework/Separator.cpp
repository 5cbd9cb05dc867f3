/*
 * Draws a sunken QFrame line, with its shape chosen again on each bounds change.
 */
#include "framework/Separator.h"

#include <QFrame>

namespace fw {

Separator::Separator(const QString& name) : Control(name) {
  auto* w = new QFrame;
  w->setFrameShadow(QFrame::Sunken);
  SetWidget(w);
  // Picks the first shape from the base control's starting size.
  SetBounds(Left(), Top(), Width(), Height());
}

void Separator::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  static_cast<QFrame*>(Widget())->setFrameShape(Vertical() ? QFrame::VLine : QFrame::HLine);
}

}  // namespace fw
