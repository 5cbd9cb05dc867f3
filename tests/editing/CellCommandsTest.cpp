// The cell commands on two label strips and their table, without the window.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include "document/DocumentOnStrips.h"
#include "document/LabelLines.h"
#include "document/TrackedValuesTable.h"
#include "editing/CellCommands.h"
#include "mergegrid/ListboxMergable.h"

namespace CellCommands {
// Read by GoogleTest in failure messages.
void PrintTo(MergeResult r, std::ostream* os) {
  // The name is picked by the enum's integer value, so this list has to keep the order of
  // MergeResult's values for a failure message to name the right result.
  const char* names[] = {"Merged", "NoStrip", "GroupsRefused", "GapRefused", "NoNeighbour"};
  *os << names[int(r)];
}
}  // namespace CellCommands

namespace {

using T = TrackedValuesTable;
using CellCommands::MergeResult;

// A label strip that logs the repaints it asks for.
class RecordingStrip : public ListboxMergable {
 public:
  using ListboxMergable::ListboxMergable;
  // Each (row, column) passed to RepaintCell, in call order; the colour tests clear it and then
  // expect exactly one entry of (-1, -1) on the strip they coloured.
  std::vector<std::pair<int, int>> repaints;

 protected:
  // Logs the request and then forwards it, so the strip still repaints as it would without the
  // recorder.
  void RepaintCell(int row, int column) override {
    repaints.emplace_back(row, column);
    ListboxMergable::RepaintCell(row, column);
  }
};

// Rows are deleted before the column count is set, so re-laying a strip gives two fresh rows of
// the new width; MergeLimits relies on this to lay strip1 at 48 or 49 columns per case.
void Lay(ListboxMergable& strip, int columns) {
  strip.DeleteAllRows();
  strip.ColumnCount(columns);
  strip.AddRow();
  strip.AddRow();
}

// Two strips of 49 columns laid out with 48 points and a group gap at 24;
// the table as a new document has it.
class CellCommandsTest : public ::testing::Test {
 protected:
  RecordingStrip strip1{"GridList"};
  RecordingStrip strip2{"GridList2"};
  T table;
  // The label binds both strips and the table; every command takes it with a GridSelection whose
  // grid string names strip "1" or "2".
  CellCommands::Label label{strip1, strip2, table};
  // Points "48" and spacing "10" match what SetUp writes to the table, and 24 is the column the
  // merge cases treat as the group gap.
  CellCommands::MergeLimits limits{"48", "10", 24};

  // The order matters: the strips are laid before the table is filled, and the flags are cleared
  // so untouched flags read "0". Points and spacing are written last, giving the label's last
  // column 48, as TheLabelsLastColumnFollowsTheAcceptedLayout shows.
  void SetUp() override {
    Lay(strip1, 49);
    Lay(strip2, 49);
    table.FillInitialRows();
    table.WriteClearFlags();
    table.Cell(T::BayStyleRow, T::PointsColumn, "48");
    table.Cell(T::BayStyleRow, T::GroupSpacingColumn, "10");
  }

  // Any number other than 1 gives strip2, so callers must pass only 1 or 2.
  ListboxMergable& Strip(int s) { return s == 1 ? static_cast<ListboxMergable&>(strip1) : strip2; }
  static GridSelection At(int strip, int row, int column) {
    GridSelection s;
    // Strip 0 leaves the grid name empty, the "no strip" selection; other numbers become their
    // digits, so 3 names a grid the label does not have.
    s.grid = strip ? QString::number(strip) : QString();
    s.mRow = row;
    s.mColumn = column;
    return s;
  }
  // A flag of a line: group is T::MergedRows, T::BorderRows or T::BoldRows.
  QString Flag(int group, int strip, int row, int column) {
    return table.Cell(group + (strip == 1 ? 0 : 2) + row, column);
  }
  QStringList Flags(int group, int strip, int row, int from, int to) {
    QStringList l;
    for (int c = from; c <= to; ++c) l << Flag(group, strip, row, c);
    return l;
  }
  // Blocks as "first+columns" per cell, e.g. "3+2" for both cells of a pair.
  QStringList Blocks(int strip, int row, int from, int to) {
    QStringList l;
    for (int c = from; c <= to; ++c) {
      const ::CellInfo i = Strip(strip).CellInfo(row, c);
      // A pair covering columns 3 and 4 gives "3+2" for both; a plain column 5 gives "5+1".
      l << QString("%1+%2").arg(i.LeftColumn).arg(i.Columns);
    }
    return l;
  }
  QString OwnText(int strip, int row, int column) {
    // The call is qualified with fw::Listbox, so it reads each cell's own text through the base
    // class rather than through ListboxMergable's Cell.
    return Strip(strip).fw::Listbox::Cell(row, column);
  }

