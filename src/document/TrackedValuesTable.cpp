/*
 * Builds and guards the tracked values table. Cell reads and writes only inside the current rows
 * and columns. FillInitialRows rebuilds the rows, with captions in the bay style row and in rows
 * 50 and 67. WriteClearFlags writes "0" in every column of the rows RowCaptions labels Merged,
 * Border and Bold.
 */
#include "document/TrackedValuesTable.h"

namespace {

// The captions of spare rows 50 and 67, over the definitions they once listed.
const QStringList kDefinitionCaptions{"Name", "H", "W", "Points", "Group"};

QStringList lineNames(const QString& group) {
  QStringList names;
  for (const char* line : {"Top 1", "Bottom 1", "Top 2", "Bottom 2"})
    names << (group + QLatin1String(line));
  return names;
}

}  // namespace

TrackedValuesTable::TrackedValuesTable(const QString& name) : fw::Listbox(name) {}

QString TrackedValuesTable::Cell(int row, int column) const {
  // An out-of-range read gives "" and an out-of-range write is dropped, so callers may pass any
  // row or column, row -1 included.
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) return {};
  return fw::Listbox::Cell(row, column);
}

void TrackedValuesTable::Cell(int row, int column, const QString& text) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) return;
  fw::Listbox::Cell(row, column, text);
}

QStringList TrackedValuesTable::BayStyleCaptionTexts() {
  return {
      "Height", "Width", "Points", "Group Spacing", "Font", "Point", "Name", "PB#",  "Notes", "",
      "",       "",      "",       "CPY:",          "R0/1", "Rows",  "Col",  "Strt", "Grid"};
}

QStringList TrackedValuesTable::RowCaptions() {
  QStringList lines;
  lines << lineNames("Text ") << lineNames("Merged ") << "BAY STYLE:"
        << "BAY STYLE #'S:" << lineNames("Border ") << lineNames("Bold ") << lineNames("Italics ")
        << lineNames("Color ") << lineNames("- ") << lineNames("- ");
  while (lines.size() < 51) lines << QString();
  lines << "USER LBL";
  for (int i = 0; i < 10; ++i) lines << QString::number(i);
  while (lines.size() < 68) lines << QString();
  lines << "SYSTEM LBL:";
  for (int i = 0; i < 10; ++i) lines << QString::number(i);
  return lines;
}

void TrackedValuesTable::FillInitialRows() {
  // The rows are cleared before the column count is set and rows are added, so a refill starts
  // from an empty table.
  DeleteAllRows();
  ColumnCount(Columns);
  for (int row = 0; row < InitialRowCount; ++row) {
    if (row == BayStyleCaptions) AddRow(BayStyleCaptionTexts());
    else if (row == 50 || row == 67) AddRow(kDefinitionCaptions);
    else AddRow();
  }
}

void TrackedValuesTable::WriteClearFlags() {
  static constexpr int kFlagRows[] = {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17};
  for (int column = 0; column < Columns; ++column)
    for (int row : kFlagRows) Cell(row, column, QStringLiteral("0"));
}
