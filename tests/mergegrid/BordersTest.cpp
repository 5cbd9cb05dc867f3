/*
 * Checks that the grid's block-aware border setters and getters work on a merged block's outer
 * edges. The parameterized test builds a 6x8 grid with two blocks, takes a snapshot of every
 * cell's four borders, applies one setter over a range and compares the set of changed edges with
 * the expected set. A second test writes raw per-cell borders through the base list box and reads
 * them back through cells of a block.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "GridFixture.h"

namespace {

enum Edge { T, L, B, R };
using EdgeSet = std::set<std::tuple<int, int, int>>;  // row, column, edge

// Every edge of the grid that differs between two snapshots.
EdgeSet Changed(const GridState& before, const GridState& after, int columns) {
  EdgeSet out;
  // Assumes both snapshots hold the same number of cells.
  for (size_t i = 0; i < before.cells.size(); ++i) {
    // Cells are stored row by row: with 8 columns, index 13 is row 1, column 5.
    const int r = int(i) / columns, c = int(i) % columns;
    const auto &x = before.cells[i], &y = after.cells[i];
    if (x.top != y.top) out.insert({r, c, T});
    if (x.left != y.left) out.insert({r, c, L});
    if (x.bottom != y.bottom) out.insert({r, c, B});
    if (x.right != y.right) out.insert({r, c, R});
  }
  return out;
}

struct BorderCase {
  const char* what;
  int edge, row, column, rows, columns;
  EdgeSet changed;
};
// Lets gtest print a case by its description rather than by its raw bytes.
void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.what; }

// Block P: row 1, columns 4-5 (anchor (1, 4)). Block Q: rows 2-3, columns
// 0-1 (anchor (2, 0)).
class BlockBorders : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BlockBorders, SetOnlyTheOuterEdgeItOpens) {
  TestGrid g(6, 8);
  g.MergeCells(1, 4, 1, 2);
  g.MergeCells(2, 0, 2, 2);
  const auto before = GridState::Of(g);
  const auto& c = GetParam();
  switch (c.edge) {
    case T: g.CellBorderTop(c.row, c.column, c.rows, c.columns, 4); break;
    case L: g.CellBorderLeft(c.row, c.column, c.rows, c.columns, 4); break;
    case B: g.CellBorderBottom(c.row, c.column, c.rows, c.columns, 4); break;
    case R: g.CellBorderRight(c.row, c.column, c.rows, c.columns, 4); break;
  }
  // An empty expected set means the setter must change nothing, as when the range names an inner
  // edge of a block or has no rows.
  EXPECT_EQ(Changed(before, GridState::Of(g), 8), c.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, BlockBorders,
    ::testing::Values(
        BorderCase{"left of the anchor", L, 1, 4, 1, 1, {{1, 4, L}}},
        BorderCase{"left inside a pair", L, 1, 5, 1, 1, {}},
        BorderCase{"right of the anchor", R, 1, 4, 1, 1, {{1, 5, R}}},
        BorderCase{"right of the last cell", R, 1, 5, 1, 1, {{1, 5, R}}},
        BorderCase{"bottom of the anchor", B, 1, 4, 1, 1, {{1, 4, B}, {1, 5, B}}},
        BorderCase{"top of a covered cell", T, 1, 5, 1, 1, {{1, 4, T}, {1, 5, T}}},
        BorderCase{"left of the lower row", L, 3, 0, 1, 1, {{2, 0, L}, {3, 0, L}}},
        BorderCase{"top of the lower row", T, 3, 0, 1, 1, {}},
        BorderCase{"bottom of an upper covered cell", B, 2, 1, 1, 1, {}},
        BorderCase{"bottom of the tall anchor", B, 2, 0, 1, 1, {{3, 0, B}, {3, 1, B}}},
        BorderCase{"range over part of a side", L, 3, 0, 1, 2, {{2, 0, L}, {3, 0, L}}},
        BorderCase{"range over a whole side", L, 2, 0, 2, 2, {{2, 0, L}, {3, 0, L}}},
        BorderCase{"range over the pair's top",
                   T,
                   1,
                   3,
                   1,
                   4,
                   {{1, 3, T}, {1, 4, T}, {1, 5, T}, {1, 6, T}}},
        BorderCase{"whole column",
                   L,
                   -1,
                   0,
                   1,
                   1,
                   {{0, 0, L}, {1, 0, L}, {2, 0, L}, {3, 0, L}, {4, 0, L}, {5, 0, L}}},
        BorderCase{"rest of a row", R, 1, 3, 1, -1, {{1, 3, R}, {1, 5, R}, {1, 6, R}, {1, 7, R}}},
        BorderCase{"no rows", T, 1, 0, 0, 3, {}}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in test names, so spaces and the
      // apostrophe in "pair's" become underscores.
      std::string n = info.param.what;
      for (auto& ch : n)
        if (ch == ' ' || ch == '\'') ch = '_';
      return n;
    });

TEST(BlockBorders, GettersReadTheBlocksOuterEdge) {
  TestGrid g(6, 8);
  g.MergeCells(2, 0, 2, 2);
  g.fw::Listbox::CellBorderRight(2, 1, 5);
  g.fw::Listbox::CellBorderBottom(3, 0, 3);
  g.fw::Listbox::CellBorderBottom(3, 1, 2);
  g.fw::Listbox::CellBorderTop(2, 0, 4);
  g.fw::Listbox::CellBorderLeft(2, 0, 4);
  // The outer edge is read from the cell that stores it: the right side from column 1, bottoms
  // from row 3, top and left from the anchor (2, 0). Reading (3, 0) returns the right border set
  // on (2, 1).
  EXPECT_EQ(g.CellBorderRight(3, 0), 5);
  EXPECT_EQ(g.CellBorderBottom(2, 0), 3);
  EXPECT_EQ(g.CellBorderBottom(2, 1), 2);
  EXPECT_EQ(g.CellBorderTop(3, 1), 4);
  EXPECT_EQ(g.CellBorderLeft(3, 1), 4);
  // A cell outside every block reads its own border.
  g.fw::Listbox::CellBorderTop(4, 4, 3);
  EXPECT_EQ(g.CellBorderTop(4, 4), 3);
}

}  // namespace
