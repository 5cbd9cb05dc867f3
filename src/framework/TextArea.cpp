#include "framework/TextArea.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <utility>

#include "framework/EditingKeys.h"
#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "framework/MenuItem.h"
#include "framework/Text.h"
#include "framework/TextStyle.h"

namespace fw {

class TextArea::EditWidget : public QTextEdit {
 public:
  explicit EditWidget(TextArea* owner) : owner_(owner) {
    setAcceptRichText(false);
    setTabChangesFocus(false);
    document()->setDocumentMargin(2);
  }

 protected:
  bool event(QEvent* e) override {
    const bool result = QTextEdit::event(e);
    if (e->type() == QEvent::ShortcutOverride) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->isAccepted() && HasMenuShortcutKey(k) && !FieldKeepsKey(k, editingState()))
        k->ignore();
    }
    return result;
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!owner_->keyPressed(e->key(), e->text(), e->modifiers())) return;
    // Qt takes Return on an empty line whose paragraph has a format of its
    // own as "clear the format" and starts no new line; in a text area
    // Return always starts one, in the paragraph's format.
    // Option+Return starts one too, as it does in the Mac's text areas; Qt
    // leaves it unanswered, so the key did nothing.
    const bool optionReturn = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                              (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    if ((e->matches(QKeySequence::InsertParagraphSeparator) || optionReturn) && !isReadOnly()) {
      QTextCursor c = textCursor();
      c.insertBlock();
      setTextCursor(c);
      ensureCursorVisible();
      e->accept();
      return;
    }
    QTextEdit::keyPressEvent(e);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    owner_->ContextualClick(e->pos().x(), e->pos().y());
  }
  // A pasted or dropped text, or one an input method gives, enters without
  // its NUL characters; typed ones never enter. Every paste and drop comes
  // here, so here the paste limit holds.
  void insertFromMimeData(const QMimeData* source) override {
    if (source->hasText() && owner_->refusesPaste(WithoutNul(source->text()).size())) return;
    if (source->hasText() && source->text().contains(QChar(0))) {
      QMimeData clean;
      clean.setText(WithoutNul(source->text()));
      QTextEdit::insertFromMimeData(&clean);
      return;
    }
    QTextEdit::insertFromMimeData(source);
  }
  // A drop the paste limit refuses is refused before Qt takes it: every
  // move of the drag over the editor is refused, so the pointer shows the
  // no-drop sign, and Qt's own drag source then cancels the drag when the
  // button is let go: no drop comes, nothing changes and nothing is said.
  // A drop that comes all the same (a source that drops where its last
  // move was refused) is refused too, so that the drag's source is told
  // IgnoreAction, and only that refusal is said, after the drop has
  // returned: a box inside the drop leaves the source waiting. Left to Qt,
  // the drop was accepted with the proposed action before
  // insertFromMimeData refused it, and a source told Move deleted its text.
  // The drag's entering is left to Qt: Qt's widgets hand a drop only to
  // the widget that accepted the entering.
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (dropTooLong(e)) refuseDrop(e);
    else QTextEdit::dragMoveEvent(e);
  }
  void dropEvent(QDropEvent* e) override {
    if (!dropTooLong(e)) {
      QTextEdit::dropEvent(e);
      return;
    }
    refuseDrop(e);
    owner_->pasteTooLongLater();
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    if (e->commitString().contains(QChar(0))) {
      QInputMethodEvent clean(e->preeditString(), e->attributes());
      clean.setCommitString(WithoutNul(e->commitString()), e->replacementStart(),
                            e->replacementLength());
      QTextEdit::inputMethodEvent(&clean);
      return;
    }
    QTextEdit::inputMethodEvent(e);
  }
  void showEvent(QShowEvent* e) override {
    owner_->applyPendingText();
    QTextEdit::showEvent(e);
  }

 private:
  // A drop goes in at the drop point and replaces nothing, so it counts
  // against the whole text; a move within the editor takes its selection
  // out first. Its NUL characters do not enter.
  bool dropTooLong(const QDropEvent* e) const {
    const QMimeData* data = e->mimeData();
    if (!data || !data->hasText()) return false;
    const QTextCursor c = textCursor();
    const bool movedWithin = e->source() == viewport() && e->dropAction() == Qt::MoveAction;
    return owner_->overPasteLimit(movedWithin ? c.selectionEnd() - c.selectionStart() : 0,
                                  WithoutNul(data->text()).size());
  }
  // Refused, with the drop caret and the drag's scrolling put away as
  // when the drag leaves.
  void refuseDrop(QDropEvent* e) {
    e->setDropAction(Qt::IgnoreAction);
    e->ignore();
    QDragLeaveEvent leave;
    QTextEdit::dragLeaveEvent(&leave);
  }
  EditingState editingState() const {
    EditingState s;
    s.hasSelection = textCursor().hasSelection();
    s.editable = !isReadOnly();
    s.clipboardHasText = ClipboardHasText();
    s.canUndo = document()->isUndoAvailable();
    s.canRedo = document()->isRedoAvailable();
    s.empty = document()->isEmpty();
    return s;
  }
  TextArea* owner_;
};

