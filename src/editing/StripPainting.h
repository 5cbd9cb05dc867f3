#pragma once
#include <QString>

#include "editing/GridSelection.h"
#include "framework/Color.h"

namespace fw {
class Graphics;
}
class TrackedValuesTable;

// The background of the label strips' cells: white, the label column's
// colour from the tracked values, then the selection's highlight. The strip
// draws the text afterwards in the contrast of the colour left on the
// surface: black on white and the palette, near white on the highlight.
namespace StripPainting {

inline constexpr fw::Color Background = fw::RGB(255, 255, 255);
inline constexpr fw::Color Highlight = fw::RGB(0, 128, 255);

// Whether the selection shows on cell (row, column) of strip 1 or 2. A
// block is asked about by its top-left cell. A range whose end lies left of
// its anchor shows nothing.
bool Highlighted(const GridSelection& selection, int strip, int row, int column);

// Paints cell (row, column) of strip 1 or 2 (a block: its top-left cell, g
// covering the whole block). The colour of a column is looked up only up to
// one past the point count that the points field holds now (pointsText);
// without a table no column has a colour (painting makes no table). The
// strip's own row selection never shows. Always true: the strip fills no
// background of its own.
bool PaintBackground(fw::Graphics& g, const TrackedValuesTable* table,
                     const GridSelection& selection, int strip, const QString& pointsText, int row,
                     int column);

}  // namespace StripPainting
