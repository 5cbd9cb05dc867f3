#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <set>

#include "framework/DesignProperties.h"
#include "framework/DesignRecord.h"
#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "framework/Listbox.h"
#include "framework/TextArea.h"
#include "support/WindowWait.h"

namespace {

using Log = std::vector<QString>;

// A list of three rows and three columns (50, 60 and the rest of 298
// pixels), 20 pixels a row, exactly as high as its rows plus its border.
struct ListFixture : ::testing::Test {
  QWidget host;
  fw::Listbox list{"list"};
  fw::TextArea other{"other"};
  Log log;

  void SetUp() override {
    host.resize(420, 300);
    list.Host(&host);
    other.Host(&host);
    list.SetBounds(10, 20, 300, 62);
    other.SetBounds(10, 200, 100, 22);
    list.ColumnCount(3);
    list.ColumnWidths("50,60,*");
    list.DefaultRowHeight(20);
    list.AddRow("a", "b", "c");
    list.AddRow("d", "", "f");
    list.AddRow("g", "h", "");
  }
  void TearDown() override { fw::Keyboard::Override(std::nullopt); }

  void show() {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, kWindowWaitMs));
  }
  // The middle of a cell plus (dx, dy), in the list's coordinates.
  QPoint at(int row, int column, int dx = 0, int dy = 0) const {
    const QRect r = list.CellRect(row, column);
    return r.topLeft() + QPoint(dx, dy);
  }
  void click(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(list.Widget(), Qt::LeftButton, mods, p);
  }
  void logCellEvents() {
    list.onCellClick = [&](int r, int c, int x, int y) {
      log.push_back(QString("click %1,%2 at %3,%4 index %5")
                        .arg(r)
                        .arg(c)
                        .arg(x)
                        .arg(y)
                        .arg(list.ListIndex()));
      return false;
    };
    list.onDoubleClick = [&] { log.push_back("double"); };
    list.onChange = [&] { log.push_back(QString("change %1").arg(list.ListIndex())); };
    list.onCellAction = [&](int r, int c) {
      log.push_back(QString("action %1,%2 '%3'").arg(r).arg(c).arg(list.Cell(r, c)));
    };
    list.onCellLostFocus = [&](int r, int c) {
      log.push_back(QString("lost %1,%2").arg(r).arg(c));
    };
    list.onCellGotFocus = [&](int r, int c) { log.push_back(QString("got %1,%2").arg(r).arg(c)); };
    list.onCellKeyDown = [&](int r, int c, const QString& key) {
      log.push_back(
          QString("key %1,%2 %3").arg(r).arg(c).arg(key == fw::Keys::Escape ? "esc" : key));
      return false;
    };
  }
  QTextEdit* editor() const { return list.ActiveCell()->Editor(); }
};

}  // namespace

TEST_F(ListFixture, SettingTheSelectionFromCodeRaisesChange) {
  int changes = 0;
  list.onChange = [&] { ++changes; };
  struct Step {
    std::function<void()> act;
    int changes;  // raised by this step
    int listIndex, selCount;
  };
  list.SelectionType(1);
  const std::vector<Step> steps = {
      {[&] { list.ListIndex(1); }, 1, 1, 1},
      {[&] { list.ListIndex(1); }, 1, 1, 1},  // nothing changes, Change all the same
      {[&] { list.Selected(2, true); }, 1, 1, 2},
      {[&] { list.Selected(0, true); }, 1, 0, 3},
      {[&] { list.Selected(1, false); }, 1, 0, 2},
      {[&] { list.ListIndex(-1); }, 1, -1, 0},
      {[&] { list.Selected(2, false); }, 1, -1, 0},  // already unselected
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    changes = 0;
    steps[i].act();
    EXPECT_EQ(changes, steps[i].changes) << "step " << i;
    EXPECT_EQ(list.ListIndex(), steps[i].listIndex) << "step " << i;
    EXPECT_EQ(list.SelCount(), steps[i].selCount) << "step " << i;
  }
  // One row at a time: selecting another row replaces the first.
  list.SelectionType(0);
  list.Selected(0, true);
  list.Selected(2, true);
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_EQ(list.ListIndex(), 2);
}

