/*
 * Wraps a QTimer so that each setting change restarts the period, and a single-shot tick switches
 * the mode off.
 */
#include "framework/Timer.h"

namespace fw {

Timer::Timer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}
Timer::~Timer() { timer_.stop(); }

void Timer::Period(int ms) {
  period_ = std::max(1, ms);
  apply();
}
void Timer::Mode(int mode) {
  mode_ = mode;
  apply();
}
void Timer::Reset() { apply(); }

void Timer::apply() {
  if (mode_ == ModeOff) {
    timer_.stop();
    return;
  }
  timer_.setSingleShot(mode_ == ModeSingle);
  timer_.start(period_);
}

// The mode is off before the action runs, so the action sees ModeOff and may restart the timer.
void Timer::Fire() {
  if (mode_ == ModeSingle) {
    mode_ = ModeOff;
    timer_.stop();
  }
  Event_Action();
}

void Timer::Event_Action() {
  if (onAction) onAction();
}

}  // namespace fw
