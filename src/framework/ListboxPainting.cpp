// One paint pass: frame, heading, cell backgrounds, adornments, texts and
// the lines between cells.
#include "framework/Listbox.h"

#include <algorithm>
#include <optional>

#include "framework/Graphics.h"
#include "framework/ListboxPrivate.h"
#include "framework/Picture.h"
#include "framework/TextFit.h"
#include "framework/TextStyle.h"

namespace fw {

// ---- Painting

namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kTextColor = 0x000000;
constexpr Color kSelectedTextColor = 0xFFFFFF;
constexpr Color kFrameColor = 0x9A9A9A;
constexpr Color kHeaderColor = 0xEDEDED;
constexpr Color kThinLineColor = 0xB4B4B4;
constexpr Color kThickLineColor = 0x000000;

// A horizontal edge line of a style at boundary y, from x0 to x1.
void drawHLine(Graphics& g, int style, int x0, int x1, int y) {
  if (style <= 1 || x1 < x0) return;
  g.ForeColor(style >= 4 ? kThickLineColor : kThinLineColor);
  switch (style) {
    case 2:
      for (int x = x0; x <= x1; x += 2) g.DrawLine(x, y - 1, x, y - 1);
      break;
    case 3: g.DrawLine(x0, y - 1, x1, y - 1); break;
    case 4:
      g.DrawLine(x0, y - 1, x1, y - 1);
      g.DrawLine(x0, y, x1, y);
      break;
    default:
      g.DrawLine(x0, y - 2, x1, y - 2);
      g.DrawLine(x0, y, x1, y);
      break;
  }
}

void drawVLine(Graphics& g, int style, int x, int y0, int y1) {
  if (style <= 1 || y1 < y0) return;
  g.ForeColor(style >= 4 ? kThickLineColor : kThinLineColor);
  switch (style) {
    case 2:
      for (int y = y0; y <= y1; y += 2) g.DrawLine(x - 1, y, x - 1, y);
      break;
    case 3: g.DrawLine(x - 1, y0, x - 1, y1); break;
    case 4:
      g.DrawLine(x - 1, y0, x - 1, y1);
      g.DrawLine(x, y0, x, y1);
      break;
    default:
      g.DrawLine(x - 2, y0, x - 2, y1);
      g.DrawLine(x, y0, x, y1);
      break;
  }
}

}  // namespace

// Ends a paint pass whatever way it leaves: the repaints asked for during
// the pass are asked for now, once.
struct Listbox::PaintScope {
  explicit PaintScope(Listbox* l) : list(l) { ++list->painting_; }
  ~PaintScope() {
    if (--list->painting_ > 0) return;
    const QRegion pending = list->d_->pending;
    list->d_->pending = QRegion();
    if (!pending.isEmpty()) {
      ++list->repaintRequests_;
      list->d_->view->update(pending);
    }
  }
  Listbox* list;
  FocusManager::Hold hold;
};

void Listbox::Paint(Graphics& g, const QRect& area) {
  if (painting_ > 0) return;  // never inside its own pass
  // The scope's hold is released last: a deferred focus change runs after
  // the deferred repaints are asked for.
  std::optional<PaintScope> scope;
  scope.emplace(this);
  paintPass(g, area);
}

void Listbox::paintPass(Graphics& g, const QRect& area) {
  const int W = Width(), H = Height();
  const int b = borderWidth();
  g.ForeColor(kWhite);
  g.FillRect(0, 0, W, H);
  if (b) {
    g.ForeColor(kFrameColor);
    g.DrawRect(0, 0, W, H);
  }
  const std::vector<int> widths = columnWidths();
  const QRect data = dataRect();
  if (hasHeading_) paintHeading(g, widths, data);

  Graphics dg = g.Clip(data.left(), data.top(), data.width(), data.height());
  const int rh = RowHeight();
  if (rh <= 0) return;
  const bool active = HasFocus() || d_->editor->HasFocus();
  for (int slot = 0; slot * rh < data.height(); ++slot) {
    const int row = scrollPosition_ + slot;
    const int y = slot * rh;
    int x = -scrollPositionX_;
    for (int c = 0; c < ColumnCount(); ++c) {
      const int w = widths[std::size_t(c)];
      const int cx = x;
      x += w;
      if (w <= 0 || cx + w <= 0 || cx >= data.width()) continue;
      if (!area.isNull() && !QRect(data.left() + cx, data.top() + y, w, rh).intersects(area))
        continue;
      paintCell(dg, row, c, QRect(cx, y, w, rh), active);
    }
  }
  paintLines(dg, widths, rh);
}

