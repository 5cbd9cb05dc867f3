// Save, Save As and Open on the main window, and bringing the strips and
// the window's fields back in line with the tracked values afterwards.
#include <memory>

#include "document/DocumentOnStrips.h"
#include "document/LabelFile.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "document/ZelmoFileTypes.h"
#include "editing/FontSize.h"
#include "framework/FileDialogs.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/ModalInput.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

const QString kNotCreated = QStringLiteral("The file could not be created!");
const QString kNotOpened = QStringLiteral("The file could not be opened.");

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
  // A document the file could not give back (too large) is refused with
  // its reason, the file on disk left as it was.
  std::optional<LabelFile::Refusal> refused;
  if (!LabelFile::WriteFile(
          path,
          DocumentOnStrips::Capture(w.LabelLines(), w.HiddenLabelTexts(), ValueWindow::Table()),
          &refused)) {
    fw::MessageBox::Show(refused ? LabelFile::RefusalMessage(*refused) : kNotCreated, 48);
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

std::array<LabelLines::Line, 4> MainEditingWindow::LabelLines() const {
  return LabelLines::Of(*GridList(), *GridList2());
}

void MainEditingWindow::SavingFiles() {
  if (!fw::ModalInput::Active()) SaveDocument();
}

void MainEditingWindow::SaveDocument() { Save(*this); }

void MainEditingWindow::SavingAsFiles() {
  if (fw::ModalInput::Active()) return;
  const std::shared_ptr<fw::FolderItem> previous = TheFile();
  TheFile(nullptr);
  // A cancelled dialog leaves the document without a file (the next Save
  // asks again); a file that could not be created changes nothing at all.
  if (Save(*this) == SaveResult::Failed) TheFile(previous);
}

void MainEditingWindow::OpeningFiles() {
  if (fw::ModalInput::Active()) return;
  BeforeClosing();
  if (CancelClicked()) return;
  // Changes let go with No are given up only when another document takes
  // their place; while none does, they stay marked unsaved.
  const auto keepChanges = [this] {
    if (changesGivenUp_) FileIsDirty(1);
  };
  const QString path = fw::FileDialogs::GetOpenFile(ZelmoFileTypes::Types());
  if (path.isEmpty()) return keepChanges();
  // Read whole and checked before the strips are emptied: a file that is
  // not a Label File leaves the open document as it was.
  const std::optional<LabelDocument> document = LabelFile::ReadFile(path);
  if (!document) {
    fw::MessageBox::Show(kNotOpened, 0);
    return keepChanges();
  }
  LabelSpacingTemporary();
  DocumentOnStrips::Load(LabelLines(), ValueWindow::Table(), *document);
  TheFile(std::make_shared<fw::FolderItem>(path));
  Title(TheFile()->Name());
  StartUpFontSize();
  ApplyAfterOpening();
  Title(TheFile()->Name());
  FileIsDirty(0);
}

void MainEditingWindow::StartUpFontSize() {
  FontSizeField()->Text(FontSize::Text(FontSize::StartUp));
  GridList()->TextSize(FontSize::StartUp);
  GridList2()->TextSize(FontSize::StartUp);
}

void MainEditingWindow::ApplyAfterOpening() {
  TrackedValuesTable& table = ValueWindow::Table();
  DocumentOnStrips::ApplyFlags(LabelLines(), table);

  const auto setting = [&table](int column) {
    return table.Cell(TrackedValuesTable::BayStyleRow, column);
  };
  TextFieldHeight()->Text(setting(TrackedValuesTable::HeightColumn));
  TextFieldWidth()->Text(setting(TrackedValuesTable::WidthColumn));
  TextFieldPoints()->Text(setting(TrackedValuesTable::PointsColumn));
  TextFieldGaps()->Text(setting(TrackedValuesTable::GroupSpacingColumn));
  TextClientName()->Text(setting(TrackedValuesTable::ClientNameColumn));
  TextPatchbayNumber()->Text(setting(TrackedValuesTable::PatchbayNumberColumn));
  TextClientNotes()->Text(setting(TrackedValuesTable::NotesColumn));

  const QString font = setting(TrackedValuesTable::FontColumn);
  CurrentFont()->Text(font);
  GridList()->TextFont(font);
  GridList2()->TextFont(font);

  // The document's text size comes back with it. Without one, or with one
  // no label is drawn at (a damaged file's), the strips keep theirs: the
  // start-up size after an open, the size they show after a save or print.
  if (const auto size = FontSize::FromFile(setting(TrackedValuesTable::FontSizeColumn))) {
    FontSizeField()->Text(FontSize::Text(*size));
    GridList()->TextSize(*size);
    GridList2()->TextSize(*size);
  }

  LabelLayoutTOValueWindow();
}
