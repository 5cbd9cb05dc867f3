#include "printing/PrintedStrip.h"

namespace {
// First rows of the table's flag groups.
constexpr int kMergedRows = 4;
constexpr int kBorderRows = 10;
constexpr int kBoldRows = 14;
constexpr int kColorRows = 22;
}  // namespace

PrintedStrip PrintedStrip::ForPatchbayRow(int index, ListboxMergable& strip,
                                          const fw::Listbox& table) {
  const int top = 2 * index;
  return {strip,
          table,
          kColorRows + top,
          kBorderRows + top,
          kBorderRows + top + 1,
          kMergedRows + top,
          kMergedRows + top + 1,
          kBoldRows + top,
          kBoldRows + top + 1};
}

QString PrintedStrip::Flag(int row, int column) const {
  if (row < 0 || row >= table.ListCount() || column < 0 || column >= table.ColumnCount()) return {};
  return table.Cell(row, column);
}

bool PrintedStrip::HasCell(int row, int column) const {
  return row >= 0 && row < strip.ListCount() && column >= 0 && column < strip.ColumnCount();
}
