#include "framework/Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <functional>

#include "framework/Text.h"
#include "framework/TextFit.h"

namespace fw {

namespace {

// Measures its text for the box only once it comes into sight: most labels
// are made hidden (the help panel, the hidden value window's tables) and
// many never show, while laying out a long wrapped text at one size after
// another is among the dearest steps of making a window.
class LabelWidget : public QLabel {
 public:
  bool fitOnShow = false;
  std::function<void()> fit;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Show && fitOnShow) {
      fitOnShow = false;
      fit();
    }
    return QLabel::event(e);
  }
};

LabelWidget* label(const Label* l) { return static_cast<LabelWidget*>(l->Widget()); }

// Whether text shows whole in a box of size in font f, laid out as the
// label lays it out; line breaks at its end show nothing. Measured here
// rather than by the QLabel's own size hints: those round a line's width
// up, count blanks and line breaks at the ends, widen tabs and, at some
// sizes, give a line a pixel more height, so fitted by them some texts
// that show whole today would shrink a size; and each try would have to
// set its font on the widget, which makes Qt redo the widget's layout.
bool showsWhole(const QFont& f, QString text, QSize size, bool wrap) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  const QFontMetrics fm(f);
  if (!wrap) return fm.horizontalAdvance(text) <= size.width() && fm.height() <= size.height();
  const QRect lines =
      fm.boundingRect(QRect(0, 0, size.width(), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text);
  return lines.width() <= size.width() && lines.height() <= size.height();
}

// Shows the label's text in its style's font, or as large as it fits the
// label's box where it does not.
void showFittingFont(const Label& l) {
  LabelWidget* w = label(&l);
  const QSize size(l.Width(), l.Height());
  QFont f = l.StyleFont();
  // Out of sight it keeps the style's font until it shows.
  w->fitOnShow = !w->isVisible();
  if (!w->fitOnShow && !size.isEmpty() && !w->text().isEmpty())
    f = LargestFittingFont(f, [&](const QFont& candidate) {
      return showsWhole(candidate, w->text(), size, w->wordWrap());
    });
  if (w->font() != f) w->setFont(f);
}
}  // namespace

Label::Label(const QString& name) : Control(name) {
  auto* w = new LabelWidget;
  w->fit = [this] { showFittingFont(*this); };
  w->setTextFormat(Qt::PlainText);
  SetWidget(w);
  apply();
}

void Label::Text(const QString& v) {
  text_ = v;
  apply();
}
void Label::TextAlign(int v) {
  align_ = v;
  apply();
}
void Label::TextColor(Color c) {
  textColor_ = c;
  apply();
}
void Label::Multiline(bool v) {
  multiline_ = v;
  apply();
}
void Label::Transparent(bool v) {
  transparent_ = v;
  apply();
}
void Label::HasBackColor(bool v) {
  hasBackColor_ = v;
  apply();
}
void Label::BackColor(Color c) {
  backColor_ = c;
  apply();
}
void Label::Selectable(bool v) {
  selectable_ = v;
  apply();
}

void Label::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != Width() || height != Height();
  Control::SetBounds(left, top, width, height);
  if (resized && !ApplyingRecord()) showFittingFont(*this);
}

void Label::TextStyleChanged() {
  if (ApplyingRecord()) ShowStyleFont(label(this));
  else showFittingFont(*this);
}

void Label::EndApplyingRecord() {
  Control::EndApplyingRecord();
  if (ApplyingRecord() || !applyHeld_) return;
  applyHeld_ = false;
  apply();
}

void Label::apply() {
  if (ApplyingRecord()) {
    applyHeld_ = true;
    return;
  }
  QLabel* w = label(this);
  QString shown = ReplaceLineEndings(text_, QStringLiteral("\n"));
  // A single-line label shows its first line.
  if (!multiline_) shown = shown.section(QLatin1Char('\n'), 0, 0);
  w->setText(shown);
  w->setWordWrap(multiline_);
  Qt::Alignment a = Qt::AlignLeft;
  if (align_ == AlignCenter) a = Qt::AlignHCenter;
  if (align_ == AlignRight) a = Qt::AlignRight;
  w->setAlignment(a | Qt::AlignTop);
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, QColor(Red(textColor_), Green(textColor_), Blue(textColor_)));
  p.setColor(QPalette::Window, QColor(Red(backColor_), Green(backColor_), Blue(backColor_)));
  w->setPalette(p);
  w->setAutoFillBackground(hasBackColor_ && !transparent_);
  w->setTextInteractionFlags(selectable_ ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
  showFittingFont(*this);
}

void Label::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  DeclareTextStyle(t);
  t.Text("Text", [this](const QString& v) { Text(v); });
  t.Int("TextAlign", [this](int v) { TextAlign(v); });
  t.Rgb("TextColor", [this](Color v) { TextColor(v); });
  t.Bool("Multiline", [this](bool v) { Multiline(v); });
  t.Bool("Transparent", [this](bool v) { Transparent(v); });
  t.Bool("HasBackColor", [this](bool v) { HasBackColor(v); });
  t.Rgb("BackColor", [this](Color v) { BackColor(v); });
  t.Bool("Selectable", [this](bool v) { Selectable(v); });
}

}  // namespace fw
