/*
 * Factories that wrap a Qt cursor in a shared MouseCursor: two stock shapes, or a picture's image
 * with its hot spot. Each call builds a new object.
 */
#include "framework/MouseCursor.h"

#include <QPixmap>

#include "framework/Picture.h"

namespace fw {

std::shared_ptr<MouseCursor> MouseCursor::StandardPointer() {
  return std::make_shared<MouseCursor>(QCursor(Qt::ArrowCursor));
}

std::shared_ptr<MouseCursor> MouseCursor::SplitterEastWest() {
  return std::make_shared<MouseCursor>(QCursor(Qt::SplitHCursor));
}

std::shared_ptr<MouseCursor> MouseCursor::FromPicture(const Picture& picture, int hotX, int hotY) {
  return std::make_shared<MouseCursor>(QCursor(QPixmap::fromImage(picture.Image()), hotX, hotY));
}

}  // namespace fw
