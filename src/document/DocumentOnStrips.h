#pragma once
#include <array>

#include "document/LabelDocument.h"
#include "document/LabelLines.h"

class TrackedValuesTable;

// The document between its two homes: the strips' four text lines with the
// tracked values on one side, a LabelDocument (what a Label File holds) on
// the other; and the table's flags applied to the strips again.
namespace DocumentOnStrips {

using Lines = std::array<LabelLines::Line, 4>;

// The document as the strips and the table hold it. Each cell gives its own
// text, so the right cell of a merged pair gives the empty text merging left
// in it; a column a narrower layout does not show is empty.
LabelDocument Capture(const Lines& lines, const TrackedValuesTable& table);

// Replaces the strips' rows and the table's rows by the document's. The
// strips have their 49 columns.
void Load(const Lines& lines, TrackedValuesTable& table, const LabelDocument& document);

// Merges, centres, draws the divider lines and makes bold what the table's
// flags say. Only ever adds: a strip keeps what it had.
void ApplyFlags(const Lines& lines, const TrackedValuesTable& table);

}  // namespace DocumentOnStrips
