#pragma once
#include <QString>
#include <QVector>
#include <optional>

#include "document/LabelDimensions.h"

// Screen pixels per millimetre of the label strips.
inline constexpr int ScreenPixelsPerMm = 5;
// The longest label a 1U patchbay takes, in screen pixels (inclusive).
inline constexpr int MaxLabelPixels = 1841;
// Label, table and strip columns: 0 to 48, the gap column included.
inline constexpr int LabelColumnCount = 49;
// Number strips are one 30-pixel row high.
inline constexpr int NumberStripRowHeight = 30;

inline const QString kLabelTooLongMessage = QStringLiteral(
    "The Length of the Label Exceeds a 1U patchbay. Please use smaller numbers or less TT "
    "Patch Points.");

// Everything the four grids (both label strips, both number strips) take
// from four dimension texts. The grids are sized in the order label strip 1,
// number strip 1, label strip 2, number strip 2; the label strips' tops never
// move.
struct LabelLayout {
  LabelDimensions dimensions;  // the texts laid out, stored unchanged when accepted

  int pitchPixels = 0;   // width per point in whole pixels, rounded down
  int points = 0;        // points per row, made whole
  double gapPixels = 0;  // group spacing x 5, not rounded; a negative spacing gives 0
  double total = 0;      // gap + pitch x points, not rounded: the label's length

  // Above MaxLabelPixels the label does not fit a 1U patchbay and is refused.
  bool FitsOneU() const { return total <= MaxLabelPixels; }

  int width = 0;              // of each grid (never negative)
  QVector<int> columnWidths;  // LabelColumnCount entries; a grid with fewer columns uses the first
  int columnCount = 0;        // of each grid, at most LabelColumnCount
  // The group gap column's index, when the group spacing reads as a number
  // other than 0; otherwise the window keeps the index it had.
  std::optional<int> groupSpacingLocation;
  int left = 0;  // left edge of each grid; the label is centred on x = 959

  int labelStripHeight = 0;     // both label strips
  int labelStripRowHeight = 0;  // their two text rows
  int numberStripTop1 = 0;      // number strip below label strip 1
  int numberStripTop2 = 0;      // number strip below label strip 2

  // The column widths as a grid takes them: "35,35,...".
  QString ColumnWidthsText() const;
};

// The layout of the given texts, whether it fits or not; never fails. Every
// number is read from the start of its text ("" reads 0) and made whole by
// the program's one rule, saturating, so any text gives sane sizes.
LabelLayout ComputeLabelLayout(const LabelDimensions& dimensions);

// The 49-column layout used while a document is saved, opened, pasted into
// or printed: the built-in "System Spacing".
LabelLayout TemporaryLabelLayout();
