#pragma once
#include <QString>

// Drawing units of the printed page per millimetre of the label.
constexpr double PrintUnitsPerMm = 3.7;
// Vertical distance between the page's bands; also the middle of band 1.
constexpr int StripPitch = 80;
// Left offset of the header and of the column walks.
constexpr int PrintLeftMargin = 15;

// The dimension fields' texts as they stand, applied or not.
struct PrintDimensions {
  QString height;
  QString width;
  QString points;
  QString groupSpacing;
};

// The print-out's measures in drawing units, computed once per print. The
// five vertical measures are those of the band being drawn; NextBand moves
// them to the band below.
struct PrintMetrics {
  double PointCount = 0;
  double ColumnWidth = 0;
  double HalfColumnWidth = 0;
  double StripHeight = 0;
  double GapWidth = 0;
  double HalfGapWidth = 0;
  int MidY = 0;
  int TopY = 0;
  int BottomY = 0;
  int TopTextY = 0;
  int BottomTextY = 0;
  double StartX = 0;
  // A group spacing other than 0 gives the label its gap column, and with
  // it one column more: its columns run to the points count, else to one
  // before it.
  bool HasGapColumn = false;
  double LastLabelColumn() const { return HasGapColumn ? PointCount : PointCount - 1; }

  // Band 1's measures. textHeight is that of the label font in regular
  // weight; the print offsets raise the top texts and lower the bottom ones.
  static PrintMetrics Compute(const PrintDimensions& fields, int textHeight, int tweakTop,
                              int tweakBottom);
  void NextBand();

  // The first whole number greater than PointCount / 2 - 1: the column the
  // pieces print GapWidth wide.
  int GapColumn() const;
  // The printed width of `count` columns from `first`, the piece's gap
  // column `gap` among them at GapWidth.
  double ColumnsWidth(int first, int count, int gap) const;
};
