/*
 * Tests the table reached through ValueWindow: a grid of 49 columns and 86 rows made on the first
 * Table() call, filled with caption rows and rows of "0". The fixture installs a NestedLayout hook
 * that counts passes and records the table and the flag cell each pass saw. Tests can then check
 * that a creation runs the hook once, on the table being made. Discard before and after each test
 * makes every test start without a table.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"

namespace {

// Rows 4 to 7 and 10 to 17 are the rows a new table fills with "0" in every column.
const int kFlagRows[] = {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17};

bool isFlagRow(int row) {
  for (int r : kFlagRows)
    if (r == row) return true;
  return false;
}

// Each test starts without a table and watches the nested layout pass.
class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    ValueWindow::Discard();
    ValueWindow::NestedLayout() = [this] {
      ++passes;
      // The pass runs inside the creation and reaches the table being made,
      // its flags already written.
      TrackedValuesTable& seen = ValueWindow::Table();
      tablesSeen << &seen;
      // Column 48 of row 17 is the last cell of the last flag row, so "0" here shows the flags
      // were written before the pass ran.
      flagsSeen << seen.Cell(17, 48);
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it is cleared before the fixture goes away.
    ValueWindow::NestedLayout() = nullptr;
    ValueWindow::Discard();
  }
  int passes = 0;
  QList<TrackedValuesTable*> tablesSeen;
  QStringList flagsSeen;
};

}  // namespace

TEST_F(Table, ANewTableHoldsTheCaptionsAndClearFlagsAndNothingElse) {
  TrackedValuesTable& t = ValueWindow::Table();
  ASSERT_EQ(t.ColumnCount(), 49);
  ASSERT_EQ(t.ListCount(), 86);

  const QStringList row8{
      "Height", "Width", "Points", "Group Spacing", "Font", "Point", "Name", "PB#",  "Notes", "",
      "",       "",      "",       "CPY:",          "R0/1", "Rows",  "Col",  "Strt", "Grid"};
  const QStringList definitionCaptions{"Name", "H", "W", "Points", "Group"};
  for (int row = 0; row < t.ListCount(); ++row) {
    for (int column = 0; column < 49; ++column) {
      QString expected;
      // Flag rows are checked first. Rows 8, 50 and 67 carry captions only in their first columns,
      // and every other cell must be empty.
      if (isFlagRow(row)) expected = "0";
      else if (row == 8 && column < row8.size()) expected = row8[column];
      else if ((row == 50 || row == 67) && column < definitionCaptions.size())
        expected = definitionCaptions[column];
      ASSERT_EQ(t.Cell(row, column), expected) << "row " << row << ", column " << column;
    }
  }
}

TEST_F(Table, EachCreationRunsExactlyOneNestedLayoutOnTheTableBeingMade) {
  TrackedValuesTable* first = &ValueWindow::Table();
  EXPECT_EQ(passes, 1);
  ValueWindow::Table().Cell(9, 4, "Helvetica");
  ValueWindow::Table();
  // Neither the write nor the second Table() call creates a table or runs the hook again.
  EXPECT_EQ(passes, 1) << "later reaches lay nothing out";
  EXPECT_EQ(tablesSeen, QList<TrackedValuesTable*>{first});
  EXPECT_EQ(flagsSeen, QStringList{"0"});

  // Discarding (New) drops the table; the next reach makes a fresh one with
  // a pass of its own.
  ValueWindow::Discard();
  EXPECT_EQ(ValueWindow::Existing(), nullptr);
  EXPECT_EQ(passes, 1);
  TrackedValuesTable& second = ValueWindow::Table();
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(tablesSeen.size(), 2);
  EXPECT_EQ(tablesSeen.last(), &second);
  // The fresh table keeps nothing written into the discarded one but starts with its flags again.
  EXPECT_EQ(second.Cell(9, 4), "");
  EXPECT_EQ(second.Cell(4, 0), "0");
  EXPECT_EQ(second.ListCount(), 86);
}

TEST_F(Table, CellsOutsideTheTableReadEmptyAndIgnoreWrites) {
  TrackedValuesTable& t = ValueWindow::Table();
  t.Cell(9, 48, "last");
  const struct {
    int row, column;
  } outside[] = {{9, 49}, {9, -1}, {-1, 0}, {86, 0}, {-1, -1}, {1000, 1000}};
  for (const auto& o : outside) {
    SCOPED_TRACE(testing::Message() << o.row << ", " << o.column);
    t.Cell(o.row, o.column, "x");
    EXPECT_EQ(t.Cell(o.row, o.column), "");
  }
  // The refused writes landed nowhere, not even in the neighbouring last column.
  EXPECT_EQ(t.Cell(9, 48), "last");
  EXPECT_EQ(t.Cell(9, 0), "");
  EXPECT_EQ(t.ListCount(), 86);
  EXPECT_EQ(t.ColumnCount(), 49);
}

TEST_F(Table, TheHiddenWindowCaptionsItsRows) {
  ValueWindow& w = ValueWindow::Instance();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Title(), "Saved and Tracked Values");
  const QStringList captions = w.HiddenMergedCellsLabel()->Text().split('\n');
  // There are 79 caption lines, one for each number 0 to 78 in the hidden row label checked below.
  ASSERT_EQ(captions.size(), 79);
  const struct {
    int line;
    const char* caption;
  } lines[] = {{0, "Text Top 1"},
               {3, "Text Bottom 2"},
               {4, "Merged Top 1"},
               {8, "BAY STYLE:"},
               {9, "BAY STYLE #'S:"},
               {13, "Border Bottom 2"},
               {14, "Bold Top 1"},
               {21, "Italics Bottom 2"},
               {22, "Color Top 1"},
               {25, "Color Bottom 2"},
               {26, "- Top 1"},
               {33, "- Bottom 2"},
               {34, ""},
               {50, ""},
               {51, "USER LBL"},
               {52, "0"},
               {61, "9"},
               {67, ""},
               {68, "SYSTEM LBL:"},
               {69, "0"},
               {78, "9"}};
  for (const auto& l : lines) EXPECT_EQ(captions[l.line], l.caption) << "line " << l.line;
  const QStringList numbers = w.HiddenRow()->Text().split('\n');
  ASSERT_EQ(numbers.size(), 79);
  EXPECT_EQ(numbers.first(), "0");
  EXPECT_EQ(numbers.last(), "78");
}
