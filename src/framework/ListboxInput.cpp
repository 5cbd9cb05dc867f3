// Mouse and keys: clicks, drags, column resizing, the wheel, the arrow keys
// and the contextual menu.
#include "framework/Listbox.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "framework/Keys.h"
#include "framework/ListboxPrivate.h"
#include "framework/MenuItem.h"

namespace fw {

namespace {

constexpr int kScrollWheelRows = 3;

}  // namespace

// ---- Mouse and keys

void Listbox::mousePress(const QPoint& pressed, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                         bool doubleClick) {
  if (!Enabled() || button != Qt::LeftButton) return;
  QPoint p = pressed;
  if (doubleClick && d_->pressed) {
    // The press of this second click has been handled already.
    if (d_->pressDefault && RowFromXY(p.x(), p.y()) >= 0) Event_DoubleClick();
    return;
  }
  // Taking the focus ends an edit in progress first, which may scroll the
  // list back from where the edit took it: the press stays on the cell the
  // user saw under the pointer.
  const int scrolledX = scrollPositionX_;
  if (!HasFocus()) SetFocus();
  finishScrollBack();
  p.rx() += scrolledX - scrollPositionX_;
  d_->pressed = true;
  d_->resizeColumn = -1;
  d_->pressDefault = !Event_MouseDown(p.x(), p.y());
  if (!d_->pressDefault) return;
  const QRect data = dataRect();
  if (hasHeading_ && p.y() < data.top()) {
    startColumnResize(p.x());
    return;
  }
  const int row = RowFromXY(p.x(), p.y());
  const int column = ColumnFromXY(p.x(), p.y());
  if (row < 0 || column < 0) {
    if (row < 0 && data.contains(p) && !requiresSelection_) listIndex(-1, false);
    return;
  }
  const bool wasSelected = Selected(row);
  const QRect r = CellRect(row, column);
  if (!Event_CellClick(row, column, p.x() - r.x(), p.y() - r.y()))
    defaultClick(row, column, p.x() - r.x(), wasSelected, mods, doubleClick);
  if (doubleClick) Event_DoubleClick();
}

void Listbox::defaultClick(int row, int column, int x, bool wasSelected, Qt::KeyboardModifiers mods,
                           bool doubleClick) {
  if (row >= ListCount() || column >= ColumnCount()) return;
  const RowData& rd = d_->rows[std::size_t(row)];
  if (column == 0 && d_->hierarchical && rd.folder && std::abs(x - (12 * rd.depth + 9)) <= 6) {
    Expanded(row, !rd.expanded);
    return;
  }
  const int type = effectiveType(row, column);
  if (type == TypeCheckbox) {
    const int off = textOffset(row, column);
    if (x >= off - 22 && x < off - 4) {
      CellCheck(row, column, !CellCheck(row, column));
      Event_CellAction(row, column);
      return;
    }
  }
  const bool shift = Keyboard::ShiftKey() || (mods & Qt::ShiftModifier);
  const bool command = Keyboard::CommandKey() || (mods & Qt::ControlModifier);
  if (selectionType_ == 1 && shift && d_->anchor >= 0) {
    selectRange(d_->anchor, row);
    return;
  }
  if (command) {
    Selected(row, !Selected(row));
    d_->anchor = row;
    return;
  }
  listIndex(row, false);
  if (wasSelected && type >= TypeEditable && !doubleClick) EditCell(row, column);
}

void Listbox::startColumnResize(int x) {
  if (!columnsResizable_) return;
  const std::vector<int>& w = columnWidths();
  int left = borderWidth() - scrollPositionX_;
  for (int c = 0; c < ColumnCount(); ++c) {
    const int edge = left + w[std::size_t(c)];
    if (std::abs(edge - x) <= 3) {
      if (!d_->columns[std::size_t(c)].resizable) return;
      d_->resizeColumn = c;
      d_->resizeStart = left;
      return;
    }
    left = edge;
  }
}

void Listbox::mouseDrag(const QPoint& p) {
  if (!d_->pressed || !Enabled()) return;
  Event_MouseDrag(p.x(), p.y());
  if (!d_->pressDefault) return;
  if (d_->resizeColumn >= 0) {
    const ColumnData& col = d_->columns[std::size_t(d_->resizeColumn)];
    int width = std::max(p.x() - d_->resizeStart, col.minWidth);
    if (col.maxWidth >= 0) width = std::min(width, col.maxWidth);
    Column(d_->resizeColumn).WidthActual(width);
    return;
  }
  const QRect data = dataRect();
  if (ListCount() == 0 || data.isEmpty()) return;
  const int y = std::clamp(p.y(), data.top(), data.bottom());
  int row = RowFromXY(std::clamp(p.x(), data.left(), data.right()), y);
  if (row < 0) row = ListCount() - 1;
  if (selectionType_ == 1 && d_->anchor >= 0) selectRange(d_->anchor, row);
  else if (ListIndex() != row) ListIndex(row);
}

void Listbox::mouseRelease(const QPoint& p) {
  if (!d_->pressed) return;
  d_->pressed = false;
  d_->resizeColumn = -1;
  Event_MouseUp(p.x(), p.y());
}

// The list takes the wheel when a handler answers it or the list can scroll
// that way; otherwise it passes to what lies under the list (the window).
// Sideways it scrolls only with its horizontal scroll bar: without one
// nothing would show it scrolled or bring it back, and the columns that
// reach a little past its frame (a label strip's) would stand off what is
// lined up with them.
bool Listbox::wheel(const QPoint& p, const QPoint& angle) {
  if (!Enabled()) return false;
  const int dx = -angle.x() / 120, dy = -angle.y() / 120;
  if (Event_MouseWheel(p.x(), p.y(), dx, dy)) return true;
  if (dy) ScrollPosition(scrollPosition_ + dy * kScrollWheelRows);
  if (dx && scrollBarH_) ScrollPositionX(scrollPositionX_ + dx * RowHeight() * kScrollWheelRows);
  const std::vector<int>& w = columnWidths();
  const int across = std::accumulate(w.begin(), w.end(), 0) - dataRect().width();
  return (angle.y() != 0 && maxScrollPosition() > 0) ||
         (angle.x() != 0 && scrollBarH_ && across > 0);
}

bool Listbox::keyPress(int qtKey, const QString& text) {
  if (!Enabled() || editRow_ >= 0) return false;
  const QString key = KeyString(qtKey, text);
  if (key.isEmpty()) return false;
  if (Event_KeyDown(key)) return true;
  const int n = ListCount();
  if (n == 0) return false;
  const int current = ListIndex();
  if (key == Keys::Up) listIndex(current <= 0 ? 0 : current - 1, false);
  else if (key == Keys::Down) listIndex(current < 0 ? 0 : std::min(n - 1, current + 1), false);
  else if (key == Keys::Home) listIndex(0, false);
  else if (key == Keys::End) listIndex(n - 1, false);
  else if ((key == Keys::Left || key == Keys::Right) && d_->hierarchical && current >= 0 &&
           SelCount() == 1 && d_->rows[std::size_t(current)].folder)
    Expanded(current, key == Keys::Right);
  return false;
}

void Listbox::contextualClick(const QPoint& p) {
  if (!Enabled()) return;
  auto base = std::make_shared<MenuItem>();
  if (!Event_ConstructContextualMenu(base, p.x(), p.y()) || base->Count() == 0) return;
  ShowContextualMenu(*base, d_->view, p, [this](const std::shared_ptr<MenuItem>& item) {
    Event_ContextualMenuAction(item);
  });
}

}  // namespace fw
