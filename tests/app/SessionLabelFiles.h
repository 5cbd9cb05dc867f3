#pragma once
// Label Files as the sessions write and read them, by the format's rules
// and not with the program's own reader and writer.
#include <QString>
#include <QStringList>
#include <vector>

#include "SessionDice.h"
#include "SessionModel.h"

namespace session {

// A Label File as a user's might be: text in most cells of the columns
// the label shows and in the others, which a layout may hide, merges,
// lines, bold, colours, dimensions within the accepted ranges, the
// settings row, sometimes a copy reference, and rows no command uses.
// Returns the document as the reader gives it back.
Document WriteLabelFile(const QString& path, Dice& dice);

// A Label File's records, split by the format's rules: a field whose first
// non-blank is a double quote and that closes properly is unquoted (and
// trimmed unless it holds a comma or a line break), any other is taken as
// it is and trimmed.
std::vector<QStringList> ReadRecords(const QString& text);

}  // namespace session