void Listbox::styleFor(Graphics& g, int row, int column) const {
  g.TextFont(textFont_);
  g.TextSize(textSize_);
  const bool exists = row >= 0 && row < ListCount() && column >= 0 && column < ColumnCount();
  const CellData* c = exists ? &d_->rows[std::size_t(row)].cells[std::size_t(column)] : nullptr;
  g.Bold(bold_ || (c && c->bold));
  g.Italic(italic_ || (c && c->italic));
  g.Underline(underline_ || (c && c->underline));
}

void Listbox::paintCell(Graphics& dg, int row, int column, const QRect& r, bool active) {
  const bool exists = row < ListCount();
  const bool selected = exists && d_->rows[std::size_t(row)].selected;
  Graphics bg = dg.Clip(r.x(), r.y(), r.width(), r.height());
  styleFor(bg, row, column);
  bg.ForeColor(selected ? HighlightColor(active) : kWhite);
  if (!Event_CellBackgroundPaint(bg, row, column) && selected) {
    // The default background shows the selection only; an unselected cell
    // keeps whatever the handler drew over the list's white.
    Graphics fill = dg.Clip(r.x(), r.y(), r.width(), r.height());
    fill.ForeColor(HighlightColor(active));
    fill.FillRect(0, 0, r.width(), r.height());
  }
  // The handler may have removed rows.
  if (row >= ListCount() || column >= ColumnCount()) return;
  paintAdornments(dg, row, column, r);
  Graphics tg = dg.Clip(r.x(), r.y(), r.width(), r.height());
  styleFor(tg, row, column);
  tg.ForeColor(selected && active ? kSelectedTextColor : kTextColor);
  const int x = textOffset(row, column);
  const int y = (r.height() - tg.TextHeight()) / 2 + tg.TextAscent();
  if (Event_CellTextPaint(tg, row, column, x, y)) return;
  if (row >= ListCount() || column >= ColumnCount()) return;
  drawDefaultText(tg, row, column, x);
}

void Listbox::paintAdornments(Graphics& dg, int row, int column, const QRect& r) {
  Graphics g = dg.Clip(r.x(), r.y(), r.width(), r.height());
  const RowData& rd = d_->rows[std::size_t(row)];
  const int mid = r.height() / 2;
  if (column == 0 && d_->hierarchical && rd.folder) {
    // A small triangle: right when collapsed, down when expanded.
    const int cx = 12 * rd.depth + 9;
    g.ForeColor(0x606060);
    for (int i = 0; i < 5; ++i) {
      if (rd.expanded) g.DrawLine(cx - 4 + i, mid - 2 + i, cx + 4 - i, mid - 2 + i);
      else g.DrawLine(cx - 2 + i, mid - 4 + i, cx - 2 + i, mid + 4 - i);
    }
  }
  if (column == 0 && rd.picture) {
    const int px = d_->hierarchical ? 12 * rd.depth + 16 : 0;
    g.DrawPicture(*rd.picture, px + 2, std::max(0, mid - 8), 16, 16);
  }
  if (effectiveType(row, column) == TypeCheckbox) {
    const int bx = textOffset(row, column) - 20;
    const int by = mid - 6;
    g.ForeColor(kWhite);
    g.FillRect(bx, by, 12, 12);
    g.ForeColor(0x707070);
    g.DrawRect(bx, by, 12, 12);
    const int state = rd.cells[std::size_t(column)].state;
    g.ForeColor(0x000000);
    if (state == CheckChecked) {
      g.DrawLine(bx + 3, by + 6, bx + 5, by + 8);
      g.DrawLine(bx + 5, by + 8, bx + 9, by + 3);
    } else if (state == CheckIndeterminate) {
      g.FillRect(bx + 3, by + 5, 6, 2);
    }
  }
}

void Listbox::drawDefaultText(Graphics& g, int row, int column, int x) {
  const CellData& c = d_->rows[std::size_t(row)].cells[std::size_t(column)];
  if (c.text.isEmpty()) return;
  const ColumnData& col = d_->columns[std::size_t(column)];
  const int align = c.alignment ? c.alignment : col.alignment;
  const int offset = c.alignmentOffset ? c.alignmentOffset : col.alignmentOffset;
  const int w = g.Width(), h = g.Height();
  const int th = g.TextHeight(), asc = g.TextAscent();
  const QStringList lines = c.text.split(QLatin1Char('\n'));
  int top = (h - th * int(lines.size())) / 2;
  if (top < 0) top = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    // Only the centred and right-aligned placings need the whole line's
    // width, which for a long text costs far more than shortening it.
    int lx = x + offset;
    if (align == AlignCenter) {
      lx = int((w - g.StringWidth(line)) / 2) + offset;
    } else if (align == AlignRight) {
      lx = int(w - g.StringWidth(line) - 4) + offset;
    } else if (align == AlignDecimal) {
      const qsizetype dot = line.indexOf(QLatin1Char('.'));
      const QString head = dot >= 0 ? line.left(dot + 1) : line;
      lx = int(w - g.StringWidth(head) - 4) + offset;
      if (dot >= 0) lx -= int(g.StringWidth(QStringLiteral("00")));
    }
    lx = std::max(lx, align == AlignDefault || align == AlignLeft ? x : 0);
    const int room = w - lx - 2;
    if (room <= 0) return;
    g.DrawString(line, lx, top + i * th + asc, room, true);
  }
}

