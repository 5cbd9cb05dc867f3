#pragma once
#include <QString>
#include <functional>

#include "framework/Color.h"
#include "framework/Control.h"
#include "framework/TextStyle.h"

class QLineEdit;

namespace fw {

// A single-line text field.
//
// Events: KeyDown(key) with the key as a key string (see KeyString); true
// swallows the key. Keys pressed with Ctrl (the menu shortcut key) go to the
// shortcuts and are not reported. TextChange is raised for the user's edits
// only (typing, deleting, pasting), never when code sets Text. GotFocus and
// LostFocus come from the focus manager.
class TextField : public Control, public TextStyle {
 public:
  enum Align { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

  explicit TextField(const QString& name = {});

  QString Text() const;
  void Text(const QString& v);
  // The text as the field shows it on its one line: each character below
  // U+0020 but the tab (so a CR or an LF, CR LF as two), each line or
  // paragraph separator and U+FFFC as one blank. Text() keeps them.
  QString ShownText() const;
  int SelStart() const;
  void SelStart(int v);
  int SelLength() const;
  void SelLength(int v);
  QString SelText() const;
  // Replaces the selection (inserts at the caret when nothing is selected).
  void SelText(const QString& v);
  void SelectAll();

  bool ReadOnly() const;
  void ReadOnly(bool v);
  // 0: no limit.
  int MaximumCharactersAllowed() const { return limit_; }
  void MaximumCharactersAllowed(int v);
  int Alignment() const { return alignment_; }
  void Alignment(int v);
  Color TextColor() const { return textColor_; }
  void TextColor(Color c);
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);
  bool Border() const { return border_; }
  void Border(bool v);
  bool Password() const;
  void Password(bool v);
  QString CueText() const;
  void CueText(const QString& v);

  std::function<bool(const QString& key)> onKeyDown;
  std::function<void()> onTextChange;

  QLineEdit* LineEdit() const;

 protected:
  virtual bool Event_KeyDown(const QString& key);
  virtual void Event_TextChange();
  void TextStyleChanged() override;
  void DeclareProperties(PropertyTable& table) override;

 private:
  friend class TextFieldWidget;
  void applyColors();
  int limit_ = 0;
  int alignment_ = AlignDefault;
  Color textColor_ = 0;
  Color backColor_ = 0xFFFFFF;
  bool border_ = true;
};

}  // namespace fw
