/*
 * Builds a PrintedStrip for one patchbay row by shifting the table's flag-group rows by twice the
 * row index. It also records, for each cell of the strip's first two text lines, how wide a block
 * begins there and its weight. Flag, HasCell and ShownAt range-check their arguments and fall back
 * to an empty flag, no cell or a plain cell.
 */
#include "printing/PrintedStrip.h"

#include <algorithm>

namespace {
// First rows of the table's flag groups.
constexpr int kMergedRows = 4;
constexpr int kBorderRows = 10;
constexpr int kBoldRows = 14;
constexpr int kColorRows = 22;
}  // namespace

PrintedStrip PrintedStrip::ForPatchbayRow(int index, ListboxMergable& strip,
                                          const fw::Listbox& table) {
  // Index 1 gives top 2: colour row 24, divider rows 12 and 13, merge rows 6 and 7, bold rows 16
  // and 17.
  const int top = 2 * index;
  PrintedStrip s{strip,
                 table,
                 kColorRows + top,
                 kBorderRows + top,
                 kBorderRows + top + 1,
                 kMergedRows + top,
                 kMergedRows + top + 1,
                 kBoldRows + top,
                 kBoldRows + top + 1,
                 {}};
  for (int row = 0; row < int(s.shown.size()) && row < strip.ListCount(); ++row) {
    auto& line = s.shown[std::size_t(row)];
    line.resize(std::size_t(std::max(0, strip.ColumnCount())));
    for (int c = 0; c < int(line.size()); ++c) {
      const ::CellInfo block = strip.CellInfo(row, c);
      // Only a block's top-left cell records its column count; cells it covers get 0.
      const bool begins = block.TopRow == row && block.LeftColumn == c;
      // A covered cell prints its own (empty) text, in its own weight.
      line[std::size_t(c)] = {
          begins ? block.Columns : 0,
          begins ? strip.CellBold(row, c) : strip.fw::Listbox::CellBold(row, c)};
    }
  }
  return s;
}

QString PrintedStrip::Flag(int row, int column) const {
  if (row < 0 || row >= table.ListCount() || column < 0 || column >= table.ColumnCount()) return {};
  return table.Cell(row, column);
}

bool PrintedStrip::HasCell(int row, int column) const {
  return row >= 0 && row < strip.ListCount() && column >= 0 && column < strip.ColumnCount();
}

PrintedStrip::Shown PrintedStrip::ShownAt(int row, int column) const {
  if (row < 0 || row >= int(shown.size())) return {};
  const auto& line = shown[std::size_t(row)];
  if (column < 0 || column >= int(line.size())) return {};
  return line[std::size_t(column)];
}
