#pragma once
#include "framework/Timer.h"

class ListboxMergable;

// Repaints the rows whose selection changed while the mouse drags a
// selection in a grid. Stopped until Start; stops itself when the button is
// up or a cell editor shows.
class MLB_DragTimer : public fw::Timer {
 public:
  // The grid being dragged in; none while stopped. The grid clears it when
  // it closes or goes away, so a late tick finds no grid and does nothing.
  ListboxMergable* LBM = nullptr;
  int ListIdx = -1;   // the grid's ListIndex as last seen
  int SelCount = -1;  // the grid's selection count as last seen

  // Called when a drag begins at row.
  virtual void Start(ListboxMergable* grid, int row);
  // Mode off and no grid.
  void Stop();

 protected:
  void Event_Action() override;
};
