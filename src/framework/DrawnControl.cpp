/*
 * Connects a Qt widget to DrawnControl. DrawnWidget turns Qt's paint and mouse events into
 * PaintWidget and Event_ calls, which by default run the on… callbacks. A left press records in
 * claimed_ whether MouseDown claimed it; drags and the release consult that flag, and the release
 * clears it.
 */
#include "framework/DrawnControl.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace fw {

class DrawnWidget : public QWidget {
 public:
  explicit DrawnWidget(DrawnControl* c) : control_(c) {
    // Without tracking, Qt sends moves only while a button is held, so MouseMove would never be
    // reported.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    control_->PaintWidget(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Only the left button takes part; other buttons go to QWidget and never touch the claim.
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    // Focus is given first, so MouseDown's handler already sees the control focused.
    if (control_->acceptFocus_) control_->SetFocus();
    const QPoint p = e->position().toPoint();
    control_->claimed_ = control_->Event_MouseDown(p.x(), p.y());
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    // A move with the left button held is a drag. For an unclaimed press it is dropped, not
    // reported as a move.
    if (e->buttons() & Qt::LeftButton) {
      if (control_->claimed_) control_->Event_MouseDrag(p.x(), p.y());
    } else {
      control_->Event_MouseMove(p.x(), p.y());
    }
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
    const bool claimed = control_->claimed_;
    // Cleared before MouseUp runs, so the claim ends even if the handler throws.
    control_->claimed_ = false;
    const QPoint p = e->position().toPoint();
    if (claimed) control_->Event_MouseUp(p.x(), p.y());
    e->accept();
  }
  void enterEvent(QEnterEvent*) override { control_->Event_MouseEnter(); }
  void leaveEvent(QEvent*) override { control_->Event_MouseExit(); }

 private:
  DrawnControl* control_;
};

DrawnControl::DrawnControl(const QString& name) : Control(name) {
  SetWidget(new DrawnWidget(this));
}

void DrawnControl::AcceptFocus(bool v) {
  acceptFocus_ = v;
  // Tab stops get StrongFocus (tab and click); others get ClickFocus only.
  Widget()->setFocusPolicy(v ? (TabStop() ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
}

// With no handler the press goes unclaimed, so its drags and release are not reported.
bool DrawnControl::Event_MouseDown(int x, int y) { return onMouseDown ? onMouseDown(x, y) : false; }
void DrawnControl::Event_MouseUp(int x, int y) {
  if (onMouseUp) onMouseUp(x, y);
}
void DrawnControl::Event_MouseDrag(int x, int y) {
  if (onMouseDrag) onMouseDrag(x, y);
}
void DrawnControl::Event_MouseMove(int x, int y) {
  if (onMouseMove) onMouseMove(x, y);
}
void DrawnControl::Event_MouseEnter() {
  if (onMouseEnter) onMouseEnter();
}
void DrawnControl::Event_MouseExit() {
  if (onMouseExit) onMouseExit();
}

void DrawnControl::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  t.Bool("AcceptFocus", [this](bool v) { AcceptFocus(v); });
}

}  // namespace fw
