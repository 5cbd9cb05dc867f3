#pragma once

// The block that holds a cell; a plain cell is a block of one cell.
struct CellInfo {
  int TopRow = 0;
  int LeftColumn = 0;
  int Rows = 1;
  int Columns = 1;
  bool isSelected = false;

  bool operator==(const CellInfo&) const = default;
};
