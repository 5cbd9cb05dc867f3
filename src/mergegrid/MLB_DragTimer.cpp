/*
 * Polls a grid every 10 ms while a selection is dragged and repaints the rows whose selection
 * moved. Start records the grid and a selection count one above the real one. Each tick compares
 * ListIndex and SelCount with the last values seen, repaints on a difference, and stops once the
 * mouse is up or an editor shows.
 */
#include "mergegrid/MLB_DragTimer.h"

#include "framework/Keys.h"
#include "framework/TextArea.h"
#include "mergegrid/ListboxMergable.h"

void MLB_DragTimer::Start(ListboxMergable* grid, int row) {
  LBM = grid;
  Period(10);
  Mode(ModeMultiple);
  ListIdx = row;
  // One more than now, so that the first tick always repaints.
  SelCount = grid->SelCount() + 1;
}

void MLB_DragTimer::Stop() {
  Mode(ModeOff);
  LBM = nullptr;
}

void MLB_DragTimer::Event_Action() {
  ListboxMergable* grid = LBM;
  if (!grid) {
    Stop();
    return;
  }
  if (fw::TextArea* editor = grid->ActiveCell(); editor && editor->Visible()) {
    Stop();
    return;
  }
  const int cur = grid->ListIndex();
  if (cur != ListIdx || grid->SelCount() != SelCount) {
    if (grid->SelectionType() == 1) {
      grid->InvalidateSelectedRows(-1);
    } else {
      // Repaints both the row left and the row reached, because only one row was selected before
      // and after.
      if (ListIdx >= 0) grid->InvalidateRow(ListIdx);
      if (cur >= 0) grid->InvalidateRow(cur);
    }
    ListIdx = cur;
    SelCount = grid->SelCount();
  }
  if (!fw::Mouse::MouseDown()) Stop();
}
