/*
 * Checks FontSize from both sides. When editing, Stepped moves the field's number by one with no
 * lower or upper limit, Text writes the result, and Drawn lifts anything below 1 up to 1 for
 * drawing. When loading, FromFile accepts a stored size only from 1 to 1000.
 */
#include <gtest/gtest.h>

#include <optional>

#include "editing/FontSize.h"

TEST(FontSize, StepsWithoutBoundsAndWritesWholeSizesAsDigits) {
  struct Case {
    QString field;
    int step;
    QString text;
    double drawn;
  } cases[] = {
      {"10", +1, "11", 11},      {"11", -1, "10", 10},
      {"1", -1, "0", 1},         {"0", -1, "-1", 1},
      {"-1", +1, "0", 1},        {"", +1, "1", 1},
      {"9.5", +1, "10.5", 10.5}, {"0.5", -1, "-0.5", 1},
      {"999", +1, "1000", 1000}, {"100000", +1, "100001", 100001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field.toStdString() + (c.step > 0 ? " +1" : " -1"));
    // Example: "0.5" stepped by -1 gives -0.5, written "-0.5" but drawn at 1. An empty field
    // counts as 0, so +1 gives "1".
    const double size = FontSize::Stepped(c.field, c.step);
    EXPECT_EQ(FontSize::Text(size), c.text);
    EXPECT_EQ(FontSize::Drawn(size), c.drawn);
  }
}

TEST(FontSize, AStoredSizeIsTakenFromOneToAThousandPoints) {
  struct Case {
    QString stored;
    std::optional<double> size;
  } cases[] = {
      {"10", 10},
      {"1", 1},
      {"1000", 1000},
      {"12.5", 12.5},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"-1", std::nullopt},
      {"0.5", std::nullopt},
      {"1001", std::nullopt},
      {"100000", std::nullopt},
      {"abc", std::nullopt},
  };
  // Both ends, 1 and 1000, are accepted; 0.5, 1001, an empty text and a non-number give no size.
  for (const auto& c : cases)
    EXPECT_EQ(FontSize::FromFile(c.stored), c.size) << '"' << c.stored.toStdString() << '"';
}
