#include "document/LabelLayout.h"

#include <QStringList>
#include <algorithm>

#include "document/SystemPatchbayDefinitions.h"
#include "framework/Numbers.h"

QString LabelLayout::ColumnWidthsText() const {
  QStringList parts;
  for (int w : columnWidths) parts << QString::number(w);
  return parts.join(QLatin1Char(','));
}

LabelLayout ComputeLabelLayout(const LabelDimensions& dimensions) {
  const double height = fw::readNumber(dimensions.height);
  const double width = fw::readNumber(dimensions.width);
  const double points = fw::readNumber(dimensions.points);
  const double groupSpacing = fw::readNumber(dimensions.groupSpacing);

  LabelLayout l;
  l.dimensions = dimensions;
  // Truncation toward zero: 6.65 mm gives 33 pixels, not 33.25.
  l.pitchPixels = fw::whole(width * ScreenPixelsPerMm);
  l.points = fw::whole(points);
  // A negative spacing takes no room: the label keeps every point in
  // sight and within the 1U test. It still reads as a spacing other than 0
  // below (the gap column exists, 0 wide).
  l.gapPixels = std::max(0.0, groupSpacing) * ScreenPixelsPerMm;
  l.total = l.gapPixels + double(l.pitchPixels) * l.points;
  l.width = std::max(0, fw::whole(l.total));

  // Only the text "0" drops the gap column; "", "0.0" or "00" keep an extra
  // column of pitch width, beyond the grid's width.
  const int columns =
      dimensions.groupSpacing == QLatin1String("0") ? fw::whole(points) : fw::whole(points + 1);
  // The table has 49 columns; a strip never gets more.
  l.columnCount = std::clamp(columns, 0, LabelColumnCount);

  l.columnWidths = QVector<int>(LabelColumnCount, std::max(0, l.pitchPixels));
  if (groupSpacing != 0) {
    const int gapIndex = fw::whole(points / 2);
    if (gapIndex >= 0 && gapIndex < LabelColumnCount) {
      l.columnWidths[gapIndex] = fw::whole(l.gapPixels);
      l.groupSpacingLocation = gapIndex;
    }
  }

  l.left = fw::whole(924 - l.total / 2 + 35);
  l.labelStripHeight = fw::whole(height * ScreenPixelsPerMm + 2);
  l.labelStripRowHeight = fw::whole(height * ScreenPixelsPerMm / 2);
  l.numberStripTop1 = fw::whole(height * ScreenPixelsPerMm + 200);
  l.numberStripTop2 = fw::whole(height * ScreenPixelsPerMm + 315);
  return l;
}

LabelLayout TemporaryLabelLayout() {
  return ComputeLabelLayout(SystemPatchbayDefinitions().front().Dimensions());
}
