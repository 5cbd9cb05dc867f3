/*
 * Checks StripPainting::PaintBackground on one 40 x 24 cell. It fills white first, then the
 * column's colour code read from a TrackedValuesTable (row 22 for strip 1, row 24 for strip 2),
 * then a highlight when the GridSelection covers the cell in that strip. The Painting fixture
 * records every draw operation, requires each one to be an opaque fill of the whole cell, and
 * returns the fill colours in order, so a case compares as one list.
 */
#include <gtest/gtest.h>

#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

#include "document/TrackedValuesTable.h"
#include "editing/StripPainting.h"
#include "framework/Graphics.h"

namespace {

// The codes "1" to "4" show as Yellow, Orange, Green and Blue in that order; Highlight is drawn
// over any of them.
constexpr fw::Color White = fw::RGB(255, 255, 255);
constexpr fw::Color Yellow = fw::RGB(252, 238, 33);
constexpr fw::Color Orange = fw::RGB(251, 176, 59);
constexpr fw::Color Green = fw::RGB(140, 198, 63);
constexpr fw::Color Blue = fw::RGB(41, 171, 226);
constexpr fw::Color Highlight = fw::RGB(0, 128, 255);

using Fills = std::vector<fw::Color>;

struct Painting : ::testing::Test {
  TrackedValuesTable table;
  void SetUp() override { table.FillInitialRows(); }

