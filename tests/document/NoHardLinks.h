#pragma once

#include <cerrno>

// While one lasts, the test program stands on a file system that neither
// renames without replacing (renameat2 refuses RENAME_NOREPLACE with
// EINVAL) nor gives a file a second name (link fails with the error
// given), as some shared-folder and FUSE file systems do. Every other call,
// and every call outside its life, goes to the system.
class NoHardLinks {
 public:
  explicit NoHardLinks(int linkError = EPERM);
  ~NoHardLinks();
  NoHardLinks(const NoHardLinks&) = delete;
  NoHardLinks& operator=(const NoHardLinks&) = delete;
};