TEST_F(ListFixture, PaintPassRaisesBackgroundThenTextForEveryVisibleCell) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, list.Width(), list.Height());
  list.onCellBackgroundPaint = [&](fw::Graphics& cg, int r, int c) {
    log.push_back(QString("bg %1,%2 %3x%4 @%5,%6")
                      .arg(r)
                      .arg(c)
                      .arg(cg.Width())
                      .arg(cg.Height())
                      .arg(cg.Origin().x())
                      .arg(cg.Origin().y()));
    return false;
  };
  list.onCellTextPaint = [&](fw::Graphics&, int r, int c, int x, int) {
    log.push_back(QString("text %1,%2 x%3").arg(r).arg(c).arg(x));
    return false;
  };
  list.Paint(g);
  const Log expected = {"bg 0,0 50x20 @1,1",  "text 0,0 x4",           "bg 0,1 60x20 @51,1",
                        "text 0,1 x4",        "bg 0,2 188x20 @111,1",  "text 0,2 x4",
                        "bg 1,0 50x20 @1,21", "text 1,0 x4",           "bg 1,1 60x20 @51,21",
                        "text 1,1 x4",        "bg 1,2 188x20 @111,21", "text 1,2 x4",
                        "bg 2,0 50x20 @1,41", "text 2,0 x4",           "bg 2,1 60x20 @51,41",
                        "text 2,1 x4",        "bg 2,2 188x20 @111,41", "text 2,2 x4"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(rec->Strings(), QStringList({"a", "b", "c", "d", "f", "g", "h"}));
}

TEST_F(ListFixture, TrueFromAPaintHandlerSkipsTheDefault) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, list.Width(), list.Height());
  const fw::Color red = fw::RGB(255, 0, 0), green = fw::RGB(0, 160, 0);
  list.ListIndex(1);
  // Row 1 is selected: its background handler answers true for column 0
  // only, so columns 1 and 2 get the highlight.
  list.onCellBackgroundPaint = [&](fw::Graphics& cg, int r, int c) {
    if (r != 1) return false;
    cg.ForeColor(green);
    cg.FillRect(0, 0, cg.Width(), cg.Height());
    return c == 0;
  };
  // The text handler draws "a" itself, and leaves red bold for the default
  // text of "b".
  list.onCellTextPaint = [&](fw::Graphics& cg, int r, int c, int x, int y) {
    if (r == 0 && c == 0) {
      cg.DrawString("own", x, y);
      return true;
    }
    if (r == 0 && c == 1) {
      cg.ForeColor(red);
      cg.Bold(true);
    }
    return false;
  };
  list.Paint(g);
  EXPECT_EQ(rec->Strings(), QStringList({"own", "b", "c", "d", "f", "g", "h"}));
  for (const fw::DrawOp& op : rec->Ops(fw::DrawOp::String)) {
    if (op.text == "b") {
      EXPECT_EQ(op.state.foreColor, red);
      EXPECT_TRUE(op.state.bold);
    } else if (op.text == "c") {
      EXPECT_EQ(op.state.foreColor, 0u);
      EXPECT_FALSE(op.state.bold);
    }
  }
  QStringList fills;
  for (const fw::DrawOp& op : rec->Ops(fw::DrawOp::FillRect))
    if (op.originY == 21)
      fills << QString("%1 %2")
                   .arg(op.originX)
                   .arg(op.state.foreColor == green ? "green" : "highlight");
  EXPECT_EQ(fills,
            QStringList({"1 green", "51 green", "51 highlight", "111 green", "111 highlight"}));
}

