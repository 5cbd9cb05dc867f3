/*
 * Checks the numbers the dimension texts start with against fixed limits and returns the first
 * limit broken, with its field and message.
 */
#include "document/LabelValidation.h"

#include "framework/Numbers.h"

std::optional<DimensionRefusal> ValidateLabelDimensions(const LabelDimensions& d) {
  const double points = fw::readNumber(d.points);
  const double width = fw::readNumber(d.width);
  const double height = fw::readNumber(d.height);
  // Points are checked before width and height, so texts reading 10 points and 2 mm width refuse
  // Points only, and only that field is restored.
  if (points > 48)
    return DimensionRefusal{DimensionField::Points,
                            " You cannot have a label with more than 48 points across."};
  // An empty points text reads 0 and is refused here.
  if (points < 20)
    return DimensionRefusal{DimensionField::Points,
                            " You cannot have a label with less than 20 points across."};
  if (width < 4)
    return DimensionRefusal{DimensionField::Width,
                            " You cannot have a label with less than 4 milimeters TT Point Size."};
  if (height < 1)
    return DimensionRefusal{DimensionField::Height,
                            " You cannot have a label with a height less than 1."};
  if (height > 14)
    return DimensionRefusal{DimensionField::Height,
                            " You cannot have a label with a height greater than 14."};
  return std::nullopt;
}
