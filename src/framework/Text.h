#pragma once
#include <QString>

namespace fw {

// The system's line ending.
QString EndOfLine();

// Every line ending of the text (CR, LF or CR LF) replaced by eol.
QString ReplaceLineEndings(const QString& text, const QString& eol);

}  // namespace fw
