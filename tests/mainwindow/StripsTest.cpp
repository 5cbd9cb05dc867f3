// The label strips of the real window, driven by real clicks and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/Control.h"
#include "framework/FileDialogs.h"
#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "support/MainWindowFixture.h"

namespace {

using T = TrackedValuesTable;
using Cell = std::pair<int, int>;
const QString kUnsaved = "Quorvin *unsaved changes";

class Strips : public MainWindowTest {
 protected:
  void TearDown() override {
    fw::Keyboard::Override(std::nullopt);
    MainWindowTest::TearDown();
  }
  T& Table() { return ValueWindow::Table(); }
  ListboxMergable* Strip(int s) { return s == 1 ? w().GridList() : w().GridList2(); }

  // A click in the middle of a cell, as the user makes it; the window then
  // paints, as it does between two clicks of a user.
  void Click(int s, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(Strip(s)->Widget(), Qt::LeftButton, mods,
                      Strip(s)->CellRect(row, column).center());
    QApplication::processEvents();
  }
  void ShiftClick(int s, int row, int column) { Click(s, row, column, Qt::ShiftModifier); }
  void DoubleClick(int s, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseDClick(Strip(s)->Widget(), Qt::LeftButton, mods,
                       Strip(s)->CellRect(row, column).center());
    QApplication::processEvents();
  }
  // A key typed while the strip has the focus and no editor is open.
  void Key(int s, Qt::Key key) { QTest::keyClick(Strip(s)->Widget(), key); }
  void Type(fw::TextArea* editor, const QString& text) { QTest::keyClicks(editor->Editor(), text); }
  void EditorKey(fw::TextArea* editor, Qt::Key key) { QTest::keyClick(editor->Editor(), key); }
  // The editor showing on a strip, or null.
  fw::TextArea* OpenEditor(int s) {
    fw::TextArea* e = Strip(s)->ActiveCell();
    return e && e->Visible() ? e : nullptr;
  }

