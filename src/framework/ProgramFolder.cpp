#include "framework/ProgramFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <optional>

#include "framework/OutputFile.h"

namespace fw {

namespace {
QString overridePath;
bool overrideFellBack = false;

// What the start settled: the folder and why it is the one it is.
struct Settled {
  // Never "": where there is no folder, the data folder that could not be
  // made.
  QString folder;
  bool noFolder = false;
  bool fellBack = false;
  bool nameUnreadable = false;
};
std::optional<Settled> settled;
QStringList seeds;

// The folder an executable's file lies in, as Qt names it: on macOS the
// folder that holds the bundle.
QString folderOf(const QString& executableFile) {
  QDir dir(QFileInfo(executableFile).path());
#ifdef Q_OS_MACOS
  // Contents/MacOS inside Name.app: the folder that holds the bundle.
  if (dir.path().endsWith(QLatin1String(".app/Contents/MacOS"))) {
    dir.cdUp();
    dir.cdUp();
    dir.cdUp();
  }
#endif
  return dir.absolutePath();
}

// The running program's own name in the system's bytes: the text of the
// link that names it (/proc/self/exe), or the name itself where that is no
// link; "" where it cannot be read or is not a whole path. It is the text,
// never where the link itself leads: under valgrind or a user-mode emulator
// (qemu-user) the link's text names the program while the link leads to
// the runner. A program replaced while it runs is named "<name> (deleted)".
QByteArray runningName(const QByteArray& runningProgram) {
  struct stat st {};
  if (runningProgram.isEmpty() || ::lstat(runningProgram.constData(), &st) != 0) return {};
  QByteArray name = runningProgram;
  if (S_ISLNK(st.st_mode)) {
    char text[4096];
    const ssize_t n = ::readlink(runningProgram.constData(), text, sizeof text);
    if (n <= 0 || n == ssize_t(sizeof text)) return {};
    name = QByteArray(text, n);
  }
  return name.startsWith('/') ? name : QByteArray();
}

// The folder part of a whole path in bytes ("/" for a file at the root).
QByteArray folderPart(const QByteArray& file) {
  const qsizetype slash = file.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : file.left(slash);
}

// Whether Qt's name for the executable leads to the file the running
// program's name names: the same device and inode. It answers yes where it
// cannot tell: that name cannot be read, or names no file (the program was
// replaced while it runs); no where Qt gives no name at all.
bool leadsToProgramUnlessUntold(const QString& executableFile, const QByteArray& running) {
  if (executableFile.isEmpty()) return false;
  struct stat program {};
  if (running.isEmpty() || ::stat(running.constData(), &program) != 0) return true;
  struct stat named {};
  return ::stat(QFile::encodeName(executableFile).constData(), &named) == 0 &&
         named.st_dev == program.st_dev && named.st_ino == program.st_ino;
}

// Copies the plain file at from, named by its bytes, into a new file at
// to with from's permissions and write for its owner (an install may keep
// its files read-only, and the copy is the user's own to save into), never
// over anything at to (a copy cut short leaves nothing).
bool copyNew(const QByteArray& from, const QString& to) {
  const int in = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st {};
  QFile file;
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) ||
      !file.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(in);
    return false;
  }
  const QByteArray bytes = file.readAll();
  const bool read = file.error() == QFileDevice::NoError;
  file.close();
  return read && OutputFile::WriteNew(to, bytes, int((st.st_mode & 0777) | S_IWUSR)) ==
                     OutputFile::NewFile::Written;
}

// The choice, with the seed files taken from the folder named beside, in
// bytes; "" where there is no folder (no executable's folder, and the data
// folder cannot be made).
QString choose(const QString& executableFolder, bool executableFolderWritable,
               const QString& dataFolder, const QByteArray& beside) {
  // The data folder only where it can be made (not in a read-only home):
  // else the executable's folder stays, and the files beside the program
  // are read from there.
  const bool toData =
      !executableFolderWritable && !dataFolder.isEmpty() && QDir().mkpath(dataFolder);
  QString chosen = toData ? dataFolder : executableFolder;
  if (chosen.isEmpty() || beside.isEmpty()) return chosen;
  for (const auto& name : seeds) {
    const QString target = QDir(chosen).filePath(name);
    if (QFileInfo::exists(target)) continue;
    for (const QByteArray& from : {beside, ProgramFolder::InstalledSeedFolder(beside)}) {
      const QByteArray source = from + '/' + QFile::encodeName(name);
      struct stat st {};
      if (source != QFile::encodeName(target) && ::stat(source.constData(), &st) == 0) {
        copyNew(source, target);
        break;
      }
    }
  }
  return chosen;
}

}  // namespace

void ProgramFolder::SetSeedFiles(const QStringList& names) { seeds = names; }
void ProgramFolder::Override(const QString& path, bool fellBackToo) {
  overridePath = path;
  overrideFellBack = !path.isEmpty() && fellBackToo;
  // Back to the real one, which a test may have settled from names of its own.
  if (path.isEmpty()) settled.reset();
}

bool ProgramFolder::FellBack() {
  if (!overridePath.isEmpty()) return overrideFellBack;
  Path();
  return settled->fellBack;
}

bool ProgramFolder::NameUnreadable() {
  if (!overridePath.isEmpty()) return false;
  Path();
  return settled->nameUnreadable;
}

bool ProgramFolder::Writable(const QString& folder) {
  // A new file by a name of its own, made only where nothing is (never
  // through a link, never a pipe's open that waits), removed again.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quorvin-write-test-XXXXXX")));
  return probe.open();
}

QByteArray ProgramFolder::InstalledSeedFolder(const QByteArray& executableFolder) {
  QByteArray folder = executableFolder;
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return folder.left(folder.lastIndexOf('/')) + "/share/quorvin";
}

QString ProgramFolder::Choose(const QString& executableFolder, bool executableFolderWritable,
                              const QString& dataFolder) {
  return choose(executableFolder, executableFolderWritable, dataFolder,
                QFile::encodeName(executableFolder));
}

void ProgramFolder::Settle(const QString& executableFile, const QByteArray& runningProgram,
                           const QString& dataFolder) {
  // Qt names "" where a folder on the way to the program has a name that is
  // not text, or a look-alike folder spelled as Qt spells that name: no
  // write check is made in a folder that is not the program's.
  const QByteArray running = runningName(runningProgram);
  const bool named = leadsToProgramUnlessUntold(executableFile, running);
  const QString exe = named ? folderOf(executableFile) : QString();
  const QByteArray beside = running.isEmpty() ? QFile::encodeName(exe) : folderPart(running);
  const QString chosen = choose(exe, named && Writable(exe), dataFolder, beside);
  Settled s;
  s.noFolder = chosen.isEmpty();
  // A folder inside a device can hold nothing: Qt always names the data
  // folder, so this stands only for a name it did not give.
  s.folder = !s.noFolder             ? chosen
             : !dataFolder.isEmpty() ? dataFolder
                                     : QStringLiteral("/dev/null");
  s.fellBack = !s.noFolder && chosen != exe;
  s.nameUnreadable = !named;
  settled = s;
}

QString ProgramFolder::Path() {
  if (!overridePath.isEmpty()) return overridePath;
  if (!settled)
    Settle(QCoreApplication::applicationFilePath(), QByteArrayLiteral("/proc/self/exe"),
           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  return settled->folder;
}

QString ProgramFolder::File(const QString& name) {
  const QString folder = Path();
  if (overridePath.isEmpty() && settled->noFolder) return {};
  return QDir(folder).filePath(QFileInfo(name).fileName());
}

}  // namespace fw
