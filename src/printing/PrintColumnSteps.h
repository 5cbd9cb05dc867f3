#pragma once
#include "framework/Graphics.h"
#include "printing/PrintMetrics.h"
#include "printing/PrintedStrip.h"

// The per-column steps of the print-out, drawn in the band that the metrics
// describe; x is the column's left edge. A column the table or the strip
// lacks prints nothing.

// Fills the column's background from its colour code, one unit wider than
// w and from two units above the strip's top edge.
void PrintColumnColour(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s, int column,
                       double x, double w);

// Draws the divider lines at the column's left edge: the upper half of the
// strip for the top line's flag, the lower half for the bottom line's.
void PrintColumnDivider(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s, int column,
                        double x);

// Takes the column's merged blocks apart in both lines, then draws the
// texts of its top and bottom line, bold where the bold flag is set or the
// strip showed it bold. A text whose merge flag is set is centred on the
// whole block the strip showed beginning at the column (on the pair the
// flag makes where it showed none), the piece's gap column `gap` taken at
// GapWidth; any other text on x + single.
void PrintColumnText(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s, int column,
                     double x, double single, int gap);
