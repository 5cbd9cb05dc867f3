#include "framework/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

#include "framework/ModalInput.h"

namespace fw {

QString FileTypeFilter(const QVector<FileType>& types) {
  QStringList parts;
  for (const auto& t : types) {
    QStringList globs;
    for (const auto& e : t.extensions) globs << "*" + (e.startsWith('.') ? e : "." + e);
    parts << QStringLiteral("%1 (%2)").arg(t.name, globs.join(' '));
  }
  return parts.join(QStringLiteral(";;"));
}

ScriptedAnswers<QString>& FileDialogs::Script() {
  static ScriptedAnswers<QString> s;
  return s;
}
QStringList& FileDialogs::ShownFilters() {
  static QStringList l;
  return l;
}

static QString scripted(const QString& what, const QString& filter) {
  FileDialogs::ShownFilters() << filter;
  if (auto answer = FileDialogs::Script().Ask()) return *answer;
  Seams::Unanswered(what);
  return {};
}

QString FileDialogs::GetOpenFile(const QVector<FileType>& types, const QString& title) {
  const QString filter = FileTypeFilter(types);
  if (Seams::Active()) return scripted(QStringLiteral("open dialog"), filter);
  const ModalInput::Scope modal;
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, {}, filter);
}

QString FileDialogs::GetSaveFile(const QVector<FileType>& types, const QString& suggestedName,
                                 const QString& title) {
  const QString filter = FileTypeFilter(types);
  if (Seams::Active()) return scripted(QStringLiteral("save dialog"), filter);
  const ModalInput::Scope modal;
  QString path =
      QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName, filter);
  if (!path.isEmpty() && !types.isEmpty() && !types.first().extensions.isEmpty()) {
    const QString ext = types.first().extensions.first();
    bool known = false;
    for (const auto& t : types)
      for (const auto& e : t.extensions) known = known || path.endsWith(e, Qt::CaseInsensitive);
    if (!known) path += ext;
  }
  return path;
}

}  // namespace fw
