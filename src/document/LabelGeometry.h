#pragma once
#include <QString>

#include "document/LabelDimensions.h"
#include "document/LabelLayout.h"

// What the label geometry reads and changes on the main window. The window
// implements it (or an adapter does) and its layout methods call the
// functions below.
class LabelGeometryHost {
 public:
  virtual ~LabelGeometryHost() = default;

  // The texts of the four dimension fields as they stand, and setting one field's text.
  virtual LabelDimensions DimensionFields() = 0;
  virtual void FieldText(DimensionField field, const QString& text) = 0;

  // The last accepted value of a field, from the settings row of the table
  // (column int(field)); "" while none was accepted.
  virtual QString AcceptedDimension(DimensionField field) = 0;
  // Stores an accepted layout's texts, unchanged, in columns 0 to 3 of the
  // settings row. Its first reach of the table may lay out once more, nested.
  virtual void StoreAcceptedDimensions(const LabelDimensions& accepted) = 0;

  // Sizes and places the four grids from the layout: width, column widths,
  // column count and left edge of each; height and row height of the label
  // strips; top and row height of the number strips, whose one row is then
  // rebuilt; and the group gap column's index when the layout has one.
  virtual void ApplyLabelLayout(const LabelLayout& layout) = 0;

  // Selects an entry of the built-in patchbay menu (-1: none); entry 0 fills
  // the dimension fields with "System Spacing" before it returns.
  virtual void SelectSystemBay(int index) = 0;

  // A caution box with an OK button and an empty title.
  virtual void Caution(const QString& text);
};

// The window's three layout operations, on whatever host they are given.
namespace LabelGeometry {

// Validates the dimension fields; the first limit broken shows its message
// and gives that field its last accepted value back. Lays out when they pass.
void LabelLayoutTOValueWindow(LabelGeometryHost& host);

// Lays out the dimension fields without validating them. A label longer than
// 1U shows a message, gives all four fields back their accepted values and
// validates those once more (that second pass refuses without a third); the
// grids and the table then keep what they had. An accepted layout is stored
// in the table before the grids get it.
void LabelSpacing(LabelGeometryHost& host);

// Gives all four grids the 49 columns of "System Spacing", leaving the table
// alone: the dimension fields show "System Spacing" afterwards.
void LabelSpacingTemporary(LabelGeometryHost& host);

}  // namespace LabelGeometry
