// The cell commands on the real main window: merge and unmerge, lines, bold,
// font size, colour and help, with their messages, the unsaved-changes mark
// and what a saved Label File holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

#include "CellCommandFixture.h"
#include "framework/Graphics.h"
#include "framework/TextArea.h"

namespace {

// Exact texts of the two messages CenterMerge shows when it refuses a merge across a group
// boundary.
const QString kGroups = "Groups cannot be merged together";
const QString kGroupSpace = "You cannot merge a patchpoint with a group space.";
// Title shown once a command has marked the document; a clean document keeps the version title
// MarkSaved sets.
const QString kUnsavedTitle = "Quorvin *unsaved changes";

using CellCommands = CellCommandWindowTest;

// A fresh window for each case of a table.
template <class Case>
class CellCommandsCase : public CellCommandWindowTest,
                         public ::testing::WithParamInterface<Case> {};

}  // namespace

namespace {

// One merge attempt: the spacing typed before it, the cell selected, the messages expected in
// order and whether a pair forms.
struct MergeEdgeCase {
  QString gaps;  // the group spacing applied
  int strip, row, column;
  QStringList messages;
  bool merged;
};
void PrintTo(const MergeEdgeCase& c, std::ostream* os) {
  *os << "spacing \"" << c.gaps.toStdString() << "\", strip " << c.strip << " at " << c.row << ","
      << c.column;
}
using MergeEdges = CellCommandsCase<MergeEdgeCase>;

// Column 48 of row 0 is the label's last column, so merging there does nothing and shows nothing.
// At the spacing-10 group edge, strip 1 row 1 column 24 warns about groups and strip 2 row 0
// column 23 about the group space. With spacing "0" or empty, column 24 merges freely.
const MergeEdgeCase kMergeEdgeCases[] = {
    {"10", 1, 0, 10, {}, true},         {"10", 2, 1, 25, {}, true},
    {"10", 1, 1, 24, {kGroups}, false}, {"10", 2, 0, 23, {kGroupSpace}, false},
    {"10", 1, 0, 48, {}, false},        {"10", 1, 1, 47, {}, true},
    {"0", 1, 0, 47, {}, false},         {"0", 2, 1, 23, {}, true},
    {"0", 1, 0, 24, {}, true},          {"", 1, 0, 47, {}, false},
    {"", 2, 1, 48, {}, false},          {"", 1, 1, 24, {}, true},
};

}  // namespace

TEST_P(MergeEdges, MergeAtTheGapAndAtTheLabelsEnd) {
  const MergeEdgeCase& c = GetParam();
  Apply({"7", "7", "48", c.gaps});
  // Row 9's column 3 must hold the spacing just applied, or the cases would run against the wrong
  // layout.
  ASSERT_EQ(Row9(3), c.gaps);
  Strip(c.strip)->Cell(c.row, c.column, "Kick");
  MarkSaved();
  Select(c.strip, c.row, c.column);
  // One OK is queued for each expected message so each box is answered; Shown then lists what was
  // displayed.
  for (int i = 0; i < c.messages.size(); ++i) fw::MessageBox::Script().Push(fw::MessageBox::OK);
  w().CenterMerge();
  EXPECT_EQ(Shown(), c.messages);
  EXPECT_EQ(Columns(c.strip, c.row, c.column), c.merged ? 2 : 1);
  EXPECT_EQ(Flag(T::MergedRows, c.strip, c.row, c.column), c.merged ? "1" : "0");
  // Only a successful merge marks the document. A refused one leaves both the flag and the saved
  // title untouched.
  EXPECT_EQ(w().FileIsDirty(), c.merged ? 1 : 0);
  EXPECT_EQ(w().Title(), c.merged ? kUnsavedTitle : "Quorvin Version 2.0");
  EXPECT_EQ(Strip(c.strip)->Cell(c.row, c.column), "Kick");
}

INSTANTIATE_TEST_SUITE_P(CellCommands, MergeEdges, ::testing::ValuesIn(kMergeEdgeCases));