  // The hidden fields' texts, then the properties.
  QStringList Selection() {
    return {w().TextGridSelected()->Text(), w().TextRow()->Text(),
            w().TextColumn()->Text(),       w().TextRow1()->Text(),
            w().TextColumn1()->Text(),      w().TextRowCurrent()->Text(),
            QString::number(w().mRow()),    QString::number(w().mColumn()),
            QString::number(w().toRow()),   QString::number(w().toColumn()),
            QString::number(w().shift()),   QString::number(w().RowsSelected())};
  }
  QString Own(int s, int row, int column) { return Strip(s)->fw::Listbox::Cell(row, column); }
};

// ---- Clicks

struct StripClick {
  int strip, row, column;
  bool shift;
};

// Fields: strip, anchor row and column, range end row and column, range
// line | current row and column, range end numbers, range flag, lines.
struct SelectionCase {
  const char* what;
  std::vector<StripClick> clicks;
  QStringList selection;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.what; }
class StripClicks : public Strips, public ::testing::WithParamInterface<SelectionCase> {};

const SelectionCase kSelectionCases[] = {
    {"a plain click",
     {{1, 1, 5, false}},
     {"1", "1", "5", "", "", "", "1", "5", "0", "0", "0", "0"}},
    {"a range on one line",
     {{1, 1, 5, false}, {1, 1, 9, true}},
     {"1", "1", "5", "1", "9", "1", "1", "5", "1", "9", "1", "1"}},
    {"a range over both lines",
     {{2, 1, 5, false}, {2, 0, 9, true}},
     {"2", "1", "5", "0", "9", "0", "1", "5", "0", "9", "1", "2"}},
    {"a Shift-click before any plain click",
     {{1, 0, 7, true}},
     {"1", "", "", "0", "7", "0", "0", "0", "0", "7", "1", "2"}},
    {"a Shift-click in the other strip",
     {{1, 0, 2, false}, {2, 0, 6, true}},
     {"2", "0", "2", "0", "6", "0", "0", "2", "0", "6", "1", "1"}},
    {"a plain click after a range keeps its lines",
     {{1, 0, 2, false}, {1, 1, 6, true}, {2, 0, 4, false}},
     {"2", "0", "4", "", "", "1", "0", "4", "0", "0", "0", "2"}},
    {"a click on a block's second cell",
     {{1, 1, 11, false}},
     {"1", "1", "10", "", "", "", "1", "10", "0", "0", "0", "0"}},
    {"a Shift-click on a block's second cell",
     {{1, 1, 3, false}, {1, 1, 11, true}},
     {"1", "1", "3", "1", "10", "1", "1", "3", "1", "10", "1", "1"}},
};

TEST_P(StripClicks, RecordTheSelectionInTheHiddenFieldsAndTheProperties) {
  const SelectionCase& c = GetParam();
  Strip(1)->Cell(1, 10, "Pair");
  Strip(1)->MergeCells(1, 10, 1, 2);
  for (const StripClick& k : c.clicks) {
    Click(k.strip, k.row, k.column, k.shift ? Qt::ShiftModifier : Qt::NoModifier);
    // The handler answers false: the strip goes on and selects the row.
    EXPECT_TRUE(Strip(k.strip)->Selected(k.row));
  }
  EXPECT_EQ(Selection(), c.selection);
  EXPECT_EQ(w().FileIsDirty(), 0);
}

INSTANTIATE_TEST_SUITE_P(Strips, StripClicks, ::testing::ValuesIn(kSelectionCases));

// The strip repaints rows whose selection changes; a highlight that moves
// within a selected row or to the other strip must show all the same. The
// cells repainted are those the window paints afterwards (the columns used
// lie on the screen of the test platform).
TEST_F(Strips, TheOldHighlightIsRepaintedWhereverTheSelectionMoves) {
  std::map<int, std::set<Cell>> painted;
  for (int s : {1, 2}) {
    auto paint = Strip(s)->onCellBackgroundPaint;
    Strip(s)->onCellBackgroundPaint = [&painted, s, paint](fw::Graphics& g, int r, int c,
                                                           bool selected) {
      painted[s].insert({r, c});
      return paint(g, r, c, selected);
    };
  }
  struct Step {
    const char* what;
    StripClick click;
    std::set<Cell> strip1, strip2;  // must be among the cells repainted
  } steps[] = {
      {"first click", {1, 0, 3, false}, {{0, 3}}, {}},
      {"same row", {1, 0, 9, false}, {{0, 3}, {0, 9}}, {}},
      {"other strip", {2, 0, 9, false}, {{0, 9}}, {{0, 9}}},
      {"range in the selected row", {2, 0, 12, true}, {}, {{0, 10}, {0, 12}}},
      {"back, same row", {2, 0, 5, false}, {}, {{0, 5}, {0, 9}, {0, 12}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    painted.clear();
    Click(step.click.strip, step.click.row, step.click.column,
          step.click.shift ? Qt::ShiftModifier : Qt::NoModifier);
    for (const Cell& cell : step.strip1) EXPECT_TRUE(painted[1].count(cell)) << cell.second;
    for (const Cell& cell : step.strip2) EXPECT_TRUE(painted[2].count(cell)) << cell.second;
  }
}

TEST_F(Strips, NewOpenSaveAndLayoutLeaveTheSelectionAsItIs) {
  Click(2, 1, 5);
  ShiftClick(2, 1, 9);
  const QStringList selection = Selection();
  const QString path = QDir(QDir::tempPath()).filePath("strips-selection.lbl");
  fw::FileDialogs::Script().Push(path);
  w().SavingFiles();
  EXPECT_EQ(Selection(), selection);
  fw::FileDialogs::Script().Push(path);
  w().OpeningFiles();
  EXPECT_EQ(Selection(), selection);
  w().NewFile();
  EXPECT_EQ(Selection(), selection);
  w().SystemBayCombo()->ListIndex(3);
  w().LabelLayoutTOValueWindow();
  EXPECT_EQ(Selection(), selection);
  QFile::remove(path);
}

// ---- Keys on the strip

// Strip 2 holds "Old" at (1, 4) and a pair "Pair" at (0, 6)-(0, 7); a cell
// is clicked, then a key typed.
struct KeyCase {
  const char* what;
  int row, column;  // clicked first
  Qt::Key key;
  int toRow, toColumn;
  bool editorOpen;
  bool marked;
  QStringList texts;  // (1, 4) and (0, 6) afterwards
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }
class StripKeys : public Strips, public ::testing::WithParamInterface<KeyCase> {};

const KeyCase kKeyCases[] = {
    {"Backspace", 1, 4, Qt::Key_Backspace, 1, 4, false, true, {"", "Pair"}},
    {"Delete", 1, 4, Qt::Key_Delete, 1, 4, false, true, {"", "Pair"}},
    {"Backspace on a block's second cell", 0, 7, Qt::Key_Backspace, 0, 6, false, true, {"Old", ""}},
    {"Delete on an empty cell", 0, 2, Qt::Key_Delete, 0, 2, false, true, {"Old", "Pair"}},
    {"Return", 1, 4, Qt::Key_Return, 1, 4, true, false, {"Old", "Pair"}},
    {"Enter", 1, 4, Qt::Key_Enter, 1, 4, true, false, {"Old", "Pair"}},
    {"a letter", 1, 4, Qt::Key_Q, 1, 4, true, false, {"Old", "Pair"}},
    {"a digit", 1, 4, Qt::Key_7, 1, 4, true, false, {"Old", "Pair"}},
    {"a letter on a block", 0, 7, Qt::Key_M, 0, 6, true, false, {"Old", "Pair"}},
    {"up in row 0", 0, 2, Qt::Key_Up, 0, 2, false, false, {"Old", "Pair"}},
    {"up", 1, 2, Qt::Key_Up, 0, 2, false, false, {"Old", "Pair"}},
    {"down in row 1", 1, 2, Qt::Key_Down, 1, 2, false, false, {"Old", "Pair"}},
    {"down", 0, 2, Qt::Key_Down, 1, 2, false, false, {"Old", "Pair"}},
    {"left in column 0", 1, 0, Qt::Key_Left, 1, 0, false, false, {"Old", "Pair"}},
    {"left", 1, 4, Qt::Key_Left, 1, 3, false, false, {"Old", "Pair"}},
    {"right in the last column", 1, 48, Qt::Key_Right, 1, 48, false, false, {"Old", "Pair"}},
    {"right onto a pair's second column", 0, 6, Qt::Key_Right, 0, 7, false, false, {"Old", "Pair"}},
    {"space", 1, 4, Qt::Key_Space, 1, 4, false, false, {"Old", "Pair"}},
    {"Tab", 1, 4, Qt::Key_Tab, 1, 4, false, false, {"Old", "Pair"}},
};

TEST_P(StripKeys, TheKeyTable) {
  const KeyCase& c = GetParam();
  ListboxMergable* s = Strip(2);
  s->Cell(1, 4, "Old");
  s->Cell(0, 6, "Pair");
  s->MergeCells(0, 6, 1, 2);
  Click(2, c.row, c.column);
  ASSERT_EQ(OpenEditor(2), nullptr);
  const int listIndex = s->ListIndex();
  Key(2, c.key);
  EXPECT_EQ(w().mRow(), c.toRow);
  EXPECT_EQ(w().mColumn(), c.toColumn);
  EXPECT_EQ(OpenEditor(2) != nullptr, c.editorOpen);
  EXPECT_EQ(w().FileIsDirty(), c.marked ? 1 : 0);
  EXPECT_EQ(w().Title(), c.marked ? kUnsaved : "Quorvin Version 2.0");
  EXPECT_EQ(QStringList({Own(2, 1, 4), Own(2, 0, 6)}), c.texts);
  // Consumed: the strip's row selection does not follow the arrows, and
  // the focus stays (Tab does not move it on).
  EXPECT_EQ(s->ListIndex(), listIndex);
  if (!c.editorOpen) {
    EXPECT_EQ(QApplication::focusWidget(), s->Widget());
  }
  if (fw::TextArea* e = OpenEditor(2)) {
    // The key is not typed: the old text shows, all selected.
    EXPECT_EQ(e->Text(), c.texts[c.row == 1 ? 0 : 1]);
    EXPECT_EQ(e->SelText(), e->Text());
    EXPECT_FALSE(e->MultiLine());
  }
  // The range and the anchor stay where the click put them.
  EXPECT_EQ(w().TextColumn()->Text(), QString::number(c.column == 7 ? 6 : c.column));
}

INSTANTIATE_TEST_SUITE_P(Strips, StripKeys, ::testing::ValuesIn(kKeyCases));

TEST_F(Strips, ACurrentCellLeftPastTheStripByALayoutIsNeitherReadNorWritten) {
  Click(1, 0, 40);
  // Video Bay: 24 points, no gap column; the strips get 24 columns.
  w().SystemBayCombo()->ListIndex(3);
  w().LabelLayoutTOValueWindow();
  ASSERT_EQ(Strip(1)->ColumnCount(), 24);
  w().FileIsDirty(0);
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_K, Qt::Key_3}) {
    Key(1, key);
    EXPECT_EQ(OpenEditor(1), nullptr);
    EXPECT_EQ(w().FileIsDirty(), 0);
    EXPECT_EQ(w().mColumn(), 40);
  }
  // The arrows bring the current cell back into the strip.
  Key(1, Qt::Key_Right);
  EXPECT_EQ(w().mColumn(), 23);
}

// ---- Editing

TEST_F(Strips, ALetterOpensTheEditorWithTheOldTextSelectedAndTheNextKeysReplaceIt) {
  Strip(1)->Cell(0, 2, "Old");
  Click(1, 0, 2);
  Key(1, Qt::Key_K);
  fw::TextArea* editor = OpenEditor(1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Text(), "Old");
  EXPECT_EQ(editor->SelText(), "Old");
  EXPECT_EQ(Strip(1)->CellType(0, 2), fw::Listbox::TypeEditable);
  EXPECT_EQ(w().FileIsDirty(), 0);
  Type(editor, "Kick");
  EXPECT_EQ(editor->Text(), "Kick");
  EXPECT_EQ(w().Title(), kUnsaved);  // every key the editor reports
  Click(1, 0, 5);                    // ends the edit
  EXPECT_EQ(OpenEditor(1), nullptr);
  EXPECT_EQ(Own(1, 0, 2), "Kick");
  EXPECT_EQ(Strip(1)->CellType(0, 2), fw::Listbox::TypeEditableTextArea);
  // A cell once edited reopens on a click in its selected row, by the
  // strip itself.
  Click(1, 0, 2);
  editor = OpenEditor(1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Text(), "Kick");
}

// Strip 1 or strip 2.
class EachStrip : public Strips, public ::testing::WithParamInterface<int> {};

TEST_P(EachStrip, EscapeRestoresTheOldTextAndStillEndsTheEdit) {
  const int s = GetParam();
  // A plain cell (the list box's editor) and a pair (the block editor).
  Strip(s)->Cell(0, 2, "Old");
  Strip(s)->Cell(1, 8, "Pair");
  Strip(s)->MergeCells(1, 8, 1, 2);
  for (Cell cell : {Cell{0, 2}, Cell{1, 9}}) {
    w().FileIsDirty(0);
    Click(s, cell.first, cell.second);
    Key(s, Qt::Key_Return);
    fw::TextArea* editor = OpenEditor(s);
    ASSERT_NE(editor, nullptr);
    Type(editor, "New");
    EditorKey(editor, Qt::Key_Escape);
    EXPECT_EQ(OpenEditor(s), nullptr);
    EXPECT_EQ(Own(s, 0, 2), "Old");
    EXPECT_EQ(Own(s, 1, 8), "Pair");
    EXPECT_EQ(Strip(s)->CellType(cell.first, cell.second), fw::Listbox::TypeEditableTextArea);
    EXPECT_EQ(w().FileIsDirty(), 1);  // the keys were reported
  }
}

// A cell once edited reopens on a click in a multi-line editor, where every
// Return starts a new line and the edit goes on, also on an empty line (the
// cell's text is centred, which a text editor may take for a format that a
// Return on an empty line clears instead).
TEST_P(EachStrip, ReturnInAReopenedCellStartsANewLineEvenOnAnEmptyLine) {
  const int s = GetParam();
  const auto reopen = [&](int column) {
    Click(s, 1, column);
    Key(s, Qt::Key_Return);
    EXPECT_NE(OpenEditor(s), nullptr);
    Click(s, 1, 20);  // ends the edit: the cell has type 4
    EXPECT_EQ(OpenEditor(s), nullptr);
    Click(s, 1, column);
    fw::TextArea* editor = OpenEditor(s);
    EXPECT_TRUE(editor && editor->MultiLine());
    return editor;
  };
  fw::TextArea* editor = reopen(4);  // an empty cell
  ASSERT_NE(editor, nullptr);
  EditorKey(editor, Qt::Key_Return);
  EXPECT_EQ(editor->Text(), "\n");
  EXPECT_EQ(OpenEditor(s), editor);

  editor = reopen(5);
  ASSERT_NE(editor, nullptr);
  Type(editor, "Kick");
  EditorKey(editor, Qt::Key_Return);
  EditorKey(editor, Qt::Key_Return);
  Type(editor, "Snare");
  EXPECT_EQ(editor->Text(), "Kick\n\nSnare");
  Click(s, 0, 9);  // ends the edit
  EXPECT_EQ(Own(s, 1, 4), "\n");
  EXPECT_EQ(Own(s, 1, 5), "Kick\n\nSnare");
}

INSTANTIATE_TEST_SUITE_P(Strips, EachStrip, ::testing::Values(1, 2));

TEST_F(Strips, ReturnInABlockEditorStoresTheTextWithTwoCellActions) {
  ListboxMergable* s = Strip(2);
  s->Cell(0, 4, "Old");
  s->MergeCells(0, 4, 1, 2);
  std::vector<Cell> actions;
  auto action = s->onCellAction;
  s->onCellAction = [&actions, action](int r, int c) {
    actions.emplace_back(r, c);
    action(r, c);
  };
  Click(2, 0, 5);
  Key(2, Qt::Key_Return);
  ASSERT_EQ(OpenEditor(2), w().MergedLBEF2());
  EXPECT_FALSE(w().MergedLBEF2()->MultiLine());  // made single-line
  Type(w().MergedLBEF2(), "Mix");
  EditorKey(w().MergedLBEF2(), Qt::Key_Return);
  EXPECT_EQ(actions, (std::vector<Cell>{{0, 4}, {0, 4}}));
  EXPECT_EQ(Own(2, 0, 4), "Mix");
  EXPECT_EQ(OpenEditor(2), nullptr);
  EXPECT_EQ(fw::FocusManager::Current(), s);
  EXPECT_EQ(s->CellType(0, 4), fw::Listbox::TypeEditableTextArea);
  EXPECT_EQ(w().mRow(), 0);
  EXPECT_EQ(w().mColumn(), 4);
  EXPECT_EQ(w().FileIsDirty(), 1);
}

// Option+Return and Option+Tab typed in an editor after "KICK": the editor
// opened over "Old" at (0, 4) of either strip, a plain cell or a pair
// (0, 4)-(0, 5), by Return or by a click on the cell edited before. What was
// typed is never lost: a block editor that stays open puts the line ending
// or tab in at the caret, and "DRUM" typed next follows it.
// Decision (docs/decisions.md): Return in a block editor always ends the edit.
struct OptionKeyCase {
  const char* what;
  int strip;
  bool pair;
  bool reopened;   // by a click on the cell edited before, else by Return
  Qt::Key key;     // with Option
  bool stillOpen;  // the editor is still open after the key
  QString text;    // the cell once the edit has ended
};
void PrintTo(const OptionKeyCase& c, std::ostream* os) { *os << c.what; }
class OptionKeys : public Strips, public ::testing::WithParamInterface<OptionKeyCase> {};

const OptionKeyCase kOptionKeyCases[] = {
    {"strip 1, pair, Option+Return", 1, true, false, Qt::Key_Return, true, "KICK\nDRUM"},
    {"strip 1, pair reopened, Option+Return", 1, true, true, Qt::Key_Return, true, "KICK\nDRUM"},
    {"strip 2, pair, Option+Return", 2, true, false, Qt::Key_Return, true, "KICK\nDRUM"},
    // Strip 2's block editor is still multi-line when a click opened it.
    {"strip 2, pair reopened, Option+Return", 2, true, true, Qt::Key_Return, false, "KICK"},
    {"strip 1, pair, Option+Tab", 1, true, false, Qt::Key_Tab, true, "KICK\tDRUM"},
    {"strip 2, pair, Option+Tab", 2, true, false, Qt::Key_Tab, true, "KICK\tDRUM"},
    {"strip 2, pair reopened, Option+Tab", 2, true, true, Qt::Key_Tab, true, "KICK\tDRUM"},
    // The list box's own editor: Return with or without Option starts a new
    // line, single-line or multi-line; Tab ends the edit.
    {"strip 1, cell, Option+Return", 1, false, false, Qt::Key_Return, true, "KICK\nDRUM"},
    {"strip 2, cell, Option+Tab", 2, false, false, Qt::Key_Tab, false, "KICK"},
    {"strip 1, cell reopened, Option+Return", 1, false, true, Qt::Key_Return, true, "KICK\nDRUM"},
    {"strip 2, cell reopened, Option+Tab", 2, false, true, Qt::Key_Tab, false, "KICK"},
};

TEST_P(OptionKeys, KeepWhatWasTyped) {
  const OptionKeyCase& c = GetParam();
  const int s = c.strip;
  Strip(s)->Cell(0, 4, "Old");
  if (c.reopened) {
    Click(s, 0, 4);
    Key(s, Qt::Key_Return);
    ASSERT_NE(OpenEditor(s), nullptr);
    Click(s, 0, 9);  // ends the edit: (0, 4) has type 4
  }
  if (c.pair) Strip(s)->MergeCells(0, 4, 1, 2);
  QApplication::processEvents();
  Click(s, 0, 4);
  if (!c.reopened) Key(s, Qt::Key_Return);
  fw::TextArea* editor = OpenEditor(s);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->Text(), "Old");
  Type(editor, "KICK");
  QTest::keyClick(editor->Editor(), c.key, Qt::AltModifier);
  EXPECT_EQ(OpenEditor(s) != nullptr, c.stillOpen);
  if (OpenEditor(s)) Type(editor, "DRUM");
  Click(s, 1, 20);  // ends the edit
  EXPECT_EQ(OpenEditor(s), nullptr);
  EXPECT_EQ(Own(s, 0, 4), c.text);
  EXPECT_EQ(Strip(s)->CellType(0, 4), fw::Listbox::TypeEditableTextArea);
  EXPECT_EQ(w().FileIsDirty(), 1);
}

