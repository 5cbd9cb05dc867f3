/*
 * Checks StripSelection. Click records a click into a GridSelection: the current cell, the anchor,
 * the range ends, the range flag and the number of lines. RepaintChanges compares two selections
 * and repaints, in one strip, just the cells whose highlight differs. Members turns a selection
 * into its fields in order, so that each case compares as one list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LabelStrips.h"
#include "editing/StripSelection.h"

namespace {

// One click: the strip's number, the cell, and whether Shift was held.
struct Click {
  int strip, row, column;
  bool shift;
};

// Members: strip, current row and column, anchor texts, range end numbers,
// range end texts, range line text, range flag, lines of the range.
TEST(StripSelection, ClicksRecordTheCurrentCellTheAnchorAndTheRange) {
  // An earlier range left the lines "2" and the range line "0" behind.
  GridSelection earlier;
  earlier.rowCurrent = "0";
  earlier.rowsSelected = 2;
  struct Case {
    const char* what;
    GridSelection start;
    std::vector<Click> clicks;
    QStringList members;
  } cases[] = {
      {"a plain click",
       earlier,
       {{1, 1, 5, false}},
       {"1", "1", "5", "1", "5", "0", "0", "", "", "0", "0", "2"}},
      {"a Shift-click on the same line",
       {},
       {{1, 1, 5, false}, {1, 1, 9, true}},
       {"1", "1", "5", "1", "5", "1", "9", "1", "9", "1", "1", "1"}},
      {"a Shift-click on the other line",
       {},
       {{1, 1, 5, false}, {1, 0, 9, true}},
       {"1", "1", "5", "1", "5", "0", "9", "0", "9", "0", "1", "2"}},
      {"a Shift-click before any plain click",
       {},
       {{1, 0, 3, true}},
       {"1", "0", "0", "", "", "0", "3", "0", "3", "0", "1", "2"}},
      {"a Shift-click in the other strip",
       {},
       {{1, 0, 2, false}, {2, 0, 6, true}},
       {"2", "0", "2", "0", "2", "0", "6", "0", "6", "0", "1", "1"}},
      {"a plain click ends the range, keeping its lines",
       {},
       {{2, 1, 3, false}, {2, 0, 7, true}, {1, 0, 4, false}},
       {"1", "0", "4", "0", "4", "0", "0", "", "", "0", "0", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GridSelection s = c.start;
    for (const Click& k : c.clicks) StripSelection::Click(s, k.strip, k.row, k.column, k.shift);
    EXPECT_EQ(Members(s), c.members);
  }
}

// Only cells whose highlight changes are repainted, in either strip; a
// block repaints whole.
TEST(StripSelection, AClickRepaintsWhereTheHighlightLeftAndWhereItCame) {
  struct Case {
    const char* what;
    std::vector<Click> before, click;
    Cells strip1, strip2;
  } cases[] = {
      {"another cell of the selected row",
       {{1, 0, 3, false}},
       {{1, 0, 7, false}},
       {{0, 3}, {0, 7}},
       {}},
      {"the other strip", {{1, 0, 3, false}}, {{2, 1, 4, false}}, {{0, 3}}, {{1, 4}}},
      {"the same cell again", {{1, 0, 3, false}}, {{1, 0, 3, false}}, {}, {}},
      {"a range grows on its line", {{1, 1, 2, false}}, {{1, 1, 4, true}}, {{1, 3}, {1, 4}}, {}},
      {"a range over both lines",
       {{1, 1, 2, false}},
       {{1, 0, 3, true}},
       {{0, 2}, {0, 3}, {1, 3}},
       {}},
      {"a reversed range shows nothing", {{1, 0, 5, false}}, {{1, 0, 2, true}}, {{0, 5}}, {}},
      {"off a merged block", {{1, 0, 8, false}}, {{1, 1, 0, false}}, {{0, 8}, {0, 9}, {1, 0}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoggingStrip strip1(12), strip2(12);
    // Strip 1 joins (0, 8) and (0, 9) into one block, so leaving it repaints both cells.
    strip1.MergeCells(0, 8, 1, 2);
    GridSelection s;
    for (const Click& k : c.before) StripSelection::Click(s, k.strip, k.row, k.column, k.shift);
    GridSelection after = s;
    for (const Click& k : c.click) StripSelection::Click(after, k.strip, k.row, k.column, k.shift);
    strip1.repaints.clear();
    strip2.repaints.clear();
    // Each strip is given its own number, so it repaints only the changes that fall in that strip;
    // a reversed range lights nothing, so only the old current cell (0, 5) is repainted.
    StripSelection::RepaintChanges(strip1, 1, s, after);
    StripSelection::RepaintChanges(strip2, 2, s, after);
    // Only strip 1's repaints are sorted before comparing; strip 2 never gets more than one in
    // these cases.
    std::sort(strip1.repaints.begin(), strip1.repaints.end());
    EXPECT_EQ(strip1.repaints, c.strip1);
    EXPECT_EQ(strip2.repaints, c.strip2);
  }
}

}  // namespace
