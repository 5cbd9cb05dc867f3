#include "editing/CellCommands.h"

#include <algorithm>

#include "document/TrackedValuesTable.h"
#include "framework/Numbers.h"
#include "mergegrid/ListboxMergable.h"

namespace CellCommands {

const QString GroupsMessage = QStringLiteral("Groups cannot be merged together");
const QString GroupSpaceMessage =
    QStringLiteral("You cannot merge a patchpoint with a group space.");

namespace {

using T = TrackedValuesTable;

const QString kSet = QStringLiteral("1");
const QString kClear = QStringLiteral("0");

// The current cell on the selected strip, and the table rows of its line.
struct Target {
  ListboxMergable* strip = nullptr;
  int number = 0;  // 1 or 2
  int row = 0;
  int column = 0;

  int line() const { return (number == 1 ? 0 : 2) + row; }
  int mergeRow() const { return T::MergedRows + line(); }
  int lineRow() const { return T::BorderRows + line(); }
  int boldRow() const { return T::BoldRows + line(); }
};

int StripNumber(const GridSelection& selection) {
  if (selection.grid == QLatin1String("1")) return 1;
  if (selection.grid == QLatin1String("2")) return 2;
  return 0;
}

// The selected strip's current cell; no strip when none is selected or the
// cell lies outside it (the table's flag rows hold two lines per strip).
Target TargetOf(const Label& label, const GridSelection& selection) {
  Target t;
  t.number = StripNumber(selection);
  if (t.number == 0) return t;
  ListboxMergable& strip = t.number == 1 ? label.strip1 : label.strip2;
  t.row = selection.mRow;
  t.column = selection.mColumn;
  const bool onStrip = (t.row == 0 || t.row == 1) && t.row < strip.ListCount() && t.column >= 0 &&
                       t.column < std::min(strip.ColumnCount(), T::Columns);
  if (onStrip) t.strip = &strip;
  return t;
}

// Whether a left line can stand at the cell: a plain cell, or a block's
// first column. The grid draws a block's line along its left edge only.
bool HasOwnLeftEdge(const Target& t) { return t.strip->CellLeft(t.row, t.column) == t.column; }

void SetLine(const Label& label, const Target& t, bool on) {
  if (!t.strip || !HasOwnLeftEdge(t)) return;
  t.strip->CellBorderLeft(t.row, t.column, 1, 1,
                          on ? fw::Listbox::BorderThick : fw::Listbox::BorderDefault);
  label.table.Cell(t.lineRow(), t.column, on ? kSet : kClear);
}

// Dissolves the block at (row, column) of the target's line, if any, and
// clears the merge flag of every column it covered: a flag left behind
// would bring the block back when the table is applied again.
void DissolveBlock(const Label& label, const Target& t, int column) {
  const ::CellInfo block = t.strip->CellInfo(t.row, column);
  if (block.Rows == 1 && block.Columns == 1) return;
  t.strip->UnMergeCells(t.row, column);
  for (int k = block.LeftColumn; k < block.LeftColumn + block.Columns; ++k)
    label.table.Cell(t.mergeRow(), k, kClear);
  // Its first cell keeps the block's bold, which a flag on any of its
  // columns can have given it (a file can hold one): the flag now stands
  // at that cell, so the saved label shows what the strip shows.
  label.table.Cell(t.boldRow(), block.LeftColumn,
                   t.strip->CellBold(t.row, block.LeftColumn) ? kSet : kClear);
}

}  // namespace

int LastLabelColumn(const TrackedValuesTable& table) {
  const int points = fw::readWhole(table.Cell(T::BayStyleRow, T::PointsColumn));
  return table.Cell(T::BayStyleRow, T::GroupSpacingColumn) == QLatin1String("0") ? points - 1
                                                                                 : points;
}

MergeResult Merge(const Label& label, const GridSelection& selection, const MergeLimits& limits) {
  const int c = selection.mColumn;
  const double points = fw::readNumber(limits.pointsField);
  const double gaps = fw::readNumber(limits.gapsField);
  if (gaps != 0 && c == limits.groupSpacingLocation) return MergeResult::GroupsRefused;
  if (gaps != 0 && c == limits.groupSpacingLocation - 1) return MergeResult::GapRefused;
  // The last column of a strip laid out with the fields' values.
  if ((gaps != 0 && c == points) || (gaps == 0 && c == points - 1)) return MergeResult::NoNeighbour;
  if (StripNumber(selection) == 0) return MergeResult::NoStrip;
  const Target t = TargetOf(label, selection);
  if (!t.strip || c + 1 >= std::min(t.strip->ColumnCount(), T::Columns))
    return MergeResult::NoNeighbour;

  ListboxMergable& strip = *t.strip;
  SetLine(label, t, false);
  DissolveBlock(label, t, c + 1);
  // The neighbour's line and bold go with its text: while merged the strip
  // shows neither, and they must not come back when the table is applied
  // to the pair again, nor after an unmerge.
  label.table.Cell(t.lineRow(), c + 1, kClear);
  strip.fw::Listbox::CellBold(t.row, c + 1, false);
  label.table.Cell(t.boldRow(), c + 1, kClear);
  label.table.Cell(t.mergeRow(), c + 1, kClear);

  strip.MergeCells(t.row, c, 1, 2);
  strip.CellAlignment(t.row, c, fw::Listbox::AlignCenter);
  label.table.Cell(t.mergeRow(), c, kSet);
  return MergeResult::Merged;
}

void Unmerge(const Label& label, const GridSelection& selection) {
  const Target t = TargetOf(label, selection);
  if (!t.strip) return;
  DissolveBlock(label, t, t.column);
  t.strip->CellAlignment(t.row, t.column, fw::Listbox::AlignCenter);
  label.table.Cell(t.mergeRow(), t.column, kClear);
}

void Draw(const Label& label, const GridSelection& selection) {
  SetLine(label, TargetOf(label, selection), true);
}

void Erase(const Label& label, const GridSelection& selection) {
  SetLine(label, TargetOf(label, selection), false);
}

void Bold(const Label& label, const GridSelection& selection) {
  const Target t = TargetOf(label, selection);
  if (!t.strip) return;
  const bool bold = t.strip->CellBold(t.row, t.column);
  t.strip->CellBold(t.row, t.column, !bold);
  // A block's bold is its first cell's: the flag goes where the table's
  // bold is applied from. Taken off, it leaves every column of the block,
  // since a flag on any of them (a file can hold one) makes the block bold.
  const int left = t.strip->CellLeft(t.row, t.column);
  label.table.Cell(t.boldRow(), left, bold ? kClear : kSet);
  if (bold) {
    const int last = std::min(left + t.strip->CellInfo(t.row, left).Columns, T::Columns);
    for (int c = left + 1; c < last; ++c) label.table.Cell(t.boldRow(), c, kClear);
  }
}

void Colour(const Label& label, const GridSelection& selection, int colorClick) {
  const Target t = TargetOf(label, selection);
  if (!t.strip || colorClick < 0 || colorClick > 4) return;
  const int first = T::ColorRows + (t.number == 1 ? 0 : 2);
  const QString code = QString::number(colorClick);
  label.table.Cell(first, t.column, code);
  label.table.Cell(first + 1, t.column, code);
  t.strip->InvalidateCell(-1, -1);
}

}  // namespace CellCommands
