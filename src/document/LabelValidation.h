#pragma once
#include <QString>
#include <optional>

#include "document/LabelDimensions.h"

// The first limit the dimensions break: the message to show and the one
// field that gets its last accepted value back.
struct DimensionRefusal {
  DimensionField field;
  QString message;
  bool operator==(const DimensionRefusal&) const = default;
};

// Checks points (20 to 48), width (at least 4 mm) and height (1 to 14 mm),
// in that order, on the numbers the texts start with; the group spacing is
// not checked. Nothing when the dimensions may be laid out.
std::optional<DimensionRefusal> ValidateLabelDimensions(const LabelDimensions& dimensions);
