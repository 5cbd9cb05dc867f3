#pragma once
#include "framework/Graphics.h"
#include "printing/PrintMetrics.h"
#include "printing/PrintedStrip.h"

// A strip's first group through the gap column and a few columns beyond
// it: colours to two columns past the gap, divider lines to three, texts to
// four. The page calls the walks in this order, drawing the band's outline
// between the colours and the divider lines.
struct PrintLeftPiece {
  static void ColourWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s);
  static void DividerWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s);
  static void TextWalk(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s);
};
