#pragma once
#include "document/LabelFlags.h"
#include "framework/Listbox.h"
#include "mergegrid/ListboxMergable.h"

// One label strip as the print-out reads it: the strip with its texts and
// the document table with the strip's own flag rows.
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
};
