#pragma once

#include <QByteArray>

// While one lasts, the link at `link` reads as `text` (readlink), while the
// link itself still leads where it leads: as valgrind and user-mode
// emulators such as qemu-user answer for /proc/self/exe, whose text names
// the program they run while the link leads to the runner itself. Every
// other call, and every call outside its life, goes to the system.
class RunnerLink {
 public:
  RunnerLink(QByteArray link, QByteArray text);
  ~RunnerLink();
  RunnerLink(const RunnerLink&) = delete;
  RunnerLink& operator=(const RunnerLink&) = delete;

  const QByteArray link;
  const QByteArray text;
};
