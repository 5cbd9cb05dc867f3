#pragma once
#include <array>
#include <vector>

#include "document/LabelFlags.h"
#include "framework/Listbox.h"
#include "mergegrid/ListboxMergable.h"

// One label strip as the print-out reads it: the strip with its texts and
// the document table with the strip's own flag rows, and the blocks the
// strip shows when the print begins. Make it right before the page is
// drawn: the text walks take the blocks apart as they go.
struct PrintedStrip {
  ListboxMergable& strip;
  const fw::Listbox& table;
  int colourRow;
  int dividerTopRow;
  int dividerBottomRow;
  int mergeTopRow;
  int mergeBottomRow;
  int boldTopRow;
  int boldBottomRow;

  // A cell of a text line as the strip showed it: the columns of the block
  // that begins there (1 for a plain cell, 0 inside a block begun to its
  // left) and whether it showed bold (a covered cell: its own weight).
  struct Shown {
    int columns = 1;
    bool bold = false;
  };
  std::array<std::vector<Shown>, 2> shown;

  // Patchbay row 1 (index 0) or 2 (index 1): each strip's two text lines
  // have their flags at the row groups' first rows plus the line index; the
  // colour is printed from the top line's colour row.
  static PrintedStrip ForPatchbayRow(int index, ListboxMergable& strip, const fw::Listbox& table);

  // The table cell, or "" where the table has no such cell: a typed points
  // count can reach past its last column.
  QString Flag(int row, int column) const;
  bool FlagSet(int row, int column) const { return IsFlagSet(Flag(row, column)); }
  // Whether the strip holds text line `row` at `column`.
  bool HasCell(int row, int column) const;
  // The cell as the strip showed it; a plain cell where it held none.
  Shown ShownAt(int row, int column) const;
};
