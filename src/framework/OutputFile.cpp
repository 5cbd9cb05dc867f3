#include "framework/OutputFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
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

// What path names once its symbolic links are followed (a link's target may
// be missing: that is where the file will be made); "" for a loop of links.
QString linkTarget(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40; ++depth) {
    if (!info.isSymLink()) return info.filePath();
    info.setFile(info.symLinkTarget());
  }
  return {};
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
// once instead, and writes block again once it is open.
std::unique_ptr<QFileDevice> openDirectly(const QString& path) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  auto file = std::make_unique<QFile>();
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
      !file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return file;
}

}  // namespace

void OutputFile::FailNext(Failure failure, const QString& path, std::function<void()> meanwhile) {
  armedFailure = failure;
  armedPath = failure == Failure::None || path.isEmpty() ? QString() : absolutePath(path);
  armedMeanwhile = failure == Failure::None ? nullptr : std::move(meanwhile);
}

bool OutputFile::FailurePending() { return armedFailure != Failure::None; }

OutputFile::OutputFile(const QString& path) : path_(path) {}

OutputFile::~OutputFile() { Cancel(); }

bool OutputFile::WritesInto(const QString& path) {
  const QString target = linkTarget(path);
  if (target.isEmpty()) return false;
  const QFileInfo info(target);
  return info.exists() && !info.isFile() && !info.isDir();
}

bool OutputFile::Open() {
  if (file_ || done_) return false;
  const QString target = linkTarget(path_);
  if (target.isEmpty()) return false;
  direct_ = WritesInto(target);
  if (direct_) {
    file_ = openDirectly(target);
  } else {
    // QSaveFile writes beside the file, keeps its permissions and refuses
    // one the user may not write.
    auto save = std::make_unique<QSaveFile>(target);
    if (save->open(QIODevice::WriteOnly)) file_ = std::move(save);
  }
  if (!file_) return false;
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  if (armedFailure != Failure::None && (armedPath.isEmpty() || armedPath == absolutePath(path_))) {
    failure_ = armedFailure;
    meanwhile_ = std::move(armedMeanwhile);
    FailNext(Failure::None);
  }
  return true;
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
    // QSaveFile's commit ignores a final flush that fails: flush first.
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
  if (!direct_) return static_cast<QSaveFile&>(*file_).commit();
  file_->close();
  return file_->error() == QFileDevice::NoError;
}

void OutputFile::Cancel() {
  if (!file_ || done_) return;
  done_ = true;
  QIODevice::close();
  if (!direct_) {
    auto& save = static_cast<QSaveFile&>(*file_);
    save.cancelWriting();
    save.commit();
    return;
  }
  const PipeSignalHeld held(true);
  file_->close();
}

OutputFile::NewFile OutputFile::WriteNew(const QString& path, const QByteArray& bytes,
                                         QFileDevice::Permissions permissions) {
  const QByteArray name = QFile::encodeName(path);
  const int fd =
      ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? NewFile::Taken : NewFile::Failed;
  QFile file;
  bool whole =
      file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
  if (!whole) ::close(fd);
  // A write cut short gives the short count; the permissions go on the open
  // file itself.
  whole = whole && file.write(bytes) == bytes.size() && file.setPermissions(permissions);
  file.close();
  whole = whole && file.error() == QFileDevice::NoError;
  if (whole) return NewFile::Written;
  ::unlink(name.constData());
  return NewFile::Failed;
}

}  // namespace fw
