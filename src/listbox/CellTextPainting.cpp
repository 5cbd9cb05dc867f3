// Cell text: left to the framework where it can draw it, else aligned,
// wrapped and placed here, always in the contrasting colour of the cell's
// background.
#include <algorithm>

#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "listbox/ListboxClass.h"
#include "listbox/PaintText.h"

namespace {

// Builds, without throwing, the exception for an alignment code outside the known ones, naming the
// parameter and its value with error number 0.
fw::OutOfBoundsException AlignError(const char* which, int code) {
  return fw::OutOfBoundsException(
      QStringLiteral("ListboxModule.ListboxClass.CellTextPaint: undefined value for %1: %2")
          .arg(QLatin1String(which))
          .arg(code),
      0);
}

}  // namespace

// Returns false to let the framework draw the text itself, true when the text was drawn here or
// deliberately left out.
bool ListboxClass::Event_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y) {
  static const QString eolText = fw::EndOfLine();
  // The flag is cleared as it is read, so it skips exactly one paint.
  if (supressTextPaint_) {
    supressTextPaint_ = false;
    return true;
  }
  // Set before the owner's hook, so text the owner draws also contrasts with the colour the
  // background paint left in tmpBkgColor_.
  g.ForeColor(ContrastingColor(tmpBkgColor_));
  int th = g.TextHeight();
  // 0 means wrap with no extra gap and -1 means one line; wrapping needs room for more than two
  // lines, e.g. a text height of 14 wraps at 29 pixels, not at 28.
  int lineGap = wrapByDefault_ && g.Height() > 2 * th ? 0 : -1;
  int vertAlign = 0, vertOffset = 0;
  if (ClassEvent_CellTextPaint(g, row, column, x, y, vertAlign, vertOffset, lineGap)) return true;

  th = g.TextHeight();  // the owner may have changed the font
  // A gap the owner widened can leave too little room, e.g. a text height of 14 with a gap of 4 in
  // a 32-pixel cell falls back to one line.
  if (lineGap >= 0 && g.Height() <= 2 * th + lineGap) lineGap = -1;
  const QString text = CellInList(row, column) ? fw::Listbox::Cell(row, column) : QString();
  if (text.isEmpty()) return true;
  const bool defaultPlace = vertOffset == 0 && (vertAlign == 0 || vertAlign == 2);
  // 1-based position of the first line ending, 0 when there is none, as PaintText's eolPos
  // expects.
  const int eol = int(text.indexOf(eolText)) + 1;
  // Plain one-line text, vertically centred with no offset, is what the framework draws anyway.
  if (eol == 0 && lineGap == -1 && defaultPlace) return false;

  int align = CellAlignment(row, column);
  if (align == 0) align = ColumnAlignment(column);
  int offset = CellAlignmentOffset(row, column);
  if (offset == 0) offset = ColumnAlignmentOffset(column);

  if (align == AlignDecimal) {
    if (defaultPlace) return false;
    int y0 = 0;
    switch (vertAlign) {
      case 0:
      case 2: y0 = (g.Height() - th) / 2 + vertOffset; break;
      case 1: y0 = vertOffset; break;
      case 3: y0 = g.Height() - th + vertOffset; break;
      default: throw AlignError("VertAlign", vertAlign);
    }
    const int baseline = y0 < 0 ? g.TextAscent() : y0 + g.TextAscent();
    // The text up to its point ends at the same x in every row.
    const int dot = int(text.indexOf(QLatin1Char('.')));
    const QString head = dot < 0 ? text : text.left(dot + 1);
    // Puts the text up to and including the point at the right edge; e.g. a width of 100, a head
    // 30 wide and offset 0 give left 69.
    const int left = fw::whole(g.Width() - g.StringWidth(head) + offset - 1);
    g.DrawString(text, left, baseline, 0, false);
    g.ForeColor(tmpBkgColor_);
    // Paints over the cell's last two pixels in the background colour, covering any text drawn
    // past the edge.
    g.FillRect(g.Width() - 2, 0, 2, RowHeight());
    return true;
  }

  if (eol > 0) {
    // Paragraphs are laid out against the row height, while wrapped single text below uses the
    // graphics height.
    PaintText(g, text, g.Width(), RowHeight(), vertAlign, align, lineGap, offset, vertOffset, eol);
    return true;
  }
  if (lineGap >= 0) {
    PaintText(g, text, g.Width(), g.Height(), vertAlign, align, lineGap, offset, vertOffset, 0);
    return true;
  }
  if (defaultPlace) return false;

  // One line, placed here.
  int baseline = 0;
  switch (vertAlign) {
    case 0:
    case 2: baseline = (g.Height() - th) / 2 + g.TextAscent() + vertOffset; break;
    case 1: baseline = g.TextAscent() + vertOffset; break;
    case 3: baseline = g.Height() - th + g.TextAscent() + vertOffset; break;
    default: throw AlignError("VertAlign", vertAlign);
  }
  // The whole text's width only where it places the text.
  const auto sw = [&] { return g.StringWidth(text); };
  int left = x;
  switch (align) {
    case 0:
    case 1: break;
    // E.g. a width of 100 and text 40 wide give (100 - 40 - 4) / 2 = 28, plus the offset; a
    // negative result is clamped to 0.
    case 2: left = std::max(0, fw::whole(g.Width() - sw() - 4) / 2 + offset); break;
    case 3: left = std::max(0, fw::whole(g.Width() - sw() - 4 + offset)); break;
    default: throw AlignError("HorizAlign", align);
  }
  g.DrawString(text, left, baseline, g.Width() - 4, true);
  return true;
}
