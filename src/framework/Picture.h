#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Object.h"

class QPainter;

namespace fw {

class Graphics;

// A picture in memory; shared by reference.
//
// A picture read from a file whose columns repeat (a backdrop that varies
// only downward, or mostly) is kept as its distinct vertical bands, each
// once, instead of the whole picture: drawn unscaled it puts the same
// pixels, band by band. Image() puts the whole picture together again for
// those that need it.
class Picture : public Object {
 public:
  Picture(int width, int height);  // transparent
  explicit Picture(QImage image);
  // Loads a picture from the application's resources (or a file path);
  // null when there is no such picture.
  static std::shared_ptr<Picture> Load(const QString& name);
  // A picture being read on another thread: when it is first asked anything
  // (its size, its pixels, to draw) it calls `reading`, which waits for the
  // picture read, and takes it over. A reading that gives none leaves it
  // empty (0 x 0).
  static std::shared_ptr<Picture> Later(std::function<std::shared_ptr<Picture>()> reading);
  // Writes the picture to a file: JPEG when the name ends in ".jpg" or
  // ".jpeg", PNG otherwise. False when it cannot be written.
  bool Save(const QString& path) const;

  int Width() const {
    settle();
    return width_;
  }
  int Height() const {
    settle();
    return height_;
  }
  // Whether it is still being read elsewhere (asks nothing of the reading).
  bool Reading() const { return bool(reading_); }
  // A drawing surface on the picture.
  fw::Graphics Graphics();
  const QImage& Image() const;
  QImage& Image();
  // Draws the picture unscaled with its top-left corner at (x, y), in the
  // painter's state; only the bands and rows within the painter's clip are drawn.
  void Draw(QPainter& painter, int x, int y) const;
  // A number no other picture has; and whether its pixels are still those it
  // was made or read with (never handed out for drawing or changing).
  // Together they say a drawing made from it can be kept.
  quint64 Serial() const { return serial_; }
  bool Unchanged() const { return !handedOut_; }
  // Whether the picture is kept in bands (for tests).
  bool Banded() const {
    settle();
    return !bands_.empty();
  }

 private:
  void keepBands(const QImage& image);
  void settle() const {
    if (reading_) takeReading();
  }
  void takeReading() const;

  // All but image_ change only once after construction, when a picture
  // read elsewhere is taken over.
  mutable QImage image_;               // the whole picture; null while only the bands are kept
  mutable std::vector<QImage> bands_;  // the distinct bands, each in its drawing form
  mutable std::vector<int> bandAt_;    // for each band position, its index in bands_
  mutable int width_ = 0, height_ = 0;
  mutable std::function<std::shared_ptr<Picture>()> reading_;
  quint64 serial_ = NextSerial();
  bool handedOut_ = false;
  static quint64 NextSerial();
};

}  // namespace fw
