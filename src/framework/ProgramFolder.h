#pragma once
#include <QString>
#include <QStringList>

namespace fw {

// The folder where the program keeps its own files: the folder of the
// executable (on macOS the folder holding the bundle) when it is writable,
// else the user's application-data folder, unless that folder cannot be
// made either: then the executable's folder stays. A seed file (the starter
// user.bay) missing from the chosen folder is copied into it on first use,
// from beside the executable or, for an installed program, from the
// install's share/quorvin folder. Tests can set it.
class ProgramFolder {
 public:
  static QString Path();
  static QString File(const QString& name);  // a file by plain name in the folder
  static void SetSeedFiles(const QStringList& names);
  // "" to go back to the real one; fellBack as FellBack() then answers.
  static void Override(const QString& path, bool fellBack = false);
  // Whether the folder is the application-data folder because the
  // executable's folder cannot be written to (and the data folder could be
  // made).
  static bool FellBack();
  // Where the executable lives (for finding the seed files).
  static QString ExecutableFolder();
  // The choice Path makes, from the executable's folder, whether it is
  // writable and the user's data folder, seed files copied as described.
  static QString Choose(const QString& executableFolder, bool executableFolderWritable,
                        const QString& dataFolder);
  // Whether a new file can be made in folder: the check makes one of its
  // own, by a name nothing else has, and removes it again.
  static bool Writable(const QString& folder);
  // Where an installed program's seed files are: <prefix>/share/quorvin
  // for an executable in <prefix>/bin.
  static QString InstalledSeedFolder(const QString& executableFolder);
};

}  // namespace fw
