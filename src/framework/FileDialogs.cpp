#include "framework/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "framework/MessageBox.h"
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

namespace {

// The name the dialog gave, with the first type's extension added unless
// it already ends in one of the types' extensions (in any case). The dialog
// asked whether to replace a file by the name as typed: where the
// extension is added and a file of the new name is there, the same
// question is asked of it, and No saves nothing ("").
QString withExtension(QString path, const QVector<FileType>& types) {
  if (path.isEmpty() || types.isEmpty() || types.first().extensions.isEmpty()) return path;
  for (const auto& t : types)
    for (const auto& e : t.extensions)
      if (path.endsWith(e, Qt::CaseInsensitive)) return path;
  path += types.first().extensions.first();
  const QFileInfo named(path);
  if (!named.exists()) return path;
  const int answer = MessageBox::Show(
      QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(named.fileName()),
      MessageBox::YesNoWarning);
  return answer == MessageBox::Yes ? path : QString();
}

}  // namespace

QString FileDialogs::GetSaveFile(const QVector<FileType>& types, const QString& suggestedName,
                                 const QString& title) {
  const QString filter = FileTypeFilter(types);
  if (Seams::Active()) return withExtension(scripted(QStringLiteral("save dialog"), filter), types);
  QString path;
  {
    const ModalInput::Scope modal;
    path = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName, filter);
  }
  return withExtension(path, types);
}

}  // namespace fw
