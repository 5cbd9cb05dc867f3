#pragma once
#include <QString>

// The current cell of the user patchbay list: the cell the list's keys act
// on and that is painted highlighted. It is independent of the list's own
// row selection.
struct UserBayCurrentCell {
  int row = 0;
  int column = 0;

  bool operator==(const UserBayCurrentCell&) const = default;

  // What a key typed on the list (no editor open) asks for besides moving
  // the current cell.
  enum class KeyEffect { None, ClearCell, EditCell };

  // The key table over a list of rowCount rows and columnCount columns:
  // Backspace and Delete clear the current cell, Return edits it; the arrows
  // move it one cell, never past the first or last row or column; any other
  // key does nothing.
  KeyEffect Key(const QString& key, int rowCount, int columnCount);

  // Whether the cell lies in a list of rowCount rows and columnCount columns.
  bool Inside(int rowCount, int columnCount) const;

  // Brought back into the list after rows went away: onto the last row when
  // it lay below it (row 0 of a list without rows), the column likewise.
  void KeepInside(int rowCount, int columnCount);
};
