#include "framework/FolderItem.h"

#include <QDir>
#include <QFileInfo>

namespace fw {

namespace {

// The path from the root, as given: ".." is left for the system to take
// after the links before it, never tidied away on paper.
QString fromTheRoot(const QString& path) {
  if (path.isEmpty() || !QDir::isRelativePath(path)) return path;
  return QDir::currentPath() + QLatin1Char('/') + path;
}

}  // namespace

FolderItem::FolderItem(const QString& path) : path_(fromTheRoot(path)) {}

QString FolderItem::Name() const { return QFileInfo(path_).fileName(); }

bool FolderItem::Exists() const { return QFileInfo::exists(path_); }

}  // namespace fw
