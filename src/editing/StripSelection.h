#pragma once
#include "editing/GridSelection.h"

class ListboxMergable;

// Clicks on the label strips and what they record in the shared selection.
namespace StripSelection {

// A click on cell (row, column) of strip 1 or 2 (a block: its top-left
// cell). A plain click makes the cell the current cell and the anchor and
// ends a range; a Shift-click records the range's end and leaves the
// current cell and the anchor where they are.
void Click(GridSelection& selection, int strip, int row, int column, bool shift);

// Repaints every cell of the strip whose highlight differs between the two
// selections. The strip's own click handling repaints only rows whose
// selection changed; a highlight that moves within a selected row, or to
// the other strip, needs this.
void RepaintChanges(ListboxMergable& grid, int strip, const GridSelection& before,
                    const GridSelection& after);

}  // namespace StripSelection
