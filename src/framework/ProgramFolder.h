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
  static void Override(const QString& path);  // "" to go back to the real one
  // Where the executable lives (for finding the seed files).
  static QString ExecutableFolder();
};

}  // namespace fw
