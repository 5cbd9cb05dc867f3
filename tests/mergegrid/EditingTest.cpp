#include <algorithm>
#include <memory>

#include "StripFixture.h"
#include "framework/Graphics.h"
#include "framework/MenuItem.h"
#include "framework/Text.h"

namespace {

using Status = ListboxMergable::EditStatus;
using Log = std::vector<QString>;

// ---- Which editor opens

struct ChoiceCase {
  const char* name;
  int answer;       // EditingMode's answer; -1 when the owner does not answer it
  bool block;       // a cell of the merged pair (1,4)-(1,5); else the plain cell (1,10)
  bool registered;  // the strip's editor; else the list box's own
  Status status;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class EditorChoice : public Strip, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(EditorChoice, OpensTheEditorForTheCell) {
  const ChoiceCase& c = GetParam();
  grid.Cell(1, 4, "Mix");
  grid.Cell(1, 10, "Tom");
  grid.MergeCells(1, 4, 1, 2);
  std::vector<std::pair<int, int>> asked;
  if (c.answer >= 0)
    grid.onEditingMode = [&](int r, int col) {
      asked.emplace_back(r, col);
      return c.answer;
    };
  const int column = c.block ? 5 : 10;
  grid.EditCell(1, column);

  EXPECT_EQ(grid.EditingStatus, c.status);
  EXPECT_FALSE(grid.EditScrollBar);
  if (c.answer >= 0) {
    EXPECT_EQ(asked, (Cells{{1, column}}));
  }
  const QString text = c.block ? "Mix" : "Tom";
  if (c.registered) {
    EXPECT_EQ(grid.ActiveCell(), &editor);
    EXPECT_TRUE(editor.Visible());
    EXPECT_TRUE(editor.Enabled());
    EXPECT_TRUE(editor.HasFocus());
    EXPECT_EQ(editor.Text(), text);
    EXPECT_EQ(editor.SelText(), text);  // all of it selected
    EXPECT_EQ(editor.OriginalText, text);
    EXPECT_EQ(editor.Row, 1);
    EXPECT_EQ(editor.column, c.block ? 4 : 10);
    // Over the pair at x 133 (66 wide), or over cell 10 at x 331 (33 wide).
    EXPECT_EQ(editor.Left(), c.block ? 308 : 506);
    EXPECT_EQ(editor.Width(), c.block ? 65 : 32);
    EXPECT_FALSE(grid.fw::Listbox::ActiveCell()->Visible());
    EXPECT_EQ(grid.ListIndex(), 1);
  } else {
    EXPECT_EQ(grid.ActiveCell(), grid.fw::Listbox::ActiveCell());
    EXPECT_TRUE(grid.ActiveCell()->Visible());
    EXPECT_EQ(grid.EditRow(), 1);
    EXPECT_EQ(grid.EditColumn(), 10);
    EXPECT_FALSE(editor.Visible());
  }
  // The cell edited as a block of one is never left behind in its tag.
  EXPECT_EQ(grid.BlockAt(1, 10), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Strip, EditorChoice,
    ::testing::Values(
        ChoiceCase{"no handler, block", -1, true, true, Status::BlockEditor},
        ChoiceCase{"no handler, plain cell", -1, false, false, Status::ListboxEditor},
        ChoiceCase{"0, block", 0, true, true, Status::BlockEditor},
        ChoiceCase{"0, plain cell", 0, false, false, Status::ListboxEditor},
        ChoiceCase{"1 without a scrolling editor, block", 1, true, true, Status::BlockEditor},
        ChoiceCase{"1 without a scrolling editor, plain cell", 1, false, true, Status::CellEditor},
        ChoiceCase{"2, block", 2, true, true, Status::BlockEditor},
        ChoiceCase{"2, plain cell", 2, false, true, Status::CellEditor},
        ChoiceCase{"7, plain cell", 7, false, false, Status::ListboxEditor}));

TEST_F(Strip, TheListBoxsOwnEditorReportsThroughTheGrid) {
  logEvents();
  grid.Cell(1, 10, "Tom");
  grid.EditCell(1, 10);
  fw::TextArea* own = grid.ActiveCell();
  ASSERT_EQ(own, grid.fw::Listbox::ActiveCell());
  QTest::keyClicks(own->Editor(), "Kick");
  own->SimulateKey(Qt::Key_Return, "\r");  // a line break in a single-line cell
  QTest::keyClicks(own->Editor(), "2");
  EXPECT_EQ(grid.EditingStatus, Status::ListboxEditor);
  own->SimulateKey(Qt::Key_Tab, "\t");
  const QString text = "Kick" + fw::EndOfLine() + "2";
  EXPECT_EQ(grid.Cell(1, 10), text);
  EXPECT_EQ(log, (Log{"got 1,10", "key 1,10 9", "action 1,10 '" + text + "'", "lost 1,10"}));
  EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
  EXPECT_FALSE(own->Visible());
}

TEST_F(Strip, TheScrollingEditorServesWhenTheOwnerAsksForIt) {
  grid.MergeCells(1, 4, 1, 2);
  MergedLBEF scroller("scroller");
  scroller.Host(&host);
  scroller.ScrollBarVertical(true);
  scroller.Parent(&grid);
  scroller.Open();
  EXPECT_EQ(grid.EFScroll, &scroller);
  EXPECT_EQ(grid.EFNoScroll, &editor);
  EXPECT_EQ(scroller.Parent(), nullptr);  // a control of the window now
  EXPECT_FALSE(scroller.Visible());

  int answer = 1;
  grid.onEditingMode = [&](int, int) { return answer; };
  grid.EditCell(1, 5);
  EXPECT_TRUE(grid.EditScrollBar);
  EXPECT_EQ(grid.ActiveCell(), &scroller);
  EXPECT_TRUE(scroller.Visible());
  EXPECT_FALSE(editor.Visible());
  answer = 0;
  grid.EditCell(1, 5);  // ends that edit and opens the other editor
  EXPECT_FALSE(scroller.Visible());
  EXPECT_FALSE(grid.EditScrollBar);
  EXPECT_EQ(grid.ActiveCell(), &editor);

  // A second editor of the same kind replaces the first.
  MergedLBEF second("second");
  second.Host(&host);
  second.Parent(&grid);
  second.Open();
  EXPECT_EQ(grid.EFNoScroll, &second);
}

TEST_F(Strip, AnEditorGoingAwayLeavesTheGridWithoutIt) {
  grid.MergeCells(1, 4, 1, 2);
  auto block = grid.BlockAt(1, 4);
  {
    MergedLBEF scroller("scroller");
    scroller.Host(&host);
    scroller.ScrollBarVertical(true);
    scroller.Parent(&grid);
    scroller.Open();
    grid.onEditingMode = [](int, int) { return 1; };
    grid.EditCell(1, 4);
    ASSERT_EQ(grid.ActiveCell(), &scroller);
  }  // gone while it edits
  EXPECT_EQ(grid.EFScroll, nullptr);
  EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
  EXPECT_FALSE(block->BeingEdited);
  grid.onEditingMode = nullptr;
  grid.EditCell(1, 4);
  EXPECT_EQ(grid.ActiveCell(), &editor);
}

TEST(StripWithoutEditor, ABlockIsOnlySelected) {
  QWidget host;
  StripGrid grid(2, 48);
  grid.Host(&host);
  grid.SetBounds(0, 0, 1600, 50);
  grid.Open();
  grid.MergeCells(1, 4, 1, 2);
  grid.EditCell(1, 5);
  EXPECT_EQ(grid.ListIndex(), 1);
  EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
  EXPECT_FALSE(grid.ActiveCell()->Visible());
  EXPECT_FALSE(grid.BlockAt(1, 4)->BeingEdited);
  fw::FocusManager::SetFocus(nullptr);
}

TEST(StripEditor, AnEditorOutsideAGridCannotOpen) {
  MergedLBEF loose("loose");
  EXPECT_THROW(loose.Open(), fw::NilObjectException);
  fw::Listbox list("list");
  MergedLBEF inList("inList");
  inList.Parent(&list);
  EXPECT_THROW(inList.Open(), fw::TypeMismatchException);
}

// ---- Keys in the block editor

TEST_F(Strip, ReturnCommitsTheTextToTheAnchorAndParksTheEditor) {
  logEvents();
  grid.Cell(1, 4, "Old");
  grid.MergeCells(1, 4, 1, 2);
  auto block = grid.BlockAt(1, 4);
  grid.EditCell(1, 5);
  EXPECT_TRUE(block->BeingEdited);
  type("Tie");
  option(true);
  key(Qt::Key_Return, "\r");  // a line break, not the end of the edit
  option(false);
  type("Lines");
  grid.repaints.clear();
  key(Qt::Key_Return, "\r");

  const QString text = "Tie" + fw::EndOfLine() + "Lines";
  EXPECT_EQ(grid.fw::Listbox::Cell(1, 4), text);
  EXPECT_EQ(grid.fw::Listbox::Cell(1, 5), "");
  EXPECT_EQ(log, (Log{"got 1,4", "key 1,4 13", "action 1,4 '" + text + "'", "lost 1,4"}));
  EXPECT_FALSE(editor.Visible());
  EXPECT_FALSE(editor.Enabled());
  EXPECT_EQ(editor.Left(), -30000);
  EXPECT_EQ(editor.Text(), "");
  EXPECT_EQ(editor.OriginalText, "");
  EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
  EXPECT_FALSE(block->BeingEdited);
  EXPECT_TRUE(grid.HasFocus());
  // The whole grid is redrawn.
  EXPECT_NE(std::find(grid.repaints.begin(), grid.repaints.end(), std::pair{-1, -1}),
            grid.repaints.end());

  // The editor is reused for the next edit.
  grid.EditCell(1, 4);
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Text(), text);
}

// The window's own handler of the editor's keys reopens the edit on Return
// before the editor acts on the key: the text still ends in the anchor,
// committed twice, with no editor left open.
TEST_F(Strip, ReturnStillCommitsWhenTheEditorsOwnerReopensTheEdit) {
  logEvents();
  grid.MergeCells(1, 4, 1, 2);
  editor.onKeyDown = [&](const QString& k) {
    if (k == fw::Keys::Return) grid.EditCell(1, 4);
    return false;
  };
  grid.EditCell(1, 4);
  type("Tie");
  log.clear();
  key(Qt::Key_Return, "\r");
  EXPECT_EQ(grid.Cell(1, 4), "Tie");
  EXPECT_EQ(log, (Log{"action 1,4 'Tie'", "lost 1,4", "got 1,4", "key 1,4 13", "action 1,4 'Tie'",
                      "lost 1,4"}));
  EXPECT_FALSE(editor.Visible());
  EXPECT_TRUE(grid.HasFocus());
  EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
}

TEST_F(Strip, EscapePutsTheOldTextBackAndStillEndsTheEdit) {
  logEvents();
  grid.Cell(1, 4, "Old");
  grid.MergeCells(1, 4, 1, 2);
  grid.EditCell(1, 4);
  type("zz");
  EXPECT_EQ(editor.Text(), "zz");
  key(Qt::Key_Escape);
  EXPECT_EQ(grid.Cell(1, 4), "Old");
  EXPECT_EQ(log, (Log{"got 1,4", "key 1,4 27", "action 1,4 'Old'", "lost 1,4"}));
  EXPECT_FALSE(editor.Visible());
}

struct KeyCase {
  const char* name;
  bool multiLine;
  bool option;
  int qtKey;
  QString text;
  QString inserted;  // what the key adds to the text; empty: the edit ends
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class EditorKey : public Strip, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKey, InsertsOrEndsTheEdit) {
  const KeyCase& c = GetParam();
  editor.MultiLine(c.multiLine);
  grid.Cell(1, 4, "Mix");
  grid.MergeCells(1, 4, 1, 2);
  grid.EditCell(1, 4);
  key(Qt::Key_End);
  option(c.option);
  key(c.qtKey, c.text);
  if (c.inserted.isEmpty()) {
    EXPECT_FALSE(editor.Visible());
    EXPECT_TRUE(grid.HasFocus());
    EXPECT_EQ(grid.Cell(1, 4), "Mix");
  } else {
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "Mix" + c.inserted);
    option(false);
    grid.SetFocus();
    EXPECT_EQ(grid.Cell(1, 4), "Mix" + c.inserted);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strip, EditorKey,
    ::testing::Values(KeyCase{"single-line Return", false, false, Qt::Key_Return, "\r", ""},
                      KeyCase{"single-line Option-Return", false, true, Qt::Key_Return, "\r", "\n"},
                      KeyCase{"multi-line Return", true, false, Qt::Key_Return, "\r", "\n"},
                      KeyCase{"multi-line Option-Return", true, true, Qt::Key_Return, "\r", ""},
                      KeyCase{"single-line Tab", false, false, Qt::Key_Tab, "\t", ""},
                      KeyCase{"single-line Option-Tab", false, true, Qt::Key_Tab, "\t", "\t"},
                      KeyCase{"multi-line Tab", true, false, Qt::Key_Tab, "\t", ""},
                      KeyCase{"multi-line Option-Tab", true, true, Qt::Key_Tab, "\t", "\t"}));

TEST_F(Strip, HandlersThatAnswerAKeyKeepTheEditorOpen) {
  logEvents();
  grid.Cell(1, 4, "Mix");
  grid.MergeCells(1, 4, 1, 2);
  grid.EditCell(1, 4);
  // The grid's owner takes Return: nothing is inserted, nothing committed.
  grid.onCellKeyDown = [](int, int, const QString& k) { return k == fw::Keys::Return; };
  key(Qt::Key_Return, "\r");
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Text(), "Mix");
  // The editor's owner takes Escape: the text stays, the grid hears nothing.
  int gridKeys = 0;
  grid.onCellKeyDown = [&](int, int, const QString&) { return ++gridKeys, false; };
  editor.onKeyDown = [](const QString& k) { return k == fw::Keys::Escape; };
  type("zz");
  gridKeys = 0;
  key(Qt::Key_Escape);
  EXPECT_EQ(gridKeys, 0);
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Text(), "zz");
  EXPECT_EQ(log, (Log{"got 1,4"}));
}

