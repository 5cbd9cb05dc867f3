/*
 * Wraps a QLineEdit as a framework text field: a validator strips NUL characters from whatever
 * enters, and the subclass hands typed keys to the field's KeyDown before Qt acts on them. User
 * edits raise TextChange through textEdited, while the field's own setters run their edits inside
 * byCode so that they raise none. The field's limit, alignment, colours, border, password and cue
 * settings map onto the line edit's own, and DeclareProperties ties a design record's properties
 * to these setters.
 */
#include "framework/TextField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "framework/EditingKeys.h"
#include "framework/Keys.h"
#include "framework/Text.h"

namespace fw {

namespace {

// A field without a limit of its own takes the longest text a QLineEdit
// holds (its length is an int), not Qt's default of 32,767 characters,
// which cut a longer text set or pasted into the field without a word.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Drops the NUL characters of whatever enters the field: typed, pasted,
// dropped or set from code.
class NulFilter : public QValidator {
 public:
  using QValidator::QValidator;
  // The caret moves back by the NULs before it: with "a\0b" and pos 3, one NUL lies before the
  // caret, so pos becomes 2 as the text becomes "ab". The clamp keeps first() within the input,
  // and every input is accepted.
  State validate(QString& input, int& pos) const override {
    if (input.contains(QChar(0))) {
      pos -= int(
          QStringView(input).first(std::clamp<qsizetype>(pos, 0, input.size())).count(QChar(0)));
      input = WithoutNul(input);
    }
    return Acceptable;
  }
};

}  // namespace

class TextFieldWidget : public QLineEdit {
 public:
  explicit TextFieldWidget(TextField* field) : field_(field) {
    setValidator(new NulFilter(this));
    connect(this, &QLineEdit::textEdited, this, [this] {
      if (!byCode_) field_->Event_TextChange();
    });
  }
  // Code's own edits of the text, which raise no TextChange.
  template <class F>
  void byCode(F&& f) {
    // The outer value is restored rather than false, so a nested byCode call leaves the enclosing
    // one still marked as code.
    const bool outer = byCode_;
    byCode_ = true;
    f();
    byCode_ = outer;
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride) {
      // Qt decides first whether the line edit wants the key; one it takes that bears the menu
      // shortcut key goes back to the shortcuts unless FieldKeepsKey keeps it for the field's
      // current editing state.
      const bool result = QLineEdit::event(e);
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->isAccepted() && HasMenuShortcutKey(k) && !FieldKeepsKey(k, editingState()))
        k->ignore();
      return result;
    }
    // Tab moves the focus before keyPressEvent would see it.
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      // Tab and Backtab both report as Tab; a handler that consumes it keeps the focus where it
      // is.
      if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && reported(k)) {
        if (field_->Event_KeyDown(Keys::Tab)) return true;
      }
    }
    return QLineEdit::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab && reported(e)) {
      const QString key = KeyString(e->key(), e->text());
      // An empty key string, such as a modifier alone, is not reported; a consumed key reaches no
      // Qt handling.
      if (!key.isEmpty() && field_->Event_KeyDown(key)) {
        e->accept();
        return;
      }
    }
    QLineEdit::keyPressEvent(e);
  }

 private:
  EditingState editingState() const {
    EditingState s;
    s.hasSelection = hasSelectedText();
    s.editable = !isReadOnly();
    s.clipboardHasText = ClipboardHasText();
    s.canUndo = isUndoAvailable();
    s.canRedo = isRedoAvailable();
    s.empty = text().isEmpty();
    return s;
  }
  // Keys with the menu shortcut key go to the shortcuts.
  static bool reported(const QKeyEvent* e) {
    return !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  }
  TextField* field_;
  bool byCode_ = false;
};

namespace {
// The widget given to SetWidget in the constructor, cast back to the subclass.
TextFieldWidget* edit(const TextField* f) { return static_cast<TextFieldWidget*>(f->Widget()); }
}  // namespace

TextField::TextField(const QString& name) : Control(name) {
  auto* w = new TextFieldWidget(this);
  w->setMaxLength(kNoLimit);
  SetWidget(w);
  applyColors();
}

QLineEdit* TextField::LineEdit() const { return edit(this); }