TEST_F(CellCommands, MergesAndUnmergesSurviveSaveAndOpenAsTheStripsShowThem) {
  for (int c = 2; c <= 32; ++c) {
    Strip(1)->Cell(0, c, QString("a%1").arg(c));
    Strip(1)->Cell(1, c, QString("b%1").arg(c));
    Strip(2)->Cell(0, c, QString("c%1").arg(c));
    Strip(2)->Cell(1, c, QString("d%1").arg(c));
  }
  // Into the first cell of another pair: that pair is dissolved.
  Select(1, 0, 5);
  // Merging at 5 pairs columns 5 and 6; merging at 4 then pairs 4 and 5, dissolving the first pair
  // and leaving column 6 with no text.
  w().CenterMerge();
  Select(1, 0, 4);
  w().CenterMerge();
  // From the second cell of a pair: one block of three.
  Select(2, 1, 10);
  // Merging 10 pairs 10 and 11, and merging from 11 extends the block to 10..12, which shows d10
  // across all three.
  w().CenterMerge();
  Select(2, 1, 11);
  w().CenterMerge();
  // Unmerged from its second cell, and from its first.
  Select(1, 1, 20);
  w().CenterMerge();
  Select(1, 1, 21);
  // Unmerging from a pair's second cell splits it, and column 21's own text stays empty
  // afterwards.
  w().UnCenterMerge();
  Select(2, 0, 30);
  w().CenterMerge();
  w().UnCenterMerge();

  const auto expectBlocks = [&] {
    EXPECT_EQ(Columns(1, 0, 4), 2);
    EXPECT_EQ(Strip(1)->CellInfo(0, 5).LeftColumn, 4);
    EXPECT_EQ(Columns(1, 0, 6), 1);
    EXPECT_EQ(Strip(1)->Cell(0, 4), "a4");
    EXPECT_EQ(OwnText(1, 0, 6), "");  // the dissolved pair's second cell
    EXPECT_EQ(Columns(2, 1, 10), 3);
    EXPECT_EQ(Strip(2)->Cell(1, 12), "d10");
    EXPECT_EQ(Columns(1, 1, 20), 1);
    EXPECT_EQ(Columns(1, 1, 21), 1);
    EXPECT_EQ(OwnText(1, 1, 21), "");  // the neighbour's text does not come back
    EXPECT_EQ(Columns(2, 0, 30), 1);
  };
  expectBlocks();
  const QString path = Path("merges.lbl");
  SaveAsTo(path);
  expectBlocks();
  const auto fields = [](const QStringList& l, int from, int to) {
    return l.mid(from, to - from + 1);
  };
  // Table row 4 holds strip 1 row 0's merge flags: only column 4, the block's first column, is
  // "1".
  EXPECT_EQ(fields(FileTableRow(path, 4), 3, 7), QStringList({"0", "1", "0", "0", "0"}));
  // The three-column block on strip 2 row 1 is stored as flags on columns 10 and 11, one per pair
  // joined.
  EXPECT_EQ(fields(FileTableRow(path, 7), 9, 13), QStringList({"0", "1", "1", "0", "0"}));
  EXPECT_EQ(fields(FileTableRow(path, 5), 19, 22), QStringList({"0", "0", "0", "0"}));
  EXPECT_EQ(fields(FileTableRow(path, 6), 29, 31), QStringList({"0", "0", "0"}));

  // A fresh document, then the file: the same blocks, and no others.
  w().NewFile();
  // Reopening into a fresh document rebuilds every block from these flags alone and shows no
  // messages.
  OpenFrom(path);
  expectBlocks();
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CellCommands, DrawAndEraseSetAndClearTheLineAndItsFlag) {
  Select(1, 1, 8);
  w().Draw();
  EXPECT_TRUE(Lined(1, 1, 8));
  // Lines are stored in table row 11, BorderRows plus strip 1's row 1.
  EXPECT_EQ(Flag(T::BorderRows, 1, 1, 8), "1");
  EXPECT_EQ(w().FileIsDirty(), 1);
  const QString path = Path("lines.lbl");
  SaveAsTo(path);
  EXPECT_EQ(FileTableRow(path, 11).value(8), "1");
  EXPECT_TRUE(Lined(1, 1, 8));

  w().Erase();
  EXPECT_FALSE(Lined(1, 1, 8));
  EXPECT_EQ(Flag(T::BorderRows, 1, 1, 8), "0");
  EXPECT_EQ(w().FileIsDirty(), 1);
  SaveAsTo(path);
  EXPECT_EQ(FileTableRow(path, 11).value(8), "0");
  EXPECT_FALSE(Lined(1, 1, 8));

  // Past a block's first column there is no left edge of its own: no line,
  // no flag, but the command still counts as a change.
  Select(2, 0, 14);
  w().CenterMerge();
  Select(2, 0, 15);
  // Marks the document saved so the dirty check after Draw comes from Draw alone.
  MarkSaved();
  // Column 15 is the second cell of the 14..15 block and has no left edge of its own. Draw adds no
  // line and no flag, yet still marks the document.
  w().Draw();
  EXPECT_FALSE(Lined(2, 0, 14));
  EXPECT_EQ(Flag(T::BorderRows, 2, 0, 15), "0");
  EXPECT_EQ(w().FileIsDirty(), 1);
  SaveAsTo(path);
  EXPECT_EQ(FileTableRow(path, 12).value(15), "0");
  w().UnCenterMerge();
  EXPECT_FALSE(Lined(2, 0, 15));
}

