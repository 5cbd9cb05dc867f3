// Brings the strips and the window's fields back in line with the tracked
// values: after Save, Open, Paste and printing.
#include <array>

#include "document/LabelLines.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "framework/Numbers.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

bool IsSet(const TrackedValuesTable& table, int row, int column) {
  return table.Cell(row, column) == QLatin1String("1");
}

}  // namespace

void MainEditingWindow::ApplyAfterOpening() {
  TrackedValuesTable& table = ValueWindow::Table();
  const std::array<LabelLines::Line, 4> lines = LabelLines::Of(*this);

  // Merges, lines and bold are only ever added: a strip keeps what it had.
  for (const auto& line : lines) {
    ListboxMergable* strip = line.strip;
    if (line.row >= strip->ListCount()) continue;
    const int columns = std::min(TrackedValuesTable::Columns, strip->ColumnCount());
    for (int c = 0; c < columns; ++c) {
      // A pair must end inside the strip: a merge flag in its last column
      // (a hand-made file can hold one) is not applied.
      if (IsSet(table, TrackedValuesTable::MergedRows + line.index, c) && c + 1 < columns) {
        strip->MergeCells(line.row, c, 1, 2);
        strip->CellAlignment(line.row, c, fw::Listbox::AlignCenter);
      }
      strip->CellAlignment(line.row, c, fw::Listbox::AlignCenter);
    }
  }
  for (const auto& line : lines) {
    ListboxMergable* strip = line.strip;
    if (line.row >= strip->ListCount()) continue;
    const int columns = std::min(TrackedValuesTable::Columns, strip->ColumnCount());
    for (int c = 0; c < columns; ++c)
      if (IsSet(table, TrackedValuesTable::BorderRows + line.index, c))
        strip->CellBorderLeft(line.row, c, 1, 1, fw::Listbox::BorderThick);
  }
  for (const auto& line : lines) {
    ListboxMergable* strip = line.strip;
    if (line.row >= strip->ListCount()) continue;
    const int columns = std::min(TrackedValuesTable::Columns, strip->ColumnCount());
    for (int c = 0; c < columns; ++c)
      if (IsSet(table, TrackedValuesTable::BoldRows + line.index, c))
        strip->CellBold(line.row, c, true);
  }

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

  // The document's text size comes back with it; without one (a document
  // begun with New whose size was never changed) the strips keep theirs.
  const QString size = setting(TrackedValuesTable::FontSizeColumn);
  if (fw::readNumber(size) > 0) {
    FontSizeField()->Text(size);
    GridList()->TextSize(fw::readNumber(size));
    GridList2()->TextSize(fw::readNumber(size));
  }

  LabelLayoutTOValueWindow();
}
