// Save, Save As and Open on the main window: the document between the
// strips and tracked values on one side and a Label File on the other.
#include <memory>

#include "document/LabelFile.h"
#include "document/LabelLines.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "document/ZelmoFileTypes.h"
#include "framework/FileDialogs.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

const QString kNotCreated = QStringLiteral("The file could not be created!");
const QString kNotOpened = QStringLiteral("The file could not be opened.");

// The document as the window holds it. Each cell gives its own text, so the
// right cell of a merged pair gives the empty text merging left in it; a
// column a narrower layout does not show is empty.
LabelDocument DocumentOf(const MainEditingWindow& window) {
  LabelDocument document;
  for (const auto& line : LabelLines::Of(window)) {
    QStringList& texts = document.lines[std::size_t(line.index)];
    const ListboxMergable* strip = line.strip;
    for (int c = 0; c < LabelDocument::Columns; ++c)
      texts << (line.row < strip->ListCount() && c < strip->ColumnCount()
                    ? strip->fw::Listbox::Cell(line.row, c)
                    : QString());
  }
  const TrackedValuesTable& table = ValueWindow::Table();
  for (int row = 0; row < table.ListCount(); ++row) {
    QStringList cells;
    for (int c = 0; c < table.ColumnCount(); ++c) cells << table.Cell(row, c);
    document.table << cells;
  }
  return document;
}

// Replaces the strips' rows and the table's rows by the document's. The
// grids have their 49 columns.
void Load(MainEditingWindow& window, const LabelDocument& document) {
  for (ListboxMergable* strip : {window.GridList(), window.GridList2()}) strip->DeleteAllRows();
  for (const auto& line : LabelLines::Of(window)) {
    ListboxMergable* strip = line.strip;
    strip->AddRow(QString());
    const QStringList& texts = document.lines[std::size_t(line.index)];
    for (int c = 0; c < texts.size() && c < strip->ColumnCount(); ++c)
      strip->Cell(line.row, c, texts[c]);
  }
  TrackedValuesTable& table = ValueWindow::Table();
  table.DeleteAllRows();
  for (const QStringList& cells : document.table) {
    table.AddRow(QString());
    const int row = table.ListCount() - 1;
    for (int c = 0; c < cells.size() && c < table.ColumnCount(); ++c) table.Cell(row, c, cells[c]);
  }
}

enum class SaveResult { Saved, Cancelled, Failed };

SaveResult Save(MainEditingWindow& w) {
  QString path = w.TheFile() ? w.TheFile()->NativePath() : QString();
  if (path.isEmpty()) {
    path = fw::FileDialogs::GetSaveFile(ZelmoFileTypes::Types(), QString());
    if (path.isEmpty()) return SaveResult::Cancelled;
  }
  // The whole file is written, and replaces the old one, before anything
  // on the window changes: a save that fails leaves the document, its file,
  // title and unsaved mark, and the file on disk as they were.
  if (!LabelFile::WriteFile(path, DocumentOf(w))) {
    fw::MessageBox::Show(kNotCreated, 48);
    return SaveResult::Failed;
  }
  w.LabelSpacingTemporary();
  // The bottom lines' pairs are dissolved, as reading them cell by cell
  // does; the table merges them again below.
  for (ListboxMergable* strip : {w.GridList(), w.GridList2()}) {
    if (strip->ListCount() < 2) continue;
    for (int c = 0; c < LabelDocument::Columns && c < strip->ColumnCount(); ++c)
      strip->UnMergeCells(1, c);
  }
  w.TheFile(std::make_shared<fw::FolderItem>(path));
  w.Title(w.TheFile()->Name());
  w.ApplyAfterOpening();
  // Restoring the client fields marked the document changed.
  w.Title(w.TheFile()->Name());
  w.FileIsDirty(0);
  return SaveResult::Saved;
}

}  // namespace

void MainEditingWindow::SavingFiles() { Save(*this); }

void MainEditingWindow::SavingAsFiles() {
  const std::shared_ptr<fw::FolderItem> previous = TheFile();
  TheFile(nullptr);
  // A cancelled dialog leaves the document without a file (the next Save
  // asks again); a file that could not be created changes nothing at all.
  if (Save(*this) == SaveResult::Failed) TheFile(previous);
}

void MainEditingWindow::OpeningFiles() {
  BeforeClosing();
  if (CancelClicked()) return;
  const QString path = fw::FileDialogs::GetOpenFile(ZelmoFileTypes::Types());
  if (path.isEmpty()) return;
  // Read whole and checked before the strips are emptied: a file that is
  // not a Label File leaves the open document as it was.
  const std::optional<LabelDocument> document = LabelFile::ReadFile(path);
  if (!document) {
    fw::MessageBox::Show(kNotOpened, 0);
    return;
  }
  LabelSpacingTemporary();
  Load(*this, *document);
  TheFile(std::make_shared<fw::FolderItem>(path));
  Title(TheFile()->Name());
  ApplyAfterOpening();
  Title(TheFile()->Name());
  FileIsDirty(0);
}
