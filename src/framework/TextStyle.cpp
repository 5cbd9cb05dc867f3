#include "framework/TextStyle.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "framework/TextFit.h"

namespace fw {

QFont TextStyle::StyleFont() const {
  QFont f = QApplication::font();
  if (font_.isEmpty() || font_ == QLatin1String("System") || font_ == QLatin1String("SmallSystem"))
    f.setFamily(SystemFontFamily());
  else f.setFamily(font_);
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