INSTANTIATE_TEST_SUITE_P(Strips, OptionKeys, ::testing::ValuesIn(kOptionKeyCases));

// A Shift-click or Cmd-click on a cell of the selected row (the top line,
// where A10, A11 and A12 were typed and the editor is open on A10 again)
// opens no editor: Delete and Backspace then empty the current cell, which
// is A10 after a Shift-click (the end of a range) and A12 after a Cmd-click.
// Decision (docs/decisions.md): a click with Shift or Cmd opens no editor.
struct ModifierClickCase {
  const char* what;
  Qt::KeyboardModifiers mods;
  Qt::Key key;
  QStringList texts;  // columns 10 to 12 afterwards
};
void PrintTo(const ModifierClickCase& c, std::ostream* os) { *os << c.what; }
class ModifierClicks : public Strips, public ::testing::WithParamInterface<ModifierClickCase> {};

const ModifierClickCase kModifierClickCases[] = {
    {"Shift, Delete", Qt::ShiftModifier, Qt::Key_Delete, {"", "A11", "A12"}},
    {"Shift, Backspace", Qt::ShiftModifier, Qt::Key_Backspace, {"", "A11", "A12"}},
    {"Cmd, Delete", Qt::ControlModifier, Qt::Key_Delete, {"A10", "A11", ""}},
    {"Cmd, Backspace", Qt::ControlModifier, Qt::Key_Backspace, {"A10", "A11", ""}},
};

