#pragma once

// A cell's look as one value, to copy it between cells or apply it to ranges.
// Codes are the list box's: borders 0 default line, 1 none, 4 divider;
// alignment 0 default, 1 left, 2 centre, 3 right, 4 decimal.
struct CellStyle {
  int Borderleft = 0;
  int BorderRight = 0;
  int BorderTop = 0;
  int BorderBottom = 0;
  int Alignment = 0;
  int AlignmentOffset = 0;  // pixels
  int Type = 0;             // the cell type
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;

  bool operator==(const CellStyle&) const = default;
};
