#include <functional>
#include <memory>

#include "StripFixture.h"

namespace {

using Blocks = std::vector<std::shared_ptr<MergedCells>>;

// A pair on the top line and two on the bottom line.
struct StripBlocks : Strip {
  std::shared_ptr<MergedCells> top, a, b;
  int changes = 0;
  void SetUp() override {
    Strip::SetUp();
    top = Merge(grid, 0, 0, 1, 2);
    a = Merge(grid, 1, 4, 1, 2);
    b = Merge(grid, 1, 10, 1, 2);
    grid.onChange = [&] { ++changes; };
  }
  std::vector<bool> shown() const { return {top->isSelected, a->isSelected, b->isSelected}; }
};

TEST_F(StripBlocks, SelectedBlocksFollowTheSelection) {
  struct Step {
    const char* name;
    std::function<void()> change;
    std::function<Blocks()> listed;
    std::vector<bool> shown;  // top, a, b
  };
  const Step steps[] = {
      {"the bottom line",
       [&] { grid.ListIndex(1); },
       [&] {
         return Blocks{a, b};
       },
       {false, true, true}},
      {"the top line",
       [&] { grid.ListIndex(0); },
       [&] { return Blocks{top}; },
       {true, false, false}},
      {"both lines",
       [&] {
         grid.SelectionType(1);
         grid.Selected(1, true);
       },
       [&] {
         return Blocks{top, a, b};
       },
       {true, true, true}},
      {"none", [&] { grid.ListIndex(-1); }, [&] { return Blocks{}; }, {false, false, false}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    changes = 0;
    s.change();
    EXPECT_EQ(grid.SelectedBlocks, s.listed());
    EXPECT_EQ(shown(), s.shown);
    EXPECT_EQ(changes, 1);
  }
}

// Real clicks on the strip: cell (r, c) lies at grid x 1 + 33c, y 1 + 24r.
struct StripClicks : StripBlocks {
  std::vector<QString> clicks;
  void SetUp() override {
    StripBlocks::SetUp();
    show();
    grid.onCellClick = [&](int r, int c, int x, int y) {
      clicks.push_back(QString("%1,%2 at %3,%4").arg(r).arg(c).arg(x).arg(y));
      return false;
    };
  }
  void click(int row, int column, int dx, int dy, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(grid.Widget(), Qt::LeftButton, mods,
                      QPoint(1 + 33 * column + dx, 1 + 24 * row + dy));
  }
};

TEST_F(StripClicks, AClickOnABlockReportsItsAnchorWithBlockCoordinates) {
  struct Case {
    int row, column, dx, dy;
    QString reported;
  };
  const Case cases[] = {{1, 5, 5, 7, "1,4 at 38,7"},   // the covered cell
                        {1, 4, 5, 7, "1,4 at 5,7"},    // the anchor itself
                        {0, 1, 20, 3, "0,0 at 53,3"},  // the top pair's covered cell
                        {0, 7, 2, 2, "0,7 at 2,2"}};   // a plain cell
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported.toStdString());
    clicks.clear();
    click(c.row, c.column, c.dx, c.dy);
    EXPECT_EQ(clicks, (std::vector<QString>{c.reported}));
    EXPECT_EQ(grid.ListIndex(), c.row);
  }
}

TEST_F(StripClicks, AClickOnASelectedEditableBlockOpensItsEditor) {
  grid.Cell(1, 4, "Mix");
  grid.CellType(1, 5, fw::Listbox::TypeEditable);  // lands on the anchor
  click(1, 5, 5, 5);
  EXPECT_EQ(grid.ListIndex(), 1);
  EXPECT_TRUE(a->isSelected);
  EXPECT_FALSE(editor.Visible());  // the first click selects
  click(1, 5, 5, 5);
  EXPECT_EQ(grid.EditingStatus, ListboxMergable::EditStatus::BlockEditor);
  EXPECT_TRUE(editor.Visible());
  EXPECT_TRUE(editor.HasFocus());
  EXPECT_EQ(editor.Text(), "Mix");
  // A click elsewhere on the strip ends the edit.
  click(0, 20, 5, 5);
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(grid.EditingStatus, ListboxMergable::EditStatus::NotEditing);
  EXPECT_EQ(grid.ListIndex(), 0);
}

// Shift and Cmd leave a click to the row selection, on a plain cell as on a
// block: an editable cell of the selected row opens no editor.
TEST_F(StripClicks, AClickWithShiftOrCmdInTheSelectedRowOpensNoEditor) {
  grid.SelectionType(1);  // as the label strips
  grid.Cell(1, 7, "Kick");
  grid.CellType(1, 7, fw::Listbox::TypeEditable);
  grid.Cell(1, 4, "Mix");
  grid.CellType(1, 4, fw::Listbox::TypeEditable);
  struct Case {
    const char* what;
    int column;  // on row 1
    Qt::KeyboardModifiers mods;
  };
  const Case cases[] = {{"Shift on a plain cell", 7, Qt::ShiftModifier},
                        {"Cmd on a plain cell", 7, Qt::ControlModifier},
                        {"Shift on a block", 5, Qt::ShiftModifier},
                        {"Cmd on a block", 5, Qt::ControlModifier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    click(1, 20, 5, 5);
    ASSERT_EQ(grid.ListIndex(), 1);
    ASSERT_TRUE(a->isSelected);
    click(1, c.column, 5, 5, c.mods);
    EXPECT_EQ(grid.EditingStatus, ListboxMergable::EditStatus::NotEditing);
    EXPECT_EQ(grid.EditRow(), -1);
    EXPECT_FALSE(editor.Visible());
    EXPECT_TRUE(grid.HasFocus());
  }
}

TEST_F(StripBlocks, TheDragTimerRepaintsChangedRowsAndStops) {
  auto& timer = *grid.theTimer;
  // The button goes down on the top line (x 10, y 10).
  EXPECT_FALSE(grid.Event_MouseDown(10, 10));
  EXPECT_EQ(timer.Mode(), fw::Timer::ModeMultiple);
  EXPECT_EQ(timer.Period(), 10);
  EXPECT_EQ(timer.LBM, &grid);
  EXPECT_EQ(timer.ListIdx, 0);
  EXPECT_EQ(timer.SelCount, 1);  // one more than selected now

  fw::Mouse::Override(true);
  grid.ListIndex(1);  // the drag reaches the bottom line
  grid.repaints.clear();
  timer.Fire();
  // The row left and the row reached, each with the rows of its blocks.
  EXPECT_EQ(grid.repaints, (Cells{{0, -1}, {1, -1}, {1, -1}}));
  grid.repaints.clear();
  timer.Fire();  // nothing changed since
  EXPECT_TRUE(grid.repaints.empty());
  EXPECT_EQ(timer.Mode(), fw::Timer::ModeMultiple);

  fw::Mouse::Override(false);
  timer.Fire();
  EXPECT_EQ(timer.Mode(), fw::Timer::ModeOff);
  EXPECT_EQ(timer.LBM, nullptr);

  // An editor that shows stops the timer without a repaint.
  grid.Event_MouseDown(10, 10);
  fw::Mouse::Override(true);
  grid.EditCell(1, 4);
  grid.repaints.clear();
  timer.Fire();
  EXPECT_TRUE(grid.repaints.empty());
  EXPECT_EQ(timer.Mode(), fw::Timer::ModeOff);
}

}  // namespace
