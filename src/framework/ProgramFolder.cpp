#include "framework/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace fw {

namespace {
QString overridePath;
bool overrideFellBack = false;
bool fellBack = false;
QStringList seeds;
}  // namespace

void ProgramFolder::SetSeedFiles(const QStringList& names) { seeds = names; }
void ProgramFolder::Override(const QString& path, bool fellBackToo) {
  overridePath = path;
  overrideFellBack = !path.isEmpty() && fellBackToo;
}

bool ProgramFolder::FellBack() {
  if (!overridePath.isEmpty()) return overrideFellBack;
  Path();
  return fellBack;
}

QString ProgramFolder::ExecutableFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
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

bool ProgramFolder::Writable(const QString& folder) {
  // A new file by a name of its own, made only where nothing is (never
  // through a link, never a pipe's open that waits), removed again.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quorvin-write-test-XXXXXX")));
  return probe.open();
}

QString ProgramFolder::InstalledSeedFolder(const QString& executableFolder) {
  return QDir::cleanPath(executableFolder + QStringLiteral("/../share/quorvin"));
}

QString ProgramFolder::Choose(const QString& executableFolder, bool executableFolderWritable,
                              const QString& dataFolder) {
  // The data folder only where it can be made (not in a read-only home):
  // else the executable's folder stays, and the files beside the program
  // are read from there.
  const bool toData = !executableFolderWritable && QDir().mkpath(dataFolder);
  QString chosen = toData ? dataFolder : executableFolder;
  for (const auto& name : seeds) {
    const QString target = QDir(chosen).filePath(name);
    if (QFileInfo::exists(target)) continue;
    for (const QString& from : {executableFolder, InstalledSeedFolder(executableFolder)}) {
      const QString source = QDir(from).filePath(name);
      if (source != target && QFileInfo::exists(source)) {
        QFile::copy(source, target);
        break;
      }
    }
  }
  return chosen;
}

QString ProgramFolder::Path() {
  if (!overridePath.isEmpty()) return overridePath;
  static QString resolved;
  if (!resolved.isEmpty()) return resolved;
  const QString exe = ExecutableFolder();
  const bool exeWritable = Writable(exe);
  resolved =
      Choose(exe, exeWritable, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  fellBack = resolved != exe;
  return resolved;
}

QString ProgramFolder::File(const QString& name) {
  return QDir(Path()).filePath(QFileInfo(name).fileName());
}

}  // namespace fw
