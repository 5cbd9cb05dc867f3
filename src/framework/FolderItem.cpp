#include "framework/FolderItem.h"

#include <QFileInfo>

namespace fw {

FolderItem::FolderItem(const QString& path) : path_(QFileInfo(path).absoluteFilePath()) {}

QString FolderItem::Name() const { return QFileInfo(path_).fileName(); }

bool FolderItem::Exists() const { return QFileInfo::exists(path_); }

}  // namespace fw
