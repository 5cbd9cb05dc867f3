#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "document/LabelLayout.h"

namespace {

// 49 widths of `pitch`, with `gapWidth` at `gap` when there is a gap column.
QVector<int> widths(int pitch, std::optional<int> gap, int gapWidth) {
  QVector<int> w(49, pitch);
  if (gap) w[*gap] = gapWidth;
  return w;
}

std::string label(const LabelDimensions& d) {
  return (d.height + " / " + d.width + " / " + d.points + " / \"" + d.groupSpacing + "\"")
      .toStdString();
}

}  // namespace

TEST(LabelLayout, SizesAndPlacesTheGridsFromTheFourTexts) {
  struct Case {
    LabelDimensions in;
    int pitch;
    double total;
    int width;
    int columns;
    std::optional<int> gap;
    int gapWidth;
    int left;
    int stripHeight;
    int rowHeight;
    int top1;
    int top2;
  } cases[] = {
      // System Spacing: 35 x 48 + 50.
      {{"7", "7", "48", "10"}, 35, 1730, 1730, 49, 24, 50, 94, 37, 17, 235, 350},
      // Redco 96point: 6.65 mm is 33.25 pixels, rounded down to 33.
      {{"5", "6.65", "48", "8"}, 33, 1624, 1624, 49, 24, 40, 147, 27, 12, 225, 340},
      // Switchcraft (old): 32.9 pixels give 32.
      {{"5", "6.58", "48", "6"}, 32, 1566, 1566, 49, 24, 30, 176, 27, 12, 225, 340},
      // Video Bay: the text "0" means no gap column at all.
      {{"8", "12.2", "24", "0"}, 61, 1464, 1464, 24, std::nullopt, 0, 227, 42, 20, 240, 355},
      // Exactly 1U long.
      {{"7", "7.5", "48", "13"}, 37, 1841, 1841, 49, 24, 65, 38, 37, 17, 235, 350},
      // Other texts reading 0 keep a 49th column of pitch width beyond the grid.
      {{"7", "7", "48", ""}, 35, 1680, 1680, 49, std::nullopt, 0, 119, 37, 17, 235, 350},
      {{"7", "7", "48", "0.0"}, 35, 1680, 1680, 49, std::nullopt, 0, 119, 37, 17, 235, 350},
      {{"7", "7", "48", "00"}, 35, 1680, 1680, 49, std::nullopt, 0, 119, 37, 17, 235, 350},
      // Odd points: the gap sits at whole(12.5) = 12; left edge whole(496.5).
      {{"7", "7", "25", "10"}, 35, 925, 925, 26, 12, 50, 496, 37, 17, 235, 350},
      // A fractional gap: 7.5 pixels shown 7 wide, the length kept exact.
      {{"7", "7", "48", "1.5"}, 35, 1687.5, 1687, 49, 24, 7, 115, 37, 17, 235, 350},
      // A negative gap is not refused; it takes no room, but its column
      // is there, 0 wide.
      // Decision (docs/decisions.md): a negative group spacing counts as 0 wide.
      {{"7", "7", "48", "-2"}, 35, 1680, 1680, 49, 24, 0, 119, 37, 17, 235, 350},
      {{"7", "7", "48", "-200"}, 35, 1680, 1680, 49, 24, 0, 119, 37, 17, 235, 350},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.in));
    const LabelLayout l = ComputeLabelLayout(c.in);
    EXPECT_EQ(l.dimensions, c.in);
    EXPECT_EQ(l.pitchPixels, c.pitch);
    EXPECT_DOUBLE_EQ(l.total, c.total);
    EXPECT_TRUE(l.FitsOneU());
    EXPECT_EQ(l.width, c.width);
    EXPECT_EQ(l.columnCount, c.columns);
    EXPECT_EQ(l.groupSpacingLocation, c.gap);
    EXPECT_EQ(l.columnWidths, widths(c.pitch, c.gap, c.gapWidth));
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(l.labelStripHeight, c.stripHeight);
    EXPECT_EQ(l.labelStripRowHeight, c.rowHeight);
    EXPECT_EQ(l.numberStripTop1, c.top1);
    EXPECT_EQ(l.numberStripTop2, c.top2);
  }
}

TEST(LabelLayout, OneUIsTheLimitInclusive) {
  struct Case {
    LabelDimensions in;
    double total;
    bool fits;
  } cases[] = {
      {{"7", "7.5", "48", "13"}, 1841, true},
      {{"7", "7.5", "48", "13.25"}, 1842.25, false},
      {{"7", "8", "48", "10"}, 1970, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.in));
    const LabelLayout l = ComputeLabelLayout(c.in);
    EXPECT_DOUBLE_EQ(l.total, c.total);
    EXPECT_EQ(l.FitsOneU(), c.fits);
  }
}

TEST(LabelLayout, GiantTextsSaturateAndNeverReachPastTheTable) {
  const QString giant = "99999999999";
  const QString endless = "9" + QString(400, '9');  // beyond a double's range
  const LabelDimensions cases[] = {
      {giant, giant, giant, giant},
      {"7", giant, "48", "10"},
      {"7", "7", giant, "10"},
      {"7", "7", "48", giant},
      {endless, endless, endless, endless},
  };
  for (const auto& d : cases) {
    SCOPED_TRACE(label(d));
    const LabelLayout l = ComputeLabelLayout(d);
    EXPECT_FALSE(l.FitsOneU());
    EXPECT_LE(l.columnCount, 49);
    EXPECT_EQ(l.columnWidths.size(), 49);
    if (l.groupSpacingLocation) {
      EXPECT_GE(*l.groupSpacingLocation, 0);
      EXPECT_LT(*l.groupSpacingLocation, 49);
    }
    EXPECT_GE(l.width, 0);
  }
  // Too many points for the table: the strips stop at column 48, and a gap
  // beyond it is no gap column.
  const LabelLayout wide = ComputeLabelLayout({"7", "7", giant, "10"});
  EXPECT_EQ(wide.columnCount, 49);
  EXPECT_EQ(wide.groupSpacingLocation, std::nullopt);
  EXPECT_EQ(ComputeLabelLayout({"7", giant, "48", "10"}).pitchPixels, INT_MAX);
}

TEST(LabelLayout, TheTemporaryLayoutIsSystemSpacingWithAll49Columns) {
  const LabelLayout l = TemporaryLabelLayout();
  EXPECT_EQ(l.dimensions, (LabelDimensions{"7", "7", "48", "10"}));
  EXPECT_EQ(l.columnCount, 49);
  EXPECT_EQ(l.groupSpacingLocation, 24);
  EXPECT_EQ(l.width, 1730);
  EXPECT_EQ(l.left, 94);
  EXPECT_EQ(l.ColumnWidthsText(),
            "35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,"
            "50,"
            "35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35");
}
