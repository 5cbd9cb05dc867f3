#pragma once
#include "framework/Graphics.h"
#include "printing/PrintMetrics.h"
#include "printing/PrintedStrip.h"

// A strip's second group, from two columns before the gap column to the
// column numbered by the points count (divider lines to the label's last
// column: that one with a gap column, the one before it without), starting
// at the same x as the left piece so that the columns around the gap print
// in both pieces.
struct PrintRightPiece {
  static void ColourWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s);
  static void DividerWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s);
  static void TextWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s);
};
