#include "printing/PrintRightPiece.h"

#include "framework/Numbers.h"
#include "printing/PrintColumnSteps.h"

// Each walk starts at StartX with its own first column; a walk stops at
// the first column past the last that the table (colours, dividers) or the
// strip (texts) has.

void PrintRightPiece::ColourWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s) {
  const int columns = s.table.ColumnCount();
  const int gap = m.GapColumn();
  double x = m.StartX;
  for (int c = gap - 2; c < gap; ++c) {
    PrintColumnColour(g, m, s, c, x, m.ColumnWidth);
    x += m.ColumnWidth;
  }
  PrintColumnColour(g, m, s, gap, x, m.GapWidth);
  x += m.GapWidth;
  // Through the label's last column: a column the layout hides keeps its
  // colour unprinted.
  const double last = m.LastLabelColumn();
  for (int c = gap + 1; c <= last && c < columns; ++c) {
    PrintColumnColour(g, m, s, c, x, m.ColumnWidth);
    x += m.ColumnWidth;
  }
}

void PrintRightPiece::DividerWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s) {
  const double p = m.PointCount;
  const int columns = s.table.ColumnCount();
  const int d = fw::whole(p / 2 - 2);
  double x = m.StartX;
  for (int c = d; c <= d + 1; ++c) {
    PrintColumnDivider(g, m, s, c, x);
    x += m.ColumnWidth;
  }
  PrintColumnDivider(g, m, s, d + 2, x);
  x += m.GapWidth;
  // Through the label's last column, where a divider shows on screen, and
  // no further: a flag left past the label by an earlier layout never
  // prints.
  const double last = m.LastLabelColumn();
  for (int c = d + 3; c <= last && c < columns; ++c) {
    PrintColumnDivider(g, m, s, c, x);
    x += m.ColumnWidth;
  }
}

void PrintRightPiece::TextWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s) {
  const double p = m.PointCount;
  const int columns = s.strip.ColumnCount();
  const int t = fw::whole(p / 2 - 2);
  double x = m.StartX;
  const int gap = t + 2;  // taken as the gap column
  for (int c = t; c <= t + 1; ++c) {
    PrintColumnText(g, m, s, c, x, m.HalfColumnWidth, gap);
    x += m.ColumnWidth;
  }
  PrintColumnText(g, m, s, gap, x, m.HalfGapWidth, gap);
  x += m.GapWidth;
  for (int c = fw::whole(p / 2 + 1); c <= p && c < columns; ++c) {
    PrintColumnText(g, m, s, c, x, m.HalfColumnWidth, gap);
    x += m.ColumnWidth;
  }
}
