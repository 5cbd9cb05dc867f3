/*
 * Records label-strip clicks into the shared GridSelection, numbers and their text copies alike,
 * since StripPainting::Highlighted reads the texts, and repaints only the cells whose highlight
 * changed.
 */
#include "editing/StripSelection.h"

#include "editing/StripPainting.h"
#include "framework/Numbers.h"
#include "mergegrid/ListboxMergable.h"

namespace StripSelection {

void Click(GridSelection& s, int strip, int row, int column, bool shift) {
  s.grid = QString::number(strip);
  if (!shift) {
    s.mRow = row;
    s.mColumn = column;
    s.row = QString::number(s.mRow);
    s.column = QString::number(s.mColumn);
    s.row1.clear();
    s.column1.clear();
    s.toRow = fw::readWhole(s.row1);
    s.toColumn = fw::readWhole(s.column1);
    s.shift = 0;
    return;
  }
  // A Shift-click leaves mRow, mColumn, row and column as the last plain click set them; only the
  // end fields change.
  s.toRow = row;
  s.toColumn = column;
  s.row1 = QString::number(s.toRow);
  s.column1 = QString::number(s.toColumn);
  s.rowCurrent = QString::number(s.toRow);
  s.shift = 1;
  // Compared as texts: before any plain click the anchor row is empty, so
  // the range counts as spanning both lines.
  s.rowsSelected = s.row != s.row1 ? 2 : 1;
}

void RepaintChanges(ListboxMergable& grid, int strip, const GridSelection& before,
                    const GridSelection& after) {
  // Every cell is compared, since a highlight can change in a row whose own selection stayed the
  // same.
  for (int r = 0; r < grid.ListCount(); ++r)
    for (int c = 0; c < grid.ColumnCount(); ++c)
      if (StripPainting::Highlighted(before, strip, r, c) !=
          StripPainting::Highlighted(after, strip, r, c))
        grid.InvalidateCell(r, c);
}

}  // namespace StripSelection
