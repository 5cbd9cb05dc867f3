#include <gtest/gtest.h>

#include <climits>

#include "printing/PrintMetrics.h"

namespace {

struct MetricsCase {
  const char* name;
  PrintDimensions fields;
  double columnWidth, halfColumnWidth, gapWidth, halfGapWidth, startX;
};

// Text height 12, print offsets 0 unless said.
PrintMetrics metrics(const PrintDimensions& f, int tweakTop = 0, int tweakBottom = 0) {
  return PrintMetrics::Compute(f, 12, tweakTop, tweakBottom);
}

}  // namespace

TEST(PrintMetrics, SystemSpacingBandsAre80UnitsApart) {
  PrintMetrics m = metrics({"7", "7", "48", "10"}, 2, -2);
  EXPECT_DOUBLE_EQ(m.PointCount, 48);
  EXPECT_DOUBLE_EQ(m.StripHeight, 25.9);
  EXPECT_DOUBLE_EQ(m.ColumnWidth, 25.9);
  EXPECT_DOUBLE_EQ(m.HalfColumnWidth, 12.95);
  EXPECT_DOUBLE_EQ(m.GapWidth, 37.0);
  EXPECT_DOUBLE_EQ(m.HalfGapWidth, 18.5);
  EXPECT_DOUBLE_EQ(m.StartX, 40.9);
  const int mid[] = {80, 160, 240, 320, 400, 480};
  const int top[] = {67, 147, 227, 307, 387, 467};     // from 67.05
  const int bottom[] = {92, 172, 252, 332, 412, 492};  // from 92.95
  for (int band = 0; band < 6; ++band) {
    SCOPED_TRACE(band + 1);
    EXPECT_EQ(m.MidY, mid[band]);
    EXPECT_EQ(m.TopY, top[band]);
    EXPECT_EQ(m.BottomY, bottom[band]);
    // The default offsets: top texts 2 higher, bottom texts 2 higher.
    EXPECT_EQ(m.TopTextY, top[band] + 12 - 2);
    EXPECT_EQ(m.BottomTextY, bottom[band] - 2);
    m.NextBand();
  }
}

TEST(PrintMetrics, WidthsFollowTheFieldsAsTyped) {
  const MetricsCase cases[] = {
      {"width 10", {"7", "10", "48", "10"}, 37.0, 18.5, 37.0, 18.5, 52.0},
      {"empty spacing", {"7", "7", "48", ""}, 25.9, 12.95, 25.9, 12.95, 40.9},
      {"spacing 0", {"7", "7", "48", "0"}, 25.9, 12.95, 25.9, 12.95, 40.9},
      {"spacing 0.0", {"7", "7", "48", "0.0"}, 25.9, 12.95, 25.9, 12.95, 40.9},
      {"spacing not a number", {"7", "7", "48", "abc"}, 25.9, 12.95, 25.9, 12.95, 40.9},
      {"spacing 5", {"7", "7", "48", "5"}, 25.9, 12.95, 18.5, 9.25, 40.9},
      {"empty width", {"7", "", "48", "10"}, 0, 0, 37.0, 18.5, 15.0},
      // Decision (docs/decisions.md): a negative group spacing counts as 0 wide.
      {"spacing -20", {"7", "7", "48", "-20"}, 25.9, 12.95, 0, 0, 40.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PrintMetrics m = metrics(c.fields);
    EXPECT_DOUBLE_EQ(m.ColumnWidth, c.columnWidth);
    EXPECT_DOUBLE_EQ(m.HalfColumnWidth, c.halfColumnWidth);
    EXPECT_DOUBLE_EQ(m.GapWidth, c.gapWidth);
    EXPECT_DOUBLE_EQ(m.HalfGapWidth, c.halfGapWidth);
    EXPECT_DOUBLE_EQ(m.StartX, c.startX);
  }
  // A negative spacing still has its gap column, 0 wide: the label ends at
  // its points count.
  EXPECT_TRUE(metrics({"7", "7", "48", "-20"}).HasGapColumn);
}

TEST(PrintMetrics, OffsetsMoveTheBaselinesAndExtremeFieldsSaturate) {
  // With both offsets 0 the baselines are TopY + text height and BottomY.
  PrintMetrics m = metrics({"7", "7", "48", "10"});
  EXPECT_EQ(m.TopTextY, 67 + 12);
  EXPECT_EQ(m.BottomTextY, 92);
  m = metrics({"7", "7", "48", "10"}, -128, 127);
  EXPECT_EQ(m.TopTextY, 67 + 12 + 128);
  EXPECT_EQ(m.BottomTextY, 92 + 127);
  // A height typed beyond any label: the edges saturate, and moving them
  // down a band and adding the offsets never overflows.
  m = metrics({"1e300", "7", "48", "10"}, 127, 127);
  for (int band = 1; band < 6; ++band) m.NextBand();
  EXPECT_EQ(m.TopY, INT_MIN + 5 * 80);
  EXPECT_EQ(m.BottomY, INT_MAX);
  EXPECT_EQ(m.BottomTextY, INT_MAX);
}
