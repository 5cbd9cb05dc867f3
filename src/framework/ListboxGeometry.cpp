// Geometry and scrolling: the font, row and heading heights, the data area,
// cell rectangles, scroll positions and bars, and repaint requests.
#include "framework/Listbox.h"

#include <QStyle>
#include <algorithm>
#include <numeric>

#include "framework/Graphics.h"
#include "framework/ListboxPrivate.h"
#include "framework/MouseCursor.h"
#include "framework/Window.h"

namespace fw {

// ---- Geometry

DrawState Listbox::fontState() const {
  DrawState s;
  s.textFont = textFont_;
  s.textSize = textSize_;
  s.bold = bold_;
  s.italic = italic_;
  s.underline = underline_;
  return s;
}

int Listbox::fontHeight() const {
  // The height is cached, and -1 marks it stale; layoutChanged resets it. It is measured on the
  // view with the list's font state.
  if (d_->fontHeight < 0) {
    PainterSurface metrics(static_cast<QPaintDevice*>(d_->view));
    d_->fontHeight = metrics.TextHeight(fontState());
  }
  return d_->fontHeight;
}

int Listbox::RowHeight() const {
  // Example: a font 16 high with no positive default height gives rows 20 high.
  return defaultRowHeight_ > 0 ? defaultRowHeight_ : fontHeight() + 4;
}

void Listbox::DefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  layoutChanged();
}

void Listbox::HasHeading(bool on) {
  hasHeading_ = on;
  layoutChanged();
}

int Listbox::HeaderHeight() const { return hasHeading_ ? fontHeight() + 8 : 0; }

int Listbox::borderWidth() const { return border_ ? 1 : 0; }

bool Listbox::verticalBarShown() const {
  if (!scrollBarV_) return false;
  const int b = borderWidth();
  // Example: 10 rows of 20 in a list 150 high, with a border and a 24-pixel heading, need 200 >
  // 150 - 2 - 24 = 124, so the bar shows.
  return ListCount() * RowHeight() > Height() - 2 * b - HeaderHeight();
}

int Listbox::barExtent() const {
  return d_->view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, d_->view);
}

QRect Listbox::dataRect() const {
  const int b = borderWidth();
  const int top = b + HeaderHeight();
  int w = Width() - 2 * b - (verticalBarShown() ? barExtent() : 0);
  int h = Height() - b - top;
  if (scrollBarH_) {
    int total = 0;
    const int avail = w;
    // Only fixed widths can overflow; shares fill what there is.
    for (const Impl::WidthRule& rule : d_->widthRules(ColumnCount()))
      if (rule.kind == Impl::WidthRule::Fixed) total += int(rule.value);
    // The horizontal bar's height comes off the data area only when the fixed widths alone exceed
    // the available width.
    if (total > avail) h -= barExtent();
  }
  return QRect(b, top, std::max(0, w), std::max(0, h));
}

int Listbox::visibleRows() const {
  const int rh = RowHeight();
  // Partial rows do not count, and there is always at least one row, even when the data area is
  // shorter than a row.
  return rh > 0 ? std::max(1, dataRect().height() / rh) : 1;
}

// Example: 25 rows with 10 visible allow positions 0 to 15.
int Listbox::maxScrollPosition() const { return std::max(0, ListCount() - visibleRows()); }

void Listbox::ScrollPosition(int row) {
  row = std::clamp(row, 0, maxScrollPosition());
  if (row == scrollPosition_) return;
  scrollPosition_ = row;
  // Keeps an open editor over its cell after the scroll.
  placeEditor();
  syncScrollBars();
  Refresh();
}

void Listbox::ScrollPositionX(int x) {
  const std::vector<int>& w = columnWidths();
  const int total = std::accumulate(w.begin(), w.end(), 0);
  // Ranges from 0 to the total column width less the data width.
  x = std::clamp(x, 0, std::max(0, total - dataRect().width()));
  if (x == scrollPositionX_) return;
  scrollPositionX_ = x;
  placeEditor();
  syncScrollBars();
  Refresh();
}

void Listbox::scrollRowIntoView(int row) {
  // Example: at position 5 with 10 rows visible, row 20 scrolls to 11, making it the last visible
  // row.
  if (row < scrollPosition_) ScrollPosition(row);
  else if (row >= scrollPosition_ + visibleRows()) ScrollPosition(row - visibleRows() + 1);
}

void Listbox::scrollColumnIntoView(int c) {
  const std::vector<int>& w = columnWidths();
  int left = 0;
  for (int i = 0; i < c; ++i) left += w[std::size_t(i)];
  const int width = dataRect().width();
  // A column wider than the data area is scrolled so that its left edge shows.
  if (left < scrollPositionX_) ScrollPositionX(left);
  else if (left + w[std::size_t(c)] > scrollPositionX_ + width)
    ScrollPositionX(std::min(left, left + w[std::size_t(c)] - width));
}

int Listbox::RowFromXY(int x, int y) const {
  const QRect data = dataRect();
  if (!data.contains(x, y)) return -1;
  const int rh = RowHeight();
  if (rh <= 0) return -1;
  // Example: rows 20 high, a data top of 25, y = 70 and position 3 give 3 + 45/20 = 5.
  const int row = scrollPosition_ + (y - data.top()) / rh;
  return row < ListCount() ? row : -1;
}

