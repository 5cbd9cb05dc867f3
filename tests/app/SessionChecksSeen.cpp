// The checks of what the user sees, measured: where the strips and their
// columns stand, the point numbers, the alignment and painted colours of
// the cells (i), and the printed page (j).
#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include "SessionChecks.h"
#include "mainwindow/MainEditingWindow.h"

namespace session {

namespace {

// The window's design size: the content below the menu bar, which the
// controls lie on, is never smaller; a smaller window scrolls it.
constexpr int kDesignWidth = 1920, kDesignHeight = 900;

// The strips' top in the window's content, as the layout places them: the
// point numbers stand their own top (LabelShape::numberTop) less this below
// a strip's top.
constexpr int kStripsTop = 190;
// A colour channel of a painted fill may differ by this much from the
// colour asked for, from the rounding of the fill's blending.
constexpr int kFillRounding = 4;
// Text is drawn black or white, smoothed at its edges: a pixel between the
// fill and the ink, from just past the fill (5 %) to just past the ink, is
// the text's, when each channel lies within this of the mix.
constexpr double kLeastInk = 0.05, kMostInk = 1.05;
constexpr int kInkMixRounding = 12;
// The pixels judged for a cell's colour: clear of the divider line and the
// cell's padding at either side, and of the grid lines above and below.
constexpr int kSideClear = 3, kTopClear = 1, kBottomClear = 1;
// A cell shows its colour when more than a quarter of the pixels that are
// not its text's show it: a long text covers most of a narrow cell.
constexpr int kLeastFillShare = 4;
const QRgb kHighlight = qRgb(0, 128, 255);
// The colour buttons' colours, codes 1 to 4 (0 is white).
const QRgb kPalette[] = {qRgb(252, 238, 33), qRgb(251, 176, 59), qRgb(140, 198, 63),
                         qRgb(41, 171, 226)};

// The printed page, in points: this many a millimetre of the label.
constexpr double kPointsPerMillimetre = 3.7;
// The first column's left edge: one column's width and this in from the
// page's edge.
constexpr double kPageMargin = 15;
// The middle of band n stands n times this down the page.
constexpr double kBandPitch = 80;
// A text's printed width is taken as this many of the font's size a
// character, and its first line stands this many below the strip's top.
constexpr double kCharacterWidth = 0.6, kLineHeight = 1.2;
// How far from where it should be a text may be printed, in points, for
// the rounding of its centring.
constexpr int kPrintRounding = 1;

// A label as the page prints it, on one line: each line break a blank, a
// CR LF one break.
QString PrintedOnOneLine(const QString& label) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  return QString(label).replace(lineBreak, QStringLiteral(" "));
}

// Two colours alike but for the rounding of a painted fill.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kFillRounding &&
         std::abs(qGreen(a) - qGreen(b)) <= kFillRounding &&
         std::abs(qBlue(a) - qBlue(b)) <= kFillRounding;
}
// A pixel of text drawn over `fill`: black or white text, or its smoothed
// edge, a mix of the two.
bool TextOver(QRgb px, QRgb fill) {
  const int p[] = {qRed(px), qGreen(px), qBlue(px)};
  const int f[] = {qRed(fill), qGreen(fill), qBlue(fill)};
  for (const int ink : {0, 255}) {
    // Judged by the channel the ink moves most.
    int widest = 0;
    for (int i = 1; i < 3; ++i)
      if (std::abs(ink - f[i]) > std::abs(ink - f[widest])) widest = i;
    const int span = ink - f[widest];
    if (span == 0) continue;
    const double t = double(p[widest] - f[widest]) / span;
    if (t < kLeastInk || t > kMostInk) continue;
    bool mix = true;
    for (int i = 0; i < 3; ++i)
      if (std::abs(f[i] + t * (ink - f[i]) - p[i]) > kInkMixRounding) mix = false;
    if (mix) return true;
  }
  return false;
}

// The background a cell should show: white, its column's colour (up to the
// points field + 1), the highlight over the selection; a block as its
// first cell.
QRgb Background(const Model& m, int st, int r, int c, double points) {
  QRgb colour = qRgb(255, 255, 255);
  const QString& code = m.table[std::size_t(Model::ColourRow(st))][std::size_t(c)];
  if (c <= points + 1 && code.size() == 1 && code[0] >= '1' && code[0] <= '4')
    colour = kPalette[code[0].unicode() - '1'];
  if (m.SelectedStrip() != st) return colour;
  if (m.shift == 0) return r == m.mRow && c == m.mColumn ? kHighlight : colour;
  const double a = ReadNumber(m.textColumn), b = ReadNumber(m.textColumn1);
  if (c < a || c > b) return colour;
  if (m.rowsSelected == 2) return kHighlight;
  if (m.rowsSelected == 1 && r == Whole(ReadNumber(m.textRowCurrent))) return kHighlight;
  return colour;
}

