/*
 * Draws a twelve-spoke wheel whose shading follows the owning ProgressWheel's step, and advances
 * that step on an 80 ms timer parented to the widget. Each tick repaints through Refresh;
 * Visible(true) starts the timer and Visible(false) stops it.
 */
#include "framework/ProgressWheel.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace fw {

class WheelWidget : public QWidget {
 public:
  explicit WheelWidget(ProgressWheel* p) : p_(p) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    // Twelve spokes, fading behind the leading one.
    for (int i = 0; i < 12; ++i) {
      // Age counts spokes back from the leading one: with step 3, spoke 3 has age 0 and spoke 4
      // has age 11, so alpha falls from 255 down to 57 in steps of 18.
      const int age = (p_->step_ - i + 12) % 12;
      p.save();
      p.rotate(i * 30.0);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(60, 60, 60, 255 - age * 18));
      p.drawRoundedRect(QRectF(-side * 0.06, -side * 0.48, side * 0.12, side * 0.26), side * 0.06,
                        side * 0.06);
      p.restore();
    }
  }

 private:
  ProgressWheel* p_;
};

ProgressWheel::ProgressWheel(const QString& name) : Control(name) {
  auto* w = new WheelWidget(this);
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
  timer_ = new QTimer(w);
  timer_->setInterval(80);
  QObject::connect(timer_, &QTimer::timeout, w, [this] { turn(); });
  SetBounds(Left(), Top(), 16, 16);
  timer_->start();
}

void ProgressWheel::Visible(bool v) {
  Control::Visible(v);
  if (v) timer_->start();
  else timer_->stop();
}

void ProgressWheel::turn() {
  step_ = (step_ + 1) % 12;
  Refresh();
}

}  // namespace fw
