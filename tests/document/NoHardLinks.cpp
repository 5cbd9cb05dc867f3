/*
 * Replaces renameat2 and link for the test program. While a NoHardLinks lives, linkRefusal holds
 * its error: renameat2 with RENAME_NOREPLACE then fails with EINVAL, and link fails with that
 * error. Otherwise each call goes to the next definition that dlsym(RTLD_NEXT) finds.
 */
#include "NoHardLinks.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

// The error link gives while a NoHardLinks lasts; 0 when none does.
std::atomic<int> linkRefusal{0};

template <typename Function>
Function systemCall(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// A linkError of 0 leaves both calls passing through, since 0 marks no refusal.
NoHardLinks::NoHardLinks(int linkError) { linkRefusal = linkError; }
NoHardLinks::~NoHardLinks() { linkRefusal = 0; }

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
  if (linkRefusal != 0 && (flags & RENAME_NOREPLACE) != 0) {
    errno = EINVAL;
    return -1;
  }
  using Call = int (*)(int, const char*, int, const char*, unsigned int);
  // The next definition is looked up once, on the first call.
  static const Call next = systemCall<Call>("renameat2");
  return next(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
  if (const int error = linkRefusal) {
    errno = error;
    return -1;
  }
  using Call = int (*)(const char*, const char*);
  static const Call next = systemCall<Call>("link");
  return next(from, to);
}
