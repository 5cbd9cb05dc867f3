#include "framework/TextStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace fw {

bool IsSystemFontName(const QString& name) {
  return name.isEmpty() || name == QLatin1String("System") || name == QLatin1String("SmallSystem");
}

QString ControlFontFamily(const QString& name) {
  if (!IsSystemFontName(name)) return name;
  static const QString kStandIn = QStringLiteral("Liberation Sans");
  // Asked once: the installed fonts do not change while the program runs.
  // The list of installed families answers at once; only a family missing
  // from it is looked up among the font configuration's aliases, which
  // takes longer than anything else in choosing the controls' font.
  static const bool installed = QFontDatabase::families().contains(kStandIn, Qt::CaseInsensitive) ||
                                QFontDatabase::hasFamily(kStandIn);
  return installed ? kStandIn : QApplication::font().family();
}

QFont TextStyle::StyleFont() const {
  QFont f = QApplication::font();
  f.setFamily(ControlFontFamily(font_));
  if (size_ > 0) {
    // The default unit is the design's: the controls were laid out for
    // texts whose size is counted in pixels.
    switch (unit_) {
      case fw::TextUnit::Point: f.setPointSizeF(size_); break;
      case fw::TextUnit::Inch: f.setPointSizeF(size_ * 72.0); break;
      case fw::TextUnit::Millimeter: f.setPointSizeF(size_ * 72.0 / 25.4); break;
      default: f.setPixelSize(std::max(1, int(std::lround(size_)))); break;
    }
  }
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  return f;
}

void TextStyle::ShowStyleFont(QWidget* widget) const {
  const QFont f = StyleFont();
  if (widget->font() != f) widget->setFont(f);
}

void TextStyle::DeclareTextStyle(PropertyTable& t) {
  t.Text("TextFont", [this](const QString& v) { TextFont(v); });
  t.Single("TextSize", [this](float v) { TextSize(v); });
  t.Unit("TextUnit", [this](fw::TextUnit v) { TextUnit(v); });
  t.Bool("Bold", [this](bool v) { Bold(v); });
  t.Bool("Italic", [this](bool v) { Italic(v); });
  t.Bool("Underline", [this](bool v) { Underline(v); });
}

}  // namespace fw
