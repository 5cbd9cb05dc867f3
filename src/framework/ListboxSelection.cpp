// Row selection.
#include "framework/Listbox.h"

#include <algorithm>

#include "framework/ListboxPrivate.h"

namespace fw {

using listbox::outOfBounds;

// ---- Selection

bool Listbox::Selected(int row) const {
  // An out-of-range row reads as not selected instead of raising the out-of-bounds error that the
  // setter raises.
  if (row < 0 || row >= ListCount()) return false;
  return d_->rows[std::size_t(row)].selected;
}

void Listbox::Selected(int row, bool selected) {
  if (row < 0 || row >= ListCount()) outOfBounds("Selected", row, 0);
  changeSelection(
      [&] {
        // In single-selection mode (type 0), selecting a row first clears every other row;
        // deselecting a row leaves the others as they are.
        if (selected && selectionType_ == 0)
          for (auto& r : d_->rows) r.selected = false;
        d_->rows[std::size_t(row)].selected = selected;
      },
      true);
}

int Listbox::ListIndex() const {
  for (int i = 0; i < ListCount(); ++i)
    if (d_->rows[std::size_t(i)].selected) return i;
  return -1;
}

void Listbox::ListIndex(int row) { listIndex(row, true); }

// With always set, Event_Change fires even when the selection ends up unchanged. A row of -1
// clears the selection, and only a real row becomes the anchor and is scrolled into view.
void Listbox::listIndex(int row, bool always) {
  if (row < -1 || row >= ListCount()) outOfBounds("ListIndex", row, 0);
  changeSelection(
      [&] {
        for (auto& r : d_->rows) r.selected = false;
        if (row >= 0) d_->rows[std::size_t(row)].selected = true;
      },
      always);
  if (row >= 0) {
    d_->anchor = row;
    scrollRowIntoView(row);
  }
}

int Listbox::SelCount() const {
  return int(
      std::count_if(d_->rows.begin(), d_->rows.end(), [](const RowData& r) { return r.selected; }));
}

void Listbox::SelectionType(int type) {
  selectionType_ = type == 1 ? 1 : 0;
  // Any type other than 1 means single selection. If several rows are selected, only the lowest
  // stays: ListIndex() returns it and setting it clears the rest, so with rows 2 and 5 selected
  // only 2 remains.
  if (selectionType_ == 0 && SelCount() > 1) ListIndex(ListIndex());
}

bool Listbox::Active() const { return Widget() && Widget()->isActiveWindow(); }

Color Listbox::HighlightColor(bool active) {
  return active ? RGB(56, 117, 215) : RGB(202, 202, 202);
}

// Snapshots every row's selected flag before and after change runs. Only the rows whose flag
// differs are repainted (all their cells, column -1), and rows added by change count as differing.
// When nothing differs, Event_Change fires only if always is set.
template <class F>
void Listbox::changeSelection(F&& change, bool always) {
  const std::vector<char> before = d_->selection();
  change();
  const std::vector<char> after = d_->selection();
  if (before == after) {
    if (always) Event_Change();
    return;
  }
  for (std::size_t i = 0; i < after.size(); ++i)
    if (i >= before.size() || before[i] != after[i]) InvalidateCell(int(i), -1);
  Event_Change();
}

void Listbox::selectRange(int from, int to) {
  changeSelection([&] {
    for (auto& r : d_->rows) r.selected = false;
    // Works in either order and skips rows that do not exist, so from 5 to 2 selects rows 2, 3, 4
    // and 5.
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
      if (i >= 0 && i < ListCount()) d_->rows[std::size_t(i)].selected = true;
  });
}

}  // namespace fw
