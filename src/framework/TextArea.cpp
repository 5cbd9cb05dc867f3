#include "framework/TextArea.h"

#include <QPlainTextEdit>

#include "framework/MenuItem.h"

namespace fw {

class TextArea::Widget : public QPlainTextEdit {};

TextArea::TextArea(const QString& name) : Control(name), edit_(new Widget) { SetWidget(edit_); }
TextArea::~TextArea() = default;
QString TextArea::Text() const { return {}; }
void TextArea::Text(const QString&) {}
QString TextArea::SelText() const { return {}; }
void TextArea::SelText(const QString&) {}
int TextArea::SelStart() const { return 0; }
void TextArea::SelStart(int) {}
int TextArea::SelLength() const { return 0; }
void TextArea::SelLength(int) {}
void TextArea::SelectAll() {}
void TextArea::MultiLine(bool) {}
void TextArea::Alignment(int) {}
void TextArea::BackColor(Color) {}
void TextArea::TextColor(Color) {}
void TextArea::TextFont(const QString&) {}
void TextArea::TextSize(double) {}
void TextArea::Bold(bool) {}
void TextArea::Italic(bool) {}
void TextArea::Underline(bool) {}
void TextArea::Border(bool) {}
void TextArea::ScrollBarVertical(bool) {}
void TextArea::ScrollBarHorizontal(bool) {}
bool TextArea::ReadOnly() const { return false; }
void TextArea::ReadOnly(bool) {}
void TextArea::SimulateKey(int, const QString&, Qt::KeyboardModifiers) {}
void TextArea::ContextualClick(int, int) {}
QPlainTextEdit* TextArea::Editor() const { return edit_; }
bool TextArea::Event_KeyDown(const QString&) { return false; }
void TextArea::Event_TextChange() {}
bool TextArea::Event_ConstructContextualMenu(std::shared_ptr<MenuItem>, int, int) { return false; }
bool TextArea::Event_ContextualMenuAction(std::shared_ptr<MenuItem>) { return false; }

}  // namespace fw
