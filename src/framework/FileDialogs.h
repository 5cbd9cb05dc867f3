#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include "framework/Seams.h"

namespace fw {

// A document type: its name and extensions (".lbl").
struct FileType {
  QString name;
  QStringList extensions;
};

// The filter text of a dialog for the given types ("Label File (*.lbl)").
QString FileTypeFilter(const QVector<FileType>& types);

// Open and save dialogs. Each returns the chosen path, or "" when cancelled.
class FileDialogs {
 public:
  static QString GetOpenFile(const QVector<FileType>& types, const QString& title = {});
  static QString GetSaveFile(const QVector<FileType>& types, const QString& suggestedName = {},
                             const QString& title = {});

  // Test seam: the answers of the next dialogs ("" for Cancel) and the
  // filters they were shown with.
  static ScriptedAnswers<QString>& Script();
  static QStringList& ShownFilters();
};

}  // namespace fw