  // The colours filled, in order; every fill covers the whole 40 x 24
  // surface and is opaque.
  Fills Paint(const GridSelection& s, int strip, const QString& points, int row, int column,
              const TrackedValuesTable* values) {
    auto rec = std::make_shared<fw::RecordingSurface>();
    fw::Graphics g(rec, 40, 24);
    // The surface starts half transparent, so the check that each fill has transparency 0 shows
    // that PaintBackground makes its fills opaque itself.
    g.Transparency(50);
    EXPECT_TRUE(StripPainting::PaintBackground(g, values, s, strip, points, row, column));
    Fills fills;
    for (const fw::DrawOp& op : rec->Ops()) {
      EXPECT_EQ(op.kind, fw::DrawOp::FillRect);
      EXPECT_EQ(QRectF(op.x, op.y, op.w, op.h), QRectF(0, 0, 40, 24));
      EXPECT_EQ(op.state.transparency, 0);
      fills.push_back(op.state.foreColor);
    }
    // The text is drawn in the contrast of what the last fill left.
    EXPECT_EQ(g.ForeColor(), fills.empty() ? 0 : fills.back());
    return fills;
  }
  Fills Paint(const GridSelection& s, int strip, const QString& points, int row, int column) {
    return Paint(s, strip, points, row, column, &table);
  }
};

// A column gets its colour only up to one past the point count. With 48 points, column 48 is still
// coloured; with "0" or an empty count, column 1 is coloured and column 2 is not; with "20" or
// "20.5", column 21 is coloured. Codes must match exactly: "0", "5" and " 1" leave white only.
TEST_F(Painting, EachColumnShowsItsStripsColourUpToOnePastThePoints) {
  struct Case {
    const char* what;
    int strip;
    QString points;
    int column;
    QString top1, bottom1, top2;  // table rows 22, 23, 24 at the column
    Fills fills;
  } cases[] = {
      {"yellow", 1, "48", 5, "1", "", "", {White, Yellow}},
      {"orange", 1, "48", 0, "2", "", "", {White, Orange}},
      {"green", 1, "48", 47, "3", "", "", {White, Green}},
      {"blue in the last column", 1, "48", 48, "4", "", "", {White, Blue}},
      {"strip 2 reads row 24", 2, "48", 48, "1", "1", "3", {White, Green}},
      {"strip 1 never reads row 23", 1, "48", 5, "", "2", "2", {White}},
      {"no colour", 1, "48", 5, "0", "", "", {White}},
      {"an unknown code", 1, "48", 5, "5", "", "", {White}},
      {"a code with a blank", 1, "48", 5, " 1", "", "", {White}},
      {"points 0: column 1 still", 1, "0", 1, "2", "", "", {White, Orange}},
      {"points 0: not column 2", 1, "0", 2, "2", "", "", {White}},
      {"points empty: column 1 still", 2, "", 1, "", "", "4", {White, Blue}},
      {"points empty: not column 2", 2, "", 2, "", "", "4", {White}},
      {"20 typed, not applied: column 21", 1, "20", 21, "3", "", "", {White, Green}},
      {"20 typed, not applied: not column 22", 1, "20", 22, "3", "", "", {White}},
      {"a fractional count", 1, "20.5", 21, "3", "", "", {White, Green}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table.Cell(22, c.column, c.top1);
    table.Cell(23, c.column, c.bottom1);
    table.Cell(24, c.column, c.top2);
    // Both lines of a column must paint the same, since the colour comes from the column alone.
    for (int row : {0, 1}) EXPECT_EQ(Paint({}, c.strip, c.points, row, c.column), c.fills);
  }
  // Without a table no column has a colour.
  table.Cell(22, 5, "1");
  // With a null table, no column gets a colour, even with a code written in row 22.
  EXPECT_EQ(Paint({}, 1, "48", 0, 5, nullptr), Fills{White});
}

// A selection lights a cell only when its grid names the strip. With range flag 1, it lights from
// column to column1 on the line row, or on both lines when rowsSelected is 2. Example: line covers
// (1, 3) to (1, 5), so (1, 6) and (1, 2) stay plain. A reversed range, 6 to 5, lights nothing, not
// even its anchor. A rowsSelected of 0 or a flag of 2 also lights nothing. Without a range, only
// the exact current cell is lit, so a pair painted from (0, 3) stays plain when mColumn is 4.
TEST_F(Painting, TheHighlightShowsTheCurrentCellOrTheRangeInTheSelectedStripOnly) {
  GridSelection cell;  // a plain click on (0, 3) of strip 1
  cell.grid = "1";
  cell.mRow = 0;
  cell.mColumn = 3;
  cell.row = "0";
  cell.column = "3";
  GridSelection line = cell;  // a plain click on (1, 3), a Shift-click on (1, 5)
  line.mRow = 1;
  line.row = "1";
  line.column1 = "5";
  line.rowCurrent = "1";
  line.shift = 1;
  line.rowsSelected = 1;
  GridSelection both = line;
  both.rowsSelected = 2;
  GridSelection reversed = line;
  reversed.column = "6";
  reversed.mColumn = 6;
  GridSelection unknownLines = both;
  unknownLines.rowsSelected = 0;
  GridSelection none;
  none.mRow = 0;
  none.mColumn = 3;
  GridSelection onPairsSecond = cell;
  onPairsSecond.mColumn = 4;
  GridSelection shiftTwo = cell;
  shiftTwo.shift = 2;

  const Fills plain{White}, lit{White, Highlight};
  struct Case {
    const char* what;
    const GridSelection& s;
    int strip, row, column;
    Fills fills;
  } cases[] = {
      {"before any click", none, 1, 0, 3, plain},
      {"the current cell", cell, 1, 0, 3, lit},
      {"its neighbour", cell, 1, 0, 4, plain},
      {"the same cell of the other strip", cell, 2, 0, 3, plain},
      {"the other line", cell, 1, 1, 3, plain},
      {"one line: its first cell", line, 1, 1, 3, lit},
      {"one line: its last cell", line, 1, 1, 5, lit},
      {"one line: past its end", line, 1, 1, 6, plain},
      {"one line: before its start", line, 1, 1, 2, plain},
      {"one line: the top line", line, 1, 0, 4, plain},
      {"one line: the other strip", line, 2, 1, 4, plain},
      {"both lines: top", both, 1, 0, 4, lit},
      {"both lines: bottom", both, 1, 1, 5, lit},
      {"a reversed range: its anchor", reversed, 1, 1, 6, plain},
      {"a reversed range: between", reversed, 1, 1, 5, plain},
      {"a range of unknown lines", unknownLines, 1, 0, 4, plain},
      {"a range flag other than 0 and 1", shiftTwo, 1, 0, 3, plain},
      {"a pair painted from its first cell", onPairsSecond, 1, 0, 3, plain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Paint(c.s, c.strip, "48", c.row, c.column), c.fills);
  }
  // The highlight goes over the column's colour.
  table.Cell(22, 3, "2");
  // Three fills in order: white, the column's orange, then the highlight over it.
  EXPECT_EQ(Paint(cell, 1, "48", 0, 3), (Fills{White, Orange, Highlight}));
}

}  // namespace