TEST_P(ModifierClicks, InTheSelectedRowOpenNoEditorAndTheKeysActOnTheCurrentCell) {
  const ModifierClickCase& c = GetParam();
  for (int column : {10, 11, 12}) {
    Click(1, 0, column);
    Key(1, Qt::Key_Return);
    ASSERT_NE(OpenEditor(1), nullptr);
    Type(OpenEditor(1), QString("A%1").arg(column));
  }
  Click(1, 0, 10);
  ASSERT_NE(OpenEditor(1), nullptr);
  w().FileIsDirty(0);
  Click(1, 0, 12, c.mods);
  EXPECT_EQ(OpenEditor(1), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), Strip(1)->Widget());
  QTest::keyClick(QApplication::focusWidget(), c.key);
  EXPECT_EQ(OpenEditor(1), nullptr);
  EXPECT_EQ(QStringList({Own(1, 0, 10), Own(1, 0, 11), Own(1, 0, 12)}), c.texts);
  EXPECT_EQ(w().FileIsDirty(), 1);
}

INSTANTIATE_TEST_SUITE_P(Strips, ModifierClicks, ::testing::ValuesIn(kModifierClickCases));

// A cell once edited opens on a click once its row is selected, also after
// it was merged into a pair while its row was selected.
TEST_F(Strips, APairMergedInTheSelectedRowOpensOnTheNextClick) {
  Strip(1)->Cell(0, 3, "Kick");
  Click(1, 0, 3);
  Key(1, Qt::Key_Return);
  ASSERT_NE(OpenEditor(1), nullptr);
  Click(1, 0, 6);  // ends the edit: (0, 3) has type 4
  ASSERT_EQ(OpenEditor(1), nullptr);
  Strip(1)->MergeCells(0, 3, 1, 2);
  QApplication::processEvents();
  Click(1, 0, 4);
  ASSERT_EQ(OpenEditor(1), w().MergedLBEF1());
  EXPECT_EQ(w().MergedLBEF1()->Text(), "Kick");
  EXPECT_EQ(w().mColumn(), 3);
}

