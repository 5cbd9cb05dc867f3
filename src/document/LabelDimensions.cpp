/*
 * Maps each DimensionField to its text member, both for reading and for writing.
 */
#include "document/LabelDimensions.h"

QString LabelDimensions::Text(DimensionField field) const {
  switch (field) {
    case DimensionField::Height: return height;
    case DimensionField::Width: return width;
    case DimensionField::Points: return points;
    case DimensionField::GroupSpacing: return groupSpacing;
  }
  // Reached only for a value outside the four enumerators, such as one made by a cast; it gives an
  // empty text.
  return {};
}

void LabelDimensions::Text(DimensionField field, const QString& text) {
  switch (field) {
    case DimensionField::Height: height = text; break;
    case DimensionField::Width: width = text; break;
    case DimensionField::Points: points = text; break;
    case DimensionField::GroupSpacing: groupSpacing = text; break;
  }
}