TEST_F(Strip, TextChangesAndContextualMenusReachTheOwner) {
  grid.MergeCells(1, 4, 1, 2);
  std::vector<std::pair<int, int>> changes;
  grid.onCellTextChange = [&](int r, int c) { changes.emplace_back(r, c); };
  QPoint menuAt;
  int xDuring = 0;
  grid.onConstructContextualMenu = [&](std::shared_ptr<fw::MenuItem>, int x, int y) {
    menuAt = {x, y};
    xDuring = editor.XPos;
    return false;
  };
  grid.EditCell(1, 5);
  type("a");
  EXPECT_EQ(changes, (Cells{{1, 4}}));
  option(true);
  key(Qt::Key_Return, "\r");  // the line break the editor puts in itself
  EXPECT_EQ(changes, (Cells{{1, 4}, {1, 4}}));
  option(false);
  // The editor lies at (308, 214), the grid at (175, 190).
  editor.ContextualClick(5, 6);
  EXPECT_EQ(menuAt, QPoint(138, 30));
  EXPECT_EQ(xDuring, 138);
  EXPECT_EQ(editor.XPos, -1);
  EXPECT_EQ(editor.YPos, -1);
  EXPECT_EQ(editor.aMenuItem, nullptr);
}

// ---- Placing the editor

