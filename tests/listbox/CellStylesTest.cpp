/*
 * Checks how the list's cell-look setters choose their cells. A negative row or column means every
 * row or every column, and the border setters also take a count of rows and columns. Each case
 * first clears the look across the whole 4 x 5 list, then sets one range. Map then turns a
 * per-cell predicate into one text line per row, which is compared with the expected picture. The
 * last tests cover whole CellStyle values, a list with no rows, and three ways of copying a cell.
 */
#include <gtest/gtest.h>

#include <functional>

#include "listbox/ListHarness.h"

namespace {

// A 4 x 5 list; maps show one row a line, "X" where a cell has the look.
struct StyledList : ::testing::Test {
  ListHarness list;
  void SetUp() override {
    list.ColumnCount(5);
    for (int r = 0; r < 4; ++r) list.AddRow();
  }
  // Asks the predicate about every cell, using ListCount and ColumnCount at call time. With bold
  // only at (1, 2) it yields ".....", "..X..", ".....", ".....".
  QStringList Map(const std::function<bool(int, int)>& has) const {
    QStringList rows;
    for (int r = 0; r < list.ListCount(); ++r) {
      QString line;
      for (int c = 0; c < list.ColumnCount(); ++c) line += has(r, c) ? 'X' : '.';
      rows << line;
    }
    return rows;
  }
  QStringList BoldMap() const {
    return Map([&](int r, int c) { return list.CellBold(r, c); });
  }
  QStringList LeftBorderMap() const {
    // Width 4 is the value every border test sets and 0 is the value it clears with, so comparing
    // with 4 marks exactly the set cells.
    return Map([&](int r, int c) { return list.CellBorderLeft(r, c) == 4; });
  }
};

// The last case shows that any negative value, not only -1, stands for all.
TEST_F(StyledList, NegativeRowOrColumnStandsForAll) {
  struct Case {
    int row, column;
    QStringList map;
  };
  for (const Case& c : std::vector<Case>{
           {1, 2, {".....", "..X..", ".....", "....."}},
           {-1, 2, {"..X..", "..X..", "..X..", "..X.."}},
           {3, -1, {".....", ".....", ".....", "XXXXX"}},
           {-5, -3, {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}},
       }) {
    // Clears the whole list before each case, so marks left by an earlier case can't show up in
    // this map.
    list.CellBold(-1, -1, false);
    list.CellBold(c.row, c.column, true);
    EXPECT_EQ(BoldMap(), c.map) << c.row << ", " << c.column;
  }
}

// Each setter gets a different range shape: a column, a row, a column again and a row again. This
// shows that all four setters read negatives the same way.
TEST_F(StyledList, EveryRangeSetterTakesRanges) {
  list.CellItalic(-1, 0, true);
  list.CellUnderline(2, -1, true);
  list.CellAlignment(-1, 4, 3);
  list.CellAlignmentOffset(0, -1, 7);
  EXPECT_EQ(Map([&](int r, int c) { return list.CellItalic(r, c); }),
            QStringList({"X....", "X....", "X....", "X...."}));
  EXPECT_EQ(Map([&](int r, int c) { return list.CellUnderline(r, c); }),
            QStringList({".....", ".....", "XXXXX", "....."}));
  EXPECT_EQ(Map([&](int r, int c) { return list.CellAlignment(r, c) == 3; }),
            QStringList({"....X", "....X", "....X", "....X"}));
  EXPECT_EQ(Map([&](int r, int c) { return list.CellAlignmentOffset(r, c) == 7; }),
            QStringList({"XXXXX", ".....", ".....", "....."}));
}

// The cases show the rules. A column count of -1 runs to the last column, and a count of 0 sets
// nothing. A negative row or column covers all of them whatever the count, so (2, -1, 2, 1) marks
// rows 2 and 3 across every column.
TEST_F(StyledList, BorderSettersTakeRowAndColumnCounts) {
  struct Case {
    int row, column, rows, columns;
    QStringList map;
  };
  for (const Case& c : std::vector<Case>{
           {1, 2, 1, 1, {".....", "..X..", ".....", "....."}},
           {1, 2, 1, 3, {".....", "..XXX", ".....", "....."}},
           {1, 2, 1, -1, {".....", "..XXX", ".....", "....."}},
           {1, 1, 1, -1, {".....", ".XXXX", ".....", "....."}},
           {1, 2, 1, 0, {".....", ".....", ".....", "....."}},
           {-1, 2, 1, 3, {"..XXX", "..XXX", "..XXX", "..XXX"}},
           {1, 2, -1, 2, {".....", "..XX.", "..XX.", "..XX."}},
           {2, -1, 2, 1, {".....", ".....", "XXXXX", "XXXXX"}},
           // Reaching past the end sets what lies inside, no error.
           {2, 3, 5, 9, {".....", ".....", "...XX", "...XX"}},
       }) {
    // Clears with -1 counts from -1, -1, which covers the whole list before each case.
    list.CellBorderLeft(-1, -1, -1, -1, 0);
    list.CellBorderLeft(c.row, c.column, c.rows, c.columns, 4);
    EXPECT_EQ(LeftBorderMap(), c.map)
        << c.row << ", " << c.column << ", " << c.rows << ", " << c.columns;
  }
  // The other three edges use the same range.
  list.CellBorderTop(0, 1, 2, 2, 4);
  list.CellBorderRight(0, 1, 2, 2, 4);
  list.CellBorderBottom(0, 1, 2, 2, 4);
  using Getter = std::function<int(int, int)>;
  // All three getters must give the same map as the top, right and bottom setters: rows 0 and 1,
  // columns 1 and 2.
  for (const Getter& get : {Getter([&](int r, int c) { return list.CellBorderTop(r, c); }),
                            Getter([&](int r, int c) { return list.CellBorderRight(r, c); }),
                            Getter([&](int r, int c) { return list.CellBorderBottom(r, c); })})
    EXPECT_EQ(Map([&](int r, int c) { return get(r, c) == 4; }),
              QStringList({".XX..", ".XX..", ".....", "....."}));
}

// With columns but no rows, ranges covering everything must not fail, and they must not add rows.
TEST(StyledListWithoutRows, RangesSetNothing) {
  ListHarness list;
  list.ColumnCount(3);
  list.CellBold(-1, -1, true);
  list.CellBorderTop(-1, -1, 1, 1, 4);
  list.CellStyle(-1, -1, CellStyle{});
  EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(StyledList, WholeStyleOverRanges) {
  // Sets a mix of fields so that the == comparison below only matches cells that got the whole
  // look.
  CellStyle look;
  look.Bold = true;
  look.Italic = true;
  look.Alignment = 2;
  look.AlignmentOffset = 3;
  look.BorderTop = 4;
  look.Borderleft = 1;
  look.Type = 3;
  struct Case {
    int row, column;
    QStringList map;
  };
  for (const Case& c : std::vector<Case>{
           {-1, -1, {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}},
           {-1, 0, {"X....", "X....", "X....", "X...."}},
           {2, -1, {".....", ".....", "XXXXX", "....."}},
           {1, 3, {".....", "...X.", ".....", "....."}},
       }) {
    // A default CellStyle clears every cell, so a cell outside the range fails the == look test.
    list.CellStyle(-1, -1, CellStyle{});
    list.CellStyle(c.row, c.column, look);
    EXPECT_EQ(Map([&](int r, int col) { return list.CellStyle(r, col) == look; }), c.map)
        << c.row << ", " << c.column;
  }
}

TEST_F(StyledList, CopyingACell) {
  list.Cell(0, 0, "In 1");
  list.CellBold(0, 0, true);
  list.CellAlignment(0, 0, 3);
  list.CellBorderLeft(0, 0, 1, 1, 4);
  list.CellType(0, 0, 2);
  list.CellState(0, 0, 1);
  list.CellTag(0, 0, "mine");
  // Kept so the full copy below can be compared with the very same object.
  auto record = list.GetAssignCellTagSubclass(0, 0);

  // The look alone.
  list.CellStyle(1, 1, list.CellStyle(0, 0));
  EXPECT_EQ(list.CellStyle(1, 1), list.CellStyle(0, 0));
  EXPECT_EQ(list.Cell(1, 1), "");

  // Look and content with the caller's tag: the record stays behind.
  list.CellDefinition(2, 2, list.CellDefinition(0, 0));
  EXPECT_EQ(list.CellStyle(2, 2), list.CellStyle(0, 0));
  EXPECT_EQ(list.Cell(2, 2), "In 1");
  EXPECT_EQ(list.CellState(2, 2), 1);
  EXPECT_EQ(list.CellTag(2, 2), fw::Tag("mine"));
  EXPECT_FALSE(list.RealCellTag(2, 2).As<ItemInfo>());

  // The full copy shares the record itself.
  list.CellFullDefinition(3, 3, list.CellFullDefinition(0, 0));
  EXPECT_EQ(list.RealCellTag(3, 3).As<ItemInfo>(), record);
  EXPECT_EQ(list.Cell(3, 3), "In 1");
  EXPECT_EQ(list.CellStyle(3, 3), list.CellStyle(0, 0));
}

}  // namespace
