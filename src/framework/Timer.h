#pragma once
#include <QTimer>
#include <functional>

#include "framework/Object.h"

namespace fw {

// A timer with a period, a mode and an action. Tests can fire it by hand.
class Timer : public Object {
 public:
  enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
  Timer();
  ~Timer() override;

  int Period() const { return period_; }
  void Period(int ms);
  int Mode() const { return mode_; }
  void Mode(int mode);
  void Reset();  // restarts the period

  std::function<void()> onAction;
  // Runs one tick now, as the event loop would.
  void Fire();

 protected:
  virtual void Event_Action();

 private:
  void apply();
  QTimer timer_;
  int period_ = 1000;
  int mode_ = ModeOff;
};

}  // namespace fw