  // What the strips show, cell by cell: block, left line, bold.
  static QStringList Shown(ListboxMergable& s) {
    QStringList l;
    for (int row = 0; row < 2; ++row)
      for (int c = 0; c < s.ColumnCount(); ++c) {
        const ::CellInfo i = s.CellInfo(row, c);
        // One entry per cell of both rows, e.g. "1,5: 5+2 line bold" for a bold pair starting at
        // column 5 with a thick left line.
        l << QString("%1,%2: %3+%4%5%6")
                 .arg(row)
                 .arg(c)
                 .arg(i.LeftColumn)
                 .arg(i.Columns)
                 .arg(s.CellBorderLeft(row, c) == fw::Listbox::BorderThick ? " line" : "")
                 .arg(s.CellBold(row, c) ? " bold" : "");
      }
    return l;
  }
  // The table applied to fresh strips, as a saved document is opened, gives
  // back what the strips show now.
  void ExpectTableSaysWhatTheStripsShow() {
    // The fresh strips are laid to the current widths and receive only the table's flags, so equal
    // lists mean the table alone restores what the commands showed on screen.
    ListboxMergable fresh1, fresh2;
    Lay(fresh1, strip1.ColumnCount());
    Lay(fresh2, strip2.ColumnCount());
    DocumentOnStrips::ApplyFlags(LabelLines::Of(fresh1, fresh2), table);
    EXPECT_EQ(Shown(fresh1), Shown(strip1));
    EXPECT_EQ(Shown(fresh2), Shown(strip2));
  }
};

// A fresh fixture for each case of a table.
template <class Case>
class CellCommandsCase : public CellCommandsTest, public ::testing::WithParamInterface<Case> {};

struct MergeLimitCase {
  const char* what;
  QString points, gaps;
  // stripColumns is the width strip1 is laid at for the case; points and gaps are what the fields
  // hold when Merge runs.
  int stripColumns;  // as the last layout left them
  int column;
  MergeResult result;
};
void PrintTo(const MergeLimitCase& c, std::ostream* os) { *os << c.what; }
using MergeLimits = CellCommandsCase<MergeLimitCase>;

// With spacing 10 and 49 columns, 24 is the gap column, 23 is refused because its neighbour is the
// gap, and 48 has no neighbour. With spacing 0 the strip has 48 columns and 47 is last. The "40
// points" case is refused at column 40 although the strip has 49 columns, so the fields, not the
// strip width, set the limit.
const MergeLimitCase kMergeLimitCases[] = {
    {"ordinary column", "48", "10", 49, 25, MergeResult::Merged},
    {"first column", "48", "10", 49, 0, MergeResult::Merged},
    {"gap column", "48", "10", 49, 24, MergeResult::GroupsRefused},
    {"before the gap", "48", "10", 49, 23, MergeResult::GapRefused},
    {"last column", "48", "10", 49, 48, MergeResult::NoNeighbour},
    {"one before the last", "48", "10", 49, 47, MergeResult::Merged},
    {"spacing 0: no gap column", "48", "0", 48, 23, MergeResult::Merged},
    {"spacing 0: column 24", "48", "0", 48, 24, MergeResult::Merged},
    {"spacing 0: last column", "48", "0", 48, 47, MergeResult::NoNeighbour},
    {"empty spacing: 47", "48", "", 49, 47, MergeResult::NoNeighbour},
    {"empty spacing: 48 has no neighbour", "48", "", 49, 48, MergeResult::NoNeighbour},
    {"empty spacing: the middle merges", "48", "", 49, 24, MergeResult::Merged},
    {"typed, not applied: 40 points", "40", "10", 49, 40, MergeResult::NoNeighbour},
    {"typed, not applied: spacing 0", "48", "0", 49, 23, MergeResult::Merged},
};

// Each case: what the line held, the merges made first and the one made
// under test, what the line and its merge flags hold afterwards.
struct PairsAroundCase {
  const char* what;
  int row;
  // Earlier merges build the pairs and blocks the tested merge then meets; their results are not
  // checked.
  std::vector<int> before;  // merges on strip 2 before the one tested
  int merge;
  // Expected "first+columns" for each of columns 2 to 7 of the tested line.
  QStringList blocks;  // columns 2 to 7
  QStringList flags;   // columns 2 to 7
  QStringList texts;   // own texts of columns 2 to 7
};
void PrintTo(const PairsAroundCase& c, std::ostream* os) { *os << c.what; }
using MergeWithPairsAround = CellCommandsCase<PairsAroundCase>;

// In the first case, merging 5 makes the pair 5–6. Merging 4 then dissolves it and forms 4–5, so
// only column 4's flag is "1". c5 is dropped as the neighbour's text, and c6, already emptied by
// the first merge, stays empty.
const PairsAroundCase kPairsAroundCases[] = {
    {"into the first cell of another pair: that pair is dissolved",
     0,
     {5},
     4,
     {"2+1", "3+1", "4+2", "4+2", "6+1", "7+1"},
     {"0", "0", "1", "0", "0", "0"},
     {"c2", "c3", "c4", "", "", "c7"}},
    {"from the second cell of a pair: one block of three",
     1,
     {3},
     4,
     {"2+1", "3+3", "3+3", "3+3", "6+1", "7+1"},
     {"0", "1", "1", "0", "0", "0"},
     {"c2", "c3", "", "", "c6", "c7"}},
    {"the first cell of a pair again: dissolved and merged anew",
     1,
     {4},
     4,
     {"2+1", "3+1", "4+2", "4+2", "6+1", "7+1"},
     {"0", "0", "1", "0", "0", "0"},
     {"c2", "c3", "c4", "", "c6", "c7"}},
    {"the middle of a block of three into its last column: the block goes",
     0,
     {3, 4},
     4,
     {"2+1", "3+1", "4+2", "4+2", "6+1", "7+1"},
     {"0", "0", "1", "0", "0", "0"},
     {"c2", "c3", "", "", "c6", "c7"}},
    {"into a block of three: all of it is dissolved",
     1,
     {5, 6},
     4,
     {"2+1", "3+1", "4+2", "4+2", "6+1", "7+1"},
     {"0", "0", "1", "0", "0", "0"},
     {"c2", "c3", "c4", "", "", ""}},
};

struct UnmergeCase {
  const char* what;
  std::vector<int> merges;
  int column;  // where Unmerge runs
};
void PrintTo(const UnmergeCase& c, std::ostream* os) { *os << c.what; }
using UnmergeInABlock = CellCommandsCase<UnmergeCase>;

// Unmerge is run from the first, second, middle and last columns of blocks, and on a plain cell;
// each case must end with all of columns 5 to 9 single and unflagged.
const UnmergeCase kUnmergeCases[] = {
    {"first cell of a pair", {6}, 6},
    {"second cell of a pair", {6}, 7},
    {"last cell of a block of three", {6, 7}, 8},
    {"middle of a block of three", {6, 7}, 7},
    {"a plain cell", {}, 7},
};

struct ColourCase {
  int strip, row, column, code;
  // Rows 22 and 23 hold strip 1's two lines and rows 24 and 25 hold strip 2's, whatever line was
  // selected.
  int firstRow;  // the two colour rows written
};
void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << "code " << c.code << " on strip " << c.strip << " at " << c.row << "," << c.column;
}
using ColourOfAColumn = CellCommandsCase<ColourCase>;

