#include "RunnerLink.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

// The one that lasts; none before and after (a plain pointer, so a call
// while the program ends meets nothing destroyed).
std::atomic<const RunnerLink*> answering{nullptr};

}  // namespace

RunnerLink::RunnerLink(QByteArray linkName, QByteArray itsText)
    : link(std::move(linkName)), text(std::move(itsText)) {
  answering = this;
}

RunnerLink::~RunnerLink() { answering = nullptr; }

extern "C" ssize_t readlink(const char* path, char* buffer, size_t size) noexcept {
  const RunnerLink* runner = answering;
  if (runner && runner->link == path) {
    // As the system answers: the text cut to the buffer, no NUL added.
    const size_t n = std::min(size, size_t(runner->text.size()));
    std::memcpy(buffer, runner->text.constData(), n);
    return ssize_t(n);
  }
  using Call = ssize_t (*)(const char*, char*, size_t);
  static const Call next = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "readlink"));
  return next(path, buffer, size);
}
