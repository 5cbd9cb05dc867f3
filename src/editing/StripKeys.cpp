/*
 * Maps one key on a label strip to emptying the current cell, asking the window for an editor
 * through Actions, or moving the selection's current cell, then repaints both the old and the new
 * current cell.
 */
#include "editing/StripKeys.h"

#include <algorithm>

#include "framework/Keys.h"
#include "mergegrid/ListboxMergable.h"

namespace StripKeys {

namespace {

// Guards every read, write and repaint: a current cell that a later layout left past a narrower
// strip fails here.
bool InStrip(const ListboxMergable& grid, int row, int column) {
  return row >= 0 && row < grid.ListCount() && column >= 0 && column < grid.ColumnCount();
}

bool StartsAnEdit(const QString& key) {
  if (key.size() != 1) return false;
  const char16_t c = key[0].unicode();
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

bool KeyDown(ListboxMergable& grid, GridSelection& s, const QString& key, const Actions& actions) {
  namespace K = fw::Keys;
  const int r = s.mRow, c = s.mColumn;
  int r2 = r, c2 = c;
  if (key == K::Backspace || key == K::Delete) {
    if (InStrip(grid, r, c)) {
      grid.Cell(r, c, QString());
      if (actions.markChanged) actions.markChanged();
    }
  } else if (key == K::Return || StartsAnEdit(key)) {
    if (InStrip(grid, r, c) && actions.editCurrentCell) actions.editCurrentCell(r, c);
  } else if (key == K::Up) {
    r2 = std::max(r - 1, 0);
  } else if (key == K::Down) {
    // Down only leaves the first line: from row 1 or beyond, the row stays where it is.
    if (r == 0) r2 = 1;
  } else if (key == K::Left) {
    c2 = std::max(c - 1, 0);
  } else if (key == K::Right) {
    c2 = std::min(c + 1, grid.ColumnCount() - 1);
  }
  if (InStrip(grid, r, c)) grid.InvalidateCell(r, c);
  if (InStrip(grid, r2, c2)) grid.InvalidateCell(r2, c2);
  s.mRow = r2;
  s.mColumn = c2;
  return true;
}

}  // namespace StripKeys