TEST_F(CellCommands, BoldTwiceMarksTheDocumentBothTimes) {
  Strip(2)->Cell(1, 3, "Bass");
  Select(2, 1, 3);
  w().Bold();
  EXPECT_TRUE(Strip(2)->CellBold(1, 3));
  EXPECT_EQ(Flag(T::BoldRows, 2, 1, 3), "1");
  EXPECT_EQ(w().FileIsDirty(), 1);
  const QString path = Path("bold.lbl");
  SaveAsTo(path);
  EXPECT_EQ(FileTableRow(path, 17).value(3), "1");
  EXPECT_TRUE(Strip(2)->CellBold(1, 3));

  // The second Bold toggles bold off and marks the saved document again; the title now uses the
  // saved file's name.
  w().Bold();
  EXPECT_FALSE(Strip(2)->CellBold(1, 3));
  EXPECT_EQ(Flag(T::BoldRows, 2, 1, 3), "0");
  EXPECT_EQ(w().FileIsDirty(), 1);
  EXPECT_EQ(w().Title(), "bold.lbl *unsaved changes");
}

namespace {

struct FontStep {
  // Pointer to the window command run in this step, FontPlus or FontMinus.
  void (MainEditingWindow::*command)();
  QString text;  // the field and row 9 column 5
  double drawn;  // the strips' size
};
struct FontStepsCase {
  QString from;
  std::vector<FontStep> steps;
};
void PrintTo(const FontStepsCase& c, std::ostream* os) { *os << "from " << c.from.toStdString(); }
using FontSizeSteps = CellCommandsCase<FontStepsCase>;

// Starting from "1", FontMinus writes "0" and then "-1" to the field and the table, while both
// strips stay at size 1.
const FontStepsCase kFontStepsCases[] = {
    {"10", {{&MainEditingWindow::FontPlus, "11", 11}, {&MainEditingWindow::FontMinus, "10", 10}}},
    {"1", {{&MainEditingWindow::FontMinus, "0", 1}, {&MainEditingWindow::FontMinus, "-1", 1}}},
};

}  // namespace

