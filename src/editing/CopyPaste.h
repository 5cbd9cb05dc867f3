#pragma once
#include <QString>

#include "editing/GridSelection.h"

class ListboxMergable;
class TrackedValuesTable;

// Copy and Paste between label positions. Copy records only where the
// selection lies (the copy reference in the tracked values); Paste copies
// what the referenced cells hold when it runs: texts, merge and line flags.
// The system clipboard is not used.
namespace CopyPaste {

// The message of a paste that would reach past the label's last column.
extern const QString OutsideLabelMessage;

// Records the selection as the copy reference in the settings row.
void Copy(TrackedValuesTable& table, const GridSelection& selection);

enum class PasteResult { Pasted, OutsideLabel };

// Pastes the referenced cells at the current cell of the selected strip
// onward. The grids must have their 49 columns. A range moves the current
// cell past what it pasted. OutsideLabel: nothing changed.
PasteResult Paste(ListboxMergable& strip1, ListboxMergable& strip2, TrackedValuesTable& table,
                  GridSelection& selection);

}  // namespace CopyPaste
