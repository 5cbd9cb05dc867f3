#pragma once
#include <functional>

#include "framework/Control.h"

class QPainter;

namespace fw {

// A control that draws itself and takes the mouse: the base of Canvas and
// Rectangle. Mouse positions are in the control's own coordinates.
//
// MouseDown answered true claims the press: the drags and the mouse-up that
// follow it are reported (MouseDrag, MouseUp); unclaimed, they are not.
class DrawnControl : public Control {
 public:
  explicit DrawnControl(const QString& name = {});

  std::function<bool(int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseUp;
  std::function<void(int x, int y)> onMouseDrag;
  std::function<void(int x, int y)> onMouseMove;
  std::function<void()> onMouseEnter;
  std::function<void()> onMouseExit;

  // Whether the control takes the keyboard focus when clicked or tabbed to.
  bool AcceptFocus() const { return acceptFocus_; }
  void AcceptFocus(bool v);

 protected:
  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseUp(int x, int y);
  virtual void Event_MouseDrag(int x, int y);
  virtual void Event_MouseMove(int x, int y);
  virtual void Event_MouseEnter();
  virtual void Event_MouseExit();
  // Draws the control; the painter covers the whole control.
  virtual void PaintWidget(QPainter& painter) = 0;
  void DeclareProperties(PropertyTable& table) override;

 private:
  friend class DrawnWidget;
  bool acceptFocus_ = false;
  bool claimed_ = false;
};

}  // namespace fw
