/*
 * Tests how the grid gets its per-cell and per-row records and how Open and Close manage the drag
 * timer. With no owner callbacks the grid makes MergedCells and MergableRowInfo itself. An owner's
 * onMakeCellTag and onMakeRowTag results are used when they derive from those types. Otherwise
 * they are refused with TypeMismatchException and a GridState snapshot shows nothing changed. Open
 * runs onOpen first and then records the size, list index, selection count and scroll position
 * that the owner left. Close stops and drops the timer. The DragTimer tests cover ticks with no
 * grid, after Close and after the grid is destroyed.
 */
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "framework/Errors.h"
#include "framework/Keys.h"

namespace {

// Empty subclasses, so that dynamic_pointer_cast can tell the owner's records from the grid's own.
class OwnBlock : public MergedCells {};
class OwnRow : public MergableRowInfo {};

TEST(GridRecords, WithoutAnOwnerTheGridMakesItsOwnKinds) {
  TestGrid g(2, 48);
  EXPECT_EQ(g.ResizingColumn, -1);
  EXPECT_EQ(g.CurrentRow(), -1);
  EXPECT_EQ(g.CurrentColumn(), -1);
  EXPECT_EQ(g.EditingStatus, ListboxMergable::EditStatus::NotEditing);
  auto cell = std::dynamic_pointer_cast<MergedCells>(g.NewCellTagSubclass());
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->TopRow, -1);
  EXPECT_EQ(cell->LeftColumn, -1);
  EXPECT_EQ(cell->Rows, 0);
  EXPECT_EQ(cell->Columns, 0);
  auto row = std::dynamic_pointer_cast<MergableRowInfo>(g.GetAssignRowTagSubclass(1));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->MergedBlocks.empty());
}

TEST(GridRecords, AnOwnersRecordsOfTheRightKindAreUsed) {
  TestGrid g(2, 48);
  std::vector<std::pair<int, int>> asked;
  g.onMakeCellTag = [&](int r, int c) {
    asked.emplace_back(r, c);
    return std::make_shared<OwnBlock>();
  };
  g.onMakeRowTag = [](int) { return std::make_shared<OwnRow>(); };
  g.MergeCells(1, 4, 1, 2);
  // One merge of a 1 x 2 area asks the cell factory only once, and with (-1, -1) rather than a
  // cell position.
  EXPECT_EQ(asked, (Cells{{-1, -1}}));
  EXPECT_TRUE(std::dynamic_pointer_cast<OwnBlock>(g.BlockAt(1, 5)));
  EXPECT_TRUE(std::dynamic_pointer_cast<OwnRow>(g.RowRecord(1)));
}

TEST(GridRecords, AnOwnersRecordOfAnotherKindIsRefused) {
  TestGrid cells(2, 48), rows(2, 48);
  cells.onMakeCellTag = [](int, int) { return std::make_shared<ItemInfo>(); };
  rows.onMakeRowTag = [](int) { return std::make_shared<RowInfo>(); };
  // The same check runs on a grid with a bad cell factory and on a grid with a bad row factory.
  for (TestGrid* g : {&cells, &rows}) {
    const auto before = GridState::Of(*g);
    EXPECT_THROW(g->MergeCells(0, 0, 2, 2), fw::TypeMismatchException);
    EXPECT_TRUE(GridState::Of(*g) == before);
  }
  EXPECT_THROW(rows.GetAssignRowTagSubclass(0), fw::TypeMismatchException);
  // The refused row record leaves no partial tag behind.
  EXPECT_TRUE(rows.RealRowTag(0).IsNil());
}

