#pragma once
#include "framework/Control.h"

namespace fw {

// A separator line across the middle of the control: vertical when the
// control is taller than wide, else horizontal.
class Separator : public Control {
 public:
  explicit Separator(const QString& name = {});
  bool Vertical() const { return Height() > Width(); }
  void SetBounds(int left, int top, int width, int height) override;
};

}  // namespace fw