TEST_P(FontSizeSteps, FontSizeStepsReachBothStripsTheFieldAndTheTable) {
  const FontStepsCase& c = GetParam();
  w().FontSizeField()->Text(c.from);
  Strip(1)->Cell(0, 0, "K1");
  Strip(2)->Cell(1, 0, "S2");
  for (const FontStep& step : c.steps) {
    // Marked saved before each step so every dirty check belongs to that step alone.
    MarkSaved();
    (w().*step.command)();
    EXPECT_EQ(w().FontSizeField()->Text(), step.text);
    EXPECT_EQ(Row9(T::FontSizeColumn), step.text);
    EXPECT_EQ(Strip(1)->TextSize(), step.drawn);
    EXPECT_EQ(Strip(2)->TextSize(), step.drawn);
    EXPECT_EQ(w().FileIsDirty(), 1);
    // The strips still draw their texts, at the size they were given.
    for (int s : {1, 2}) {
      // Paints each strip to a recorder and checks that its cell text is drawn at the expected
      // size, not only that the size is set.
      auto rec = std::make_shared<fw::RecordingSurface>();
      fw::Graphics g(rec, Strip(s)->Width(), Strip(s)->Height());
      Strip(s)->Paint(g);
      const QString text = s == 1 ? "K1" : "S2";
      bool drawn = false;
      for (const auto& op : rec->Ops(fw::DrawOp::String))
        if (op.text == text) {
          drawn = true;
          EXPECT_EQ(op.state.textSize, step.drawn);
        }
      EXPECT_TRUE(drawn) << "strip " << s;
    }
  }
  const QString path = Path("size.lbl");
  SaveAsTo(path);
  // Only the final step's text is expected in the saved file's settings row.
  EXPECT_EQ(FileTableRow(path, T::BayStyleRow).value(T::FontSizeColumn), c.steps.back().text);
}

INSTANTIATE_TEST_SUITE_P(CellCommands, FontSizeSteps, ::testing::ValuesIn(kFontStepsCases));

namespace {

struct StoredSizeCase {
  QString stored;
  QString field;  // after the file is opened
  double size;
};
void PrintTo(const StoredSizeCase& c, std::ostream* os) {
  *os << '"' << c.stored.toStdString() << '"';
}
using StoredFontSize = CellCommandsCase<StoredSizeCase>;

// Sizes 14 and 1000 are taken from the file. For 100000, 0, -1 and empty, the expectations equal
// the 10 set just before opening, so a refused size leaves the field and strips as they were.
const StoredSizeCase kStoredSizeCases[] = {{"14", "14", 14},     {"1000", "1000", 1000},
                                           {"100000", "10", 10}, {"0", "10", 10},
                                           {"-1", "10", 10},     {"", "10", 10}};

}  // namespace

TEST_P(StoredFontSize, AStoredFontSizeIsOpenedOnlyWithinOneToAThousandPoints) {
  const StoredSizeCase& c = GetParam();
  Strip(1)->Cell(0, 0, "Kick");
  Table().Cell(T::BayStyleRow, T::FontSizeColumn, c.stored);
  const QString path = Path("stored.lbl");
  SaveAsTo(path);
  // Confirms the raw value reached the file unchanged before it is opened again.
  ASSERT_EQ(FileTableRow(path, T::BayStyleRow).value(T::FontSizeColumn), c.stored);
  // What the window shows before the file is opened again.
  w().FontSizeField()->Text("10");
  Strip(1)->TextSize(10);
  Strip(2)->TextSize(10);
  OpenFrom(path);
  EXPECT_EQ(w().FontSizeField()->Text(), c.field);
  EXPECT_EQ(Strip(1)->TextSize(), c.size);
  EXPECT_EQ(Strip(2)->TextSize(), c.size);
  EXPECT_EQ(Strip(1)->Cell(0, 0), "Kick");
}

INSTANTIATE_TEST_SUITE_P(CellCommands, StoredFontSize, ::testing::ValuesIn(kStoredSizeCases));

namespace {

// A colour code and the strip clicked.
using ColourCodeOnStrip = CellCommandsCase<std::tuple<int, int>>;

}  // namespace

TEST_P(ColourCodeOnStrip, ColourGoesToTheSelectedStripsColumnOnly) {
  const auto [code, strip] = GetParam();
  MarkSaved();
  // Strip 1 is clicked on row 1 and strip 2 on row 0, yet the code fills both of the strip's
  // colour rows (22–23 or 24–25) in column 7. Columns 6 and 8 and the other strip's rows stay
  // empty.
  Select(strip, strip == 1 ? 1 : 0, 7);
  w().ColorClick(code);
  w().ColorSelect();
  const int first = strip == 1 ? 22 : 24;
  for (int row = 22; row <= 25; ++row)
    for (int column : {6, 7, 8})
      EXPECT_EQ(Table().Cell(row, column),
                (row == first || row == first + 1) && column == 7 ? QString::number(code) : "")
          << row << "," << column;
  EXPECT_EQ(w().FileIsDirty(), 1);
  const QString path = Path("colour.lbl");
  SaveAsTo(path);
  EXPECT_EQ(FileTableRow(path, first).value(7), QString::number(code));
  EXPECT_EQ(FileTableRow(path, first + 1).value(7), QString::number(code));
}

