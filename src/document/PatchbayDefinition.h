#pragma once
#include <QString>
#include <QStringList>

#include "document/LabelDimensions.h"

// One patchbay's label geometry as five texts, kept exactly as typed or read
// (nothing is checked until the dimensions are applied). Columns 0 to 4:
// Name, Height, Width, Points/Bay, Group Spacing.
struct PatchbayDefinition {
  static constexpr int ColumnCount = 5;

  QString Name;
  QString Height;        // label strip height, mm
  QString Width;         // width per patch point, mm
  QString PointsPerBay;  // patch points per row
  QString GroupSpacing;  // space between the two groups, mm; "0": no gap column

  // A field by column; "" for a column outside 0-4, where setting is ignored.
  QString Cell(int column) const;
  void Cell(int column, const QString& text);

  // What choosing the definition copies into the four dimension fields.
  LabelDimensions Dimensions() const;

  bool operator==(const PatchbayDefinition&) const = default;
};

// The column headings of the patchbay lists.
const QStringList& PatchbayDefinitionHeadings();
