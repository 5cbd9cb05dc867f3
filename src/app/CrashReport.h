#pragma once
#include <QString>
#include <QStringList>

// The crash report: the text file "Error File" in the program's folder and
// the message that tells the user the program must shut down.
namespace CrashReport {

// The file's name, without extension.
QString FileName();

// The error's class name, two line endings, then the stack lines joined by
// line endings; nothing after the last line.
QString Text(const QString& className, const QStringList& stack, const QString& eol);

// Writes the report in one piece, replacing an earlier one only once the
// new one is complete; false when it could not be written (the earlier
// report, if any, is then left as it was).
bool Write(const QString& path, const QString& text);

// The shut-down message: four texts, an empty line between the second and
// the third. When no report could be written it says so instead of naming a
// file it did not create. A report written elsewhere than beside the
// program is named with its folder and why: the program's folder could not
// be written to, or its name could not be read (nameUnreadable).
QString Message(bool reportWritten, const QString& eol, const QString& elsewhere = {},
                bool nameUnreadable = false);

}  // namespace CrashReport