void Listbox::paintLines(Graphics& dg, const std::vector<int>& widths, int rh) {
  const int rows = std::min(ListCount() - scrollPosition_, dg.Height() / rh + 1);
  for (int slot = 0; slot < rows; ++slot) {
    const int row = scrollPosition_ + slot;
    const int y = slot * rh;
    int x = -scrollPositionX_;
    for (int c = 0; c < ColumnCount(); ++c) {
      const int w = widths[std::size_t(c)];
      const int cx = x;
      x += w;
      if (w <= 0 || cx + w < -2 || cx > dg.Width() + 2) continue;
      const CellData& cd = d_->rows[std::size_t(row)].cells[std::size_t(c)];
      // The line between two cells: the cell's own style, else its
      // neighbour's, else the list's grid lines.
      int right = cd.borderRight;
      if (!right && c + 1 < ColumnCount())
        right = d_->rows[std::size_t(row)].cells[std::size_t(c) + 1].borderLeft;
      if (!right) right = gridV_;
      drawVLine(dg, right, cx + w, y, y + rh - 1);
      int bottom = cd.borderBottom;
      if (!bottom && row + 1 < ListCount())
        bottom = d_->rows[std::size_t(row) + 1].cells[std::size_t(c)].borderTop;
      if (!bottom) bottom = gridH_;
      drawHLine(dg, bottom, cx, cx + w - 1, y + rh);
      if (c == 0 && cd.borderLeft > 1) drawVLine(dg, cd.borderLeft, cx + 1, y, y + rh - 1);
      if (row == 0 && cd.borderTop > 1) drawHLine(dg, cd.borderTop, cx, cx + w - 1, y + 1);
    }
  }
}

// A heading is a text of the design, shown like the controls' texts: in the
// system font of the controls, as large as it fits its column up to the
// list's size.
static void headingStyle(Graphics& g, const QString& font, double size, const QString& text,
                         int room) {
  g.TextFont(ControlFontFamily(font));
  g.TextSize(size);
  if (text.isEmpty()) return;
  // The whole pixel sizes to try are those below the list's own size,
  // which is tried as it is.
  const int own = int(EffectiveTextSize(g.State()));
  QFont start(g.TextFont());
  start.setPixelSize(std::max(1, own));
  const QFont fitting = LargestFittingFont(start, [&](const QFont& candidate) {
    g.TextSize(candidate.pixelSize() < own ? candidate.pixelSize() : size);
    return g.StringWidth(text) <= room;
  });
  g.TextSize(fitting.pixelSize() < own ? fitting.pixelSize() : size);
}

void Listbox::paintHeading(Graphics& g, const std::vector<int>& widths, const QRect& data) {
  const int b = borderWidth();
  const int hh = HeaderHeight();
  Graphics hg = g.Clip(b, b, data.width(), hh);
  hg.ForeColor(kHeaderColor);
  hg.FillRect(0, 0, data.width(), hh);
  hg.ForeColor(kThinLineColor);
  hg.DrawLine(0, hh - 1, data.width() - 1, hh - 1);
  int x = -scrollPositionX_;
  for (int c = 0; c < ColumnCount(); ++c) {
    const int w = widths[std::size_t(c)];
    if (w > 0) {
      Graphics cg = hg.Clip(x, 0, w, hh);
      headingStyle(cg, textFont_, textSize_, d_->columns[std::size_t(c)].heading, w - 8);
      cg.ForeColor(kTextColor);
      const QString& text = d_->columns[std::size_t(c)].heading;
      if (!text.isEmpty())
        // NOLINTNEXTLINE(bugprone-integer-division): the heading sits on a whole pixel row
        cg.DrawString(text, 4, (hh - cg.TextHeight()) / 2 + cg.TextAscent(), w - 8, true);
      hg.ForeColor(kThinLineColor);
      hg.DrawLine(x + w - 1, 2, x + w - 1, hh - 3);
    }
    x += w;
  }
}

}  // namespace fw
