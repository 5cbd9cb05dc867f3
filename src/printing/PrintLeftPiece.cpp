#include "printing/PrintLeftPiece.h"

#include <algorithm>

#include "printing/PrintColumnSteps.h"

// Every walk starts at column 0 and StartX; column c starts at
// StartX + c * ColumnWidth up to the gap column and GapWidth - ColumnWidth
// further right after it. A walk stops at the first column that neither
// the table (colours, dividers) nor the strip (texts) has: nothing after it
// can print.

void PrintLeftPiece::ColourWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s) {
  const double p = m.PointCount;
  const int columns = s.table.ColumnCount();
  double x = m.StartX;
  int c = 0;
  for (; c <= p / 2 - 1; ++c) {
    if (c >= columns) return;
    PrintColumnColour(g, m, s, c, x, m.ColumnWidth);
    x += m.ColumnWidth;
  }
  const int gap = c;
  PrintColumnColour(g, m, s, gap, x, m.GapWidth);
  x += m.GapWidth;
  for (c = gap + 1; c <= gap + 2; ++c) {
    PrintColumnColour(g, m, s, c, x, m.ColumnWidth);
    x += m.ColumnWidth;
  }
}

void PrintLeftPiece::DividerWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s) {
  const double p = m.PointCount;
  const int columns = s.table.ColumnCount();
  double x = m.StartX;
  int c = 0;
  for (; c <= p / 2; ++c) {  // through the gap column
    if (c >= columns) return;
    PrintColumnDivider(g, m, s, c, x);
    x += m.ColumnWidth;
  }
  x = x - m.ColumnWidth + m.GapWidth;
  const int first = c;
  for (; c <= first + 2; ++c) {
    PrintColumnDivider(g, m, s, c, x);
    x += m.ColumnWidth;
  }
}

void PrintLeftPiece::TextWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s) {
  const double p = m.PointCount;
  const int columns = s.strip.ColumnCount();
  // Known before the walk reaches it: a block may take it in.
  const int gap = std::max(0, m.GapColumn());
  double x = m.StartX;
  int c = 0;
  for (; c <= p / 2 - 1; ++c) {
    if (c >= columns) return;
    PrintColumnText(g, m, s, c, x, m.HalfColumnWidth, gap);
    x += m.ColumnWidth;
  }
  PrintColumnText(g, m, s, gap, x, m.HalfGapWidth, gap);
  x += m.GapWidth;
  for (c = gap + 1; c <= gap + 4; ++c) {
    PrintColumnText(g, m, s, c, x, m.HalfColumnWidth, gap);
    x += m.ColumnWidth;
  }
}
