#pragma once
// Files and folders by their names in the system's bytes: a name that is
// no text (an old archive's Latin-1) cannot go through QString and back.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayList>
#include <algorithm>
#include <cstddef>
#include <utility>

// The names in a folder as the system holds them, in byte order.
inline QByteArrayList FolderNames(const QByteArray& folder) {
  QByteArrayList names;
  if (DIR* d = ::opendir(folder.constData())) {
    while (const dirent* e = ::readdir(d))
      if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0) names << e->d_name;
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The bytes of the file of that name; "<unreadable>" when there is none.
inline QByteArray BytesAt(const QByteArray& path) {
  QByteArray bytes;
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<unreadable>";
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, n);
  ::close(fd);
  return bytes;
}

// Makes the file of that name hold exactly these bytes; false when it
// cannot be written whole.
inline bool PutBytesAt(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool whole = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
  return ::close(fd) == 0 && whole;
}

// Removes, as it ends, names that are no text, which QTemporaryDir cannot
// remove: files and links, then folders, in the order given.
class RemovedByBytes {
 public:
  explicit RemovedByBytes(QByteArrayList names) : names_(std::move(names)) {}
  ~RemovedByBytes() {
    for (const QByteArray& name : names_)
      if (::unlink(name.constData()) != 0) ::rmdir(name.constData());
  }
  RemovedByBytes(const RemovedByBytes&) = delete;
  RemovedByBytes& operator=(const RemovedByBytes&) = delete;

 private:
  QByteArrayList names_;
};
