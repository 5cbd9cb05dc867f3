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

#include "framework/OutputFile.h"

namespace fw {

namespace {
QString overridePath;
bool overrideFellBack = false;
bool settled = false;
QString resolved;
bool noFolder = false;
bool fellBack = false;
bool nameUnreadable = false;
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

// The folder the running program lies in, in the system's bytes; "" where
// its name cannot be read. /proc/self/exe is a link whose text may end in
// " (deleted)": only the folder before the last slash is taken.
QByteArray runningFolder(const QByteArray& runningProgram) {
  struct stat st {};
  if (runningProgram.isEmpty() || ::lstat(runningProgram.constData(), &st) != 0) return {};
  QByteArray file = runningProgram;
  if (S_ISLNK(st.st_mode)) {
    char text[4096];
    const ssize_t n = ::readlink(runningProgram.constData(), text, sizeof text);
    if (n <= 0 || n == ssize_t(sizeof text)) return {};
    file = QByteArray(text, n);
  }
  if (!file.startsWith('/')) return {};
  const qsizetype slash = file.lastIndexOf('/');
  return slash == 0 ? QByteArray("/") : file.left(slash);
}

// Whether Qt's name for the executable leads to the running program: the
// same device and inode. Where the running program cannot be looked at,
// Qt's name is taken if it gives one.
bool leadsToProgram(const QString& executableFile, const QByteArray& runningProgram) {
  if (executableFile.isEmpty()) return false;
  struct stat running {};
  if (runningProgram.isEmpty() || ::stat(runningProgram.constData(), &running) != 0) return true;
  struct stat named {};
  return ::stat(QFile::encodeName(executableFile).constData(), &named) == 0 &&
         named.st_dev == running.st_dev && named.st_ino == running.st_ino;
}

// Copies the plain file at from, named by its bytes, into a new file at
// to with from's permissions, never over anything at to (a copy cut short
// leaves nothing).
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
  return read &&
         OutputFile::WriteNew(to, bytes, int(st.st_mode & 0777)) == OutputFile::NewFile::Written;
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
  if (path.isEmpty()) settled = false;
}

bool ProgramFolder::FellBack() {
  if (!overridePath.isEmpty()) return overrideFellBack;
  Path();
  return fellBack;
}

bool ProgramFolder::NameUnreadable() {
  if (!overridePath.isEmpty()) return false;
  Path();
  return nameUnreadable;
}

QString ProgramFolder::ExecutableFolder() {
  return folderOf(QCoreApplication::applicationFilePath());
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
  const bool named = leadsToProgram(executableFile, runningProgram);
  const QString exe = named ? folderOf(executableFile) : QString();
  QByteArray beside = runningFolder(runningProgram);
  if (beside.isEmpty()) beside = QFile::encodeName(exe);
  const QString chosen = choose(exe, named && Writable(exe), dataFolder, beside);
  noFolder = chosen.isEmpty();
  // A folder inside a device can hold nothing: Qt always names the data
  // folder, so this stands only for a name it did not give.
  resolved = !noFolder ? chosen : !dataFolder.isEmpty() ? dataFolder : QStringLiteral("/dev/null");
  fellBack = !noFolder && chosen != exe;
  nameUnreadable = !named;
  settled = true;
}

QString ProgramFolder::Path() {
  if (!overridePath.isEmpty()) return overridePath;
  if (!settled)
    Settle(QCoreApplication::applicationFilePath(), QByteArrayLiteral("/proc/self/exe"),
           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  return resolved;
}

QString ProgramFolder::File(const QString& name) {
  const QString folder = Path();
  if (overridePath.isEmpty() && noFolder) return {};
  return QDir(folder).filePath(QFileInfo(name).fileName());
}

}  // namespace fw
