#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fw {

// The folder where the program keeps its own files: the folder of the
// executable (on macOS the folder holding the bundle) when it is writable,
// else the user's application-data folder, unless that folder cannot be
// made either: then the executable's folder stays. Where the name Qt gives
// for the executable does not lead to the running program (a folder on the
// way has a name that is not text), the executable's folder is not used at
// all: the data folder is, and where that cannot be made there is no folder
// for the program's files. A seed file (the starter user.bay) missing from
// the chosen folder is copied into it on first use, by the names' bytes,
// from beside the executable or, for an installed program, from the
// install's share/quorvin folder, writable by its owner whatever the
// install's own bits. Tests can set it.
class ProgramFolder {
 public:
  // Never "": where there is no folder, the data folder that could not be
  // made.
  static QString Path();
  // A file by plain name in the folder. Where there is no folder, "", which
  // every reader and writer refuses (never a name in the current folder).
  static QString File(const QString& name);
  static void SetSeedFiles(const QStringList& names);
  // "" to go back to the real one; fellBack as FellBack() then answers.
  static void Override(const QString& path, bool fellBack = false);
  // Whether the folder is the application-data folder because the
  // executable's folder cannot be written to or its name cannot be read
  // (and the data folder could be made).
  static bool FellBack();
  // Whether the executable's folder is passed over because the name Qt
  // gives for the executable does not lead to the running program.
  static bool NameUnreadable();
  // The choice Path makes, from the executable's folder, whether it is
  // writable and the user's data folder, seed files copied as described.
  static QString Choose(const QString& executableFolder, bool executableFolderWritable,
                        const QString& dataFolder);
  // Settles the folder as Path does on its first call, from the name Qt
  // gives for the executable (applicationFilePath, "" where it has none),
  // the running program as the system names it (/proc/self/exe, whose text
  // is read: a runner such as valgrind answers it with the program's name
  // while the link itself leads to the runner) and the user's data folder;
  // Override({}) goes back to the real one. The executable's folder is a
  // candidate only where Qt's name and the file that text names are the
  // same file (device and inode), or where it cannot be told (the text
  // cannot be read or names no file) and Qt gives a name; only then is its
  // write check made. The seed files come from the folder that text names,
  // by its bytes.
  static void Settle(const QString& executableFile, const QByteArray& runningProgram,
                     const QString& dataFolder);
  // Whether a new file can be made in folder: the check makes one of its
  // own, by a name nothing else has, and removes it again.
  static bool Writable(const QString& folder);
  // Where an installed program's seed files are: <prefix>/share/quorvin
  // for an executable in <prefix>/bin, in the system's bytes.
  static QByteArray InstalledSeedFolder(const QByteArray& executableFolder);
};

}  // namespace fw