namespace {

// Qt wraps a run without a break opportunity, such as a long word, by
// measuring the rest of the run again for every line it makes: a run of
// 30,000 characters takes a quarter of a second to lay out, one of 300,000
// half a minute. A text this long or longer wraps at any character, which
// costs the same for every line.
constexpr qsizetype kWrapAnywhereFrom = 10000;

QTextOption::WrapMode wordWrapFor(qsizetype length) {
  return length >= kWrapAnywhereFrom ? QTextOption::WrapAnywhere
                                     : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Text sizes are pixels, as on a drawing surface; 0 is the standard size.
QFont fontFor(const QString& family, double size, bool bold, bool italic, bool underline,
              const QWidget* w) {
  QFont f = QApplication::font();
  if (!IsSystemFontName(family)) f.setFamily(family);
  const double px = size > 0 ? size : kDefaultTextSize;
  const double dpi = w && w->logicalDpiY() > 0 ? w->logicalDpiY() : 72.0;
  f.setPointSizeF(std::max(0.5, px * 72.0 / dpi));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

QString plain(QString s) {
  s.replace(QChar(0x2029), QLatin1Char('\n'));
  s.replace(QChar(0x2028), QLatin1Char('\n'));
  return s;
}

}  // namespace

TextArea::TextArea(const QString& name) : Control(name), edit_(new EditWidget(this)) {
  SetWidget(edit_);
  QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] {
    if (!settingText_) Event_TextChange();
  });
  // Reported after a change and before the document lays it out: a typed,
  // pasted or undone text that grows long is laid out in the wrapping that
  // suits its length the first time.
  QObject::connect(edit_->document(), &QTextDocument::contentsChange, edit_,
                   [this] { applyWordWrap(); });
  MultiLine(false);
  applyFormat();
}

TextArea::~TextArea() = default;

QTextEdit* TextArea::Editor() const {
  applyPendingText();
  return edit_;
}

QString TextArea::Text() const {
  if (textPending_) {
    // As the document will give it back.
    QString s = ReplaceLineEndings(pendingText_, QStringLiteral("\n"));
    s.replace(QChar::Nbsp, QLatin1Char(' '));
    return plain(s);
  }
  return plain(edit_->toPlainText());
}

void TextArea::Text(const QString& text) {
  if (ApplyingRecord() || !edit_->isVisible()) {
    pendingText_ = WithoutNul(text);
    textPending_ = true;
    if (ApplyingRecord()) formatHeld_ = true;
    // The text it held goes now, so that formats set before the new text
    // arrives, and the resizing on showing, lay out an empty document, not
    // a long text nobody will see again.
    if (!edit_->document()->isEmpty()) applyText(QString());
    return;
  }
  textPending_ = false;
  pendingText_.clear();
  applyText(text);
}

// A hidden editor keeps its text aside until it is shown or its document is
// needed: laying out a long text nobody sees is the costliest part of
// making some windows, and Save and Open set texts of hidden editors.
void TextArea::applyPendingText() const {
  if (!textPending_ || ApplyingRecord()) return;
  auto* self = const_cast<TextArea*>(this);
  self->textPending_ = false;
  self->applyText(std::exchange(self->pendingText_, QString()));
}

void TextArea::applyText(const QString& text) {
  const QString plainText = ReplaceLineEndings(WithoutNul(text), QStringLiteral("\n"));
  settingText_ = true;
  // A long text gets its wrapping before it comes in, so that it is laid
  // out once; a short one gets its own after the old text has gone.
  if (wordWrapFor(plainText.size()) == QTextOption::WrapAnywhere)
    edit_->setWordWrapMode(QTextOption::WrapAnywhere);
  edit_->setPlainText(plainText);
  settingText_ = false;
}

QString TextArea::SelText() const {
  applyPendingText();
  return plain(edit_->textCursor().selectedText());
}

void TextArea::SelText(const QString& text) {
  applyPendingText();
  QTextCursor c = edit_->textCursor();
  settingText_ = true;
  c.insertText(ReplaceLineEndings(WithoutNul(text), QStringLiteral("\n")));
  settingText_ = false;
  edit_->setTextCursor(c);
}

int TextArea::SelStart() const {
  applyPendingText();
  return edit_->textCursor().selectionStart();
}

