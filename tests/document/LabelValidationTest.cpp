/*
 * Checks that ValidateLabelDimensions returns either nothing or the first broken limit as a field
 * and its message. The order is points (20 to 48), then width (at least 4 mm), then height (1 to
 * 14). The group spacing is never looked at. Empty or zero texts count as 0 and fail the points
 * check first.
 */
#include <gtest/gtest.h>

#include "document/LabelValidation.h"

namespace {
// Each message begins with a space and is compared with that space included.
const QString kMorePoints = " You cannot have a label with more than 48 points across.";
const QString kLessPoints = " You cannot have a label with less than 20 points across.";
const QString kNarrow = " You cannot have a label with less than 4 milimeters TT Point Size.";
const QString kLow = " You cannot have a label with a height less than 1.";
const QString kHigh = " You cannot have a label with a height greater than 14.";
}  // namespace

TEST(LabelValidation, TheFirstBrokenLimitNamesItsFieldAndMessage) {
  struct Case {
    LabelDimensions in;
    DimensionField field;
    QString message;
  } cases[] = {
      {{"7", "7", "49", "10"}, DimensionField::Points, kMorePoints},
      {{"7", "7", "19", "10"}, DimensionField::Points, kLessPoints},
      {{"7", "3.9", "48", "10"}, DimensionField::Width, kNarrow},
      {{"0.5", "7", "48", "10"}, DimensionField::Height, kLow},
      {{"15", "7", "48", "10"}, DimensionField::Height, kHigh},
      // Points are checked before the height: only the points are refused.
      {{"20", "7", "50", "10"}, DimensionField::Points, kMorePoints},
      {{"20", "2", "48", "10"}, DimensionField::Width, kNarrow},
      {{"0", "0", "0", "0"}, DimensionField::Points, kLessPoints},
      {{"", "", "", ""}, DimensionField::Points, kLessPoints},
      {{"7", "7", "48.5", "10"}, DimensionField::Points, kMorePoints},
      {{"14.01", "7", "48", "10"}, DimensionField::Height, kHigh},
      // A typed giant neither wraps around nor slips through.
      {{"7", "7", "99999999999", "10"}, DimensionField::Points, kMorePoints},
      {{"99999999999", "7", "48", "10"}, DimensionField::Height, kHigh},
  };
  // A fractional 48.5 is refused as too many points. A giant such as 99999999999 is refused
  // against the upper limit instead of wrapping below it.
  for (const auto& c : cases) {
    const auto refusal = ValidateLabelDimensions(c.in);
    ASSERT_TRUE(refusal.has_value()) << c.in.height.toStdString() << " " << c.in.width.toStdString()
                                     << " " << c.in.points.toStdString();
    EXPECT_EQ(*refusal, (DimensionRefusal{c.field, c.message})) << c.message.toStdString();
  }
}

// Both ends of every range pass, including 1 and 14 high, 4 wide, and 20 and 48 points. A
// non-integer 20.5 points also passes. Width has no upper bound here, and group spacings of "x",
// "-3" and "" are accepted.
TEST(LabelValidation, BoundsAreInclusiveAndTheGroupSpacingIsNotChecked) {
  const LabelDimensions accepted[] = {
      {"7", "7", "48", "10"},   {"1", "4", "20", "10"},      {"14", "4", "48", "0"},
      {"7", "7.5", "48", "13"}, {"5", "6.65", "20.5", "-3"}, {"7", "99999999999", "48", "x"},
      {"7", "7", "48", ""},
  };
  for (const auto& d : accepted)
    EXPECT_FALSE(ValidateLabelDimensions(d).has_value())
        << d.height.toStdString() << " " << d.width.toStdString() << " " << d.points.toStdString();
}