struct InsetCase {
  const char* name;
  int row;    // of the pair at columns 4-5
  char edge;  // 't' top, 'b' bottom, 'l' left, 'r' right, 0 none
  int style;
  int left, top, width, height;  // the editor's, in window coordinates
};
void PrintTo(const InsetCase& c, std::ostream* os) { *os << c.name; }

class EditorInsets : public Strip, public ::testing::WithParamInterface<InsetCase> {};

TEST_P(EditorInsets, KeepTheBlocksLinesInSight) {
  const InsetCase& c = GetParam();
  grid.MergeCells(c.row, 4, 1, 2);
  switch (c.edge) {
    case 't': grid.CellBorderTop(c.row, 4, 1, 1, c.style); break;
    case 'b': grid.CellBorderBottom(c.row, 4, 1, 1, c.style); break;
    case 'l': grid.CellBorderLeft(c.row, 4, 1, 1, c.style); break;
    case 'r': grid.CellBorderRight(c.row, 5, 1, 1, c.style); break;
    default: break;
  }
  grid.EditCell(c.row, 4);
  EXPECT_EQ(editor.Left(), c.left);
  EXPECT_EQ(editor.Top(), c.top);
  EXPECT_EQ(editor.Width(), c.width);
  EXPECT_EQ(editor.Height(), c.height);
}