TEST_F(Strips, DoubleClickEditsTheCurrentCell) {
  // Before any click on a strip (a real double-click clicks first).
  w().GridList()->onDoubleClick();
  w().GridList2()->onDoubleClick();
  EXPECT_EQ(OpenEditor(1), nullptr);
  EXPECT_EQ(OpenEditor(2), nullptr);

  Strip(1)->Cell(1, 3, "Anchor");
  Click(1, 1, 3);
  // With Shift the clicks only end a range: the editor opens on the anchor.
  DoubleClick(1, 1, 6, Qt::ShiftModifier);
  fw::TextArea* editor = OpenEditor(1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Text(), "Anchor");
  EXPECT_EQ(Strip(1)->EditRow(), 1);
  EXPECT_EQ(Strip(1)->EditColumn(), 3);
}

// A change an editor makes without reporting a key marks the document when
// the edit ends; an edit that changes nothing does not. Each case in strip 1
// and in strip 2.
struct SilentEditCase {
  const char* what;
  Cell cell;
  std::function<void(fw::TextArea*)> edit;
  bool marked;
};
void PrintTo(const SilentEditCase& c, std::ostream* os) { *os << c.what; }
class SilentEdit : public Strips,
                   public ::testing::WithParamInterface<std::tuple<SilentEditCase, int>> {};