void TextArea::SelStart(int pos) {
  applyPendingText();
  QTextCursor c = edit_->textCursor();
  c.setPosition(std::clamp(pos, 0, int(Text().size())));
  edit_->setTextCursor(c);
}

int TextArea::SelLength() const {
  applyPendingText();
  const QTextCursor c = edit_->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void TextArea::SelLength(int length) {
  applyPendingText();
  QTextCursor c = edit_->textCursor();
  const int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + length, 0, int(Text().size())), QTextCursor::KeepAnchor);
  edit_->setTextCursor(c);
}

void TextArea::SelectAll() {
  applyPendingText();
  edit_->selectAll();
}

void TextArea::MultiLine(bool on) {
  multiLine_ = on;
  if (ApplyingRecord()) {
    wrapPending_ = true;
    formatHeld_ = true;
  } else {
    applyWrap();
  }
  ScrollBarVertical(scrollV_);
  ScrollBarHorizontal(scrollH_);
}

void TextArea::Alignment(int a) {
  alignment_ = a;
  applyFormat();
}

void TextArea::BackColor(Color c) {
  backColor_ = c;
  applyFormat();
}

void TextArea::TextColor(Color c) {
  textColor_ = c;
  applyFormat();
}

void TextArea::TextFont(const QString& f) {
  textFont_ = f;
  applyFormat();
}

void TextArea::TextSize(double s) {
  textSize_ = s;
  applyFormat();
}

void TextArea::Bold(bool b) {
  bold_ = b;
  applyFormat();
}

void TextArea::Italic(bool b) {
  italic_ = b;
  applyFormat();
}

void TextArea::Underline(bool b) {
  underline_ = b;
  applyFormat();
}