TEST_F(ListFixture, ClickReachesCellClickWithCellCoordinatesThenSelects) {
  show();
  logCellEvents();
  click(at(1, 1, 7, 5));
  EXPECT_EQ(log, Log({"click 1,1 at 7,5 index -1", "change 1"}));
  EXPECT_EQ(list.ListIndex(), 1);

  // A handler that answers true keeps the selection as it is.
  log.clear();
  list.onCellClick = [&](int, int, int, int) { return true; };
  click(at(2, 2, 3, 3));
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(ListFixture, ShiftExtendsAndCommandTogglesTheSelection) {
  show();
  list.SelectionType(1);
  click(at(0, 0, 5, 5));
  fw::Keyboard::Override(fw::KeyboardState{false, true, false});
  click(at(2, 0, 5, 5));
  EXPECT_EQ(list.SelCount(), 3);
  fw::Keyboard::Override(fw::KeyboardState{false, false, true});
  click(at(1, 2, 5, 5));
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(list.Selected(1));
  EXPECT_TRUE(list.Selected(2));
  fw::Keyboard::Override(fw::KeyboardState{});
  click(at(1, 0, 5, 5));
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListFixture, DoubleClickFollowsItsCellClick) {
  show();
  logCellEvents();
  // The first click, then the second press, which Qt follows with the
  // double-click event.
  click(at(2, 0, 4, 4));
  QTest::mouseDClick(list.Widget(), Qt::LeftButton, Qt::NoModifier, at(2, 0, 4, 4));
  EXPECT_EQ(log,
            Log({"click 2,0 at 4,4 index -1", "change 2", "click 2,0 at 4,4 index 2", "double"}));
}

TEST_F(ListFixture, ClickOnAnEditableCellOfTheSelectedRowOpensTheEditor) {
  show();
  list.ColumnType(1, fw::Listbox::TypeEditable);
  click(at(0, 1, 5, 5));  // selects the row
  EXPECT_FALSE(list.ActiveCell()->Visible());
  click(at(0, 1, 5, 5));
  EXPECT_TRUE(list.ActiveCell()->Visible());
  EXPECT_EQ(list.EditRow(), 0);
  EXPECT_EQ(list.EditColumn(), 1);
}

TEST_F(ListFixture, EditCellShowsTheEditorAndLosingTheFocusCommits) {
  // The window shown and active, and a window never shown.
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "never shown");
    if (shown) show();
    log.clear();
    list.Cell(1, 0, "d");
    logCellEvents();
    fw::TextArea* editor = list.ActiveCell();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->Visible());
    list.EditCell(1, 0);
    EXPECT_TRUE(editor->Visible());
    EXPECT_TRUE(editor->HasFocus());
    EXPECT_EQ(editor->Text(), "d");
    EXPECT_EQ(editor->SelText(), "d");
    // Over the cell, in window coordinates.
    EXPECT_EQ(editor->Left(), list.Left() + 1);
    EXPECT_EQ(editor->Top(), list.Top() + 21);
    int changes = 0;
    list.onCellTextChange = [&](int, int) { ++changes; };
    QTest::keyClicks(editor->Editor(), "xy");
    EXPECT_EQ(editor->Text(), "xy");
    EXPECT_GT(changes, 0);
    EXPECT_EQ(list.Cell(1, 0), "d");  // not before the edit ends
    log.clear();
    other.SetFocus();
    log.push_back("returned");
    EXPECT_EQ(log, Log({"action 1,0 'xy'", "lost 1,0", "returned"}));
    EXPECT_EQ(list.Cell(1, 0), "xy");
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(list.EditRow(), -1);
  }
}

// Without a horizontal scroll bar the user has no way back from where the
// editor took the list; with one the list stays where it is.
TEST_F(ListFixture, AnEditScrollsToItsCellAndWithoutAScrollBarBackAtItsEnd) {
  show();
  list.ColumnWidths("150,150,150");  // 450 pixels in a view of 298
  for (bool bar : {false, true}) {
    SCOPED_TRACE(bar ? "scroll bar" : "no scroll bar");
    list.ScrollBarHorizontal(bar);
    list.ScrollPositionX(0);
    list.EditCell(0, 2);
    const int scrolled = list.ScrollPositionX();
    EXPECT_GT(scrolled, 0);
    other.SetFocus();
    EXPECT_FALSE(list.ActiveCell()->Visible());
    EXPECT_EQ(list.ScrollPositionX(), bar ? scrolled : 0);
  }
}

