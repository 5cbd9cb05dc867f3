/*
 * Tests the framework's number conversions. `whole` turns a double into an int, truncating toward
 * zero unless the value lies within a hair of an integer, saturating at the int limits and giving
 * 0 for NaN; `readNumber` reads the leading decimal number in text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "framework/Numbers.h"

// Decision (docs/decisions.md): one number conversion everywhere.
TEST(Whole, TakesNearIntegersAndTruncatesTheRest) {
  struct Case {
    double in;
    int out;
  } cases[] = {
      {532.9999999999999, 533},
      {17.5, 17},
      {-17.5, -17},
      {0.0, 0},
      {-0.9999999999999, -1},
      {1e20, INT_MAX},
      {-1e20, INT_MIN},
      {NAN, 0},
      {INFINITY, INT_MAX},
      {2147483647.0, INT_MAX},
      {49.99, 49},
      {0.1 + 0.2, 0},
      {7 * 5.0, 35},
      {6.58 * 5, 32},
  };
  // 6.58 * 5 truncates to 32, yet 532.9999999999999 counts as 533.
  for (const auto& c : cases) EXPECT_EQ(fw::whole(c.in), c.out) << "whole(" << c.in << ")";
}

TEST(ReadNumber, ReadsTheLeadingDecimalNumber) {
  struct Case {
    const char* in;
    double out;
  } cases[] = {
      {"7.5", 7.5}, {"", 0},       {"abc", 0},  {"12abc", 12},    {"-3", -3},
      {"0.0", 0},   {" 8", 8},     {".5", 0.5}, {"12.2.3", 12.2}, {"-", 0},
      {".", 0},     {"1e3", 1000}, {"2e", 2},   {"+4", 4},
  };
  // "12.2.3" stops at its second point, giving 12.2, and "2e" without exponent digits reads 2.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(fw::readNumber(QString::fromUtf8(c.in)), c.out) << "\"" << c.in << "\"";
}

TEST(ReadNumber, HugeFieldTextSaturatesWhenMadeWhole) {
  EXPECT_EQ(fw::readWhole("99999999999"), INT_MAX);
  EXPECT_EQ(fw::readWhole("-99999999999"), INT_MIN);
  // Text beyond a double's range still gives INT_MAX.
  EXPECT_EQ(fw::readWhole("1" + QString(400, '0')), INT_MAX);
}
