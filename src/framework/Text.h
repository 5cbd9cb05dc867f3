#pragma once
#include <QString>

namespace fw {

// The system's line ending.
QString EndOfLine();

// Every line ending of the text (CR, LF or CR LF) replaced by eol.
QString ReplaceLineEndings(const QString& text, const QString& eol);

// The text without its NUL characters: none enters a field or a cell, as no
// file the program writes may hold one.
QString WithoutNul(QString text);

}  // namespace fw