// A click that ends such an edit lands on the cell the user saw under the
// pointer, though the list scrolls back under it.
TEST_F(ListFixture, AClickThatEndsAScrolledEditHitsTheCellShownUnderThePointer) {
  show();
  logCellEvents();
  list.ColumnWidths("150,150,150");
  list.EditCell(0, 2);
  ASSERT_GT(list.ScrollPositionX(), 0);
  const QPoint seen = list.CellRect(1, 1).center();
  log.clear();
  click(seen);
  EXPECT_EQ(list.ScrollPositionX(), 0);
  ASSERT_GE(log.size(), 3u);
  EXPECT_TRUE(log[2].startsWith("click 1,1 at ")) << log[2].toStdString();
  EXPECT_EQ(list.ListIndex(), 1);
}

// A press of any button gives the list the focus and ends the edit before
// the press is read.
TEST_F(ListFixture, APressOfAnyButtonEndsAScrolledEdit) {
  show();
  list.ColumnWidths("150,150,150");
  list.onMouseDown = [&](int x, int y) {
    log.push_back(QString("down %1,%2").arg(list.RowFromXY(x, y)).arg(list.ColumnFromXY(x, y)));
    return true;
  };
  struct Case {
    Qt::MouseButton button;
    Log log;  // only the left button's press reaches the handler
  };
  const Case cases[] = {
      {Qt::LeftButton, {"down 1,1"}}, {Qt::RightButton, {}}, {Qt::MiddleButton, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    list.ScrollPositionX(0);
    list.EditCell(0, 2);
    ASSERT_GT(list.ScrollPositionX(), 0);
    const QPoint seen = list.CellRect(1, 1).center();
    log.clear();
    QTest::mouseClick(list.Widget(), c.button, Qt::NoModifier, seen);
    EXPECT_FALSE(list.ActiveCell()->Visible());
    EXPECT_EQ(list.EditRow(), -1);
    EXPECT_TRUE(list.HasFocus());
    EXPECT_EQ(list.ScrollPositionX(), 0);
    EXPECT_EQ(log, c.log);
  }
}

// The scroll bar is part of the list: pressing it ends the edit as a press
// on a row does.
TEST_F(ListFixture, APressOnTheScrollBarEndsTheEdit) {
  show();
  for (int i = 0; i < 10; ++i) list.AddRow("more");
  QWidget* bar = nullptr;
  for (QWidget* w : list.Widget()->findChildren<QWidget*>())
    if (w->isVisible()) bar = w;
  ASSERT_NE(bar, nullptr);
  list.Cell(1, 0, "d");
  list.EditCell(1, 0);
  QTest::keyClicks(editor(), "new");
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, 3));
  EXPECT_FALSE(list.ActiveCell()->Visible());
  EXPECT_EQ(list.Cell(1, 0), "new");
  EXPECT_TRUE(list.HasFocus());
}

TEST_F(ListFixture, EditorKeysEndTheEdit) {
  show();
  logCellEvents();
  struct Case {
    const char* name;
    int qtKey;
    QString cell;  // after the key
  };
  const Case cases[] = {{"escape puts the old text back", Qt::Key_Escape, "f"},
                        {"return keeps the typed text", Qt::Key_Return, "zz"},
                        {"tab keeps the typed text", Qt::Key_Tab, "zz"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.Cell(1, 2, "f");
    list.EditCell(1, 2);
    QTest::keyClicks(editor(), "zz");
    log.clear();
    QTest::keyClick(editor(), Qt::Key(c.qtKey));
    EXPECT_EQ(list.Cell(1, 2), c.cell);
    EXPECT_FALSE(list.ActiveCell()->Visible());
    EXPECT_TRUE(list.HasFocus());
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], QString("action 1,2 '%1'").arg(c.cell));
    EXPECT_EQ(log[2], "lost 1,2");
  }
}

