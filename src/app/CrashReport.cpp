/*
 * Builds the crash report, writes it and composes the shut-down message. Text puts the error's
 * class name, a blank line and one stack entry per line together. Write counts the report as
 * written only if the stream opens and closes successfully. Message picks one of three wordings:
 * report in the program's folder, report in a fallback folder with the reason, or no report.
 */
#include "app/CrashReport.h"

#include "framework/TextFile.h"

namespace CrashReport {

QString FileName() { return QStringLiteral("Error File"); }

QString Text(const QString& className, const QStringList& stack, const QString& eol) {
  // Class "X", stack {"a","b"} and eol "\n" give "X\n\na\nb"; an empty stack gives "X\n\n".
  return className + eol + eol + stack.join(eol);
}

bool Write(const QString& path, const QString& text) {
  auto out = fw::TextOutputStream::Create(path);
  // No stream: false, and nothing is written.
  if (!out) return false;
  out->Write(text);
  // The result is Close's, so the report counts as written only if closing succeeds.
  return out->Close();
}

QString Message(bool reportWritten, const QString& eol, const QString& elsewhere,
                bool nameUnreadable) {
  const QString a = QStringLiteral("The Program encountered and error and must shut down.");
  const QString d = QStringLiteral("We apologize for the inconvenience.");
  if (reportWritten) {
    // An empty elsewhere means the report is in the program's folder; otherwise the reason given
    // depends on nameUnreadable.
    const QString where =
        elsewhere.isEmpty()
            ? QStringLiteral(
                  "A file called 'Error File' has been created in the Folder where the "
                  "program is installed.  ")
            : QStringLiteral("A file called 'Error File' has been created in the folder ") +
                  elsewhere +
                  (nameUnreadable
                       ? QStringLiteral(
                             ", as the name of the Folder where the program is installed cannot "
                             "be read.  ")
                       : QStringLiteral(", as the Folder where the program is installed cannot be "
                                        "written to.  "));
    return a + eol + where + eol + eol +
           QStringLiteral(
               "Please email this file to our support department along with a description and "
               "any details about what you were doing at the time this error occurred. This may "
               "help us resolve the issue or fix any bugs in the program in future releases of "
               "the program.") +
           eol + d;
  }
  // The report could not be written, so the message asks for a description only.
  return a + eol +
         QStringLiteral(
             "No error report could be written: the file 'Error File' could not be "
             "created in the Folder where the program is installed.") +
         eol + eol +
         QStringLiteral(
             "Please contact our support department with a description and any details about "
             "what you were doing at the time this error occurred. This may help us resolve the "
             "issue or fix any bugs in the program in future releases of the program.") +
         eol + d;
}

}  // namespace CrashReport
