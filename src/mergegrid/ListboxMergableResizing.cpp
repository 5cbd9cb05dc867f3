// Column resizing by the heading. The list box resizes columns by itself;
// the grid takes a resize over only where blocks lie at the column, since a
// block paints across column boundaries and must repaint as the width changes.
#include <QChar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "framework/MouseCursor.h"
#include "mergegrid/ListboxMergable.h"

namespace {

// A column that takes a share of what is left: "*", "2*" or no expression.
bool Elastic(fw::Listbox& list, int column) {
  const QString e = list.Column(column).WidthExpression().trimmed();
  return e.isEmpty() || e.contains(QLatin1Char('*'));
}

}  // namespace

bool ListboxMergable::ResizeMergableColumn(int x, int y) {
  if (!ColumnsResizable() || !HasHeading() || y >= HeaderHeight()) {
    ResizingColumn = -1;
    return false;
  }
  const int n = ColumnCount();
  std::vector<int> widths(std::size_t(std::max(n, 0)));
  for (int c = 0; c < n; ++c) widths[std::size_t(c)] = Column(c).WidthActual();

  // The divider within 3 px of x, scanning from the left.
  ResizeStart = (Border() ? 1 : 0) - ScrollPositionX();
  bool found = false;
  for (int c = 0; c < n && !found; ++c) {
    const int edge = ResizeStart + widths[std::size_t(c)];
    if (std::abs(edge - x) <= 3) {
      if (!Column(c).UserResizable()) {
        ResizingColumn = -1;
        return false;
      }
      int next = c + 1;
      while (next < n && widths[std::size_t(next)] == 0) ++next;
      if (next == n) {
        // The last column, or hidden columns up to the end: the last one,
        // from its left edge.
        ResizingColumn = n - 1;
        if (c != n - 1) ResizeStart = edge;
      } else if (next > c + 1) {
        // Hidden columns before a visible one: the last of them comes back,
        // growing from the divider that was grabbed.
        ResizingColumn = next - 1;
        ResizeStart = edge;
      } else {
        ResizingColumn = c;
      }
      found = true;
    } else if (x < edge) {
      return false;  // inside the column, away from its divider
    } else {
      ResizeStart = edge;
    }
  }
  if (!found) return false;

  bool anyElastic = false;
  for (int c = 0; c < n && !anyElastic; ++c) anyElastic = Elastic(*this, c);
  // The last column's right edge is the list's own while a column takes
  // what is left.
  if (anyElastic && ResizingColumn == n - 1) {
    ResizingColumn = -1;
    return false;
  }

  const fw::ListColumn column = Column(ResizingColumn);
  // Always this column's own minimum, also when it has a maximum: a limit
  // kept from an earlier resize could exceed the maximum.
  ResizeMin = std::max(column.MinWidthActual(), 0);
  ResizeMax = column.MaxWidthActual();
  if (ResizeMax < 0) {
    // An elastic column after it must not be squeezed below nothing.
    ResizeMax = anyElastic
                    ? widths[std::size_t(ResizingColumn)] + widths[std::size_t(ResizingColumn) + 1]
                    : INT_MAX;
  }

  // The blocks at the column and its neighbours among the visible rows.
  const int rh = RowHeight();
  const int room = Height() - HeaderHeight() - (Border() ? 2 : 0);
  const int visible = rh > 0 ? int(std::ceil(double(room) / rh)) : 0;
  const int last = std::min(ScrollPosition() + visible, ListCount() - 1);
  ResizeInvalidBlocks.clear();
  for (int r = ScrollPosition(); r <= last; ++r) {
    for (int c = ResizingColumn - 1; c <= ResizingColumn + 1; ++c) {
      if (c < 0 || c >= n) continue;
      auto block = BlockAt(r, c);
      if (block && std::find(ResizeInvalidBlocks.begin(), ResizeInvalidBlocks.end(), block) ==
                       ResizeInvalidBlocks.end())
        ResizeInvalidBlocks.push_back(block);
    }
  }
  if (ResizeInvalidBlocks.empty()) {
    // No block to repaint: the list box resizes the column itself.
    ResizingColumn = -1;
    return false;
  }
  return true;
}

void ListboxMergable::ResizeDrag(int x) {
  const int asked = x - ResizeStart;
  int width = asked;
  if (asked <= ResizeMin) {
    width = ResizeMin;
    MouseCursor(RightResizeCursor());
  } else if (asked >= ResizeMax) {
    width = ResizeMax;
    MouseCursor(LeftResizeCursor());
  } else {
    MouseCursor(fw::MouseCursor::SplitterEastWest());
  }
  fw::ListColumn column = Column(ResizingColumn);
  if (width == column.WidthActual()) return;
  InvalidateBlocks(ResizeInvalidBlocks);
  column.WidthActual(width);
}

std::shared_ptr<fw::MouseCursor> ListboxMergable::RightResizeCursor() const { return nullptr; }

std::shared_ptr<fw::MouseCursor> ListboxMergable::LeftResizeCursor() const { return nullptr; }
