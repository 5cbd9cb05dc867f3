/*
 * Maps a patchbay definition's five text fields to and from numbered columns, and gives its
 * dimension texts and the list headings.
 */
#include "document/PatchbayDefinition.h"

QString PatchbayDefinition::Cell(int column) const {
  switch (column) {
    case 0: return Name;
    case 1: return Height;
    case 2: return Width;
    case 3: return PointsPerBay;
    case 4: return GroupSpacing;
    default: return {};
  }
}

void PatchbayDefinition::Cell(int column, const QString& text) {
  switch (column) {
    case 0: Name = text; break;
    case 1: Height = text; break;
    case 2: Width = text; break;
    case 3: PointsPerBay = text; break;
    case 4: GroupSpacing = text; break;
    default: break;
  }
}

LabelDimensions PatchbayDefinition::Dimensions() const {
  // The name is not part of the dimensions.
  return {Height, Width, PointsPerBay, GroupSpacing};
}

const QStringList& PatchbayDefinitionHeadings() {
  // Built once on first call; the headings follow the column order Cell uses.
  static const QStringList headings{"Name", "Height", "Width", "Points/Bay", "Group Spacing"};
  return headings;
}