const ColourCase kColourCases[] = {
    {1, 0, 5, 1, 22}, {1, 1, 5, 2, 22}, {2, 0, 30, 3, 24}, {2, 1, 48, 4, 24}, {1, 1, 0, 0, 22}};

}  // namespace

TEST_P(MergeLimits, MergeRefusesTheGapAndKeepsToTheLabelAsTheFieldsLayItOut) {
  const MergeLimitCase& c = GetParam();
  // The strip is re-laid at the case's width while the table keeps the rows SetUp gave it.
  Lay(strip1, c.stripColumns);
  strip1.Cell(1, c.column, "A");
  // The last column has no neighbour to hold "B".
  if (c.column + 1 < c.stripColumns) strip1.Cell(1, c.column + 1, "B");
  strip1.CellBorderLeft(1, c.column, 1, 1, fw::Listbox::BorderThick);
  // The table flag is set to match the thick line just drawn, so table and strip agree before
  // Merge runs.
  table.Cell(T::BorderRows + 1, c.column, "1");

  EXPECT_EQ(CellCommands::Merge(label, At(1, 1, c.column), {c.points, c.gaps, 24}), c.result);
  const bool merged = c.result == MergeResult::Merged;
  EXPECT_EQ(strip1.CellInfo(1, c.column).Columns, merged ? 2 : 1);
  EXPECT_EQ(Flag(T::MergedRows, 1, 1, c.column), merged ? "1" : "0");
  // Columns past 48 have no flag in the table, so the read gives an empty string.
  EXPECT_EQ(Flag(T::MergedRows, 1, 1, c.column + 1), c.column + 1 < 49 ? "0" : "");
  // A merge removes the left line of the merged cell, both from the table and from the strip.
  EXPECT_EQ(Flag(T::BorderRows, 1, 1, c.column), merged ? "0" : "1");
  EXPECT_EQ(strip1.CellBorderLeft(1, c.column) == fw::Listbox::BorderThick, !merged);
  EXPECT_EQ(strip1.Cell(1, c.column), "A");
  if (merged) {
    EXPECT_EQ(strip1.CellAlignment(1, c.column), fw::Listbox::AlignCenter);
    // After a merge the own text of the second column is expected to be empty, while the first
    // column's text stays.
    EXPECT_EQ(OwnText(1, 1, c.column + 1), "");  // the neighbour's text is dropped
  }
  ExpectTableSaysWhatTheStripsShow();
}

