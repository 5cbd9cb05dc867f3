#include "framework/TextFit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace fw {

QString SystemFontFamily() {
  static const QString kStandIn = QStringLiteral("Liberation Sans");
  // Asked once: the installed fonts do not change while the program runs.
  static const bool installed = QFontDatabase::hasFamily(kStandIn);
  return installed ? kStandIn : QApplication::font().family();
}

QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits) {
  const int own = QFontInfo(font).pixelSize();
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
