#pragma once
#include <QFont>
#include <QString>

#include "framework/DesignProperties.h"
#include "framework/Graphics.h"

class QWidget;

namespace fw {

// Whether a design's font name stands for the system font: "System",
// "SmallSystem" or no name. Drawn surfaces (the strips, the number strips,
// the in-cell editors, the printed page) and text areas show it in the
// application's font: they leave the family alone where this holds.
bool IsSystemFontName(const QString& name);

// The family a control's text shows a design's font name in: for the
// system font Liberation Sans, whose widths are those the design's controls
// were laid out for, where it is installed, otherwise the application's
// font; any other name as it is.
QString ControlFontFamily(const QString& name);

// The font settings a control's text is shown in. "System" (or "") is the
// system font; size 0 is its standard size.
class TextStyle {
 public:
  virtual ~TextStyle() = default;

  QString TextFont() const { return font_; }
  void TextFont(const QString& v) {
    font_ = v;
    changed();
  }
  float TextSize() const { return size_; }
  void TextSize(float v) {
    size_ = v;
    changed();
  }
  fw::TextUnit TextUnit() const { return unit_; }
  void TextUnit(fw::TextUnit v) {
    unit_ = v;
    changed();
  }
  bool Bold() const { return bold_; }
  void Bold(bool v) {
    bold_ = v;
    changed();
  }
  bool Italic() const { return italic_; }
  void Italic(bool v) {
    italic_ = v;
    changed();
  }
  bool Underline() const { return underline_; }
  void Underline(bool v) {
    underline_ = v;
    changed();
  }

  // The Qt font these settings stand for.
  QFont StyleFont() const;
  // Shows the widget's text in StyleFont(). A widget already showing that
  // font is left alone: setting a font makes Qt redo the widget's layout
  // and tell all its children, a cost paid for every control made.
  void ShowStyleFont(QWidget* widget) const;

  // While held (calls nest), changes are gathered and the control is told
  // once, at the release: a design record sets the settings one by one.
  void HoldTextStyle() { ++hold_; }
  void ReleaseTextStyle() {
    if (--hold_ > 0 || !changedWhileHeld_) return;
    changedWhileHeld_ = false;
    TextStyleChanged();
  }

 protected:
  // Called after every change; the control shows its text in StyleFont().
  virtual void TextStyleChanged() = 0;
  void DeclareTextStyle(PropertyTable& table);

 private:
  QString font_ = QStringLiteral("System");
  float size_ = 0;
  fw::TextUnit unit_ = fw::TextUnit::Default;
  bool bold_ = false, italic_ = false, underline_ = false;
  int hold_ = 0;
  bool changedWhileHeld_ = false;

  void changed() {
    if (hold_ > 0) changedWhileHeld_ = true;
    else TextStyleChanged();
  }
};

}  // namespace fw
