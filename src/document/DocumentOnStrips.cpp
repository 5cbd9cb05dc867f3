/*
 * Moves a label document between two forms: the four strip lines with the tracked-values table,
 * and a LabelDocument value. It also keeps the texts of columns that a narrower layout cuts off in
 * a side array. Capture reads the strips, the hidden texts and the table into a document, and Load
 * clears those holders and refills them from one. ApplyFlags replays the table's merge, divider
 * and bold flags onto the strips. HideColumns and ShowColumns bracket a change in column count:
 * the first saves texts and unmerges, the second restores texts and reapplies flags.
 */
#include "document/DocumentOnStrips.h"

#include <algorithm>

#include "document/LabelFlags.h"
#include "document/TrackedValuesTable.h"
#include "mergegrid/ListboxMergable.h"

namespace DocumentOnStrips {

LabelDocument Capture(const Lines& lines, const HiddenTexts& hidden,
                      const TrackedValuesTable& table) {
  LabelDocument document;
  for (const auto& line : lines) {
    QStringList& texts = document.lines[std::size_t(line.index)];
    const ListboxMergable* strip = line.strip;
    const bool shown = line.row < strip->ListCount();
    // Every line gets exactly Columns texts: blank when its row is missing, and the hidden copy
    // for columns past the strip's own count.
    for (int c = 0; c < LabelDocument::Columns; ++c)
      texts << (!shown                     ? QString()
                : c < strip->ColumnCount() ? strip->fw::Listbox::Cell(line.row, c)
                                           : hidden[std::size_t(line.index)][std::size_t(c)]);
  }
  // The table is copied at its own column count, without padding to Columns.
  for (int row = 0; row < table.ListCount(); ++row) {
    QStringList cells;
    for (int c = 0; c < table.ColumnCount(); ++c) cells << table.Cell(row, c);
    document.table << cells;
  }
  return document;
}

void Load(const Lines& lines, TrackedValuesTable& table, const LabelDocument& document) {
  // All strips are emptied before any is refilled. Each line then adds one row, so lines sharing a
  // strip must come in row order for line.row to name the row just added.
  for (const auto& line : lines) line.strip->DeleteAllRows();
  for (const auto& line : lines) {
    ListboxMergable* strip = line.strip;
    strip->AddRow(QString());
    const QStringList& texts = document.lines[std::size_t(line.index)];
    // Texts beyond the strip's columns are dropped, not kept as hidden texts.
    for (int c = 0; c < texts.size() && c < strip->ColumnCount(); ++c)
      strip->Cell(line.row, c, texts[c]);
  }
  table.DeleteAllRows();
  for (const QStringList& cells : document.table) {
    table.AddRow(QString());
    const int row = table.ListCount() - 1;
    for (int c = 0; c < cells.size() && c < table.ColumnCount(); ++c) table.Cell(row, c, cells[c]);
  }
}

void ApplyFlags(const Lines& lines, const TrackedValuesTable& table, int firstColumn) {
  const auto isSet = [&table](int row, int column) { return IsFlagSet(table.Cell(row, column)); };
  // Each kind of flag in its own pass over the four lines.
  const auto eachCell = [&lines, firstColumn](auto&& apply) {
    for (const auto& line : lines) {
      ListboxMergable* strip = line.strip;
      if (line.row >= strip->ListCount()) continue;
      // Flags exist only up to TrackedValuesTable::Columns, so strip columns past that are never
      // touched.
      const int columns = std::min(TrackedValuesTable::Columns, strip->ColumnCount());
      // A negative firstColumn starts at 0. ShowColumns passes from - 1, which is -1 when from is
      // 0.
      for (int c = std::max(0, firstColumn); c < columns; ++c) apply(line, *strip, c, columns);
    }
  };
  eachCell([&](const LabelLines::Line& line, ListboxMergable& strip, int c, int columns) {
    // A pair must end inside the strip: a merge flag in its last column
    // (a hand-made file can hold one) is not applied.
    if (isSet(TrackedValuesTable::MergedRows + line.index, c) && c + 1 < columns) {
      strip.MergeCells(line.row, c, 1, 2);
      strip.CellAlignment(line.row, c, fw::Listbox::AlignCenter);
    }
    // Every cell from the first column on is centred, merged or not.
    strip.CellAlignment(line.row, c, fw::Listbox::AlignCenter);
  });
  eachCell([&](const LabelLines::Line& line, ListboxMergable& strip, int c, int) {
    if (isSet(TrackedValuesTable::BorderRows + line.index, c))
      strip.CellBorderLeft(line.row, c, 1, 1, fw::Listbox::BorderThick);
  });
  eachCell([&](const LabelLines::Line& line, ListboxMergable& strip, int c, int) {
    if (isSet(TrackedValuesTable::BoldRows + line.index, c)) strip.CellBold(line.row, c, true);
  });
}

int HideColumns(const Lines& lines, HiddenTexts& hidden, int columns) {
  // A negative count is taken as 0, so every column is treated as cut.
  columns = std::max(0, columns);
  int cutFrom = columns;
  for (const auto& line : lines) {
    ListboxMergable* strip = line.strip;
    if (line.row >= strip->ListCount()) continue;
    auto& kept = hidden[std::size_t(line.index)];
    // Texts are kept only up to column 48; strip columns beyond that are unmerged, but their texts
    // are not kept.
    const int last = std::min(LabelDocument::Columns, strip->ColumnCount());
    for (int c = columns; c < last; ++c)
      kept[std::size_t(c)] = strip->fw::Listbox::Cell(line.row, c);
    // A block's anchor keeps its text, alignment, line and bold.
    if (columns < strip->ColumnCount())
      cutFrom = std::min(cutFrom, strip->CellInfo(line.row, columns).LeftColumn);
    // Every column from the cut on is unmerged, anchors included, so no merge is left straddling
    // the cut.
    for (int c = columns; c < strip->ColumnCount(); ++c) strip->UnMergeCells(line.row, c);
  }
  return cutFrom;
}

void ShowColumns(const Lines& lines, HiddenTexts& hidden, const TrackedValuesTable& table,
                 int from) {
  from = std::max(0, from);
  for (const auto& line : lines) {
    ListboxMergable* strip = line.strip;
    auto& kept = hidden[std::size_t(line.index)];
    // Texts kept for a row that is gone went with it.
    if (line.row >= strip->ListCount()) {
      kept.fill(QString());
      continue;
    }
    const int shown = std::min(LabelDocument::Columns, strip->ColumnCount());
    // Restored entries are cleared so that a shown column's hidden text stays empty.
    for (int c = from; c < shown; ++c) {
      strip->fw::Listbox::Cell(line.row, c, kept[std::size_t(c)]);
      kept[std::size_t(c)].clear();
    }
  }
  // The column before them too: a pair that starts there is whole again.
  ApplyFlags(lines, table, from - 1);
}

}  // namespace DocumentOnStrips
