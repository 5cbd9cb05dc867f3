#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <climits>
#include <memory>

#include "GridFixture.h"
#include "StripFixture.h"
#include "framework/MouseCursor.h"
#include "support/WindowWait.h"

namespace {

// A grid whose resize state a test may read, with pictures for the two
// limit cursors so that the choice of cursor shows.
class ResizeGrid : public TestGrid {
 public:
  using ListboxMergable::ResizeInvalidBlocks;
  using ListboxMergable::ResizeMax;
  using ListboxMergable::ResizeMin;
  using ListboxMergable::ResizeStart;
  using TestGrid::TestGrid;

  std::shared_ptr<fw::MouseCursor> right = fw::MouseCursor::StandardPointer();
  std::shared_ptr<fw::MouseCursor> left = fw::MouseCursor::StandardPointer();

 protected:
  std::shared_ptr<fw::MouseCursor> RightResizeCursor() const override { return right; }
  std::shared_ptr<fw::MouseCursor> LeftResizeCursor() const override { return left; }
};

// A grid with a heading and resizable columns: 20 rows of 20 px, columns
// 40, 50, 60, 30, 40, 30, 30 px wide in a 300 x 200 list with a frame.
//
// Worked geometry: columns start 1 px in (the frame), so the dividers (the
// columns' right edges) lie at x 41, 91, 151, 181, 221, 251 and 281; the
// heading is the band above the rows. Block A covers rows 1-2, columns 1-2;
// block E lies in row 15, columns 4-5, below the visible rows.
struct Headed : ::testing::Test {
  QWidget host;
  ResizeGrid grid{20, 7};
  std::shared_ptr<MergedCells> a, e;

  void SetUp() override {
    host.resize(400, 300);
    grid.Host(&host);
    grid.SetBounds(10, 10, 300, 200);
    grid.HasHeading(true);
    grid.ColumnsResizable(true);
    grid.ScrollBarVertical(false);
    grid.DefaultRowHeight(20);
    grid.ColumnWidths("40,50,60,30,40,30,30");
    grid.Open();
    a = Merge(grid, 1, 1, 2, 2);
    e = Merge(grid, 15, 4, 1, 2);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, kWindowWaitMs));
  }

  QWidget* w() { return grid.Widget(); }
  void press(int x, int y) { QTest::mousePress(w(), Qt::LeftButton, {}, QPoint(x, y)); }
  void drag(int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w()->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w(), &move);
  }
  void release(int x, int y) { QTest::mouseRelease(w(), Qt::LeftButton, {}, QPoint(x, y)); }
  int width(int column) { return grid.Column(column).WidthActual(); }
  // y of a point inside row r.
  int rowY(int r) { return 1 + grid.HeaderHeight() + 20 * r + 5; }
};

TEST_F(Headed, APressOnADividerNextToABlockStartsTheGridsResize) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int x;
    bool heading;  // the press lies in the heading
    int column;    // ResizingColumn after the press
    int start;     // ResizeStart when a resize started
  };
  const Case cases[] = {
      {"3 px right of the divider", [] {}, 154, true, 2, 91},
      {"3 px left of it", [] {}, 148, true, 2, 91},
      {"4 px right: inside the next column", [] {}, 155, true, -1, 0},
      {"4 px left: inside the column", [] {}, 147, true, -1, 0},
      {"the block lies in the next column", [] {}, 41, true, 0, 1},
      {"no block near among the visible rows", [] {}, 221, true, -1, 0},
      {"scrolled down to the block", [&] { grid.ScrollPosition(6); }, 221, true, 4, 181},
      {"on a row, not in the heading", [] {}, 151, false, -1, 0},
      {"columns not resizable", [&] { grid.ColumnsResizable(false); }, 151, true, -1, 0},
      {"the column not user-resizable", [&] { grid.Column(2).UserResizable(false); }, 151, true, -1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.ScrollPosition(0);
    grid.ColumnsResizable(true);
    grid.Column(2).UserResizable(true);
    c.setUp();
    press(c.x, c.heading ? 3 : rowY(1));
    EXPECT_EQ(grid.ResizingColumn, c.column);
    if (c.column >= 0) {
      EXPECT_EQ(grid.ResizeStart, c.start);
      EXPECT_FALSE(grid.ResizeInvalidBlocks.empty());
    }
    release(c.x, 3);
    EXPECT_EQ(grid.ResizingColumn, -1);
    EXPECT_TRUE(grid.ResizeInvalidBlocks.empty());
  }
}

