#pragma once
#include <QString>
#include <QStringList>

namespace fw {

// The folder where the program keeps its own files: the folder of the
// executable (on macOS the folder holding the bundle) when it is writable,
// else the user's application-data folder, into which the seed files found
// beside the executable are copied on first use. Tests can set it.
class ProgramFolder {
 public:
  static QString Path();
  static QString File(const QString& name);  // a file by plain name in the folder
  static void SetSeedFiles(const QStringList& names);
  // "" to go back to the real one; fellBack as FellBack() then answers.
  static void Override(const QString& path, bool fellBack = false);
  // Whether the folder is the application-data folder because the
  // executable's folder cannot be written to.
  static bool FellBack();
  // Where the executable lives (for finding the seed files).
  static QString ExecutableFolder();
};

}  // namespace fw
