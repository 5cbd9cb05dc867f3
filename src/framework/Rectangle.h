#pragma once
#include "framework/Color.h"
#include "framework/DrawnControl.h"

namespace fw {

// A filled rectangle with an optional border; other controls can lie in it
// and are shown and hidden with it. The border is BorderWidth pixels wide,
// its top and left edges in TopLeftColor, its bottom and right edges in
// BottomRightColor (BorderColor sets both).
class Rectangle : public DrawnControl {
 public:
  explicit Rectangle(const QString& name = {});

  Color FillColor() const { return fill_; }
  void FillColor(Color c);
  Color BorderColor() const { return topLeft_; }
  void BorderColor(Color c);
  Color TopLeftColor() const { return topLeft_; }
  void TopLeftColor(Color c);
  Color BottomRightColor() const { return bottomRight_; }
  void BottomRightColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void BorderWidth(int v);

 protected:
  void PaintWidget(QPainter& painter) override;
  void DeclareProperties(PropertyTable& table) override;

 private:
  Color fill_ = 0xFFFFFF;
  Color topLeft_ = 0;
  Color bottomRight_ = 0;
  int borderWidth_ = 1;
};

}  // namespace fw
