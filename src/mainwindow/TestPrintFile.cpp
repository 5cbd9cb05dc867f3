#include "mainwindow/TestPrintFile.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "document/DocumentOnStrips.h"
#include "document/LabelFile.h"
#include "document/ValueWindow.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/ModalInput.h"
#include "mainwindow/MainEditingWindow.h"

#ifndef QUORVIN_TEST_PRINT_FILE
#define QUORVIN_TEST_PRINT_FILE ""
#endif

namespace TestPrintFile {

QString& Location() {
  static QString location = QString::fromUtf8(QUORVIN_TEST_PRINT_FILE);
  return location;
}

bool Resolves(const QString& location) {
  if (location.isEmpty()) return false;
  const QFileInfo file(location);
  return file.absoluteDir().exists() && !file.isDir();
}

void OpenAndPrint(MainEditingWindow& w) {
  if (fw::ModalInput::Active()) return;
  w.CommitPendingEdits();
  w.BeforeClosing();
  if (w.CancelClicked()) return;
  const QString location = Location();
  if (!Resolves(location)) return;
  // Read whole before anything changes: a file that is not a Label File
  // leaves the document as it was.
  const std::optional<LabelDocument> document = LabelFile::ReadFile(location);
  if (!document) {
    fw::MessageBox::Show(QStringLiteral("The file could not be opened."), 48);
    return;
  }
  // All of the file's columns, the last of a 48-point label included.
  w.LabelSpacingTemporary();
  DocumentOnStrips::Load(w.LabelLines(), ValueWindow::Table(), *document);
  w.TheFile(std::make_shared<fw::FolderItem>(location));
  w.Title(w.TheFile()->Name());
  w.StartUpFontSize();
  w.ApplyAfterOpening();
  // Restoring the client fields may have marked the document changed.
  w.Title(w.TheFile()->Name());
  w.FileIsDirty(0);
  w.PrintDocument();
}

}  // namespace TestPrintFile