TEST_F(ListFixture, CellKeyDownAnsweredTrueKeepsTheEditorOpen) {
  show();
  list.onCellKeyDown = [&](int, int, const QString& key) { return key == fw::Keys::Return; };
  list.EditCell(0, 0);
  QTest::keyClick(editor(), Qt::Key_Return);
  EXPECT_TRUE(list.ActiveCell()->Visible());
  EXPECT_EQ(list.ActiveCell()->Text(), "a");
  // A multi-line cell takes Return as a line break.
  list.onCellKeyDown = nullptr;
  list.CellType(0, 0, fw::Listbox::TypeEditableTextArea);
  list.EditCell(0, 0);
  EXPECT_TRUE(list.ActiveCell()->MultiLine());
  QTest::keyClick(editor(), Qt::Key_End);
  QTest::keyClick(editor(), Qt::Key_Return);
  QTest::keyClicks(editor(), "b");
  EXPECT_TRUE(list.ActiveCell()->Visible());
  list.SetFocus();
  EXPECT_EQ(list.Cell(0, 0), "a\nb");
}

TEST_F(ListFixture, KeysReachKeyDownOnlyWhileNoEditorIsOpen) {
  show();
  Log keys;
  list.onKeyDown = [&](const QString& key) {
    keys.push_back(key == fw::Keys::Down ? "down" : key);
    return key == "x";
  };
  list.SetFocus();
  QTest::keyClick(list.Widget(), Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 0);  // the default moves the selection
  QTest::keyClick(list.Widget(), Qt::Key_X);
  EXPECT_EQ(keys, Log({"down", "x"}));
  list.EditCell(0, 0);
  QTest::keyClick(list.Widget(), Qt::Key_Down);
  EXPECT_EQ(keys.size(), 2u);
}

