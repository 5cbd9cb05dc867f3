/*
 * Key moves the current cell by at most one cell and reports clear or edit requests; Inside and
 * KeepInside check the cell against the list's size, such as after rows go away.
 */
#include "document/UserBayCurrentCell.h"

#include <algorithm>

#include "framework/Keys.h"

UserBayCurrentCell::KeyEffect UserBayCurrentCell::Key(const QString& key, int rowCount,
                                                      int columnCount) {
  if (key == fw::Keys::Backspace || key == fw::Keys::Delete) return KeyEffect::ClearCell;
  if (key == fw::Keys::Return) return KeyEffect::EditCell;
  if (key == fw::Keys::Left) {
    if (column > 0) --column;
  } else if (key == fw::Keys::Right) {
    if (column < columnCount - 1) ++column;
  } else if (key == fw::Keys::Up) {
    if (row > 0) --row;
  } else if (key == fw::Keys::Down) {
    if (row < rowCount - 1) ++row;
  }
  return KeyEffect::None;
}

bool UserBayCurrentCell::Inside(int rowCount, int columnCount) const {
  return row >= 0 && row < rowCount && column >= 0 && column < columnCount;
}

void UserBayCurrentCell::KeepInside(int rowCount, int columnCount) {
  // The max keeps clamp's upper bound at 0 for an empty list, so it never gets a bound below 0;
  // row 5 in a list of 3 rows becomes 2.
  row = std::clamp(row, 0, std::max(0, rowCount - 1));
  column = std::clamp(column, 0, std::max(0, columnCount - 1));
}