INSTANTIATE_TEST_SUITE_P(CellCommandsTest, MergeLimits, ::testing::ValuesIn(kMergeLimitCases));

// Column 24 is refused as the group gap even with no strip selected, so that test comes before the
// strip check.
TEST_F(CellCommandsTest, MergeWithoutAStripRunsOnlyTheTests) {
  EXPECT_EQ(CellCommands::Merge(label, At(0, 0, 5), limits), MergeResult::NoStrip);
  EXPECT_EQ(CellCommands::Merge(label, At(0, 0, 24), limits), MergeResult::GroupsRefused);
  EXPECT_EQ(CellCommands::Merge(label, At(3, 0, 5), limits), MergeResult::NoStrip);
  // A current cell outside the strip has no neighbour to merge with.
  EXPECT_EQ(CellCommands::Merge(label, At(1, 2, 5), limits), MergeResult::NoNeighbour);
  EXPECT_EQ(CellCommands::Merge(label, At(1, -1, 5), limits), MergeResult::NoNeighbour);
  // None of the refused merges may leave a flag behind on either strip.
  EXPECT_EQ(Flags(T::MergedRows, 1, 0, 4, 6), QStringList({"0", "0", "0"}));
  EXPECT_EQ(Flags(T::MergedRows, 2, 1, 4, 6), QStringList({"0", "0", "0"}));
  EXPECT_EQ(Blocks(1, 0, 5, 5), QStringList{"5+1"});
}

TEST_P(MergeWithPairsAround, MergeWithPairsAroundItKeepsTableAndStripTogether) {
  const PairsAroundCase& c = GetParam();
  for (int k = 2; k <= 7; ++k) strip2.Cell(c.row, k, QString("c%1").arg(k));
  // Each earlier merge uses the shared limits; its result is not checked.
  for (int column : c.before) CellCommands::Merge(label, At(2, c.row, column), limits);
  EXPECT_EQ(CellCommands::Merge(label, At(2, c.row, c.merge), limits), MergeResult::Merged);
  EXPECT_EQ(Blocks(2, c.row, 2, 7), c.blocks);
  EXPECT_EQ(Flags(T::MergedRows, 2, c.row, 2, 7), c.flags);
  QStringList texts;
  for (int k = 2; k <= 7; ++k) texts << OwnText(2, c.row, k);
  EXPECT_EQ(texts, c.texts);
  // Merges on strip 2 must leave every merge flag of strip 1 at "0" on the same line.
  EXPECT_EQ(Flags(T::MergedRows, 1, c.row, 0, 48), QStringList(49, QStringLiteral("0")));
  ExpectTableSaysWhatTheStripsShow();
}

