#pragma once
#include <functional>

#include "framework/Control.h"

class QToolButton;

namespace fw {

// A pair of small arrow buttons, up above down; Up and Down as they are
// pressed (repeating while held).
class UpDownArrows : public Control {
 public:
  explicit UpDownArrows(const QString& name = {});

  bool AcceptFocus() const { return acceptFocus_; }
  void AcceptFocus(bool v);

  // Presses an arrow as the user would.
  void PushUp();
  void PushDown();

  std::function<void()> onUp;
  std::function<void()> onDown;

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  virtual void Event_Up();
  virtual void Event_Down();
  void SetBounds(int left, int top, int width, int height) override;
  void DeclareProperties(PropertyTable& table) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  bool acceptFocus_ = false;
};

}  // namespace fw
