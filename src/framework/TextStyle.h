#pragma once
#include <QFont>
#include <QString>

#include "framework/DesignProperties.h"
#include "framework/Graphics.h"

namespace fw {

// The font settings a control's text is shown in. "System" (or "") is the
// system font; size 0 is its standard size.
class TextStyle {
 public:
  virtual ~TextStyle() = default;

  QString TextFont() const { return font_; }
  void TextFont(const QString& v) { font_ = v; TextStyleChanged(); }
  float TextSize() const { return size_; }
  void TextSize(float v) { size_ = v; TextStyleChanged(); }
  fw::TextUnit TextUnit() const { return unit_; }
  void TextUnit(fw::TextUnit v) { unit_ = v; TextStyleChanged(); }
  bool Bold() const { return bold_; }
  void Bold(bool v) { bold_ = v; TextStyleChanged(); }
  bool Italic() const { return italic_; }
  void Italic(bool v) { italic_ = v; TextStyleChanged(); }
  bool Underline() const { return underline_; }
  void Underline(bool v) { underline_ = v; TextStyleChanged(); }

  // The Qt font these settings stand for.
  QFont StyleFont() const;

 protected:
  // Called after every change; the control shows its text in StyleFont().
  virtual void TextStyleChanged() = 0;
  void DeclareTextStyle(PropertyTable& table);

 private:
  QString font_ = QStringLiteral("System");
  float size_ = 0;
  fw::TextUnit unit_ = fw::TextUnit::Default;
  bool bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace fw
