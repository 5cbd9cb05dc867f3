/*
 * Shows a message box and returns the button that answered, as MessageBox's own codes. Show logs
 * the request, holds a ModalInput scope for the whole exchange, asks, and then reports the answer
 * to the Answered callback if one is set. While Seams is active, the answer comes from the
 * scripted answers instead of a real dialog. An unscripted box is reported as unanswered and gets
 * the answer its escape button would give.
 */
#include "framework/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/ModalInput.h"

namespace fw {

namespace {

int ask(const QString& text, int style, const QString& title) {
  // The low three bits choose the buttons: 3 is Yes/No/Cancel, 4 is Yes/No, and anything else is
  // OK alone. The bits under 0x70 choose the icon, so style 36 (32 + 4) shows the question icon
  // with Yes and No.
  const bool yesNoCancel = (style & 7) == 3;
  const bool yesNo = (style & 7) == 4;
  if (Seams::Active()) {
    if (auto answer = MessageBox::Script().Ask()) return *answer;
    Seams::Unanswered(QStringLiteral("message box \"%1\" (style %2)").arg(text).arg(style));
    return yesNoCancel ? MessageBox::Cancel : yesNo ? MessageBox::No : MessageBox::OK;
  }
  QMessageBox box(QApplication::activeWindow());
  box.setText(text);
  box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
  if ((style & 0x70) == 48) box.setIcon(QMessageBox::Warning);
  else if ((style & 0x70) == 64) box.setIcon(QMessageBox::Information);
  else if ((style & 0x70) == 16) box.setIcon(QMessageBox::Critical);
  else if ((style & 0x70) == 32) box.setIcon(QMessageBox::Question);
  if (yesNoCancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
  } else if (yesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // No is both the default and the escape button, so Return and Esc alike answer No.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MessageBox::Yes;
    case QMessageBox::No: return MessageBox::No;
    case QMessageBox::Cancel: return MessageBox::Cancel;
    // Any other result, such as OK, maps to the same answer the escape button gives.
    default: return yesNoCancel ? MessageBox::Cancel : yesNo ? MessageBox::No : MessageBox::OK;
  }
}

}  // namespace

// Function-local statics are made on first use and shared by every call.
ScriptedAnswers<int>& MessageBox::Script() {
  static ScriptedAnswers<int> s;
  return s;
}
QVector<MessageBox::Shown>& MessageBox::Log() {
  static QVector<Shown> log;
  return log;
}
std::function<void(int)>& MessageBox::Answered() {
  static std::function<void(int)> f;
  return f;
}

int MessageBox::Show(const QString& text, int style, const QString& title) {
  Log().push_back({text, style, title});
  // The box counts as up until its answer has been reported, so nothing the
  // report sets off starts another command in the middle of the one that
  // asked.
  const ModalInput::Scope modal;
  const int button = ask(text, style, title);
  if (Answered()) Answered()(button);
  return button;
}

}  // namespace fw