INSTANTIATE_TEST_SUITE_P(CellCommandsTest, MergeWithPairsAround,
                         ::testing::ValuesIn(kPairsAroundCases));

// Decision (docs/decisions.md): Merge takes over the neighbour's line and bold flags.
TEST_F(CellCommandsTest, MergeDropsTheNeighboursLineAndBoldWithItsText) {
  strip1.Cell(0, 11, "Snare");
  // Column 11 is given a thick line, bold and text before it becomes the second cell of the pair
  // 10–11.
  CellCommands::Draw(label, At(1, 0, 11));
  CellCommands::Bold(label, At(1, 0, 11));
  ASSERT_EQ(Flag(T::BoldRows, 1, 0, 11), "1");

  EXPECT_EQ(CellCommands::Merge(label, At(1, 0, 10), limits), MergeResult::Merged);
  EXPECT_FALSE(strip1.CellBold(0, 10));
  EXPECT_EQ(Flag(T::BorderRows, 1, 0, 11), "0");
  EXPECT_EQ(Flag(T::BoldRows, 1, 0, 11), "0");
  ExpectTableSaysWhatTheStripsShow();

  // Unmerge from the former second cell restores neither line, bold nor text of column 11.
  CellCommands::Unmerge(label, At(1, 0, 11));
  EXPECT_FALSE(strip1.CellBold(0, 11));
  EXPECT_NE(strip1.CellBorderLeft(0, 11), fw::Listbox::BorderThick);
  EXPECT_EQ(strip1.Cell(0, 11), "");  // the text does not come back either
  ExpectTableSaysWhatTheStripsShow();
}

TEST_P(UnmergeInABlock, UnmergeClearsTheFlagOfEveryColumnOfTheBlock) {
  const UnmergeCase& c = GetParam();
  strip2.Cell(1, 6, "Pair");
  strip2.CellAlignment(1, 7, fw::Listbox::AlignLeft);
  for (int column : c.merges) CellCommands::Merge(label, At(2, 1, column), limits);
  CellCommands::Unmerge(label, At(2, 1, c.column));
  EXPECT_EQ(Blocks(2, 1, 5, 9), QStringList({"5+1", "6+1", "7+1", "8+1", "9+1"}));
  EXPECT_EQ(Flags(T::MergedRows, 2, 1, 5, 9), QStringList({"0", "0", "0", "0", "0"}));
  EXPECT_EQ(strip2.Cell(1, 6), "Pair");
  EXPECT_EQ(strip2.CellAlignment(1, c.column), fw::Listbox::AlignCenter);
  ExpectTableSaysWhatTheStripsShow();
}

INSTANTIATE_TEST_SUITE_P(CellCommandsTest, UnmergeInABlock, ::testing::ValuesIn(kUnmergeCases));

