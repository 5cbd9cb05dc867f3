#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "framework/Color.h"
#include "framework/Control.h"

class QTextEdit;

namespace fw {

class MenuItem;

// The framework's editor: a text field that is single-line or multi-line,
// switchable at run time. Text always holds "\n" line endings (the system's
// line ending); a single-line editor keeps line breaks put in by code or by
// SelText but does not insert one for Return.
class TextArea : public Control {
 public:
  explicit TextArea(const QString& name = {});
  ~TextArea() override;

  // Setting the text from code raises no TextChange.
  QString Text() const;
  void Text(const QString& text);
  // The selected text; assigning replaces the selection (or inserts at the
  // caret) and leaves the caret after the new text.
  QString SelText() const;
  void SelText(const QString& text);
  int SelStart() const;
  void SelStart(int pos);  // also empties the selection
  int SelLength() const;
  void SelLength(int length);
  void SelectAll();

  bool MultiLine() const { return multiLine_; }
  void MultiLine(bool on);
  // 0 default, 1 left, 2 centre, 3 right.
  int Alignment() const { return alignment_; }
  void Alignment(int a);
  // 0 means none set: the platform's standard colours.
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);
  Color TextColor() const { return textColor_; }
  void TextColor(Color c);
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& f);
  double TextSize() const { return textSize_; }  // points, 0 the standard size
  void TextSize(double s);
  bool Bold() const { return bold_; }
  void Bold(bool b);
  bool Italic() const { return italic_; }
  void Italic(bool b);
  bool Underline() const { return underline_; }
  void Underline(bool b);
  bool Border() const { return border_; }
  void Border(bool b);
  bool ScrollBarVertical() const { return scrollV_; }
  void ScrollBarVertical(bool b);
  bool ScrollBarHorizontal() const { return scrollH_; }
  void ScrollBarHorizontal(bool b);
  bool ReadOnly() const;
  void ReadOnly(bool b);
  bool Styled() const { return styled_; }
  void Styled(bool b) { styled_ = b; }
  bool UseFocusRing() const { return focusRing_; }
  void UseFocusRing(bool b) { focusRing_ = b; }
  // Tab typed by the user is inserted instead of moving the focus.
  bool AcceptTabs() const { return acceptTabs_; }
  void AcceptTabs(bool b) { acceptTabs_ = b; }
  // The room between the editor's edge and its text, in pixels.
  void DocumentMargin(int px);
  // The height of one line of its text in its current font, in pixels.
  int LineHeight() const;
  // The longest text a paste (the keys, the selection's middle click) or a
  // drop may leave in the editor; 0, the default, sets none. A paste that
  // would make the text longer, the selection it replaces counted out,
  // inserts nothing and raises PasteTooLong. A drop goes in at the drop
  // point beside the whole text (only a move within the editor takes its
  // selection out first); one that would make the text longer is refused
  // before Qt takes it, from the drag's moves over the editor on (the
  // pointer shows the no-drop sign, and Qt's drag source then drops
  // nothing); a drop that comes all the same is refused, so that its source
  // is told nothing was dropped, and raises PasteTooLong once the drop has
  // returned. Typed keys and code are not limited.
  qsizetype PasteLimit() const { return pasteLimit_; }
  void PasteLimit(qsizetype length) { pasteLimit_ = length; }

  // Raised for every key the user types, before the editor acts on it;
  // true consumes the key.
  std::function<bool(const QString& key)> onKeyDown;
  // The user changed the text (never for changes made from code).
  std::function<void()> onTextChange;
  // A paste, or a drop that arrived, refused by the PasteLimit; the text is
  // as it was. For a drop it comes after the drop has returned, from the
  // event loop (a drag whose moves were refused drops nothing, and raises
  // nothing).
  std::function<void()> onPasteTooLong;
  // A contextual click at (x, y) in the editor's coordinates; the handler
  // appends items to base and answers true to have the menu shown.
  std::function<bool(std::shared_ptr<MenuItem> base, int x, int y)> onConstructContextualMenu;
  std::function<bool(std::shared_ptr<MenuItem> hitItem)> onContextualMenuAction;

  // Test and framework entry points: a typed key as the user would type it
  // (goes through KeyDown first), and a contextual click.
  void SimulateKey(int qtKey, const QString& text = {},
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void ContextualClick(int x, int y);

  QTextEdit* Editor() const;

 protected:
  void DeclareProperties(PropertyTable& table) override;
  virtual bool Event_KeyDown(const QString& key);
  virtual void Event_TextChange();
  virtual void Event_PasteTooLong();
  virtual bool Event_ConstructContextualMenu(std::shared_ptr<MenuItem> base, int x, int y);
  virtual bool Event_ContextualMenuAction(std::shared_ptr<MenuItem> hitItem);
  // A design record sets the font, colours and alignment one by one: the
  // format is applied once, at its end.
  void EndApplyingRecord() override;

 private:
  class EditWidget;
  friend class EditWidget;
  bool keyPressed(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers);
  // True, with PasteTooLong raised, when adding so many characters in
  // place of the selection would take the text past the PasteLimit.
  bool refusesPaste(qsizetype added);
  // True when taking `removed` characters out of the text and putting
  // `added` in would take it past the PasteLimit.
  bool overPasteLimit(qsizetype removed, qsizetype added) const;
  // Raises PasteTooLong once the event being delivered has returned.
  void pasteTooLongLater();
  void applyFormat();
  EditWidget* edit_;
  bool multiLine_ = false;
  int alignment_ = 0;
  Color backColor_ = 0;
  Color textColor_ = 0;
  QString textFont_ = QStringLiteral("System");
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  bool border_ = true;
  bool scrollV_ = false, scrollH_ = false;
  bool styled_ = false, focusRing_ = true, acceptTabs_ = false;
  bool settingText_ = false;
  bool formatHeld_ = false;  // a format to apply at the record's end
  // Inside a design record the text and the wrapping wait for the record's
  // end, so that the document is laid out once rather than on each; the
  // text of a hidden editor waits until it is shown or its document used.
  QString pendingText_;
  bool textPending_ = false;
  bool wrapPending_ = false;
  void applyWrap();
  void applyWordWrap();
  int margin_ = 2;
  qsizetype pasteLimit_ = 0;
  void applyText(const QString& text);
  void applyPendingText() const;
};

}  // namespace fw
