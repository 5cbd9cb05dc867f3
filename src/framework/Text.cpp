/*
 * Plain-text helpers: the platform's line ending, a rewrite of every CR, LF or CR LF ending into
 * one chosen ending, and removal of NUL characters.
 */
#include "framework/Text.h"

namespace fw {

QString EndOfLine() {
#ifdef Q_OS_WIN
  return QStringLiteral("\r\n");
#else
  return QStringLiteral("\n");
#endif
}

QString ReplaceLineEndings(const QString& text, const QString& eol) {
  QString out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == '\r') {
      out += eol;
      // A CR followed by LF is one ending, so the LF is skipped rather than giving a second eol.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += eol;
    } else {
      out += c;
    }
  }
  return out;
}

QString WithoutNul(QString text) {
  text.remove(QChar(0));
  return text;
}

}  // namespace fw