void TextArea::Border(bool b) {
  border_ = b;
  edit_->setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::ScrollBarVertical(bool b) {
  scrollV_ = b;
  edit_->setVerticalScrollBarPolicy(b ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::ScrollBarHorizontal(bool b) {
  scrollH_ = b;
  edit_->setHorizontalScrollBarPolicy(b ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TextArea::ReadOnly() const { return edit_->isReadOnly(); }
void TextArea::ReadOnly(bool b) { edit_->setReadOnly(b); }

void TextArea::EndApplyingRecord() {
  Control::EndApplyingRecord();
  if (ApplyingRecord() || !formatHeld_) return;
  formatHeld_ = false;
  if (wrapPending_) {
    wrapPending_ = false;
    applyWrap();
  }
  // The format first, while the document is empty or short: the text is
  // then laid out once, in its final format.
  applyFormat();
  if (textPending_ && edit_->isVisible()) {
    textPending_ = false;
    applyText(std::exchange(pendingText_, QString()));
  }
}

void TextArea::applyWrap() {
  edit_->setLineWrapMode(multiLine_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TextArea::applyWordWrap() {
  // Unchanged, it lays nothing out. The count holds the closing paragraph end.
  edit_->setWordWrapMode(wordWrapFor(edit_->document()->characterCount() - 1));
}

void TextArea::DocumentMargin(int px) {
  margin_ = px;
  if (ApplyingRecord()) formatHeld_ = true;
  else if (edit_->document()->documentMargin() != px) edit_->document()->setDocumentMargin(px);
}

int TextArea::LineHeight() const {
  return QFontMetrics(fontFor(textFont_, textSize_, bold_, italic_, underline_, edit_)).height();
}

void TextArea::applyFormat() {
  if (ApplyingRecord()) {
    formatHeld_ = true;
    return;
  }
  // The whole text takes the document's font and alignment: the document
  // lays itself out anew on each change of them, so only a change is made,
  // and no paragraph or character gets a format of its own.
  const QFont f = fontFor(textFont_, textSize_, bold_, italic_, underline_, edit_);
  if (edit_->font() != f) edit_->setFont(f);
  if (edit_->document()->defaultFont() != f) edit_->document()->setDefaultFont(f);
  QPalette pal = edit_->palette();
  const QPalette standard = QApplication::palette(edit_);
  pal.setColor(QPalette::Base, backColor_
                                   ? QColor(Red(backColor_), Green(backColor_), Blue(backColor_))
                                   : standard.color(QPalette::Base));
  pal.setColor(QPalette::Text, textColor_
                                   ? QColor(Red(textColor_), Green(textColor_), Blue(textColor_))
                                   : standard.color(QPalette::Text));
  edit_->setPalette(pal);
  Qt::Alignment a = Qt::AlignLeft;
  if (alignment_ == 2) a = Qt::AlignHCenter;
  else if (alignment_ == 3) a = Qt::AlignRight;
  QTextOption opt = edit_->document()->defaultTextOption();
  if (opt.alignment() != a) {
    opt.setAlignment(a);
    edit_->document()->setDefaultTextOption(opt);
  }
  if (edit_->document()->documentMargin() != margin_) edit_->document()->setDocumentMargin(margin_);
}

bool TextArea::keyPressed(int qtKey, const QString& text, Qt::KeyboardModifiers) {
  if (!Enabled()) return false;
  const QString key = KeyString(qtKey, text);
  if (key.isEmpty()) return true;  // a modifier alone
  if (Event_KeyDown(key)) return false;
  if (key == Keys::Return && !multiLine_) return false;
  if (key == Keys::Tab && !acceptTabs_) return false;
  return true;
}

bool TextArea::refusesPaste(qsizetype added) {
  const QTextCursor c = edit_->textCursor();
  if (!overPasteLimit(c.selectionEnd() - c.selectionStart(), added)) return false;
  Event_PasteTooLong();
  return true;
}

bool TextArea::overPasteLimit(qsizetype removed, qsizetype added) const {
  if (pasteLimit_ <= 0) return false;
  // The document's count holds the closing paragraph end.
  return edit_->document()->characterCount() - 1 - removed + added > pasteLimit_;
}

void TextArea::pasteTooLongLater() {
  // Queued on the editor's widget, so it is dropped should the editor go
  // first.
  QMetaObject::invokeMethod(
      edit_, [this] { Event_PasteTooLong(); }, Qt::QueuedConnection);
}

void TextArea::SimulateKey(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
  applyPendingText();
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QApplication::sendEvent(edit_, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  QApplication::sendEvent(edit_, &release);
}

void TextArea::ContextualClick(int x, int y) {
  applyPendingText();
  auto base = std::make_shared<MenuItem>();
  if (!Event_ConstructContextualMenu(base, x, y) || base->Count() == 0) return;
  ShowContextualMenu(*base, edit_, QPoint(x, y), [this](const std::shared_ptr<MenuItem>& item) {
    Event_ContextualMenuAction(item);
  });
}

bool TextArea::Event_KeyDown(const QString& key) { return onKeyDown ? onKeyDown(key) : false; }

void TextArea::Event_TextChange() {
  if (onTextChange) onTextChange();
}

void TextArea::Event_PasteTooLong() {
  if (onPasteTooLong) onPasteTooLong();
}

bool TextArea::Event_ConstructContextualMenu(std::shared_ptr<MenuItem> base, int x, int y) {
  return onConstructContextualMenu ? onConstructContextualMenu(std::move(base), x, y) : false;
}

bool TextArea::Event_ContextualMenuAction(std::shared_ptr<MenuItem> hitItem) {
  return onContextualMenuAction ? onContextualMenuAction(std::move(hitItem)) : false;
}

}  // namespace fw

namespace fw {

void TextArea::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  t.Text("Text", [this](const QString& v) { Text(v); });
  t.Bool("Multiline", [this](bool v) { MultiLine(v); });
  t.Int("Alignment", [this](int v) { Alignment(v); });
  t.Text("TextFont", [this](const QString& v) { TextFont(v); });
  t.Single("TextSize", [this](float v) { TextSize(v); });
  t.Bool("Bold", [this](bool v) { Bold(v); });
  t.Bool("Italic", [this](bool v) { Italic(v); });
  t.Bool("Underline", [this](bool v) { Underline(v); });
  t.Rgb("BackColor", [this](Color v) { BackColor(v); });
  t.Rgb("TextColor", [this](Color v) { TextColor(v); });
  t.Bool("Border", [this](bool v) { Border(v); });
  t.Bool("ScrollbarVertical", [this](bool v) { ScrollBarVertical(v); });
  t.Bool("ScrollbarHorizontal", [this](bool v) { ScrollBarHorizontal(v); });
  t.Bool("ReadOnly", [this](bool v) { ReadOnly(v); });
  t.Bool("Styled", [this](bool v) { Styled(v); });
  t.Bool("UseFocusRing", [this](bool v) { UseFocusRing(v); });
  t.Bool("AcceptTabs", [this](bool v) { AcceptTabs(v); });
  t.Kept("TextUnit", PropertyType::TextUnit);
  t.Kept("AutomaticallyCheckSpelling", PropertyType::Boolean);
  t.Kept("LimitText", PropertyType::Int32);
  t.Kept("Mask", PropertyType::String);
  t.Kept("Format", PropertyType::String);
  t.Kept("HideSelection", PropertyType::Boolean);
  t.Kept("LineSpacing", PropertyType::Double);
  t.Kept("LineHeight", PropertyType::Double);
}

}  // namespace fw