INSTANTIATE_TEST_SUITE_P(CellCommands, ColourCodeOnStrip,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Values(1, 2)));

TEST_F(CellCommands, HelpShowsAndHidesTheFourPanelsWithoutAChange) {
  const auto panels = [&] {
    return std::vector<bool>{w().RectangleHelp()->Visible(), w().RectangleWindows()->Visible(),
                             w().RectangleMac()->Visible(), w().RectangleInfo()->Visible()};
  };
  EXPECT_EQ(panels(), std::vector<bool>(4, false));
  w().Help();
  EXPECT_EQ(panels(), std::vector<bool>(4, true));
  w().Help();
  EXPECT_EQ(panels(), std::vector<bool>(4, false));
  // Help only shows and hides panels, so the document stays clean.
  EXPECT_EQ(w().FileIsDirty(), 0);
  EXPECT_EQ(w().Title(), "Quorvin Version 2.0");
}

namespace {

struct MarkingCase {
  const char* what;
  // With 0, no cell is selected before the command runs.
  int strip;  // 0: no strip clicked yet
  std::function<void(MainEditingWindow&)> run;
  bool marks;
};
void PrintTo(const MarkingCase& c, std::ostream* os) { *os << c.what; }
using MarkingCommands = CellCommandsCase<MarkingCase>;

// Every command that can change the label marks the document even when no strip has been clicked;
// Help and Copy do not.
const MarkingCase kMarkingCases[] = {
    {"Merge", 1, [](MainEditingWindow& w) { w.CenterMerge(); }, true},
    {"Merge, no strip", 0, [](MainEditingWindow& w) { w.CenterMerge(); }, true},
    {"Unmerge", 2, [](MainEditingWindow& w) { w.UnCenterMerge(); }, true},
    {"Unmerge, no strip", 0, [](MainEditingWindow& w) { w.UnCenterMerge(); }, true},
    {"Draw", 1, [](MainEditingWindow& w) { w.Draw(); }, true},
    {"Draw, no strip", 0, [](MainEditingWindow& w) { w.Draw(); }, true},
    {"Erase", 2, [](MainEditingWindow& w) { w.Erase(); }, true},
    {"Bold", 1, [](MainEditingWindow& w) { w.Bold(); }, true},
    {"Bold, no strip", 0, [](MainEditingWindow& w) { w.Bold(); }, true},
    {"FontPlus", 0, [](MainEditingWindow& w) { w.FontPlus(); }, true},
    {"FontMinus", 0, [](MainEditingWindow& w) { w.FontMinus(); }, true},
    {"Colour", 2, [](MainEditingWindow& w) { w.ColorSelect(); }, true},
    {"Colour, no strip", 0, [](MainEditingWindow& w) { w.ColorSelect(); }, true},
    {"Colour, code 7", 1,
     [](MainEditingWindow& w) {
       w.ColorClick(7);
       w.ColorSelect();
     },
     true},
    {"Help", 1, [](MainEditingWindow& w) { w.Help(); }, false},
    {"Copy", 1, [](MainEditingWindow& w) { w.Copy(); }, false},
};

}  // namespace

