#include "editing/StripPainting.h"

#include "document/LabelPalette.h"
#include "document/TrackedValuesTable.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"

namespace StripPainting {

namespace {

void Fill(fw::Graphics& g, fw::Color colour) {
  g.Transparency(0);
  g.ForeColor(colour);
  g.FillRect(0, 0, g.Width(), g.Height());
}

}  // namespace

bool Highlighted(const GridSelection& s, int strip, int row, int column) {
  if (s.grid != QString::number(strip)) return false;
  if (s.shift == 0) return row == s.mRow && column == s.mColumn;
  if (s.shift != 1) return false;
  // The range runs from the last plain click's column to the last
  // Shift-click's, both as the hidden fields hold them.
  const double from = fw::readNumber(s.column);
  const double to = fw::readNumber(s.column1);
  if (column < from || column > to) return false;
  if (s.rowsSelected == 1) return row == fw::readNumber(s.rowCurrent);
  return s.rowsSelected == 2;
}

bool PaintBackground(fw::Graphics& g, const TrackedValuesTable* table,
                     const GridSelection& selection, int strip, const QString& pointsText, int row,
                     int column) {
  Fill(g, Background);
  const int colourRow = TrackedValuesTable::ColorRows + (strip == 2 ? 2 : 0);
  // Up to the points field as typed, applied or not (read only for a
  // column that has a colour).
  if (table) {
    const auto colour = LabelPalette::ColourOf(table->Cell(colourRow, column));
    if (colour && column <= fw::readNumber(pointsText) + 1) Fill(g, *colour);
  }
  if (Highlighted(selection, strip, row, column)) Fill(g, Highlight);
  return true;
}

}  // namespace StripPainting
