#include "framework/OutputFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace fw {

namespace {

// The failure FailNext armed, the file it is aimed at ("" for any) and what
// happens meanwhile.
OutputFile::Failure armedFailure = OutputFile::Failure::None;
QString armedPath;
std::function<void()> armedMeanwhile;

QString absolutePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

std::function<void()> beforeOpeningDirectly;

// The target of the symbolic link at path, as the link holds it; "" when
// path is no link (or cannot be read).
QByteArray readLink(const QByteArray& path) {
  QByteArray target(PATH_MAX, Qt::Uninitialized);
  for (;;) {
    const ssize_t n = ::readlink(path.constData(), target.data(), std::size_t(target.size()));
    if (n < 0) return {};
    if (n < target.size()) return target.left(n);
    target.resize(target.size() * 2);
  }
}

// The folder the system reaches by this path, every link on the way
// resolved; "" when it reaches none.
QByteArray realFolder(const QByteArray& folder) {
  char* real = ::realpath(folder.constData(), nullptr);
  if (!real) return {};
  QByteArray resolved(real);
  std::free(real);
  return resolved;
}

// The folder the process works in, as the system holds it; "" when it has
// none (it was removed meanwhile): a relative name then names nothing.
QByteArray currentFolder() {
  char* current = ::getcwd(nullptr, 0);
  if (!current) return {};
  QByteArray folder(current);
  std::free(current);
  return folder.startsWith('/') ? folder : QByteArray();
}

// As many links as the system follows in a row at the last name: one more
// is a loop. The system also counts the links of the folders on the way
// against the same limit, for the whole lookup: resolve asks the system
// itself about those.
constexpr int kMostLinks = 40;

QByteArray resolve(QByteArray path) {
  if (path.isEmpty()) return {};
  // A name whose lookup takes more links than the system follows, in its
  // folders and at its end together, names no file for the system: a
  // chain whose steps each pass a link to a folder, say, shorter at its
  // last name than the walk below counts.
  struct stat named {};
  if (::stat(path.constData(), &named) != 0 && errno == ELOOP) return {};
  if (!path.startsWith('/')) {
    const QByteArray current = currentFolder();
    if (current.isEmpty()) return {};
    path = current + '/' + path;
  }
  for (int links = 0;; ++links) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..") return {};
    QByteArray folder = realFolder(slash == 0 ? QByteArray("/") : path.left(slash));
    if (folder.isEmpty()) return {};
    if (!folder.endsWith('/')) folder += '/';
    QByteArray named = folder + name;
    struct stat st {};
    if (::lstat(named.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return named;
    if (links == kMostLinks) return {};  // a loop of links, or a chain as long
    const QByteArray target = readLink(named);
    if (target.isEmpty()) return {};
    // A relative target starts from the folder the link lies in, as it
    // really is: ".." in it goes up from there.
    path = target.startsWith('/') ? target : folder + target;
  }
}

// Whether what the resolved path names is there and is neither a plain
// file nor a folder.
bool writtenInto(const QByteArray& target) {
  struct stat st {};
  return !target.isEmpty() && ::stat(target.constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
         !S_ISDIR(st.st_mode);
}

// While it lasts, a write into a pipe whose reader went away fails with
// EPIPE instead of ending the program with SIGPIPE: the signal is held for
// this thread, and one such a write raised is taken back before the
// thread's mask is restored.
class PipeSignalHeld {
 public:
  explicit PipeSignalHeld(bool hold) : hold_(hold) {
    if (!hold_) return;
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    wasPending_ = pending();
  }
  ~PipeSignalHeld() {
    if (!hold_) return;
    const int error = errno;
    if (!wasPending_ && pending()) {
      const timespec now{};
      while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    errno = error;
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  static bool pending() {
    sigset_t set;
    sigemptyset(&set);
    return sigpending(&set) == 0 && sigismember(&set, SIGPIPE) == 1;
  }
  bool hold_;
  bool wasPending_ = false;
  sigset_t pipe_{};
  sigset_t old_{};
};

// A pipe or a device, opened to be written into. A pipe nobody reads would
// block the open until someone does: opened without blocking, it fails at
// once instead, and writes block again once it is open. What was opened is
// looked at: a plain file that took the pipe's place meanwhile is not
// written into (it would be written over from its start, the rest of it
// left behind); *plain tells the caller to write it as a plain file.
std::unique_ptr<QFile> openDirectly(const QByteArray& path, bool* plain) {
  *plain = false;
  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISREG(st.st_mode)) {
    *plain = S_ISREG(st.st_mode);
    ::close(fd);
    return nullptr;
  }
  auto file = std::make_unique<QFile>();
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
      !file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return file;
}

// The folder a new file is made in, opened so that the file can be found
// and removed there even when the folder was moved away meanwhile.
int openFolder(const QByteArray& folder) {
#ifdef O_PATH
  return ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
  return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

// A name for the new file beside `name` that nothing has yet, most likely:
// hidden, and from the name unless that is so long that more would not do.
QByteArray besideName(const QByteArray& name) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray suffix(6, 'x');
  for (char& c : suffix) c = letters[QRandomGenerator::global()->bounded(62)];
  return '.' + (name.size() > 200 ? QByteArray("quorvin") : name) + '.' + suffix;
}

}  // namespace

void OutputFile::FailNext(Failure failure, const QString& path, std::function<void()> meanwhile) {
  armedFailure = failure;
  armedPath = failure == Failure::None || path.isEmpty() ? QString() : absolutePath(path);
  armedMeanwhile = failure == Failure::None ? nullptr : std::move(meanwhile);
}

bool OutputFile::FailurePending() { return armedFailure != Failure::None; }

void OutputFile::BeforeOpeningDirectly(std::function<void()> meanwhile) {
  beforeOpeningDirectly = std::move(meanwhile);
}

QString OutputFile::Resolve(const QString& path) {
  return QFile::decodeName(resolve(encoded(path)));
}

QByteArray OutputFile::ResolveEncoded(const QByteArray& path) { return resolve(path); }

int OutputFile::ModeOf(const QString& path) {
  struct stat st {};
  if (path.isEmpty() || ::stat(encoded(path).constData(), &st) != 0) return -1;
  return int(st.st_mode & 0777);
}

OutputFile::OutputFile(const QString& path) : path_(path) {}

std::unique_ptr<OutputFile> OutputFile::FromEncoded(const QByteArray& path) {
  auto file = std::make_unique<OutputFile>(QFile::decodeName(path));
  file->encoded_ = path;
  return file;
}

OutputFile::~OutputFile() { Cancel(); }

bool OutputFile::Open() {
  if (file_ || done_) return false;
  const QByteArray target = resolve(encoded_.isEmpty() ? encoded(path_) : encoded_);
  if (target.isEmpty()) return false;
  bool plain = !writtenInto(target);
  if (!plain) {
    if (auto meanwhile = std::exchange(beforeOpeningDirectly, nullptr)) meanwhile();
    file_ = openDirectly(target, &plain);
    direct_ = file_ != nullptr;
  }
  if (plain && !openBeside(target)) return false;
  if (!file_) return false;
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  if (armedFailure != Failure::None && (armedPath.isEmpty() || armedPath == absolutePath(path_))) {
    failure_ = armedFailure;
    meanwhile_ = std::move(armedMeanwhile);
    FailNext(Failure::None);
  }
  return true;
}

bool OutputFile::openBeside(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  target_ = target;
  name_ = target.mid(slash + 1);
  folder_ = openFolder(slash == 0 ? QByteArray("/") : target.left(slash));
  if (folder_ < 0) return false;
  // The old file: a plain file the user may write, whose permission bits
  // the new one takes exactly.
  struct stat st {};
  int mode = 0666;
  bool older = false;
  if (::fstatat(folder_, name_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(st.st_mode) || ::faccessat(folder_, name_.constData(), W_OK, AT_EACCESS) != 0) {
      closeFolder();
      return false;
    }
    older = true;
    mode = int(st.st_mode & 0777);
  } else if (errno != ENOENT) {
    closeFolder();
    return false;
  }
  // Until it is whole, the new file is the writer's alone.
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    temp_ = besideName(name_);
    fd = ::openat(folder_, temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                  older ? 0600 : mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    temp_.clear();
    closeFolder();
    return false;
  }
  // The old file's bits, not those a new file gets from the umask.
  if (older) ::fchmod(fd, mode_t(mode));
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    removeBeside();
    return false;
  }
  file_ = std::move(file);
  return true;
}

bool OutputFile::putInPlace() {
  // Every byte on the disk before the file takes the old one's place.
  const int fd = int(file_->handle());
  bool whole = fd >= 0 && (::fdatasync(fd) == 0 || errno == EINVAL || errno == ENOTSUP);
  file_->close();
  whole = whole && file_->error() == QFileDevice::NoError;
  // Under the name the user gave, in the folder that has that name now: a
  // folder moved away meanwhile does not take the file with it.
  whole = whole && ::renameat(folder_, temp_.constData(), AT_FDCWD, target_.constData()) == 0;
  if (whole) {
    temp_.clear();
    closeFolder();
  } else {
    removeBeside();
  }
  return whole;
}

void OutputFile::removeBeside() {
  if (folder_ >= 0 && !temp_.isEmpty()) ::unlinkat(folder_, temp_.constData(), 0);
  temp_.clear();
  closeFolder();
}

void OutputFile::closeFolder() {
  if (folder_ >= 0) ::close(folder_);
  folder_ = -1;
}

void OutputFile::strike() {
  if (auto meanwhile = std::exchange(meanwhile_, nullptr)) meanwhile();
}

qint64 OutputFile::writeData(const char* data, qint64 length) {
  if (!file_ || done_ || failed_) return -1;
  const PipeSignalHeld held(direct_);
  if (failure_ == Failure::Write) {
    // The disk fills up: half of the first write gets through, no more.
    strike();
    failed_ = true;
    return file_->write(data, length / 2);
  }
  const qint64 written = file_->write(data, length);
  if (written != length) {
    failed_ = true;
    setErrorString(file_->errorString());
  }
  return written;
}

bool OutputFile::Commit() {
  if (!file_ || done_) return false;
  bool whole = !failed_;
  {
    const PipeSignalHeld held(direct_);
    whole = whole && file_->flush() && file_->error() == QFileDevice::NoError;
  }
  if (failure_ != Failure::None) {
    strike();
    whole = false;
  }
  if (!whole) {
    Cancel();
    return false;
  }
  done_ = true;
  QIODevice::close();
  if (!direct_) return putInPlace();
  const PipeSignalHeld held(true);
  file_->close();
  return file_->error() == QFileDevice::NoError;
}

void OutputFile::Cancel() {
  if (!file_ || done_) return;
  done_ = true;
  QIODevice::close();
  const PipeSignalHeld held(direct_);
  file_->close();
  if (!direct_) removeBeside();
}

OutputFile::NewFile OutputFile::WriteNew(const QString& path, const QByteArray& bytes, int mode) {
  const QByteArray name = encoded(path);
  const int fd =
      ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? NewFile::Taken : NewFile::Failed;
  QFile file;
  bool whole =
      file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
  if (!whole) ::close(fd);
  // A write cut short gives the short count; the bits go on the open file
  // itself, exactly as asked.
  whole = whole && file.write(bytes) == bytes.size() && ::fchmod(fd, mode_t(mode & 0777)) == 0;
  file.close();
  whole = whole && file.error() == QFileDevice::NoError;
  if (whole) return NewFile::Written;
  ::unlink(name.constData());
  return NewFile::Failed;
}

}  // namespace fw
