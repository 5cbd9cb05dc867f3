/*
 * Finds the largest font, stepping down one whole pixel at a time, at which the caller's fits test
 * holds.
 */
#include "framework/TextFit.h"

#include <QFontInfo>

namespace fw {

QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits) {
  const int own = QFontInfo(font).pixelSize();
  // A font already at or below the floor comes back unchanged.
  if (own <= kSmallestFittingPixelSize || fits(font)) return font;
  QFont f = font;
  for (int px = own - 1; px > kSmallestFittingPixelSize; --px) {
    f.setPixelSize(px);
    if (fits(f)) return f;
  }
  f.setPixelSize(kSmallestFittingPixelSize);
  return f;
}

}  // namespace fw
