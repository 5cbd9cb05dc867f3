// Block painting: every cell of a block draws its own piece of one picture
// of the whole block, background and text laid out over the block from its
// anchor, so the block shows as one cell.
#include <cmath>

#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/TextArea.h"
#include "mergegrid/ListboxMergable.h"

namespace {

QString AlignMessage(const char* which, int code) {
  return QStringLiteral(
             "ListboxModule.ListboxMergable.CellBackgroundPaint: undefined value for %1: %2")
      .arg(QLatin1String(which))
      .arg(code);
}

}  // namespace

bool ListboxMergable::ClassEvent_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
  CurrentRow(row);
  CurrentColumn(column);
  CheckResize();
  if (row >= ListCount()) return GridEvent_CellBackgroundPaint(g, row, column, false);
  const auto block = BlockAt(row, column);
  if (!block) return GridEvent_CellBackgroundPaint(g, row, column, Selected(row));
  return PaintBlockCell(g, row, column, *block);
}

// A re-laid-out grid ends an open edit, since the editor no longer lies
// over its cell. Only an editor that is open and holds the focus makes the
// grid take the focus; any other control keeps it. (Painting holds focus
// changes back until the pass is over.)
void ListboxMergable::CheckResize() {
  if (Height() == LastHt && Width() == LastWidth) return;
  LastHt = Height();
  LastWidth = Width();
  const fw::TextArea* editor = ActiveCell();
  if (editor && editor->Visible() && editor->HasFocus()) SetFocus();
}

bool ListboxMergable::PaintBlockCell(fw::Graphics& g, int row, int column, MergedCells& block) {
  static const QString eol = fw::EndOfLine();
  const int T = block.TopRow, L = block.LeftColumn;
  // The styled list box's own text pass skips this cell.
  SupressTextPaint(true);

  bool selected = false;
  if (block.Rows == 1) {
    selected = Selected(row);
  } else {
    for (int r = T; r <= block.LastRow(); ++r) {
      if (Selected(r)) {
        selected = true;
        break;
      }
    }
  }
  block.isSelected = selected;

  // Where the painted cell lies in the block, and the block's size.
  int xOffset = 0;
  for (int c = L; c < column; ++c) xOffset += Column(c).WidthActual();
  const int yOffset = (row - T) * RowHeight();
  int blockWidth = 0;
  for (int c = L; c <= block.LastColumn(); ++c) blockWidth += Column(c).WidthActual();
  const int blockHeight = block.Rows * RowHeight();

  // Background: the owner paints the whole block, of which this cell keeps
  // its own piece.
  g.ForeColor(BackgroundColor(T, selected, IsActive()));
  fw::Graphics b = g.Clip(-xOffset, -yOffset, blockWidth, blockHeight);
  if (!GridEvent_CellBackgroundPaint(b, T, L, selected)) {
    g.ForeColor(b.ForeColor());
    g.FillRect(0, 0, g.Width(), g.Height());
  }

  // Text in the contrast of what the background ended with, styled as the
  // anchor.
  const fw::Color bg = b.ForeColor();
  g.ForeColor(ContrastingColor(bg));
  g.Bold(fw::Listbox::CellBold(T, L) || Bold());
  g.Italic(fw::Listbox::CellItalic(T, L) || Italic());
  g.Underline(fw::Listbox::CellUnderline(T, L) || Underline());

  const int t = TextXOffset(T, L);
  xOffset -= t;
  const int textWidth = blockWidth - t - 2;
  const int th = g.TextHeight();
  int lineGap = !WrapByDefault() || 2 * th >= blockHeight ? -1 : 0;
  int y = (blockHeight - th) / 2 + g.TextAscent();
  fw::Graphics tg = g.Clip(-xOffset, -yOffset, textWidth, blockHeight);
  int vertAlign = 0, vertOffset = 0;
  if (GridEvent_CellTextPaint(tg, T, L, 0, y, selected, vertAlign, vertOffset, lineGap))
    return true;

  const QString text = fw::Listbox::Cell(T, L);
  if (text.isEmpty()) return true;
  // The painted column's defaults, as a plain cell there would use them.
  int horizAlign = fw::Listbox::CellAlignment(T, L);
  if (horizAlign == 0) horizAlign = ColumnAlignment(column);
  int offset = fw::Listbox::CellAlignmentOffset(T, L);
  if (offset == 0) offset = ColumnAlignmentOffset(column);

  if (horizAlign == AlignDecimal) {
    switch (vertAlign) {
      case 0:
      case 2: y = (blockHeight - th) / 2 + vertOffset; break;
      case 1: y = vertOffset; break;
      case 3: y = blockHeight - th + vertOffset; break;
      default: throw Error(fw::OutOfBoundsException(), AlignMessage("VertAlign", vertAlign), 0);
    }
    y = y < 0 ? tg.TextAscent() : y + tg.TextAscent();
    // The text up to its point ends one pixel before the text area's edge.
    const int point = int(text.indexOf(QLatin1Char('.'))) + 1;
    const QString head = point > 0 ? text.left(point) : text;
    const int x = textWidth - fw::whole(std::ceil(g.StringWidth(head))) + offset - 1;
    tg.DrawString(text, x, y, 0, false);
    tg.ForeColor(bg);
    tg.FillRect(textWidth - 2, 0, 7, blockHeight);
    return true;
  }

  const int eolPos = int(text.indexOf(eol)) + 1;
  if (eolPos > 0) {
    PaintText(tg, text, textWidth, blockHeight, vertAlign, horizAlign, lineGap, offset, vertOffset,
              eolPos);
    return true;
  }
  if (lineGap >= 0 || blockHeight >= 2 * th + lineGap) {
    PaintText(tg, text, textWidth, blockHeight, vertAlign, horizAlign, lineGap, offset, vertOffset,
              0);
    return true;
  }

  // One line, placed here.
  const int h = blockHeight - vertOffset;
  // The whole text's width only where it places the text.
  const auto w = [&] { return fw::whole(std::ceil(g.StringWidth(text))); };
  int x = 0;
  switch (horizAlign) {
    case 0:
    case 1: x = offset; break;
    case 2: x = (textWidth - w()) / 2 + offset; break;
    case 3: x = textWidth - w() + offset; break;
    default: throw Error(fw::OutOfBoundsException(), AlignMessage("HorizAlign", horizAlign), 0);
  }
  if (x < 0) x = 0;
  switch (vertAlign) {
    case 0:
    case 2: y = fw::whole((h - th) / 2.0 + vertOffset); break;
    case 1: y = vertOffset; break;
    case 3: y = h - th + vertOffset; break;
    default: throw fw::OutOfBoundsException(AlignMessage("VertAlign", vertAlign));
  }
  y = y < 0 ? tg.TextAscent() : y + tg.TextAscent();
  tg.DrawString(text, x, y, textWidth - x, true);
  return true;
}