TEST_F(ListFixture, ADisabledListIgnoresClicksAndKeys) {
  show();
  logCellEvents();
  Log keys;
  list.onKeyDown = [&](const QString& key) {
    keys.push_back(key);
    return false;
  };
  list.Enabled(false);
  click(at(1, 1, 5, 5));
  QTest::keyClick(list.Widget(), Qt::Key_Down);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(list.ListIndex(), -1);
  list.Enabled(true);
  click(at(1, 1, 5, 5));
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListFixture, InvalidateCellRepaintsWhatItNames) {
  show();
  std::set<std::pair<int, int>> painted;
  list.onCellBackgroundPaint = [&](fw::Graphics&, int r, int c) {
    painted.insert({r, c});
    return false;
  };
  auto repaintAfter = [&](std::function<void()> ask) {
    QTest::qWait(20);
    painted.clear();
    ask();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !painted.empty(); }, 60000));
    QTest::qWait(20);
    return painted;
  };
  using Cells = std::set<std::pair<int, int>>;
  Cells all;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) all.insert({r, c});
  EXPECT_EQ(repaintAfter([&] { list.InvalidateCell(1, 1); }), Cells({{1, 1}}));
  EXPECT_EQ(repaintAfter([&] { list.InvalidateCell(-1, 2); }), Cells({{0, 2}, {1, 2}, {2, 2}}));
  EXPECT_EQ(repaintAfter([&] { list.InvalidateCell(2, -1); }), Cells({{2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(repaintAfter([&] { list.InvalidateCell(-1, -1); }), all);
}

TEST_F(ListFixture, WritingAnUnchangedCellAsksForNoRepaint) {
  list.ResetRepaintRequests();
  list.Cell(0, 0, "a");
  list.CellBold(0, 1, false);
  EXPECT_EQ(list.RepaintRequests(), 0);
  list.Cell(0, 0, "A");
  EXPECT_EQ(list.RepaintRequests(), 1);
}

TEST_F(ListFixture, RequestsMadeWhilePaintingWaitForTheEndOfThePass) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, list.Width(), list.Height());
  list.EditCell(0, 0);
  QTest::keyClicks(editor(), "new");
  int nestedOps = -1;
  bool focusMovedInside = true;
  int requestsInside = -1;
  list.onCellBackgroundPaint = [&](fw::Graphics&, int r, int c) {
    if (r == 1 && c == 1) {
      list.ResetRepaintRequests();
      list.Cell(2, 2, "written while painting");
      other.SetFocus();  // would end the edit, which writes a cell and repaints
      focusMovedInside = other.HasFocus();
      requestsInside = list.RepaintRequests();
      const int before = rec->Ops().size();
      list.Paint(g);  // a nested pass does nothing
      nestedOps = rec->Ops().size() - before;
    }
    return false;
  };
  list.Paint(g);
  EXPECT_FALSE(focusMovedInside);
  EXPECT_EQ(requestsInside, 0);
  EXPECT_EQ(nestedOps, 0);
  // After the pass: the focus moved, the edit ended, one repaint asked for.
  EXPECT_TRUE(other.HasFocus());
  EXPECT_EQ(list.Cell(0, 0), "new");
  EXPECT_EQ(list.RepaintRequests(), 2);  // the deferred repaint, then the edit's own
}

TEST_F(ListFixture, AHandlerWritingCellsWhilePaintingDoesNotRepaintForever) {
  show();
  int passes = 0;
  list.onCellBackgroundPaint = [&](fw::Graphics&, int r, int c) {
    if (r == 0 && c == 0) ++passes;
    list.Cell(r, c, QString("%1-%2").arg(r).arg(c));  // new text once, then the same
    return false;
  };
  list.Refresh();
  EXPECT_TRUE(QTest::qWaitFor([&] { return passes >= 1; }, 60000));
  QTest::qWait(200);
  const int settled = passes;
  EXPECT_GE(settled, 1);
  EXPECT_LE(settled, 3);
  QTest::qWait(100);
  EXPECT_EQ(passes, settled);
  EXPECT_EQ(list.Cell(2, 2), "2-2");
}

TEST_F(ListFixture, ExpandingRaisesExpandRowAndCollapsingRemovesTheChildren) {
  list.DeleteAllRows();
  list.Hierarchical(true);
  list.AddFolder("folder");
  list.AddRow("after");
  Log events;
  list.onExpandRow = [&](int row) {
    events.push_back(QString("expand %1").arg(row));
    list.AddRow("child 1");
    list.AddFolder("child 2");
  };
  list.onCollapseRow = [&](int row) { events.push_back(QString("collapse %1").arg(row)); };
  auto rows = [&] {
    QStringList out;
    for (int r = 0; r < list.ListCount(); ++r)
      out << QString("%1:%2").arg(list.Cell(r, 0)).arg(list.RowDepth(r));
    return out;
  };
  list.Expanded(0, true);
  EXPECT_EQ(events, Log({"expand 0"}));
  EXPECT_EQ(rows(), QStringList({"folder:0", "child 1:1", "child 2:1", "after:0"}));
  EXPECT_EQ(list.LastIndex(), 2);
  EXPECT_TRUE(list.RowIsFolder(2));
  // A nested expansion puts its children under its own folder.
  list.onExpandRow = [&](int row) {
    events.push_back(QString("expand %1").arg(row));
    list.AddRow("grandchild");
  };
  list.Expanded(2, true);
  EXPECT_EQ(rows(), QStringList({"folder:0", "child 1:1", "child 2:1", "grandchild:2", "after:0"}));
  list.Expanded(2, true);  // already open: nothing
  EXPECT_EQ(events.size(), 2u);
  list.Expanded(0, false);
  EXPECT_EQ(events.back(), "collapse 0");
  EXPECT_EQ(rows(), QStringList({"folder:0", "after:0"}));
  EXPECT_FALSE(list.Expanded(0));
}

TEST_F(ListFixture, CellAndColumnAccessors) {
  EXPECT_EQ(list.Cell(1, -1), "d\t\tf");
  EXPECT_EQ(list.Cell(-1, 0), "a\rd\rg");
  list.Cell(2, -1, "x\ty");
  EXPECT_EQ(list.Cell(2, 0), "x");
  EXPECT_EQ(list.Cell(2, 1), "y");
  EXPECT_THROW(list.Cell(3, 0), fw::OutOfBoundsException);
  EXPECT_THROW(list.CellBold(0, 3, true), fw::OutOfBoundsException);

  list.CellCheck(0, 0, true);
  EXPECT_EQ(list.CellState(0, 0), fw::Listbox::CheckChecked);
  list.CellTag(0, 1, fw::Tag(42));
  EXPECT_EQ(list.CellTag(0, 1).ToInteger(), 42);
  EXPECT_TRUE(list.CellTag(0, 2).IsNil());

  // 298 pixels inside the border: 50 and 60, the rest to the share.
  EXPECT_EQ(list.Column(2).WidthActual(), 188);
  list.ColumnWidths("25%,2*,*");
  EXPECT_EQ(list.Column(0).WidthActual(), 74);
  EXPECT_EQ(list.Column(1).WidthActual(), 149);
  EXPECT_EQ(list.Column(2).WidthActual(), 75);
  list.Column(1).WidthActual(100);
  EXPECT_EQ(list.ColumnWidths(), "25%,100,*");
  EXPECT_EQ(list.Column(2).WidthActual(), 124);

  EXPECT_EQ(list.RowFromXY(5, 45), 2);
  EXPECT_EQ(list.ColumnFromXY(80, 45), 1);
  EXPECT_EQ(list.RowFromXY(5, 70), -1);

  list.InitialValue("p\tq\rr\ts");
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Cell(1, 1), "s");
}