TEST(GridLifecycle, OpenRecordsTheStateLeftByTheOwnerAndMakesAStoppedTimer) {
  TestGrid g(6, 8);
  // Lets both Selected calls stick, so the count recorded by Open is 2.
  g.SelectionType(1);
  std::vector<QString> log;
  g.onOpen = [&] {
    log.push_back("owner");
    g.SetBounds(10, 20, 300, 120);
    g.Selected(2, true);
    g.Selected(4, true);
  };
  g.Open();
  EXPECT_EQ(log, (std::vector<QString>{"owner"}));
  EXPECT_EQ(g.HeaderType(0), 1);
  EXPECT_EQ(g.LastWidth, 300);
  EXPECT_EQ(g.LastHt, 120);
  // Rows 2 and 4 are selected; the recorded index is 2.
  EXPECT_EQ(g.LastListIndex, 2);
  EXPECT_EQ(g.LastSelectCount, 2);
  EXPECT_EQ(g.LastScrollposition, g.ScrollPosition());
  ASSERT_TRUE(g.theTimer);
  EXPECT_EQ(g.theTimer->Mode(), fw::Timer::ModeOff);
  EXPECT_EQ(g.theTimer->LBM, nullptr);
}

TEST(GridLifecycle, CloseStopsAndDropsTheTimer) {
  TestGrid g(2, 48);
  int closes = 0;
  g.onClose = [&] { ++closes; };
  g.Open();
  auto timer = g.theTimer;
  // Start binds the timer to the grid and runs it repeatedly (ModeMultiple).
  timer->Start(&g, 1);
  EXPECT_EQ(timer->Mode(), fw::Timer::ModeMultiple);
  EXPECT_EQ(timer->LBM, &g);
  g.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(g.theTimer);
  EXPECT_EQ(g.EFNoScroll, nullptr);
  EXPECT_EQ(g.EFScroll, nullptr);
  EXPECT_EQ(timer->Mode(), fw::Timer::ModeOff);
  EXPECT_EQ(timer->LBM, nullptr);
  g.repaints.clear();
  // The timer has already forgotten the grid, so a tick arriving after Close must not repaint
  // anything.
  timer->Fire();  // a late tick
  EXPECT_TRUE(g.repaints.empty());
}

TEST(GridLifecycle, ClosingAGridThatNeverOpenedOnlyRaisesClose) {
  TestGrid g(2, 48);
  int closes = 0;
  g.onClose = [&] { ++closes; };
  g.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(g.theTimer);
}

TEST(DragTimer, ATickWithoutAGridDoesNothing) {
  MLB_DragTimer t;
  t.Fire();
  EXPECT_EQ(t.Mode(), fw::Timer::ModeOff);
  EXPECT_EQ(t.LBM, nullptr);
  EXPECT_EQ(t.ListIdx, -1);
  EXPECT_EQ(t.SelCount, -1);
}

// Destroying a grid while its timer runs must detach and stop the timer, so a later Fire does not
// reach the destroyed grid.
TEST(DragTimer, ATimerOutlivingItsGridForgetsIt) {
  std::shared_ptr<MLB_DragTimer> timer;
  {
    TestGrid g(2, 48);
    g.Open();
    timer = g.theTimer;
    timer->Start(&g, 0);
  }
  EXPECT_EQ(timer->LBM, nullptr);
  EXPECT_EQ(timer->Mode(), fw::Timer::ModeOff);
  timer->Fire();
}

// The block covers rows 3 and 4, and the current row is 3. With the button forced up, one tick
// repaints row 1 (the Start argument) and both block rows, then records ListIdx 3 and SelCount 1,
// stops and detaches.
TEST(DragTimer, FirstTickRepaintsThenStopsWhenTheButtonIsUp) {
  TestGrid g(6, 8);
  g.Open();
  g.MergeCells(3, 0, 2, 2);
  g.ListIndex(3);
  g.theTimer->Start(&g, 1);
  EXPECT_EQ(g.theTimer->SelCount, 2);
  g.repaints.clear();
  fw::Mouse::Override(false);
  g.theTimer->Fire();
  // Restores the real mouse state so that later tests are not affected.
  fw::Mouse::Override(std::nullopt);
  EXPECT_EQ(g.repaints, (Cells{{1, -1}, {3, -1}, {4, -1}}));
  EXPECT_EQ(g.theTimer->ListIdx, 3);
  EXPECT_EQ(g.theTimer->SelCount, 1);
  EXPECT_EQ(g.theTimer->Mode(), fw::Timer::ModeOff);
  EXPECT_EQ(g.theTimer->LBM, nullptr);
}

}  // namespace
