#pragma once
#include <functional>

#include "framework/Control.h"

class QScrollBar;

namespace fw {

// A scroll bar, horizontal when wider than tall. ValueChanged is raised
// whenever Value changes, by the user or by code; MouseWheel(x, y, deltaX,
// deltaY) comes first for the wheel (steps; positive deltaY scrolls down),
// true handles it.
class ScrollBar : public Control {
 public:
  explicit ScrollBar(const QString& name = {});

  int Minimum() const;
  void Minimum(int v);
  int Maximum() const;
  void Maximum(int v);
  int Value() const;
  // Kept within Minimum to Maximum.
  void Value(int v);
  int LineStep() const;
  void LineStep(int v);
  int PageStep() const;
  void PageStep(int v);
  bool AcceptFocus() const { return acceptFocus_; }
  void AcceptFocus(bool v);

  std::function<void()> onValueChanged;
  std::function<bool(int x, int y, int deltaX, int deltaY)> onMouseWheel;

  QScrollBar* Bar() const;
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  virtual void Event_ValueChanged();
  virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
  void DeclareProperties(PropertyTable& table) override;

 private:
  friend class ScrollBarWidget;
  bool acceptFocus_ = true;
};

}  // namespace fw