// Row 1 reaches the last visible row, so the editor runs to its bottom
// (grid y 48); row 0 is one row high less its bottom line. The top starts
// 1 px above the row unless a line is drawn there.
INSTANTIATE_TEST_SUITE_P(
    Strip, EditorInsets,
    ::testing::Values(InsetCase{"row 1, no lines", 1, 0, 0, 308, 214, 65, 25},
                      InsetCase{"row 1, dotted top", 1, 't', 2, 308, 214, 65, 25},
                      InsetCase{"row 1, thin top", 1, 't', 3, 308, 215, 65, 24},
                      InsetCase{"row 1, thick top", 1, 't', 4, 308, 216, 65, 23},
                      InsetCase{"row 1, double top", 1, 't', 5, 308, 216, 65, 23},
                      InsetCase{"row 1, divider on the left", 1, 'l', 4, 308, 214, 65, 25},
                      InsetCase{"row 1, double left", 1, 'l', 5, 309, 214, 64, 25},
                      InsetCase{"row 1, double right", 1, 'r', 5, 308, 214, 64, 25},
                      InsetCase{"row 0, no lines", 0, 0, 0, 308, 190, 65, 24},
                      InsetCase{"row 0, thin bottom", 0, 'b', 3, 308, 190, 65, 23},
                      InsetCase{"row 0, double bottom", 0, 'b', 5, 308, 190, 65, 22}));