// The widths are worked out again whenever the room or the columns change,
// however the change comes.
TEST_F(ListFixture, ColumnWidthsFollowTheRoomAndTheColumns) {
  auto widths = [&] {
    std::vector<int> w;
    for (int c = 0; c < list.ColumnCount(); ++c) w.push_back(list.Column(c).WidthActual());
    return w;
  };
  EXPECT_EQ(widths(), (std::vector<int>{50, 60, 188}));
  // Narrower by 100, the list not shown (its resize event still waits).
  list.SetBounds(10, 20, 200, 62);
  EXPECT_EQ(widths(), (std::vector<int>{50, 60, 88}));
  EXPECT_EQ(list.CellRect(0, 2), QRect(111, 1, 88, 20));
  // A fourth row brings the vertical scroll bar, which takes its width from
  // the share.
  const int bar =
      list.Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.Widget());
  list.AddRow("j", "k", "l");
  EXPECT_EQ(widths(), (std::vector<int>{50, 60, 88 - bar}));
  list.RemoveRow(3);
  // Limits apply after the shares are given out.
  list.Column(0).MinWidthActual(70);
  list.Column(1).MaxWidthActual(40);
  EXPECT_EQ(widths(), (std::vector<int>{70, 40, 88}));
  // 198 - 50 = 148 shared 2:1: 98 (held at 40) and 49, plus the pixel left.
  list.Column(1).WidthExpression("2*");
  EXPECT_EQ(widths(), (std::vector<int>{70, 40, 50}));
  // 148 shared 2:1:1.
  list.ColumnCount(4);
  EXPECT_EQ(widths(), (std::vector<int>{70, 40, 37, 37}));
  // 19 (held at 70), 30 and 120; the share takes the 29 left.
  list.ColumnWidths("10%,30,,120");
  EXPECT_EQ(widths(), (std::vector<int>{70, 30, 29, 120}));
}

// The width expressions are read once and kept through layout changes;
// expressions given again, after a column's width was set by hand, count.
TEST_F(ListFixture, ColumnWidthExpressionsGivenAgainReplaceAWidthSetByHand) {
  auto widths = [&] {
    std::vector<int> w;
    for (int c = 0; c < list.ColumnCount(); ++c) w.push_back(list.Column(c).WidthActual());
    return w;
  };
  list.Column(1).WidthActual(100);
  list.SetBounds(10, 20, 250, 62);  // a layout change keeps the expressions
  EXPECT_EQ(widths(), (std::vector<int>{50, 100, 98}));
  list.ColumnWidths("50,60,*");
  EXPECT_EQ(list.ColumnWidths(), "50,60,*");
  EXPECT_EQ(widths(), (std::vector<int>{50, 60, 138}));
  list.ColumnWidths("50,60,*");  // the same again changes nothing
  EXPECT_EQ(widths(), (std::vector<int>{50, 60, 138}));
  list.ColumnWidths("");
  EXPECT_EQ(widths(), (std::vector<int>{82, 82, 84}));
}

