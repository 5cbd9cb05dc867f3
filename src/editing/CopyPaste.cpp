#include "editing/CopyPaste.h"

#include <algorithm>
#include <vector>

#include "document/TrackedValuesTable.h"
#include "framework/Numbers.h"
#include "mergegrid/ListboxMergable.h"

namespace CopyPaste {

const QString OutsideLabelMessage = QStringLiteral(
    "You are thrying to paste outside the borders of the patchbay label. This paste event has "
    "been aborted.");

namespace {

using T = TrackedValuesTable;

constexpr int kLastStripColumn = T::Columns - 1;

int MergeRow(int strip, int line) { return T::MergedRows + (strip == 1 ? 0 : 2) + line; }
int LineRow(int strip, int line) { return T::BorderRows + (strip == 1 ? 0 : 2) + line; }
int BoldRow(int strip, int line) { return T::BoldRows + (strip == 1 ? 0 : 2) + line; }

struct SourceCell {
  QString text, merge, line;
};

}  // namespace

void Copy(TrackedValuesTable& table, const GridSelection& selection) {
  const auto put = [&table](int column, const QString& text) {
    table.Cell(T::BayStyleRow, column, text);
  };
  if (selection.shift == 0) {
    put(T::CopyRowColumn, selection.row);
    put(T::CopyRowCountColumn, QStringLiteral("1"));
    put(T::CopyColumnCountColumn, QStringLiteral("1"));
    put(T::CopyFirstColumnColumn, selection.column);
    put(T::CopyStripColumn, selection.grid);
  } else if (selection.shift == 1) {
    put(T::CopyRowColumn, selection.row);
    put(T::CopyRowCountColumn, QString::number(selection.rowsSelected));
    put(T::CopyColumnCountColumn,
        QString::number(fw::readWhole(selection.column1) - fw::readWhole(selection.column) + 1));
    put(T::CopyFirstColumnColumn, selection.column);
    put(T::CopyStripColumn, selection.grid);
  }
}

PasteResult Paste(ListboxMergable& strip1, ListboxMergable& strip2, TrackedValuesTable& table,
                  GridSelection& selection) {
  const int destination = selection.grid == QLatin1String("1")   ? 1
                          : selection.grid == QLatin1String("2") ? 2
                                                                 : 0;
  if (destination == 0) return PasteResult::Pasted;
  ListboxMergable& strip = destination == 1 ? strip1 : strip2;
  const auto reference = [&table](int column) { return table.Cell(T::BayStyleRow, column); };
  const int r0 = fw::readWhole(reference(T::CopyRowColumn));
  const int n = fw::readWhole(reference(T::CopyRowCountColumn));
  const int c = fw::readWhole(reference(T::CopyColumnCountColumn));
  const int k0 = fw::readWhole(reference(T::CopyFirstColumnColumn));
  const int s = fw::readWhole(reference(T::CopyStripColumn));
  int R = selection.mRow;
  int C = selection.mColumn;

  // The label's last column as the accepted layout has it: the points,
  // one less without a group gap column.
  const int points = fw::readWhole(reference(T::PointsColumn));
  const int last =
      std::min(reference(T::GroupSpacingColumn) == QLatin1String("0") ? points - 1 : points,
               kLastStripColumn);
  if (static_cast<long long>(C) + c > last + 1LL) return PasteResult::OutsideLabel;

  // A reference that lies outside the label (a hand-made file can hold
  // one), or a current cell outside the strip, pastes nothing.
  const bool sourceInLabel = (s == 1 || s == 2) && (r0 == 0 || r0 == 1) && (n == 1 || n == 2) &&
                             k0 >= 0 && k0 <= kLastStripColumn &&
                             (c <= 0 || k0 + c - 1 <= kLastStripColumn);
  const bool destinationInLabel = (R == 0 || R == 1) && C >= 0 && C <= last;
  if (!sourceInLabel || !destinationInLabel) return PasteResult::Pasted;

  ListboxMergable& source = s == 1 ? strip1 : strip2;
  // Everything is read before any destination cell changes, so a range
  // pasted over itself or shifted along its own line copies what it held.
  // The texts are read through the grid: a covered cell on a bottom line
  // gives its block's text, on a top line its own empty text.
  const auto snapshot = [&](int line) {
    std::vector<SourceCell> cells;
    for (int k = k0; k < k0 + c; ++k)
      cells.push_back(
          {line < source.ListCount() && k < source.ColumnCount() ? source.Cell(line, k) : QString(),
           table.Cell(MergeRow(s, line), k), table.Cell(LineRow(s, line), k)});
    return cells;
  };
  // A pair cannot start in the label's last column.
  const auto putFlags = [&](int line, int column, const SourceCell& from) {
    table.Cell(MergeRow(destination, line), column,
               column < last ? from.merge : QStringLiteral("0"));
    table.Cell(LineRow(destination, line), column, from.line);
  };

  if (reference(T::CopyColumnCountColumn) == QLatin1String("1") && n != 2) {
    const SourceCell from = snapshot(r0).front();
    // The text goes to the cell the user sees there: onto a merged block,
    // its first cell. Nothing is dissolved and the destination keeps its
    // line. A block keeps its flags as they are, and a plain cell takes the
    // copied merge and line but keeps a line it shows, so that the table,
    // and the saved document, hold what the strip shows.
    const ::CellInfo block = strip.CellInfo(R, C);
    strip.Cell(R, C, from.text);
    if (block.Rows == 1 && block.Columns == 1) {
      SourceCell flags = from;
      if (strip.CellBorderLeft(R, C) == fw::Listbox::BorderThick) flags.line = QStringLiteral("1");
      putFlags(R, C, flags);
    }
    return PasteResult::Pasted;
  }
  // A block a destination cell lies in is dissolved whole, wherever it
  // starts and ends: every column it covered loses its merge flag, since a
  // flag left behind would merge it again over a pasted label when the
  // table is applied, and its first cell's flag keeps the bold that cell
  // shows, which a flag on a later column of the block can have given it.
  const auto dissolve = [&](int line, int column) {
    const ::CellInfo block = strip.CellInfo(line, column);
    if (block.Rows == 1 && block.Columns == 1) return;
    strip.UnMergeCells(line, column);
    for (int k = block.LeftColumn; k < block.LeftColumn + block.Columns; ++k)
      table.Cell(MergeRow(destination, line), k, QStringLiteral("0"));
    table.Cell(BoldRow(destination, line), block.LeftColumn,
               strip.CellBold(line, block.LeftColumn) ? QStringLiteral("1") : QStringLiteral("0"));
  };
  const std::vector<SourceCell> top = snapshot(n == 2 ? 0 : r0);
  const std::vector<SourceCell> bottom = n == 2 ? snapshot(1) : std::vector<SourceCell>{};
  const int start = C;
  // Each destination cell loses its block and its left line first: the
  // copied flags then say what the strip shows.
  const auto pasteRow = [&](const std::vector<SourceCell>& cells) {
    for (const SourceCell& from : cells) {
      dissolve(R, C);
      strip.CellBorderLeft(R, C, 1, 1, 0);
      strip.Cell(R, C, from.text);
      putFlags(R, C, from);
      ++C;
    }
  };
  pasteRow(top);
  if (n == 2 && R == 0) {
    R = 1;
    C = start;
    pasteRow(bottom);
  }
  // After a range that ends in the label's last column the current cell
  // stays in that column rather than one past the label.
  selection.mRow = R;
  selection.mColumn = std::min(C, last);
  return PasteResult::Pasted;
}

}  // namespace CopyPaste