const SilentEditCase kSilentEditCases[] = {
    {"the list box's editor answers Return itself",
     {0, 2},
     [](fw::TextArea* e) { QTest::keyClick(e->Editor(), Qt::Key_Return); },
     true},
    {"a text put in without a key", {0, 2}, [](fw::TextArea* e) { e->SelText("pasted"); }, true},
    {"the block editor answers Option-Return itself",
     {1, 8},
     [](fw::TextArea* e) {
       fw::Keyboard::Override(fw::KeyboardState{true, false, false});
       QTest::keyClick(e->Editor(), Qt::Key_Return);
       fw::Keyboard::Override(std::nullopt);
     },
     true},
    {"nothing typed", {0, 2}, [](fw::TextArea*) {}, false},
    {"nothing typed in a block", {1, 8}, [](fw::TextArea*) {}, false},
};

TEST_P(SilentEdit, AnEditWhoseTextChangedMarksTheDocumentWhateverTheKeys) {
  const auto& [c, s] = GetParam();
  Strip(s)->Cell(0, 2, "Old");
  Strip(s)->Cell(1, 8, "Pair");
  Strip(s)->MergeCells(1, 8, 1, 2);
  Click(s, c.cell.first, c.cell.second);
  Key(s, Qt::Key_Return);
  fw::TextArea* editor = OpenEditor(s);
  ASSERT_NE(editor, nullptr);
  c.edit(editor);
  EXPECT_EQ(w().FileIsDirty(), 0);  // no key was reported
  Click(s, 0, 30);                  // ends the edit
  EXPECT_EQ(OpenEditor(s), nullptr);
  EXPECT_EQ(w().FileIsDirty(), c.marked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Strips, SilentEdit,
                         ::testing::Combine(::testing::ValuesIn(kSilentEditCases),
                                            ::testing::Values(1, 2)));

// ---- Painting

struct Painted {
  std::map<Cell, std::vector<fw::Color>> fills;  // by cell (a block: its first)
  std::map<QString, fw::Color> texts;            // the colour each text is drawn in
};

class StripPainting : public Strips {
 protected:
  Painted Paint(int s) {
    ListboxMergable* strip = Strip(s);
    auto rec = std::make_shared<fw::RecordingSurface>();
    fw::Graphics g(rec, strip->Width(), strip->Height());
    strip->Paint(g);
    std::map<std::pair<double, double>, Cell> corners;
    for (int r = 0; r < strip->ListCount(); ++r)
      for (int c = 0; c < strip->ColumnCount(); ++c) {
        const QRect rect = strip->CellRect(r, c);
        corners[{rect.x(), rect.y()}] = {r, c};
      }
    Painted p;
    for (const fw::DrawOp& op : rec->Ops()) {
      if (op.kind == fw::DrawOp::String) p.texts[op.text] = op.state.foreColor;
      if (op.kind != fw::DrawOp::FillRect) continue;
      const auto at = corners.find({op.originX + op.x, op.originY + op.y});
      if (at != corners.end()) p.fills[at->second].push_back(op.state.foreColor);
    }
    return p;
  }
};

constexpr fw::Color White = fw::RGB(255, 255, 255);
constexpr fw::Color Yellow = fw::RGB(252, 238, 33);
constexpr fw::Color Orange = fw::RGB(251, 176, 59);
constexpr fw::Color Green = fw::RGB(140, 198, 63);
constexpr fw::Color Blue = fw::RGB(41, 171, 226);
constexpr fw::Color Highlight = fw::RGB(0, 128, 255);
using Fills = std::vector<fw::Color>;

TEST_F(StripPainting, EachStripShowsTheColoursOfItsOwnRowUpToOnePastThePointsField) {
  // Row 22 colours strip 1, row 24 strip 2; rows 23 and 25 are not read.
  const QStringList top1 = {"1", "2", "3", "4", "0", "", "x"};
  const QStringList top2 = {"4", "3", "2", "1", "", "0", "1"};
  for (int c = 0; c < top1.size(); ++c) {
    Table().Cell(22, c, top1[c]);
    Table().Cell(23, c, "2");
    Table().Cell(24, c, top2[c]);
    Table().Cell(25, c, "3");
  }
  Table().Cell(22, 48, "4");
  Table().Cell(24, 48, "1");
  struct Case {
    QString points;
    Fills strip1, strip2;  // columns 0 to 6, then 48
  } cases[] = {
      {"48",
       {Yellow, Orange, Green, Blue, White, White, White, Blue},
       {Blue, Green, Orange, Yellow, White, White, Yellow, Yellow}},
      {"0",
       {Yellow, Orange, White, White, White, White, White, White},
       {Blue, Green, White, White, White, White, White, White}},
      {"",
       {Yellow, Orange, White, White, White, White, White, White},
       {Blue, Green, White, White, White, White, White, White}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points.toStdString());
    w().TextFieldPoints()->Text(c.points);  // typed, not applied
    for (int s : {1, 2}) {
      const Painted p = Paint(s);
      const Fills& expected = s == 1 ? c.strip1 : c.strip2;
      int i = 0;
      for (int column : {0, 1, 2, 3, 4, 5, 6, 48}) {
        const Fills colour = expected[i] == White ? Fills{White} : Fills{White, expected[i]};
        for (int row : {0, 1})
          EXPECT_EQ(p.fills.at({row, column}), colour) << s << ": " << row << "," << column;
        ++i;
      }
    }
  }
}

// Clicks (and keys after them) on strips whose first ten columns hold
// texts; the cells highlighted afterwards.
struct HighlightCase {
  const char* what;
  std::vector<StripClick> clicks;
  std::vector<Qt::Key> keys;  // typed on strip 2 after the clicks
  std::set<Cell> strip1, strip2;
};
void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.what; }
class StripHighlight : public StripPainting, public ::testing::WithParamInterface<HighlightCase> {};