LabelShape AcceptedLayout(const Model& m) {
  return LayOut({m.table[9][0], m.table[9][1], m.table[9][2], m.table[9][3]});
}
fw::Listbox* Numbers(const StepToCheck& s, int st) {
  return st == 1 ? s.w->GridListPatchPoints() : s.w->GridListPatchPoints2();
}

// One cell's colour: how many of its pixels (its text's left out) show
// `want`, of how many.
struct FillCount {
  int same = 0, all = 0;
};
FillCount CountFill(const QImage& image, QRect cell, QRgb want) {
  FillCount n;
  cell = cell.intersected(image.rect());
  for (int y = cell.top() + kTopClear; y <= cell.bottom() - kBottomClear; ++y)
    for (int x = cell.left() + kSideClear; x <= cell.right() - kSideClear; ++x) {
      const QRgb px = image.pixel(x, y);
      if (Near(px, want)) ++n.same;
      else if (TextOver(px, want)) continue;
      ++n.all;
    }
  return n;
}

}  // namespace

// In each direction: where the window's sight is smaller than the design,
// the content keeps the design's size and the scroll bar's end brings its
// far edge into sight; where the sight is larger, the content fills it.
void CheckContentKeepsItsDesign(const StepToCheck& s, Failures& f) {
  QWidget* content = s.w->ContentWidget();
  auto* scroller = qobject_cast<QScrollArea*>(s.w->TopWidget()->centralWidget());
  f.Expect(scroller && scroller->widget() == content,
           "(l) the window's content does not lie in a scroll area");
  if (!scroller || scroller->widget() != content) return;
  const QSize sight = scroller->viewport()->size();
  const QSize wanted = sight.expandedTo(QSize(kDesignWidth, kDesignHeight));
  const std::string seen = "(l) in a sight of " + std::to_string(sight.width()) + " x " +
                           std::to_string(sight.height()) + ", the window's content";
  f.Same(seen, "is wide", content->width(), wanted.width());
  f.Same(seen, "is high", content->height(), wanted.height());
  const int reachX = scroller->horizontalScrollBar()->maximum() + sight.width();
  const int reachY = scroller->verticalScrollBar()->maximum() + sight.height();
  f.Expect(reachX >= content->width() && reachY >= content->height(),
           seen + " is " + std::to_string(content->width()) + " x " +
               std::to_string(content->height()) + ", yet the scroll bars reach only " +
               std::to_string(reachX) + " x " + std::to_string(reachY));
}

// Measured on the window's content (which the window scrolls when it is
// smaller): the strip's left edge over its point numbers', and every
// column's place and width from the first one's left edge (a strip may
// draw a frame inside its own edge).
void CheckStripLayout(const StepToCheck& s, int st, Failures& f) {
  const LabelShape lay = AcceptedLayout(s.now);
  QWidget* top = s.w->ContentWidget();
  ListboxMergable* g = s.Strip(st);
  fw::Listbox* numbers = Numbers(s, st);
  const QPoint at = g->Widget()->mapTo(top, QPoint(0, 0));
  const QPoint numbersAt = numbers->Widget()->mapTo(top, QPoint(0, 0));
  const std::string name = "(i) strip " + std::to_string(st) + ": ";
  f.Expect(at.x() == lay.left && numbersAt.x() == lay.left,
           name + "left edge at " + std::to_string(at.x()) + " (numbers " +
               std::to_string(numbersAt.x()) + "), expected " + std::to_string(lay.left));
  f.Expect(numbersAt.y() - at.y() == lay.numberTop - kStripsTop,
           name + "the numbers stand " + std::to_string(numbersAt.y() - at.y()) +
               " pixels below the strip's top, expected " +
               std::to_string(lay.numberTop - kStripsTop));
  const int cell0 = g->CellRect(0, 0).x(), number0 = numbers->CellRect(0, 0).x();
  // Out of an edit (which may scroll a strip to show its editor), the
  // label's first column stands over the first point number, inside each
  // list's frame.
  const int frame = g->Border() ? 1 : 0, numbersFrame = numbers->Border() ? 1 : 0;
  if (!s.now.editor || s.now.editor->strip != st)
    f.Expect(at.x() + cell0 - frame == numbersAt.x() + number0 - numbersFrame,
             name + "column 0 painted at " + std::to_string(at.x() + cell0 - frame) +
                 ", its point number at " + std::to_string(numbersAt.x() + number0 - numbersFrame));
  int x = 0;
  for (int c = 0; c < lay.columns && c < g->ColumnCount(); ++c) {
    const int width = lay.widths[std::size_t(c)];
    const QRect cell = g->CellRect(0, c).translated(-cell0, 0);
    const QRect number = numbers->CellRect(0, c).translated(-number0, 0);
    f.Expect(cell.x() == x && cell.width() == width && number.x() == x && number.width() == width,
             name + "column " + std::to_string(c) + " at " + std::to_string(cell.x()) + ", " +
                 std::to_string(cell.width()) + " wide (numbers " + std::to_string(number.x()) +
                 ", " + std::to_string(number.width()) + "), expected " + std::to_string(x) + ", " +
                 std::to_string(width));
    x += width;
  }
}

