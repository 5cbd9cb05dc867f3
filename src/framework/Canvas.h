#pragma once
#include <functional>
#include <memory>

#include "framework/DrawnControl.h"

namespace fw {

class Graphics;
class Picture;

// A drawing surface: shows its backdrop picture (at the top-left corner),
// then raises Paint to draw on top of it. Transparent where nothing draws.
class Canvas : public DrawnControl {
 public:
  explicit Canvas(const QString& name = {});

  std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
  void Backdrop(std::shared_ptr<Picture> picture);

  // Draws the canvas as it would appear on screen into g (tests, print).
  void DrawInto(Graphics& g);

  std::function<void(Graphics& g)> onPaint;

 protected:
  virtual void Event_Paint(Graphics& g);
  void PaintWidget(QPainter& painter) override;
  void DeclareProperties(PropertyTable& table) override;

 private:
  std::shared_ptr<Picture> backdrop_;
};

}  // namespace fw