int Listbox::ColumnFromXY(int x, int y) const {
  const QRect data = dataRect();
  // Unlike RowFromXY, points in the heading still get a column, since y is allowed from the border
  // down.
  if (x < data.left() || x > data.right() || y < borderWidth() || y > data.bottom()) return -1;
  const std::vector<int>& w = columnWidths();
  int left = data.left() - scrollPositionX_;
  for (int c = 0; c < ColumnCount(); ++c) {
    if (x >= left && x < left + w[std::size_t(c)]) return c;
    left += w[std::size_t(c)];
  }
  return -1;
}

QRect Listbox::CellRect(int row, int column) const {
  const QRect data = dataRect();
  const std::vector<int>& w = columnWidths();
  int left = data.left() - scrollPositionX_;
  for (int c = 0; c < column && c < ColumnCount(); ++c) left += w[std::size_t(c)];
  const int width = column >= 0 && column < ColumnCount() ? w[std::size_t(column)] : 0;
  const int rh = RowHeight();
  // The rectangle may lie outside the data area, and a column out of range gives it a width of 0.
  return QRect(left, data.top() + (row - scrollPosition_) * rh, width, rh);
}

void Listbox::ScrollCellIntoView(int row, int column) const {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) return;
  if (Window* w = OwnerWindow()) w->ScrollIntoView(CellRect(row, column).translated(Left(), Top()));
}

void Listbox::TextFont(const QString& font) {
  textFont_ = font;
  layoutChanged();
}
void Listbox::TextSize(double size) {
  textSize_ = size;
  layoutChanged();
}
void Listbox::Bold(bool on) {
  bold_ = on;
  layoutChanged();
}
void Listbox::Italic(bool on) {
  italic_ = on;
  // Italic and underline only repaint; the cached font height and widths are kept.
  Refresh();
}
void Listbox::Underline(bool on) {
  underline_ = on;
  Refresh();
}
void Listbox::Border(bool on) {
  border_ = on;
  layoutChanged();
}
void Listbox::GridLinesHorizontal(int style) {
  gridH_ = style;
  Refresh();
}
void Listbox::GridLinesVertical(int style) {
  gridV_ = style;
  Refresh();
}
void Listbox::ScrollBarVertical(bool on) {
  scrollBarV_ = on;
  layoutChanged();
}
void Listbox::ScrollBarHorizontal(bool on) {
  scrollBarH_ = on;
  layoutChanged();
}

void Listbox::MouseCursor(std::shared_ptr<fw::MouseCursor> cursor) {
  cursor_ = std::move(cursor);
  if (cursor_) d_->view->setCursor(cursor_->Cursor());
  else d_->view->unsetCursor();
}

void Listbox::rowsChanged() {
  scrollPosition_ = std::clamp(scrollPosition_, 0, maxScrollPosition());
  layoutChanged();
}

void Listbox::layoutChanged() {
  // The caches are cleared first so that the clamp, the bars and the editor placement below use
  // the new metrics.
  d_->fontHeight = -1;
  d_->forgetWidths();
  scrollPosition_ = std::clamp(scrollPosition_, 0, maxScrollPosition());
  syncScrollBars();
  placeEditor();
  Refresh();
}

void Listbox::syncScrollBars() {
  View* v = d_->view;
  const QRect data = dataRect();
  const int b = borderWidth();
  const int ext = barExtent();
  // The view's syncing_ flag is held true across these bar updates and cleared at the end.
  v->syncing_ = true;
  const bool vShown = verticalBarShown();
  v->vbar_->setVisible(vShown);
  if (vShown) {
    v->vbar_->setGeometry(Width() - b - ext, data.top(), ext, data.height());
    v->vbar_->setRange(0, maxScrollPosition());
    v->vbar_->setPageStep(visibleRows());
    v->vbar_->setValue(scrollPosition_);
  }
  const std::vector<int>& w = columnWidths();
  const int total = std::accumulate(w.begin(), w.end(), 0);
  // Unlike dataRect, which counts fixed widths only, this compares all column widths.
  const bool hShown = scrollBarH_ && total > data.width();
  v->hbar_->setVisible(hShown);
  if (hShown) {
    v->hbar_->setGeometry(b, data.bottom() + 1, data.width(), ext);
    v->hbar_->setRange(0, total - data.width());
    v->hbar_->setPageStep(data.width());
    v->hbar_->setValue(scrollPositionX_);
  }
  v->syncing_ = false;
}

// ---- Repainting

void Listbox::InvalidateCell(int row, int column) {
  QRect r;
  const QRect all(0, 0, Width(), Height());
  // A negative row or column widens the area. For example, row -1 with column 2 covers column 2's
  // strip over the list's full height.
  if (row < 0 && column < 0) {
    r = all;
  } else if (row < 0) {
    const QRect c = CellRect(0, column);
    r = QRect(c.left(), 0, c.width(), Height());
  } else if (column < 0) {
    const QRect c = CellRect(row, 0);
    r = QRect(0, c.top(), Width(), c.height());
  } else {
    r = CellRect(row, column);
  }
  // An area wholly outside the list comes out empty and asks for nothing.
  r = r.intersected(all);
  if (r.isEmpty()) return;
  requestRepaint(r);
}

void Listbox::Refresh() { requestRepaint(QRect(0, 0, Width(), Height())); }

void Listbox::requestRepaint(const QRect& r) {
  if (!d_) return;
  // During a paint pass, areas gather in pending, which PaintScope asks for once when the pass
  // ends.
  if (painting_ > 0) {
    d_->pending += r;
    return;
  }
  ++repaintRequests_;
  d_->view->update(r);
}

}  // namespace fw