struct ViewCase {
  const char* name;
  int scrollBefore;
  int column, columns;  // the block on row 1
  int left, width;      // the editor's
  int scrollAfter;
};
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class EditorInView : public Strip, public ::testing::WithParamInterface<ViewCase> {};

// The strip narrowed to 300 px: rows visible from grid x 1 to 298. The strip
// has no scroll bar to scroll back with, so the edit's end returns it to
// where it was.
TEST_P(EditorInView, TheBlockIsBroughtIntoViewForTheEdit) {
  const ViewCase& c = GetParam();
  grid.Width(300);
  grid.ScrollPositionX(c.scrollBefore);
  ASSERT_EQ(grid.ScrollPositionX(), c.scrollBefore);
  grid.MergeCells(1, c.column, 1, c.columns);
  grid.EditCell(1, c.column);
  EXPECT_EQ(grid.ScrollPositionX(), c.scrollAfter);
  EXPECT_EQ(editor.Left(), c.left);
  EXPECT_EQ(editor.Width(), c.width);
  EXPECT_TRUE(editor.Visible());
  other.SetFocus();
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(grid.ScrollPositionX(), c.scrollBefore);
}

INSTANTIATE_TEST_SUITE_P(Strip, EditorInView,
                         ::testing::Values(
                             // 396 px wide: the whole visible width from the grid's left edge.
                             ViewCase{"wider than the view", 0, 2, 12, 175, 298, 0},
                             // Column 1 starts at 33, left of the view at 100: the list scrolls
                             // back to it and the editor starts inside the frame.
                             ViewCase{"scrolled off to the left", 100, 1, 2, 176, 65, 33},
                             // Columns 8-9 end at 331, 32 px past the view's edge at 299.
                             ViewCase{"partly right of the view", 0, 8, 2, 409, 65, 32}));

