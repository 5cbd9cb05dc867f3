#pragma once
#include <QString>
#include <cstdint>

// The one selection the two label strips share: which strip holds it, the
// current cell, and where a Shift-click range ends. The window keeps part of
// it in properties and part as the texts of hidden fields; the texts are
// what is read back (an empty text reads 0).
struct GridSelection {
  QString grid;           // "1" first strip, "2" second, "" before the first click
  std::int32_t mRow = 0;  // the current cell, the anchor of a range
  std::int32_t mColumn = 0;
  QString row;  // the last plain click, as text
  QString column;
  std::int32_t toRow = 0;  // the last Shift-click; 0 after a plain click
  std::int32_t toColumn = 0;
  QString row1;  // the range end as text; "" after a plain click
  QString column1;
  QString rowCurrent;             // row of the last Shift-click as text; never emptied
  std::int32_t shift = 0;         // 1: a range is selected; 0: one cell
  std::int32_t rowsSelected = 0;  // 1: the range lies in one line; 2: it spans both
};
