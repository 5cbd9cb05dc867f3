#pragma once
#include <QString>

#include "framework/Graphics.h"
#include "printing/PrintMetrics.h"
#include "printing/PrintedStrip.h"

// What the page shows besides the strips, as the window's fields hold it.
struct PrintPageTexts {
  QString clientName;
  QString patchbayNumber;
  QString fontName;
  QString fontSize;
  PrintDimensions dimensions;
};

// The printed page: a header with the client project name and the patchbay
// number, then six bands StripPitch apart: the left and right pieces of
// patchbay row 1, those of row 2, and two empty strip outlines. The text
// walks leave the printed columns' merged blocks taken apart.
struct PrintPage {
  // Right end of every outline line, whatever the label's length.
  static constexpr int OutlineEnd = 1000;

  static void Draw(fw::Graphics& g, const PrintPageTexts& texts, int tweakTop, int tweakBottom,
                   const PrintedStrip& row1, const PrintedStrip& row2);
};
