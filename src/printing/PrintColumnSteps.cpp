#include "printing/PrintColumnSteps.h"

#include <algorithm>

#include "document/LabelFlags.h"
#include "document/LabelPalette.h"
#include "framework/Numbers.h"

void PrintColumnColour(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s, int column,
                       double x, double w) {
  const auto colour = LabelPalette::ColourOf(s.Flag(s.colourRow, column));
  if (!colour) return;
  g.Transparency(0);
  g.ForeColor(*colour);
  g.FillRect(fw::whole(x), fw::whole(double(m.TopY) - 2), fw::whole(w + 1),
             fw::whole(m.StripHeight + 5));
}

void PrintColumnDivider(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s, int column,
                        double x) {
  if (s.FlagSet(s.dividerTopRow, column)) g.DrawLine(fw::whole(x), m.TopY, fw::whole(x), m.MidY);
  if (s.FlagSet(s.dividerBottomRow, column))
    g.DrawLine(fw::whole(x), m.BottomY, fw::whole(x), m.MidY);
}

namespace {

bool isLineBreak(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A label as it prints on its one line: each line break (CR, LF, CR LF, a
// line or paragraph separator) one blank. The page draws a break as
// nothing, which ran the words of two lines together.
QString onOneLine(const QString& text) {
  if (std::none_of(text.begin(), text.end(), isLineBreak)) return text;
  QString line;
  line.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // LF follows
    line += isLineBreak(text[i]) ? QChar(u' ') : text[i];
  }
  return line;
}

// One text centred on x + offset by its regular-weight width. It is bold
// when its flag says so or the strip shows its cell bold: a block is bold
// when a flag on any of its columns says so (a file can hold one there).
void drawText(fw::Graphics& g, const PrintedStrip& s, int row, int column, double x, double offset,
              int baseline, int boldRow, bool shownBold) {
  const QString text = onOneLine(s.strip.Cell(row, column));
  const double half = g.StringWidth(text) / 2;
  if (s.FlagSet(boldRow, column) || shownBold) g.Bold(true);
  g.DrawString(text, fw::whole(x - half + offset), baseline);
  g.Bold(false);
}

}  // namespace

void PrintColumnText(fw::Graphics& g, const PrintMetrics& m, const PrintedStrip& s, int column,
                     double x, double single, int gap) {
  g.ForeColor(fw::RGB(0, 0, 0));
  g.Bold(false);
  const bool top = s.HasCell(0, column);
  const bool bottom = s.HasCell(1, column);
  // Each cell must then hold only its own text.
  if (top) s.strip.UnMergeCells(0, column);
  if (bottom) s.strip.UnMergeCells(1, column);

  // A merged text is centred on its block: the strip's own, as wide as it
  // showed it (a block grows past a pair by Merge on its last cell), or
  // the pair the flag makes.
  const auto mergedOffset = [&](int row) {
    const int columns = s.ShownAt(row, column).columns;
    return m.ColumnsWidth(column, std::max(2, columns), gap) / 2;
  };
  const bool boldTop = s.ShownAt(0, column).bold;
  const bool boldBottom = s.ShownAt(1, column).bold;

  // Merged texts first, then single ones; a flag other than "1" is a single
  // column, so every text is printed once. A pair the layout cut at the
  // strip's last column prints as that one cell, as the strip shows it.
  const bool mergedTop = s.FlagSet(s.mergeTopRow, column) && s.HasCell(0, column + 1);
  const bool mergedBottom = s.FlagSet(s.mergeBottomRow, column) && s.HasCell(1, column + 1);
  if (top && mergedTop)
    drawText(g, s, 0, column, x, mergedOffset(0), m.TopTextY, s.boldTopRow,
             boldTop || s.FlagSet(s.boldTopRow, column + 1));
  if (bottom && mergedBottom)
    drawText(g, s, 1, column, x, mergedOffset(1), m.BottomTextY, s.boldBottomRow,
             boldBottom || s.FlagSet(s.boldBottomRow, column + 1));
  if (top && !mergedTop) drawText(g, s, 0, column, x, single, m.TopTextY, s.boldTopRow, boldTop);
  if (bottom && !mergedBottom)
    drawText(g, s, 1, column, x, single, m.BottomTextY, s.boldBottomRow, boldBottom);
}
