/*
 * Builds a widget with two auto-repeating arrow buttons that take no focus, splits its height
 * between them and passes their clicks to the Up and Down events.
 */
#include "framework/UpDownArrows.h"

#include <QToolButton>
#include <QWidget>

namespace fw {

UpDownArrows::UpDownArrows(const QString& name) : Control(name) {
  auto* w = new QWidget;
  up_ = new QToolButton(w);
  down_ = new QToolButton(w);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  QObject::connect(up_, &QToolButton::clicked, w, [this] { Event_Up(); });
  QObject::connect(down_, &QToolButton::clicked, w, [this] { Event_Down(); });
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
  // The default size is 13 by 25, at the control's current place.
  SetBounds(Left(), Top(), 13, 25);
}

void UpDownArrows::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  // An odd height gives the spare pixel to the down arrow: 25 splits into 12 above and 13 below.
  const int half = height / 2;
  up_->setGeometry(0, 0, width, half);
  down_->setGeometry(0, half, width, height - half);
}

void UpDownArrows::AcceptFocus(bool v) {
  acceptFocus_ = v;
  Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

// click() emits clicked, so the Up or Down event runs as it does on a real press.
void UpDownArrows::PushUp() { up_->click(); }
void UpDownArrows::PushDown() { down_->click(); }

void UpDownArrows::Event_Up() {
  if (onUp) onUp();
}
void UpDownArrows::Event_Down() {
  if (onDown) onDown();
}

void UpDownArrows::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  t.Bool("AcceptFocus", [this](bool v) { AcceptFocus(v); });
}

}  // namespace fw
