#include "printing/PrintMetrics.h"

#include <algorithm>

#include "framework/Numbers.h"

namespace {
// No grid comes near this many columns; the bound only keeps column
// arithmetic on a typed-in points count within int.
constexpr double kPointCountBound = 1e6;
}  // namespace

PrintMetrics PrintMetrics::Compute(const PrintDimensions& fields, int textHeight, int tweakTop,
                                   int tweakBottom) {
  PrintMetrics m;
  m.PointCount = std::clamp(fw::readNumber(fields.points), -kPointCountBound, kPointCountBound);
  m.MidY = StripPitch;
  m.StripHeight = fw::readNumber(fields.height) * PrintUnitsPerMm;
  m.ColumnWidth = fw::readNumber(fields.width) * PrintUnitsPerMm;
  m.HalfColumnWidth = fw::readNumber(fields.width) * PrintUnitsPerMm / 2;
  const double gaps = fw::readNumber(fields.groupSpacing);
  // A negative spacing prints as a gap of no width, as the strips show it.
  const double gapWidth = std::max(0.0, gaps);
  m.GapWidth = gapWidth * PrintUnitsPerMm;
  m.HalfGapWidth = gapWidth * PrintUnitsPerMm / 2;
  m.TopY = fw::whole(m.MidY - m.StripHeight / 2);
  m.TopTextY = fw::whole(double(m.TopY) + textHeight - tweakTop);
  m.BottomY = fw::whole(m.MidY + m.StripHeight / 2);
  m.BottomTextY = fw::whole(double(m.BottomY) + tweakBottom);
  // Without a group spacing the gap column is an ordinary column.
  m.HasGapColumn = gaps != 0;
  if (gaps == 0) {
    m.GapWidth = m.ColumnWidth;
    m.HalfGapWidth = m.HalfColumnWidth;
  }
  m.StartX = m.ColumnWidth + PrintLeftMargin;
  return m;
}

// Saturating, like every measure made whole: a huge typed height gives
// extreme edges, never an overflow.
void PrintMetrics::NextBand() {
  for (int* y : {&TopY, &BottomY, &MidY, &TopTextY, &BottomTextY})
    *y = fw::whole(double(*y) + StripPitch);
}

double PrintMetrics::ColumnsWidth(int first, int count, int gap) const {
  double width = 0;
  for (int c = first; c < first + count; ++c) width += c == gap ? GapWidth : ColumnWidth;
  return width;
}

int PrintMetrics::GapColumn() const {
  const double p = PointCount;
  int g = fw::whole(p / 2 - 1);
  while (g <= p / 2 - 1) ++g;
  while (g - 1 > p / 2 - 1) --g;
  return g;
}