TEST(TextArea, SwitchesBetweenSingleAndMultiLine) {
  QWidget host;
  fw::TextArea area("area");
  area.Host(&host);
  int changes = 0;
  area.onTextChange = [&] { ++changes; };
  area.Text("one");
  EXPECT_EQ(changes, 0);  // not for text set from code
  area.SelStart(3);
  QTest::keyClick(area.Editor(), Qt::Key_Return);
  EXPECT_EQ(area.Text(), "one");  // single-line: Return inserts nothing
  area.SelText("\r\n");           // but code may put a line break in
  EXPECT_EQ(area.Text(), "one\n");
  area.MultiLine(true);
  QTest::keyClicks(area.Editor(), "two");
  QTest::keyClick(area.Editor(), Qt::Key_Return);
  EXPECT_EQ(area.Text(), "one\ntwo\n");
  EXPECT_GT(changes, 0);
  area.SelStart(4);
  area.SelLength(3);
  EXPECT_EQ(area.SelText(), "two");
  area.onKeyDown = [](const QString& key) { return key == "q"; };
  QTest::keyClicks(area.Editor(), "qz");
  EXPECT_EQ(area.Text(), "one\nz\n");
}

// Option+Return in a multi-line area starts a new line where Return would;
// a single-line area takes it no more than Return.
TEST(TextArea, OptionReturnStartsANewLineInAMultiLineArea) {
  QWidget host;
  fw::TextArea area("area");
  area.Host(&host);
  area.Text("one");
  area.SelStart(3);
  QTest::keyClick(area.Editor(), Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(area.Text(), "one");
  area.MultiLine(true);
  area.SelStart(1);
  QTest::keyClick(area.Editor(), Qt::Key_Return, Qt::AltModifier);
  QTest::keyClick(area.Editor(), Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
  EXPECT_EQ(area.Text(), "o\n\nne");
}

// A design record sets the format one property at a time; the text, wherever
// it comes in the record, ends in the format the whole record gives.
TEST(TextArea, ADesignRecordLeavesTheTextInItsFormat) {
  QWidget host;
  fw::TextArea area("area");
  area.Host(&host);
  fw::_SetProperties(area, fw::DesignRecord()
                               .Bool("Multiline", true)
                               .Text("TextFont", "DejaVu Sans")
                               .Text("Text", "one\ntwo")
                               .Bool("Bold", true)
                               .Int("Alignment", 3)
                               .Rgb("BackColor", 0xFFFF00)
                               .Bool("Italic", true));
  const QTextEdit* e = area.Editor();
  EXPECT_EQ(area.Text(), "one\ntwo");
  EXPECT_EQ(e->font().family(), "DejaVu Sans");
  EXPECT_TRUE(e->font().bold());
  EXPECT_TRUE(e->font().italic());
  EXPECT_EQ(e->document()->defaultFont(), e->font());
  EXPECT_EQ(e->document()->defaultTextOption().alignment(), Qt::AlignRight);
  EXPECT_EQ(e->document()->defaultTextOption().wrapMode(),
            QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 255, 0));
  // Every paragraph and piece of text shows in it: none keeps an alignment
  // or a font of its own that differs.
  int blocks = 0;
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next(), ++blocks) {
    if (b.blockFormat().hasProperty(QTextFormat::BlockAlignment)) {
      EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignRight) << blocks;
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QFont f = it.fragment().charFormat().font().resolve(e->document()->defaultFont());
      EXPECT_TRUE(f.bold() && f.italic()) << it.fragment().text().toStdString();
    }
  }
  EXPECT_EQ(blocks, 2);
}
