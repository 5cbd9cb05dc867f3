#pragma once
#include <QString>

// The four dimension fields of a label, as typed. The enumerators are also
// the columns of the table's settings row that keep the last accepted values.
enum class DimensionField { Height = 0, Width = 1, Points = 2, GroupSpacing = 3 };

inline constexpr DimensionField kDimensionFields[] = {DimensionField::Height, DimensionField::Width,
                                                      DimensionField::Points,
                                                      DimensionField::GroupSpacing};

// Height (mm), width per patch point (mm), points per row and group spacing
// (mm). Kept as text: the group spacing "0" differs from "0.0" or "", and an
// accepted layout is stored exactly as it was typed.
struct LabelDimensions {
  QString height;
  QString width;
  QString points;
  QString groupSpacing;

  QString Text(DimensionField field) const;
  void Text(DimensionField field, const QString& text);

  bool operator==(const LabelDimensions&) const = default;
};
