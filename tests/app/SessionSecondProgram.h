#pragma once
// (h) A second program opens a file a session saved and must show what the
// session's window showed when it saved it: this test's own binary, run
// as Sessions.ShowALabelFile.
#include <QString>
#include <string>
#include <vector>

class MainEditingWindow;

namespace session {

// What the window shows of the document, line by line: every cell's text
// as a Label File gives it back (a block's in its first cell), block,
// bold, alignment, line and painted colour, the texts kept for hidden
// columns, the client fields, the font, its size and the dimensions.
// Cells under the selection's highlight or an open edit give no colour.
std::vector<std::string> WhatTheWindowShows(MainEditingWindow* w);

// Starts the second program on `path`; its view must be `mine` but for
// the colour of a cell highlighted in either window. "" when it is.
std::string CompareWithSecondProgram(const QString& path, const std::vector<std::string>& mine,
                                     long long& checks);

}  // namespace session
