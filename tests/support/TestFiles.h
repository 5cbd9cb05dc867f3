#pragma once
// Files a test writes and reads back byte for byte.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <csignal>
#include <ostream>
#include <string>

#include "framework/TextFile.h"

// Takes the process back to the folder it worked in when it ends.
class CurrentFolderKept {
 public:
  CurrentFolderKept() : folder_(QDir::currentPath()) {}
  ~CurrentFolderKept() { QDir::setCurrent(folder_); }
  CurrentFolderKept(const CurrentFolderKept&) = delete;
  CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

 private:
  QString folder_;
};

// The whole file; "<unreadable>" when there is none to read.
inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Makes the file hold exactly these bytes.
inline void PutFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

// The comma-separated fields of one line (from 0) of a file, as written:
// quotes are not read. Empty when the file or the line is missing.
inline QStringList FileLineFields(const QString& path, int line) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> lines = f.readAll().split('\n');
  return line < lines.size() ? QString::fromUtf8(lines[line]).split(',') : QStringList{};
}

// The permission bits of what path names, its links followed; {0} when
// there is nothing there.
inline FileMode ModeOf(const QString& path) {
  struct stat st {};
  return {::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777)
                                                                : 0u};
}

// What the symbolic link at path holds, as it holds it; "<no link>" when
// there is none.
inline QByteArray LinkText(const QString& path) {
  char text[4096];
  const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
  return n < 0 ? QByteArray("<no link>") : QByteArray(text, n);
}

// Everything in a folder by name, hidden files, pipes and links to nothing
// included, so a temporary file a save left behind shows.
inline QStringList FolderEntries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// While it lasts, the program's files cannot grow past the given size, as
// on a disk that is full there (root is held to it too): a write beyond it
// fails (EFBIG), or is taken only in part when it crosses the limit,
// instead of ending the program.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*signal_)(int) = SIG_DFL;
};
