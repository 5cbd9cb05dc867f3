#pragma once
#include <QString>

#include "framework/Color.h"
#include "framework/Control.h"
#include "framework/TextStyle.h"

namespace fw {

// A static text.
class Label : public Control, public TextStyle {
 public:
  enum Align { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

  explicit Label(const QString& name = {});

  QString Text() const { return text_; }
  void Text(const QString& v);
  int TextAlign() const { return align_; }
  void TextAlign(int v);
  Color TextColor() const { return textColor_; }
  void TextColor(Color c);
  // A label that is not multi-line shows its first line only.
  bool Multiline() const { return multiline_; }
  void Multiline(bool v);
  bool Transparent() const { return transparent_; }
  void Transparent(bool v);
  bool HasBackColor() const { return hasBackColor_; }
  void HasBackColor(bool v);
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);
  bool Selectable() const { return selectable_; }
  void Selectable(bool v);

  // A text too large for the label's box is shown smaller (see TextFit.h).
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void TextStyleChanged() override;
  void DeclareProperties(PropertyTable& table) override;
  // A design record sets text, alignment and colours one by one: the label
  // takes them once, at its end.
  void EndApplyingRecord() override;

 private:
  void apply();
  bool applyHeld_ = false;
  QString text_;
  int align_ = AlignLeft;
  Color textColor_ = 0;
  bool multiline_ = false;
  bool transparent_ = true;
  bool hasBackColor_ = false;
  Color backColor_ = 0xFFFFFF;
  bool selectable_ = false;
};

}  // namespace fw
