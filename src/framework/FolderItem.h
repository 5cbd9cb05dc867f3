#pragma once
#include <QString>

#include "framework/Object.h"

namespace fw {

// A reference to a file by its path; shared by reference. The file need not
// exist.
class FolderItem : public Object {
 public:
  explicit FolderItem(const QString& path);

  // The absolute path.
  QString NativePath() const { return path_; }
  // The file's name with its extension, without the folder.
  QString Name() const;
  bool Exists() const;

 private:
  QString path_;
};

}  // namespace fw