TEST_F(Strip, AGridThatShowsNoRowOpensNoEditor) {
  grid.MergeCells(1, 4, 1, 2);
  auto block = grid.BlockAt(1, 4);
  for (int height : {2, 0}) {
    SCOPED_TRACE(height);
    grid.Height(height);
    other.SetFocus();
    grid.EditCell(1, 4);
    EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
    EXPECT_FALSE(block->BeingEdited);
    EXPECT_FALSE(editor.Visible());
    EXPECT_FALSE(editor.HasFocus());
  }
}

// ---- Ending an edit

TEST_F(Strip, ACommitWhoseCellIsGoneLeavesNoEditingStateBehind) {
  logEvents();
  grid.MergeCells(1, 4, 1, 2);
  auto block = grid.BlockAt(1, 4);
  grid.EditCell(1, 4);
  type("new");
  log.clear();
  grid.RemoveRow(1);
  other.SetFocus();
  EXPECT_TRUE(other.HasFocus());
  EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
  EXPECT_FALSE(grid.CustomEdit());
  EXPECT_FALSE(block->BeingEdited);
  EXPECT_TRUE(log.empty());  // nothing was stored, so nothing is reported as done
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(editor.Left(), -30000);
  EXPECT_EQ(editor.Text(), "");
  EXPECT_EQ(editor.OriginalText, "");
  EXPECT_EQ(grid.ListCount(), 1);
  EXPECT_EQ(grid.Cell(0, 4), "");
}

TEST_F(Strip, ResizingEndsAnOpenEditAndOtherwiseLeavesTheFocusAlone) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  auto paint = [&] {
    fw::Graphics g(rec, grid.Width(), grid.Height());
    grid.Paint(g);
  };
  grid.MergeCells(1, 4, 1, 2);
  paint();

  // No editor open: another control keeps the focus, though the grid had it
  // before (which leaves the grid counting its editor as active).
  grid.SetFocus();
  other.SetFocus();
  ASSERT_TRUE(grid.CustomEdit());
  grid.Width(1500);
  paint();
  EXPECT_TRUE(other.HasFocus());
  EXPECT_EQ(grid.LastWidth, 1500);

  // An editor open: the next paint ends the edit, its text stored.
  grid.EditCell(1, 4);
  type("Patch");
  paint();
  EXPECT_TRUE(editor.Visible());  // the size is unchanged
  grid.Height(48);
  paint();
  EXPECT_FALSE(editor.Visible());
  EXPECT_TRUE(grid.HasFocus());
  EXPECT_EQ(grid.Cell(1, 4), "Patch");
  EXPECT_EQ(grid.LastHt, 48);
}

// ---- The mouse while editing

TEST_F(Strip, TheMouseWhileAnEditorShows) {
  grid.MergeCells(1, 4, 1, 2);
  EXPECT_FALSE(grid.Event_MouseWheel(10, 30, 0, 1));
  grid.EditCell(1, 4);
  EXPECT_TRUE(grid.Event_MouseWheel(10, 30, 0, 1));  // swallowed
  // A mouse-down on a row starts no drag timer while the editor shows.
  EXPECT_FALSE(grid.Event_MouseDown(10, 30));
  EXPECT_EQ(grid.theTimer->Mode(), fw::Timer::ModeOff);
  EXPECT_TRUE(editor.Visible());
  // One outside the rows (on the frame) ends the edit.
  type("x");
  EXPECT_FALSE(grid.Event_MouseDown(10, 49));
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(grid.Cell(1, 4), "x");
  EXPECT_EQ(grid.EditingStatus, Status::NotEditing);
  EXPECT_FALSE(grid.Event_MouseWheel(10, 30, 0, 1));
}

}  // namespace
