#pragma once
#include <QCursor>
#include <memory>

#include "framework/Object.h"

namespace fw {

class Picture;

// A mouse cursor a control can show: a stock one or one made from a picture.
class MouseCursor : public Object {
 public:
  explicit MouseCursor(const QCursor& cursor) : cursor_(cursor) {}
  static std::shared_ptr<MouseCursor> StandardPointer();
  static std::shared_ptr<MouseCursor> SplitterEastWest();
  static std::shared_ptr<MouseCursor> FromPicture(const Picture& picture, int hotX, int hotY);

  const QCursor& Cursor() const { return cursor_; }

 private:
  QCursor cursor_;
};

}  // namespace fw