// Decision (docs/decisions.md): Draw and Erase on a pair's second cell record nothing.
TEST_F(CellCommandsTest, DrawAndEraseOnlyAtACellsOwnLeftEdge) {
  CellCommands::Merge(label, At(1, 1, 5), limits);  // columns 5 and 6
  struct Case {
    const char* what;
    int column;
    bool hasEdge;
  } cases[] = {{"plain cell", 2, true},
               {"first cell of a pair", 5, true},
               {"second cell of a pair", 6, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CellCommands::Draw(label, At(1, 1, c.column));
    // Column 6 has no left edge of its own inside the pair, so Draw records nothing there.
    EXPECT_EQ(Flag(T::BorderRows, 1, 1, c.column), c.hasEdge ? "1" : "0");
    EXPECT_EQ(strip1.CellBorderLeft(1, c.column) == fw::Listbox::BorderThick, c.hasEdge);
    // Draw must touch only the selected line of the selected strip.
    EXPECT_EQ(Flag(T::BorderRows, 1, 0, c.column), "0");  // the other line
    EXPECT_EQ(Flag(T::BorderRows, 2, 1, c.column), "0");  // the other strip
    ExpectTableSaysWhatTheStripsShow();
    CellCommands::Erase(label, At(1, 1, c.column));
    EXPECT_EQ(Flag(T::BorderRows, 1, 1, c.column), "0");
    EXPECT_NE(strip1.CellBorderLeft(1, c.column), fw::Listbox::BorderThick);
    ExpectTableSaysWhatTheStripsShow();
  }
  // Erase inside the pair leaves the pair's own line alone.
  CellCommands::Draw(label, At(1, 1, 5));
  // Erase on column 6 must not reach back to the pair's edge at column 5.
  CellCommands::Erase(label, At(1, 1, 6));
  EXPECT_EQ(strip1.CellBorderLeft(1, 5), fw::Listbox::BorderThick);
  EXPECT_EQ(Flag(T::BorderRows, 1, 1, 5), "1");
  // So does a merge from its second cell, whose first step is Erase.
  CellCommands::Merge(label, At(1, 1, 6), limits);
  EXPECT_EQ(strip1.CellBorderLeft(1, 5), fw::Listbox::BorderThick);
  EXPECT_EQ(Flag(T::BorderRows, 1, 1, 5), "1");
  EXPECT_EQ(Flag(T::BorderRows, 1, 1, 6), "0");
  ExpectTableSaysWhatTheStripsShow();
}

TEST_F(CellCommandsTest, BoldTogglesAndIsRecordedWhereTheGridAppliesIt) {
  // Bold toggles: a second call on the same cell turns it off and writes "0" back.
  CellCommands::Bold(label, At(2, 0, 3));
  EXPECT_TRUE(strip2.CellBold(0, 3));
  EXPECT_EQ(Flag(T::BoldRows, 2, 0, 3), "1");
  EXPECT_EQ(Flag(T::BoldRows, 1, 0, 3), "0");
  CellCommands::Bold(label, At(2, 0, 3));
  EXPECT_FALSE(strip2.CellBold(0, 3));
  EXPECT_EQ(Flag(T::BoldRows, 2, 0, 3), "0");

  // Inside a pair: the pair is bold, and its first column says so.
  CellCommands::Merge(label, At(2, 1, 8), limits);
  // Bold from the pair's second cell is applied to the pair and recorded on its first column, 8.
  CellCommands::Bold(label, At(2, 1, 9));
  EXPECT_TRUE(strip2.CellBold(1, 8));
  EXPECT_EQ(Flags(T::BoldRows, 2, 1, 8, 9), QStringList({"1", "0"}));
  ExpectTableSaysWhatTheStripsShow();
  CellCommands::Bold(label, At(2, 1, 9));
  EXPECT_FALSE(strip2.CellBold(1, 8));
  EXPECT_EQ(Flags(T::BoldRows, 2, 1, 8, 9), QStringList({"0", "0"}));
  ExpectTableSaysWhatTheStripsShow();

  // A file can set a pair's bold on its second column, which shows the
  // pair bold; Bold then takes it off the whole pair.
  table.Cell(T::BoldRows + 3, 9, "1");
  strip2.CellBold(1, 9, true);
  ASSERT_TRUE(strip2.CellBold(1, 8));
  // Bold on a pair already bold through column 9 clears both columns' flags.
  CellCommands::Bold(label, At(2, 1, 8));
  EXPECT_FALSE(strip2.CellBold(1, 8));
  EXPECT_EQ(Flags(T::BoldRows, 2, 1, 8, 9), QStringList({"0", "0"}));
}

// A pair bold through its second column's flag (as a file can hold it)
// keeps its bold in its first cell when unmerged, and the table says so.
TEST_F(CellCommandsTest, UnmergeKeepsABoldThatCameFromTheSecondColumn) {
  CellCommands::Merge(label, At(2, 1, 8), limits);
  table.Cell(T::BoldRows + 3, 9, "1");
  strip2.CellBold(1, 9, true);
  ASSERT_TRUE(strip2.CellBold(1, 8));
  // Unmerge from column 9 must move the second column's bold onto column 8, in the strip and in
  // the table.
  CellCommands::Unmerge(label, At(2, 1, 9));
  EXPECT_TRUE(strip2.CellBold(1, 8));
  EXPECT_EQ(Flag(T::BoldRows, 2, 1, 8), "1");
}

TEST_F(CellCommandsTest, NoStripOrACellOutsideItChangesNothing) {
  // Snapshot of every cell of every table row, compared after the commands to prove nothing was
  // written.
  const auto tableNow = [&] {
    QStringList l;
    for (int row = 0; row < table.ListCount(); ++row)
      for (int c = 0; c < T::Columns; ++c) l << table.Cell(row, c);
    return l;
  };
  const QStringList before = tableNow();
  const QStringList shown1 = Shown(strip1), shown2 = Shown(strip2);
  for (const GridSelection& s :
       {At(0, 0, 3), At(3, 0, 3), At(1, 2, 3), At(2, -1, 3), At(1, 0, 49), At(2, 1, -1)}) {
    SCOPED_TRACE(
        (s.grid + " " + QString::number(s.mRow) + "," + QString::number(s.mColumn)).toStdString());
    CellCommands::Unmerge(label, s);
    CellCommands::Draw(label, s);
    CellCommands::Erase(label, s);
    CellCommands::Bold(label, s);
    CellCommands::Colour(label, s, 2);
  }
  EXPECT_EQ(tableNow(), before);
  EXPECT_EQ(Shown(strip1), shown1);
  EXPECT_EQ(Shown(strip2), shown2);
}

TEST_P(ColourOfAColumn, ColourGoesToBothLinesOfTheSelectedStripsColumn) {
  const ColourCase& c = GetParam();
  // Earlier setup may have asked for repaints; only those made by Colour are counted.
  strip1.repaints.clear();
  strip2.repaints.clear();
  CellCommands::Colour(label, At(c.strip, c.row, c.column), c.code);
  // Rows 22 to 25 are the colour rows; only the two of the selected strip, at the selected column,
  // may hold the code.
  for (int row = 22; row <= 25; ++row)
    for (int column = 0; column < T::Columns; ++column) {
      const bool written = (row == c.firstRow || row == c.firstRow + 1) && column == c.column;
      EXPECT_EQ(table.Cell(row, column), written ? QString::number(c.code) : "")
          << row << "," << column;
    }
  using Repaints = std::vector<std::pair<int, int>>;
  // Colour asks only the selected strip for a single repaint with row and column -1; the other
  // strip gets none.
  EXPECT_EQ((c.strip == 1 ? strip1 : strip2).repaints, (Repaints{{-1, -1}}));
  EXPECT_EQ((c.strip == 1 ? strip2 : strip1).repaints, Repaints{});
}

INSTANTIATE_TEST_SUITE_P(CellCommandsTest, ColourOfAColumn, ::testing::ValuesIn(kColourCases));

TEST_F(CellCommandsTest, AColourCodeOutsideZeroToFourWritesAndRepaintsNothing) {
  strip2.repaints.clear();
  // Both codes, -1 and 5, lie outside 0 to 4.
  for (int code : {-1, 5}) CellCommands::Colour(label, At(2, 0, 7), code);
  EXPECT_EQ(table.Cell(24, 7), "");
  EXPECT_TRUE(strip2.repaints.empty());
}

TEST_F(CellCommandsTest, TheLabelsLastColumnFollowsTheAcceptedLayout) {
  struct Case {
    QString points, gaps;
    int last;
  } cases[] = {{"48", "10", 48}, {"48", "0", 47}, {"48", "", 48}, {"24", "0", 23}, {"", "", 0}};
  for (const auto& c : cases) {
    table.Cell(T::BayStyleRow, T::PointsColumn, c.points);
    table.Cell(T::BayStyleRow, T::GroupSpacingColumn, c.gaps);
    EXPECT_EQ(CellCommands::LastLabelColumn(table), c.last)
        << c.points.toStdString() << "/" << c.gaps.toStdString();
  }
}
