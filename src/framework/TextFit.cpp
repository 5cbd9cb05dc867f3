#include "framework/TextFit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace fw {

QString SystemFontFamily() {
  static const QString kStandIn = QStringLiteral("Liberation Sans");
  // Asked once: the installed fonts do not change while the program runs.
  // The list of installed families answers at once; only a family missing
  // from it is looked up among the font configuration's aliases, which
  // takes longer than anything else in choosing the controls' font.
  static const bool installed = QFontDatabase::families().contains(kStandIn, Qt::CaseInsensitive) ||
                                QFontDatabase::hasFamily(kStandIn);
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
