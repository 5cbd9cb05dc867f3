/*
 * Wraps a QScrollBar as a Control whose orientation follows its bounds, starting with a 0 to 100
 * range, line step 1 and page step 20. Value changes from any source reach onValueChanged through
 * Event_ValueChanged. Wheel turns are first offered to onMouseWheel as whole steps, and the bar
 * scrolls itself only when that declines.
 */
#include "framework/ScrollBar.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace fw {

class ScrollBarWidget : public QScrollBar {
 public:
  explicit ScrollBarWidget(ScrollBar* s) : s_(s) {}

 protected:
  void wheelEvent(QWheelEvent* e) override {
    const QPoint p = e->position().toPoint();
    // Turns angle units into steps of 120 and flips the sign so that scrolling down is positive; a
    // partial turn still counts as one step: -360 gives 3, and 60 gives -1.
    auto steps = [](int a) { return a == 0 ? 0 : (-a / 120 != 0 ? -a / 120 : (a > 0 ? -1 : 1)); };
    if (s_->Event_MouseWheel(p.x(), p.y(), steps(e->angleDelta().x()), steps(e->angleDelta().y())))
      return e->accept();
    QScrollBar::wheelEvent(e);
  }

 private:
  ScrollBar* s_;
};

namespace {
QScrollBar* bar(const ScrollBar* s) { return static_cast<QScrollBar*>(s->Widget()); }
}  // namespace

ScrollBar::ScrollBar(const QString& name) : Control(name) {
  auto* w = new ScrollBarWidget(this);
  w->setRange(0, 100);
  w->setSingleStep(1);
  w->setPageStep(20);
  SetWidget(w);
  QObject::connect(w, &QScrollBar::valueChanged, w, [this] { Event_ValueChanged(); });
  // Re-applies the current bounds so the orientation matches the base control's starting size.
  SetBounds(Left(), Top(), Width(), Height());
}

QScrollBar* ScrollBar::Bar() const { return bar(this); }

void ScrollBar::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  // A square bar comes out vertical.
  bar(this)->setOrientation(width > height ? Qt::Horizontal : Qt::Vertical);
}

int ScrollBar::Minimum() const { return bar(this)->minimum(); }
void ScrollBar::Minimum(int v) { bar(this)->setMinimum(v); }
int ScrollBar::Maximum() const { return bar(this)->maximum(); }
void ScrollBar::Maximum(int v) { bar(this)->setMaximum(v); }
int ScrollBar::Value() const { return bar(this)->value(); }
void ScrollBar::Value(int v) { bar(this)->setValue(v); }
int ScrollBar::LineStep() const { return bar(this)->singleStep(); }
void ScrollBar::LineStep(int v) { bar(this)->setSingleStep(v); }
int ScrollBar::PageStep() const { return bar(this)->pageStep(); }
void ScrollBar::PageStep(int v) { bar(this)->setPageStep(v); }
void ScrollBar::AcceptFocus(bool v) {
  acceptFocus_ = v;
  // StrongFocus lets both Tab and a click focus the bar.
  bar(this)->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void ScrollBar::Event_ValueChanged() {
  if (onValueChanged) onValueChanged();
}
bool ScrollBar::Event_MouseWheel(int x, int y, int deltaX, int deltaY) {
  return onMouseWheel ? onMouseWheel(x, y, deltaX, deltaY) : false;
}

void ScrollBar::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  t.Int("Minimum", [this](int v) { Minimum(v); });
  t.Int("Maximum", [this](int v) { Maximum(v); });
  t.Int("Value", [this](int v) { Value(v); });
  t.Int("LineStep", [this](int v) { LineStep(v); });
  t.Int("PageStep", [this](int v) { PageStep(v); });
  t.Bool("AcceptFocus", [this](bool v) { AcceptFocus(v); });
  t.Kept("LiveScroll", PropertyType::Boolean);
}

}  // namespace fw