const HighlightCase kHighlightCases[] = {
    {"before any click", {}, {}, {}, {}},
    {"the current cell", {{1, 0, 3, false}}, {}, {{0, 3}}, {}},
    {"a range on the bottom line",
     {{1, 1, 2, false}, {1, 1, 5, true}},
     {},
     {{1, 2}, {1, 3}, {1, 4}, {1, 5}},
     {}},
    {"a range over both lines",
     {{2, 1, 2, false}, {2, 0, 4, true}},
     {},
     {},
     {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}}},
    {"a reversed range", {{1, 0, 6, false}, {1, 0, 3, true}}, {}, {}, {}},
    {"the arrows move the current cell",
     {{2, 0, 3, false}},
     {Qt::Key_Down, Qt::Key_Right},
     {},
     {{1, 4}}},
};

TEST_P(StripHighlight, ShowsTheSelectionInItsStripWithNearWhiteText) {
  const HighlightCase& c = GetParam();
  const fw::Color nearWhite = fw::RGB(255, 255, 254), black = fw::RGB(0, 0, 0);
  for (int s : {1, 2})
    for (int r : {0, 1})
      for (int col = 0; col < 10; ++col)
        Strip(s)->Cell(r, col, QString("%1%2%3").arg(s).arg(r).arg(col));
  for (const StripClick& k : c.clicks)
    Click(k.strip, k.row, k.column, k.shift ? Qt::ShiftModifier : Qt::NoModifier);
  for (Qt::Key key : c.keys) Key(2, key);
  for (int s : {1, 2}) {
    const Painted p = Paint(s);
    const std::set<Cell>& lit = s == 1 ? c.strip1 : c.strip2;
    for (int r : {0, 1})
      for (int col = 0; col < 10; ++col) {
        const bool on = lit.count({r, col}) > 0;
        EXPECT_EQ(p.fills.at({r, col}), on ? (Fills{White, Highlight}) : Fills{White})
            << s << ": " << r << "," << col;
        EXPECT_EQ(p.texts.at(QString("%1%2%3").arg(s).arg(r).arg(col)), on ? nearWhite : black)
            << s << ": " << r << "," << col;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(StripPainting, StripHighlight, ::testing::ValuesIn(kHighlightCases));

// Each cell of a block paints the whole block's background as its first
// cell would, clipped to itself: the same fills twice for a pair.
TEST_F(StripPainting, ABlockIsPaintedAsItsFirstCell) {
  Table().Cell(22, 4, "3");
  Table().Cell(22, 5, "1");  // the second column's colour does not show
  Strip(1)->Cell(0, 4, "Pair");
  Strip(1)->MergeCells(0, 4, 1, 2);
  Click(1, 0, 5);
  Painted p = Paint(1);
  EXPECT_EQ(p.fills.at({0, 4}), (Fills{White, Green, Highlight, White, Green, Highlight}));
  EXPECT_EQ(p.fills.count({0, 5}), 0u);
  EXPECT_EQ(p.texts.at("Pair"), fw::RGB(255, 255, 254));
  // The current cell on the pair's second column highlights nothing.
  Key(1, Qt::Key_Right);
  EXPECT_EQ(w().mColumn(), 5);
  p = Paint(1);
  EXPECT_EQ(p.fills.at({0, 4}), (Fills{White, Green, White, Green}));
  EXPECT_EQ(p.texts.at("Pair"), fw::RGB(0, 0, 0));
}

}  // namespace