// Once painted: 1 to P on the first strip, P + 1 to 2P on the second, none
// on the gap column. Read while the dimension fields hold the accepted
// values.
void CheckPointNumbers(const StepToCheck& s, int st, Failures& f) {
  const std::array<QString, 4> accepted = {s.now.table[9][0], s.now.table[9][1], s.now.table[9][2],
                                           s.now.table[9][3]};
  if (s.now.dims != accepted) return;
  const LabelShape lay = LayOut(accepted);
  fw::Listbox* numbers = Numbers(s, st);
  numbers->Widget()->grab();
  const int points = Whole(ReadNumber(accepted[2]));
  // A spacing that reads 0 but is not the text "0" still takes a column.
  const int unnumbered =
      accepted[3] != "0" && ReadNumber(accepted[3]) == 0 ? points / 2 : lay.gapColumn;
  int n = st == 1 ? 1 : points + 1;
  for (int c = 0; c < lay.columns && c < numbers->ColumnCount(); ++c) {
    const QString want = c == lay.gapColumn || c == unnumbered ? QString() : QString::number(n++);
    f.Same("(i) strip " + std::to_string(st) + ": point number of column " + std::to_string(c),
           "reads", numbers->Cell(0, c), want);
  }
}

// Cell by cell: the alignment the model knows, and the background painted
// round the text (not under an open editor, which lies over its cell).
void CheckAlignmentAndColours(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  const double p = ReadNumber(m.dims[2]);
  for (int st = 1; st <= 2; ++st) {
    ListboxMergable* g = s.Strip(st);
    if (g->ColumnCount() != m.columns) return;
    const QImage image = g->Widget()->grab().toImage();
    for (int r = 0; r < 2; ++r) {
      const Line& l = m.L(st, r);
      for (int c = 0; c < m.columns; ++c) {
        if (l.span[std::size_t(c)] == 0) continue;
        const std::string at = "(i) " + StripCell(st, r, c);
        if (l.align[std::size_t(c)] >= 0)
          f.Same(at, "alignment", g->CellAlignment(r, c), l.align[std::size_t(c)]);
        if (m.editor && m.editor->strip == st && m.editor->row == r && m.editor->column == c)
          continue;
        const QRgb want = Background(m, st, r, c, p);
        QRect cell = g->CellRect(r, c);
        cell.setWidth(0);
        for (int k = c; k < c + m.ShownSpan(st, r, c); ++k)
          cell.setWidth(cell.width() + g->CellRect(r, k).width());
        const FillCount n = CountFill(image, cell, want);
        if (n.all == 0 || n.same * kLeastFillShare > n.all) {
          f.Passed();
          continue;
        }
        const QRect shown = cell.intersected(image.rect());
        f.Expect(false, at + ": painted " +
                            QColor(image.pixel(shown.left() + kSideClear, shown.top() + kTopClear))
                                .name()
                                .toStdString() +
                            " round its text " + Quoted(g->fw::Listbox::Cell(r, c)) + " (size " +
                            std::to_string(g->TextSize()) + ", " + std::to_string(n.same) + " of " +
                            std::to_string(n.all) + " pixels), expected " +
                            QColor(want).name().toStdString());
      }
    }
  }
}

