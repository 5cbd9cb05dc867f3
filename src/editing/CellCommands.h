#pragma once
#include <QString>

#include "editing/GridSelection.h"

class ListboxMergable;
class TrackedValuesTable;

// The cell commands on the current cell of the selected strip: merge with
// the right neighbour and unmerge, the divider line at the cell's left edge,
// bold, and the colour of the cell's label column. Each changes the strip
// and records the same change in the tracked values, so the table always
// says what the strip shows and a saved and reopened document looks the
// same. The window shows the messages and marks the document changed.
//
// A strip is chosen by the selection's text "1" or "2"; any other text (no
// strip clicked yet) and a current cell outside the strip change nothing.
namespace CellCommands {

extern const QString GroupsMessage;
extern const QString GroupSpaceMessage;

// The two label strips and the table they are recorded in.
struct Label {
  ListboxMergable& strip1;
  ListboxMergable& strip2;
  TrackedValuesTable& table;
};

// The layout as the dimension fields and the last layout pass give it.
struct MergeLimits {
  QString pointsField;  // as typed, applied or not
  QString gapsField;
  int groupSpacingLocation = 0;  // the gap column as last laid out
};

enum class MergeResult {
  Merged,         // the current cell and its neighbour are one block
  NoStrip,        // no strip is selected: nothing changed
  GroupsRefused,  // at the gap column: GroupsMessage
  GapRefused,     // just before the gap column: GroupSpaceMessage
  NoNeighbour,    // the label's last column, or no column to its right
};

// Merges the current cell with its right neighbour: the line at its left
// edge goes, a block at the neighbour is dissolved (its flags cleared), the
// two cells become one centred block (the neighbour's text is dropped) and
// the current column records the merge.
MergeResult Merge(const Label& label, const GridSelection& selection, const MergeLimits& limits);

// Dissolves the block at the current cell, clearing the merge flag of every
// column it covered, and centres the cell.
void Unmerge(const Label& label, const GridSelection& selection);

// Draw and Erase the divider line at the current cell's left edge. Inside a
// block only its first column has a left line: elsewhere nothing changes.
void Draw(const Label& label, const GridSelection& selection);
void Erase(const Label& label, const GridSelection& selection);

// Toggles bold of the current cell (of its block), recorded at the block's
// first column.
void Bold(const Label& label, const GridSelection& selection);

// Gives the current label column of the selected strip the colour code
// colorClick (0 none to 4) on both its lines and repaints the strip. A code
// outside 0 to 4 changes nothing.
void Colour(const Label& label, const GridSelection& selection, int colorClick);

// The label's last column as the accepted layout in the settings row has
// it: the points, one less when the group spacing is "0" (no gap column).
int LastLabelColumn(const TrackedValuesTable& table);

}  // namespace CellCommands
