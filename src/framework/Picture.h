#pragma once
#include <QImage>
#include <QString>
#include <memory>

#include "framework/Object.h"

namespace fw {

class Graphics;

// A picture in memory; shared by reference.
class Picture : public Object {
 public:
  Picture(int width, int height);  // transparent
  explicit Picture(QImage image);
  // Loads a picture from the application's resources (or a file path);
  // null when there is no such picture.
  static std::shared_ptr<Picture> Load(const QString& name);
  // Writes the picture to a file: JPEG when the name ends in ".jpg" or
  // ".jpeg", PNG otherwise. False when it cannot be written.
  bool Save(const QString& path) const;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // A drawing surface on the picture.
  fw::Graphics Graphics();
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  QImage image_;
};

}  // namespace fw
