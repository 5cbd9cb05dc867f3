#pragma once
// A named pipe in a folder of the test's, and another program reading it:
// a thread of the test's own that reads whatever is written into the pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <thread>

class NamedPipe {
 public:
  explicit NamedPipe(QString path) : path_(std::move(path)) {
    made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
    EXPECT_TRUE(made_) << "no named pipe at " << path_.toStdString();
  }
  ~NamedPipe() { Read(); }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  // Whether the path still names a named pipe (and not a file put in its place).
  bool StillAPipe() const {
    struct stat st {};
    return ::lstat(QFile::encodeName(path_).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
  }

  // Opens the reading end now, so that a writer finds a reader, and reads
  // in the background until the writer closes its end. With stopAfter, the
  // reader goes away (closes its end) once it has that many bytes.
  void StartReading(qint64 stopAfter = -1) {
    if (!made_) return;
    bytes_.clear();
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd_, 0);
    reader_ = std::thread([this, stopAfter] { read(stopAfter); });
  }

  // What the reader got, once the writer has closed its end, or after 120
  // seconds without one.
  QByteArray Read() {
    if (reader_.joinable()) reader_.join();
    return bytes_;
  }

 private:
  void read(qint64 stopAfter) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::seconds(120);
    char chunk[1 << 14];
    // Until a writer has opened the pipe, poll waits; once it has closed
    // it again, a read gives 0.
    while (Clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (::poll(&p, 1, int(left.count()) + 1) <= 0) continue;
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n > 0) bytes_.append(chunk, n);
      if (n == 0 || (stopAfter >= 0 && bytes_.size() >= stopAfter)) break;
    }
    ::close(fd_);
  }

  QString path_;
  bool made_ = false;
  int fd_ = -1;
  std::thread reader_;
  QByteArray bytes_;
};