namespace {

// The page as the dimensions laid it out: each strip prints in two pieces,
// each in a band of its own: the first half and a few columns on, then
// from a little before the middle to the end.
struct PrintedLayout {
  double h, w, P, gaps;
  double cw, gw, start, size;
  int G;
  PrintedLayout(const Model& was, const Model& now)
      : h(ReadNumber(was.dims[0])),
        w(ReadNumber(was.dims[1])),
        P(ReadNumber(was.dims[2])),
        gaps(ReadNumber(was.dims[3])),
        cw(w * kPointsPerMillimetre),
        // A negative spacing prints no gap.
        gw(gaps == 0 ? cw : std::max(0.0, gaps) * kPointsPerMillimetre),
        start(cw + kPageMargin),
        size(now.fontSize > 0 ? float(now.fontSize) : 12),
        G(int(std::floor(P / 2))) {}
  bool InPiece(int c, int piece) const { return piece == 0 ? c <= G + 4 : c >= G - 2 && c <= P; }
  // Where a text of `length` characters in strip st's row r, column c
  // stands in a piece: its left end and its base line. It is centred on
  // the `columns` columns from c, the gap column among them as wide as it
  // prints.
  QPoint Place(int st, int r, int c, int piece, int columns, qsizetype length) const {
    const int band = Band(st, piece);
    const int first = piece == 0 ? 0 : G - 2;
    const double left = c <= G ? start + (c - first) * cw : start + (c - first - 1) * cw + gw;
    double width = 0;
    for (int k = c; k < c + columns; ++k) width += k == G ? gw : cw;
    const double offset = width / 2;
    const double half = double(length) * size * kCharacterWidth / 2;
    const double mid = kBandPitch * band;
    const int topY = Whole(mid - h * kPointsPerMillimetre / 2);
    const int bottomY = Whole(mid + h * kPointsPerMillimetre / 2);
    return {Whole(left - half + offset),
            r == 0 ? topY + int(std::lround(size * kLineHeight)) - 2 : bottomY - 2};
  }
  static int Band(int st, int piece) { return (st - 1) * 2 + piece + 1; }
};

}  // namespace

// Every label text the strips show is on the page, on one line, in its
// strip's bands and its column, bold where the strip shows it bold. The
// page follows the dimension fields as they stood, checked when they held
// the accepted values.
void CheckPrintedPage(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  for (int i = 0; i < 4; ++i)
    if (s.was.dims[std::size_t(i)] != s.was.table[9][std::size_t(i)]) return;
  const PrintedLayout page(s.was, m);
  const QVector<fw::DrawOp> strings = s.page->Ops(fw::DrawOp::String);
  for (int st = 1; st <= 2; ++st)
    for (int r = 0; r < 2; ++r) {
      const Line& l = m.L(st, r);
      for (int c = 0; c < m.columns; ++c) {
        if (l.span[std::size_t(c)] == 0 || l.text[std::size_t(c)].isEmpty()) continue;
        // A pair cut by the layout at the strip's last column prints as
        // that one cell; a merged text is centred on its whole block as
        // the strip shows it, or on the pair its flag makes.
        const bool merged = m.table[std::size_t(Model::MergeRow(st, r))][std::size_t(c)] == "1" &&
                            c + 1 < m.columns;
        const int columns = merged ? std::max(2, m.ShownSpan(st, r, c)) : 1;
        const QString text = PrintedOnOneLine(l.text[std::size_t(c)]);
        const bool bold = l.bold[std::size_t(c)];
        for (int piece = 0; piece < 2; ++piece) {
          if (!page.InPiece(c, piece)) continue;
          const int band = PrintedLayout::Band(st, piece);
          const QPoint at = page.Place(st, r, c, piece, columns, text.size());
          bool found = false;
          QString near;
          for (const fw::DrawOp& op : strings) {
            if (op.text != text) continue;
            if (std::abs(op.x - at.x()) <= kPrintRounding && int(op.y) == at.y() &&
                op.state.bold == bold)
              found = true;
            near += QString(" (%1, %2%3)").arg(op.x).arg(op.y).arg(op.state.bold ? ", bold" : "");
          }
          f.Expect(found, "(j) " + StripCell(st, r, c) + ": " + Quoted(text) +
                              " is not printed at (" + std::to_string(at.x()) + ", " +
                              std::to_string(at.y()) + ")" + (bold ? " in bold" : "") +
                              " in band " + std::to_string(band) + " (dimensions " +
                              std::to_string(page.h) + ", " + std::to_string(page.w) + ", " +
                              std::to_string(page.P) + ", " + std::to_string(page.gaps) +
                              "); printed at:" + near.toStdString());
        }
      }
    }
}

}  // namespace session
