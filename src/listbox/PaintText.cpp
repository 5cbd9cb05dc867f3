#include "listbox/PaintText.h"

#include <QStringList>
#include <cmath>

#include "framework/Errors.h"
#include "framework/Numbers.h"
#include "framework/Text.h"

namespace {

int CeilWidth(const fw::Graphics& g, const QString& s) {
  return fw::whole(std::ceil(g.StringWidth(s)));
}

fw::OutOfBoundsException AlignError(const char* which, int code) {
  return fw::OutOfBoundsException(
      QStringLiteral("ListboxModule.ListboxClass.PaintText: undefined value for %1: %2")
          .arg(QLatin1String(which))
          .arg(code),
      0);
}

bool IsBreak(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('-'); }

QString TrimLeading(const QString& s) {
  int i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}

QString TrimTrailing(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

bool IsBlank(const QString& s) { return TrimLeading(s).isEmpty(); }

}  // namespace

const QString& EllipsisText() {
  static const QString ellipsis(QChar(0x2026));
  return ellipsis;
}

void PaintText(fw::Graphics& g, QString text, int width, int height, int vertAlign, int horizAlign,
               int lineGap, int xOffset, int yOffset, int eolPos) {
  static const QString eol = fw::EndOfLine();
  const int th = g.TextHeight();
  const int asc = g.TextAscent();
  width -= 4;  // from here on the usable width

  if (height < 2 * th + lineGap) lineGap = -1;
  int tw = 0;
  if (eolPos == 0 && lineGap >= 0) {
    tw = CeilWidth(g, text);
    if (tw <= width) lineGap = -1;  // fits on one line
  }
  if (eolPos != 0 && lineGap < 0) {
    text = text.left(eolPos - 1) + EllipsisText();
    tw = CeilWidth(g, text);
  }

  if (lineGap <= -1) {
    if (tw == 0) tw = CeilWidth(g, text);
    int x = 0;
    int y = asc + yOffset;
    if (height > th) {  // no room to align in a rectangle no taller than a line
      switch (vertAlign) {
        case 0:
        case 2: y = fw::whole((height - th) / 2.0 + asc + yOffset); break;
        case 1: y = asc + yOffset; break;
        case 3: y = height - th + asc + yOffset; break;
        default: throw AlignError("VertAlign", vertAlign);
      }
      switch (horizAlign) {
        case 0:
        case 1: x = xOffset; break;
        case 2: x = (width - tw) / 2 + xOffset; break;
        case 3: x = width - tw + xOffset; break;
        default: throw AlignError("HorizAlign", horizAlign);
      }
      if (x < 0) x = 0;
    }
    g.DrawString(text, x, y, width - x, true);
    return;
  }

  // Several lines.
  const int availH = yOffset < 0 ? g.Height() : height - yOffset;
  int room = xOffset < 0 ? width : width - xOffset;
  const QStringList paragraphs = eolPos != 0 ? text.split(eol) : QStringList{text};
  const int last = int(paragraphs.size()) - 1;
  // The index of the last line there is room for.
  const int n = th < availH ? (availH + lineGap) / (th + lineGap) - 1 : 0;

  QStringList lines;
  int j = 0;
  int ellW = 0;
  bool first = true;
  auto addPiece = [&](const QString& piece) {
    if (first && horizAlign <= 1) {  // a paragraph's first line keeps its indent
      lines << piece;
      first = false;
      return;
    }
    switch (horizAlign) {
      case 0:
      case 1: lines << TrimLeading(piece); break;
      case 2: lines << TrimTrailing(TrimLeading(piece)); break;
      case 3: lines << TrimTrailing(piece); break;
      default: throw AlignError("HorizAlign", horizAlign);
    }
  };

  bool full = false;
  for (int i = 0; i <= last && !full; ++i) {
    QString t = paragraphs[i];
    first = true;
    for (;;) {
      tw = CeilWidth(g, t);
      if (j == n && ellW == 0 && (i < last || room < tw)) {
        // The last line keeps room for the ellipsis when text remains after it.
        ellW = CeilWidth(g, EllipsisText());
        room -= ellW;
      }
      if (tw <= room) {
        addPiece(t);
        full = ++j > n;
        break;
      }
      // The most characters that fit, found by halving.
      int lo = 1, hi = int(t.size());
      while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CeilWidth(g, t.left(mid)) <= room) lo = mid + 1;
        else hi = mid;
      }
      const int fit = lo - 1;
      if (fit <= 1) {
        lines << t.left(1);  // one character a line, even one that does not fit
        first = false;
        if ((full = ++j > n)) break;
        t = t.mid(1);
      } else {
        // Break after the last blank or hyphen that fits; a break that would
        // leave only blanks on the line is no break (it would waste a line).
        int cut = fit;
        for (int k = fit; k >= 1; --k) {
          if (IsBreak(t[k - 1]) && !IsBlank(t.left(k))) {
            cut = k;
            break;
          }
        }
        addPiece(t.left(cut));
        if ((full = ++j > n)) break;
        t = t.mid(cut);
      }
      if (t.isEmpty()) break;
    }
  }
  if (ellW > 0 && !lines.isEmpty()) lines.last() += EllipsisText();

  const int blockH = th * j + lineGap * (j - 1);
  const int spare = height - blockH;
  int y0 = 0;
  switch (vertAlign) {
    case 0:
    case 2: y0 = spare / 2 + yOffset; break;
    case 1: y0 = yOffset; break;
    case 3: y0 = spare + yOffset; break;
    default: throw AlignError("VertAlign", vertAlign);
  }
  if (horizAlign < 0 || horizAlign > 3) throw AlignError("HorizAlign", horizAlign);
  int y = y0 < 0 ? asc : y0 + asc;
  for (const QString& line : lines) {
    int x = 0;
    switch (horizAlign) {
      case 2: x = (width - CeilWidth(g, line)) / 2 + xOffset; break;
      case 3: x = width - CeilWidth(g, line); break;  // right edge, no offset
      default: x = xOffset; break;
    }
    if (x < 0) x = 0;
    g.DrawString(line, x, y, 0, false);
    y += th + lineGap;
  }
}