QString TextField::Text() const { return edit(this)->text(); }
void TextField::Text(const QString& v) {
  // Inside byCode, so setting the text from code raises no TextChange.
  edit(this)->byCode([&] { edit(this)->setText(v); });
}
// The line edit's own display text, so that it is the field's rule exactly.
QString TextField::ShownText() const { return edit(this)->displayText(); }

int TextField::SelStart() const {
  auto* e = edit(this);
  // With nothing selected, the caret position stands in as the start.
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TextField::SelStart(int v) { edit(this)->setCursorPosition(v); }
int TextField::SelLength() const { return edit(this)->selectionLength(); }
void TextField::SelLength(int v) {
  // The new selection keeps the current start, or the caret when nothing is selected, and reaches
  // v characters from it.
  const int start = SelStart();
  edit(this)->setSelection(start, v);
}
QString TextField::SelText() const { return edit(this)->selectedText(); }
void TextField::SelText(const QString& v) {
  // insert replaces the selection or goes in at the caret; inside byCode it raises no TextChange.
  edit(this)->byCode([&] { edit(this)->insert(v); });
}
void TextField::SelectAll() { edit(this)->selectAll(); }

bool TextField::ReadOnly() const { return edit(this)->isReadOnly(); }
void TextField::ReadOnly(bool v) { edit(this)->setReadOnly(v); }

void TextField::MaximumCharactersAllowed(int v) {
  // A negative limit counts as 0, which sets none of the field's own, so the line edit gets
  // kNoLimit.
  limit_ = std::max(0, v);
  edit(this)->byCode([&] { edit(this)->setMaxLength(limit_ > 0 ? limit_ : kNoLimit); });
}

void TextField::Alignment(int v) {
  alignment_ = v;
  // Any other value, 0 and left included, aligns left; the text is always centred vertically.
  Qt::Alignment a = Qt::AlignLeft;
  if (v == AlignCenter) a = Qt::AlignHCenter;
  if (v == AlignRight) a = Qt::AlignRight;
  edit(this)->setAlignment(a | Qt::AlignVCenter);
}

void TextField::TextColor(Color c) {
  textColor_ = c;
  applyColors();
}
void TextField::BackColor(Color c) {
  backColor_ = c;
  applyColors();
}
void TextField::applyColors() {
  QPalette p = edit(this)->palette();
  // Each call sets both roles from the stored colours, so the constructor's call gives the line
  // edit the field's initial colours.
  p.setColor(QPalette::Text, QColor(Red(textColor_), Green(textColor_), Blue(textColor_)));
  p.setColor(QPalette::Base, QColor(Red(backColor_), Green(backColor_), Blue(backColor_)));
  edit(this)->setPalette(p);
}

void TextField::Border(bool v) {
  border_ = v;
  edit(this)->setFrame(v);
}
bool TextField::Password() const { return edit(this)->echoMode() == QLineEdit::Password; }
void TextField::Password(bool v) {
  edit(this)->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
}
QString TextField::CueText() const { return edit(this)->placeholderText(); }
void TextField::CueText(const QString& v) { edit(this)->setPlaceholderText(v); }

void TextField::TextStyleChanged() { ShowStyleFont(edit(this)); }

bool TextField::Event_KeyDown(const QString& key) { return onKeyDown ? onKeyDown(key) : false; }
void TextField::Event_TextChange() {
  if (onTextChange) onTextChange();
}

void TextField::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  DeclareTextStyle(t);
  t.Text("Text", [this](const QString& v) { Text(v); });
  t.Int("Alignment", [this](int v) { Alignment(v); });
  t.Int("LimitText", [this](int v) { MaximumCharactersAllowed(v); });
  t.Bool("ReadOnly", [this](bool v) { ReadOnly(v); });
  t.Rgb("TextColor", [this](Color v) { TextColor(v); });
  t.Rgb("BackColor", [this](Color v) { BackColor(v); });
  t.Bool("Border", [this](bool v) { Border(v); });
  t.Bool("Password", [this](bool v) { Password(v); });
  t.Text("CueText", [this](const QString& v) { CueText(v); });
  // Kept properties are declared with their types but have no setter here.
  t.Kept("AutomaticallyCheckSpelling", PropertyType::Boolean);
  t.Kept("AcceptTabs", PropertyType::Boolean);
  t.Kept("Mask", PropertyType::String);
  t.Kept("Format", PropertyType::String);
}

}  // namespace fw
