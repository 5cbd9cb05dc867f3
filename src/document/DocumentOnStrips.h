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

// The texts of the label columns that a layout with fewer points does not
// show, by line and column, kept until a layout shows them again; a shown
// column's entry is empty. Their flags stay in the table all along.
using HiddenTexts =
    std::array<std::array<QString, LabelDocument::Columns>, LabelDocument::LineCount>;

// The document as the strips, the hidden texts and the table hold it. Each
// cell gives its own text, so the right cell of a merged pair gives the
// empty text merging left in it.
LabelDocument Capture(const Lines& lines, const HiddenTexts& hidden,
                      const TrackedValuesTable& table);

// Replaces the strips' rows and the table's rows by the document's. The
// strips have their 49 columns.
void Load(const Lines& lines, TrackedValuesTable& table, const LabelDocument& document);

// Merges, centres, draws the divider lines and makes bold what the table's
// flags say, from firstColumn on. Only ever adds: a strip keeps what it had.
void ApplyFlags(const Lines& lines, const TrackedValuesTable& table, int firstColumn = 0);

// Before the strips are cut to `columns` columns: the texts of the columns
// they lose go to `hidden`, and every block reaching one of them is
// dissolved. Returns the first column the dissolved blocks covered: once
// the strips are cut, the table's flags applied again from there show the
// part of each block left in sight as the table has it (a block of three
// cut at its third column stays a pair, a pair cut in two shows as its
// first cell), so that no cell in sight that the flags put inside a block
// can take a text of its own.
int HideColumns(const Lines& lines, HiddenTexts& hidden, int columns);

// After the strips grew from `from` columns: the columns they gained get
// their kept texts back and the table's flags, and a pair cut in two
// before is whole again.
void ShowColumns(const Lines& lines, HiddenTexts& hidden, const TrackedValuesTable& table,
                 int from);

}  // namespace DocumentOnStrips
