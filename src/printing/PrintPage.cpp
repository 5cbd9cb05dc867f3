#include "printing/PrintPage.h"

#include <algorithm>

#include "framework/Numbers.h"
#include "printing/PrintLeftPiece.h"
#include "printing/PrintRightPiece.h"

namespace {

const QString kHeaderFont = QStringLiteral("SystemFont");
constexpr float kHeaderSize = 8.0f;

void drawHeader(fw::Graphics& g, const PrintPageTexts& texts) {
  g.ForeColor(fw::RGB(0, 0, 0));
  g.TextFont(kHeaderFont);
  g.Bold(false);
  g.TextUnit(fw::TextUnit::Pixel);
  g.TextSize(kHeaderSize);
  const int captionX = 20 + PrintLeftMargin;
  const int valueX = 120 + PrintLeftMargin;
  g.DrawString(QStringLiteral("Client Project Name:  "), captionX, 40);
  g.Bold(true);
  g.DrawString(texts.clientName, valueX, 40);
  g.Bold(false);
  g.DrawString(QStringLiteral("Patchbay Number: "), captionX, 50);
  g.Bold(true);
  g.DrawString(texts.patchbayNumber, valueX, 50);
  g.Bold(false);
}

// The band's two horizontal edges, from the first column's width (without
// the left margin) to the outline end. Leaves the 1 x 1 black pen the
// divider lines draw with.
void drawOutline(fw::Graphics& g, const PrintMetrics& m) {
  g.ForeColor(fw::RGB(0, 0, 0));
  g.PenHeight(1);
  g.PenWidth(1);
  const int left = fw::whole(m.ColumnWidth);
  g.DrawLine(left, m.TopY, PrintPage::OutlineEnd, m.TopY);
  g.DrawLine(left, m.BottomY, PrintPage::OutlineEnd, m.BottomY);
}

template <class Piece>
void drawBand(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s) {
  Piece::ColourWalk(g, m, s);
  drawOutline(g, m);
  Piece::DividerWalk(g, m, s);
  Piece::TextWalk(g, m, s);
}

}  // namespace

void PrintPage::Draw(fw::Graphics& g, const PrintPageTexts& texts, int tweakTop, int tweakBottom,
                     const PrintedStrip& row1, const PrintedStrip& row2) {
  drawHeader(g, texts);

  g.TextFont(texts.fontName);
  // The font-size commands have no lower bound; a size below one point is
  // printed at one point.
  g.TextSize(float(std::max(1.0, fw::readNumber(texts.fontSize))));
  g.TextUnit(fw::TextUnit::Pixel);
  g.ForeColor(fw::RGB(0, 0, 0));

  PrintMetrics m = PrintMetrics::Compute(texts.dimensions, g.TextHeight(), tweakTop, tweakBottom);
  drawBand<PrintLeftPiece>(g, m, row1);
  m.NextBand();
  drawBand<PrintRightPiece>(g, m, row1);
  m.NextBand();
  drawBand<PrintLeftPiece>(g, m, row2);
  m.NextBand();
  drawBand<PrintRightPiece>(g, m, row2);
  for (int band = 5; band <= 6; ++band) {
    m.NextBand();
    drawOutline(g, m);
  }
}