TEST_P(MarkingCommands, EveryCommandThatChangesTheLabelMarksIt) {
  const MarkingCase& c = GetParam();
  if (c.strip) Select(c.strip, 0, 3);
  c.run(w());
  EXPECT_EQ(w().FileIsDirty(), c.marks ? 1 : 0);
  EXPECT_EQ(w().Title(), c.marks ? kUnsavedTitle : "Quorvin Version 2.0");
  // With nothing clicked, column 3 keeps "0" in all twelve flag rows and stays empty in colour
  // rows 22–25.
  if (c.strip == 0) {
    // Nothing clicked: no flag anywhere, no colour.
    for (int row : {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17})
      EXPECT_EQ(Table().Cell(row, 3), "0") << row;
    for (int row = 22; row <= 25; ++row) EXPECT_EQ(Table().Cell(row, 3), "") << row;
  }
  EXPECT_TRUE(Shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CellCommands, MarkingCommands, ::testing::ValuesIn(kMarkingCases));

namespace {

struct TypedCase {
  const char* what;
  int strip, row, column;
  std::function<void(MainEditingWindow&)> run;
  // What the command did to the strip's cell.
  std::function<void(ListboxMergable& strip, int row, int column)> check;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.what; }
using CommandAfterTyping = CellCommandsCase<TypedCase>;

const TypedCase kTypedCases[] = {
    {"Merge", 1, 0, 3, [](MainEditingWindow& w) { w.CenterMerge(); },
     [](ListboxMergable& s, int row, int column) {
       EXPECT_EQ(s.CellInfo(row, column).Columns, 2);
     }},
    {"Bold", 2, 1, 9, [](MainEditingWindow& w) { w.Bold(); },
     [](ListboxMergable& s, int row, int column) { EXPECT_TRUE(s.CellBold(row, column)); }},
    {"Draw", 1, 1, 12, [](MainEditingWindow& w) { w.Draw(); },
     [](ListboxMergable& s, int row, int column) {
       EXPECT_EQ(s.CellBorderLeft(row, column), fw::Listbox::BorderThick);
     }},
};

}  // namespace

TEST_P(CommandAfterTyping, ACommandActsOnTheTextStillInTheEditor) {
  const TypedCase& c = GetParam();
  Strip(c.strip)->Cell(c.row, c.column, "old");
  Select(c.strip, c.row, c.column);
  // Opens the cell's editor after selecting it, so the command runs while "typed" is still
  // uncommitted in the editor.
  Strip(c.strip)->EditCell(c.row, c.column);
  fw::TextArea* editor = Strip(c.strip)->ActiveCell();
  ASSERT_NE(editor, nullptr);
  editor->Text("typed");
  c.run(w());
  // The command first closes the editor and writes its text into the cell, then acts on that cell.
  EXPECT_FALSE(editor->Visible());
  EXPECT_EQ(Strip(c.strip)->Cell(c.row, c.column), "typed");
  c.check(*Strip(c.strip), c.row, c.column);
}

INSTANTIATE_TEST_SUITE_P(CellCommands, CommandAfterTyping, ::testing::ValuesIn(kTypedCases));

namespace {

struct ColumnCheckCase {
  QString gaps;
  int column;
  bool warns;
};
void PrintTo(const ColumnCheckCase& c, std::ostream* os) {
  *os << "spacing " << c.gaps.toStdString() << " at " << c.column;
}
using ColumnCheck = CellCommandsCase<ColumnCheckCase>;

// With spacing 10, column 48 passes and 49 warns; with spacing 0, 47 passes and 48 warns.
const ColumnCheckCase kColumnCheckCases[] = {
    {"10", 48, false}, {"10", 49, true}, {"0", 47, false}, {"0", 48, true}};

}  // namespace

TEST_P(ColumnCheck, TheColumnCheckWarnsPastTheLabelsLastColumn) {
  const ColumnCheckCase& c = GetParam();
  Apply({"7", "7", "48", c.gaps});
  Select(1, 0, c.column);
  if (c.warns) fw::MessageBox::Script().Push(fw::MessageBox::OK);
  w().CheckifMcolumnIsHigh();
  EXPECT_EQ(Shown(), c.warns ? QStringList{"[0] You are thrying to paste outside the borders of "
                                           "the patchbay label. This paste event has been "
                                           "aborted."}
                             : QStringList{});
  // The check only warns: with or without the message, the document stays clean.
  EXPECT_EQ(w().FileIsDirty(), 0);
}

INSTANTIATE_TEST_SUITE_P(CellCommands, ColumnCheck, ::testing::ValuesIn(kColumnCheckCases));
