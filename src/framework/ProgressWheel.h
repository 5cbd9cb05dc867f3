#pragma once
#include "framework/Control.h"

class QTimer;

namespace fw {

// A spinning progress indicator; it turns while it is visible.
class ProgressWheel : public Control {
 public:
  explicit ProgressWheel(const QString& name = {});
  void Visible(bool v) override;
  using Control::Visible;
  // The current step of the turn (0 to 11).
  int Step() const { return step_; }

 private:
  friend class WheelWidget;
  void turn();
  QTimer* timer_;
  int step_ = 0;
};

}  // namespace fw