TEST_F(Headed, ADragResizesTheColumnBetweenItsLimitsAndRepaintsTheBlock) {
  grid.Column(2).MinWidthActual(20);
  grid.Column(2).MaxWidthActual(100);
  press(151, 3);
  ASSERT_EQ(grid.ResizingColumn, 2);
  EXPECT_EQ(grid.ResizeMin, 20);
  EXPECT_EQ(grid.ResizeMax, 100);
  EXPECT_EQ(grid.ResizeInvalidBlocks, (std::vector<std::shared_ptr<MergedCells>>{a}));

  enum Cursor { Splitter, Right, Left };
  struct Step {
    int x, y;
    int width;
    Cursor cursor;
    bool repainted;
  };
  // The column's left edge is at x 91.
  const Step steps[] = {
      {141, 3, 50, Splitter, true},   {101, 3, 20, Right, true},  // asks for 10: the minimum
      {60, 3, 20, Right, false},       // still the minimum: nothing to repaint
      {241, 3, 100, Left, true},       // asks for 150: the maximum
      {191, 3, 100, Left, false},      // exactly the maximum
      {161, 120, 70, Splitter, true},  // the drag goes on below the heading
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    grid.repaints.clear();
    drag(s.x, s.y);
    EXPECT_EQ(width(2), s.width);
    switch (s.cursor) {
      case Splitter:
        ASSERT_TRUE(grid.MouseCursor());
        EXPECT_EQ(grid.MouseCursor()->Cursor().shape(), Qt::SplitHCursor);
        break;
      case Right: EXPECT_EQ(grid.MouseCursor(), grid.right); break;
      case Left: EXPECT_EQ(grid.MouseCursor(), grid.left); break;
    }
    EXPECT_EQ(grid.repaints, s.repainted ? (Cells{{1, -1}, {2, -1}}) : Cells{});
  }
  EXPECT_EQ(width(1), 50);  // the others keep their widths
  EXPECT_EQ(width(3), 30);

  grid.repaints.clear();
  release(161, 120);
  EXPECT_EQ(grid.MouseCursor(), nullptr);
  EXPECT_EQ(grid.repaints, (Cells{{1, -1}, {2, -1}}));
  EXPECT_EQ(grid.ResizingColumn, -1);
  EXPECT_TRUE(grid.ResizeInvalidBlocks.empty());
  EXPECT_EQ(width(2), 70);
  EXPECT_EQ(grid.ListIndex(), -1);  // the resize selected nothing
}

TEST_F(Headed, TheOwnerCanTakeTheDragOver) {
  int drags = 0;
  grid.onMouseDrag = [&](int, int) {
    ++drags;
    return true;
  };
  press(151, 3);
  drag(200, 3);
  release(200, 3);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(width(2), 60);
}

TEST_F(Headed, ALimitlessColumnIsBoundByTheElasticColumnAfterIt) {
  struct Case {
    const char* widths;
    int x;       // a divider
    int column;  // ResizingColumn, -1 refused
    int max;
  };
  const Case cases[] = {
      {"40,50,60,30,40,30,30", 151, 2, INT_MAX},
      // The last column takes what is left (298 - 250 = 48 px).
      {"40,50,60,30,40,30,*", 151, 2, 60 + 30},
      {"40,50,60,30,40,30,*", 299, -1, 0},  // the last column with an elastic one
      {"40,50,60,30,40,30,30", 281, 6, INT_MAX},
  };
  grid.MergeCells(3, 5, 1, 2);  // a block at the last two columns
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widths + std::string(" at ") + std::to_string(c.x));
    grid.ColumnWidths(c.widths);
    press(c.x, 3);
    EXPECT_EQ(grid.ResizingColumn, c.column);
    if (c.column >= 0) {
      EXPECT_EQ(grid.ResizeMax, c.max);
    }
    release(c.x, 3);
  }
}

TEST_F(Headed, ALimitKeptFromAnEarlierResizeDoesNotApply) {
  grid.Column(0).MinWidthActual(35);
  press(41, 3);
  release(41, 3);
  ASSERT_EQ(grid.ResizeMin, 35);
  // Column 2 has a maximum and no minimum: it may shrink below 35.
  grid.Column(2).MaxWidthActual(100);
  press(151, 3);
  EXPECT_EQ(grid.ResizeMin, 0);
  drag(101, 3);
  release(101, 3);
  EXPECT_EQ(width(2), 10);
}

TEST_F(Headed, ADividerWithoutABlockIsLeftToTheListBox) {
  press(221, 3);
  EXPECT_EQ(grid.ResizingColumn, -1);
  grid.repaints.clear();
  drag(241, 3);
  release(241, 3);
  EXPECT_EQ(width(4), 60);  // the list box resized it itself
  EXPECT_TRUE(grid.repaints.empty());
}

TEST_F(Headed, HiddenColumnsAfterTheDividerComeBackFromIt) {
  grid.ColumnWidths("40,50,60,0,0,30,30");  // the dividers of 2, 3 and 4 at x 151
  grid.MergeCells(5, 5, 1, 1);              // a block beside column 4
  press(151, 3);
  EXPECT_EQ(grid.ResizingColumn, 4);
  EXPECT_EQ(grid.ResizeStart, 151);
  drag(171, 3);
  release(171, 3);
  EXPECT_EQ(width(4), 20);
  EXPECT_EQ(width(2), 60);
}

TEST_F(Headed, AClickAwayFromEveryDividerStillSelects) {
  struct Case {
    const char* name;
    int x, row;
    int listIndex;
  };
  const Case cases[] = {
      {"a plain cell", 20, 4, 4},
      {"a covered cell of the block", 100, 2, 2},
      {"next to a divider below the heading", 151, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    press(c.x, rowY(c.row));
    EXPECT_EQ(grid.ResizingColumn, -1);
    release(c.x, rowY(c.row));
    EXPECT_EQ(grid.ListIndex(), c.listIndex);
    EXPECT_EQ(width(2), 60);
  }
}

// A label strip has no heading: a press on a divider between blocks is a
// click on a cell, even with resizable columns.
TEST_F(Strip, ALabelStripNeverResizesAColumn) {
  grid.MergeCells(0, 4, 1, 2);
  grid.ColumnsResizable(true);
  show();
  const QPoint divider(1 + 33 * 6, 10);  // the pair's right edge, in row 0
  QTest::mousePress(grid.Widget(), Qt::LeftButton, {}, divider);
  EXPECT_EQ(grid.ResizingColumn, -1);
  EXPECT_EQ(grid.theTimer->Mode(), fw::Timer::ModeMultiple);  // the drag repaint runs
  QTest::mouseRelease(grid.Widget(), Qt::LeftButton, {}, divider + QPoint(20, 0));
  EXPECT_EQ(grid.ListIndex(), 0);
  EXPECT_EQ(grid.Column(5).WidthActual(), 33);
}

}  // namespace
