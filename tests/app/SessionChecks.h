#pragma once
// The checks a randomized session makes after every step, one function for
// each thing it guards. Against the model:
//   (a) the strips show the model's texts, blocks, lines and bold, and the
//       fields, the current cell and the open edit are the model's;
//   (b) the values table holds the model's flags, colours and settings;
//   (c) the keyboard focus is where the user last clicked or typed (or the
//       strip whose edit a command ended), and keys acted only there;
//   (d) a document that differs from the last save or open is marked
//       unsaved, and the title says what the mark and the file say;
//   (e) a saved file, read back by the format's rules, holds the model's
//       document;
//   (f) no crash, no error report, no message box the step did not expect;
// and, without going through the model:
//   (g) no label is lost: every text the strips showed before a step is in
//       the same cell after it, unless the step's plain meaning empties or
//       replaces that cell;
//   (h) a second program opens a saved file and shows what this window
//       showed (SessionSecondProgram.h);
//   (i) what the user sees, measured: the strips' left edge and column
//       widths worked out from the accepted dimensions, the point numbers,
//       each cell's alignment and the background colour of its pixels;
//   (j) after Print, every label text on the page in its strip's bands and
//       its column, bold where the strip shows it bold;
//   (k) no text lies under a block: a later cell of a block the strips show
//       holds none, and neither does a column of a saved file that its
//       merge flags make a later cell of a block;
//   (l) the window's content keeps its design size in a smaller window,
//       which scrolls all of it into sight, and fills a larger one.
#include <QString>
#include <array>
#include <string>

#include "SessionActions.h"
#include "SessionFailures.h"
#include "SessionModel.h"
#include "framework/Graphics.h"

class ListboxMergable;
class MainEditingWindow;

namespace session {

// What the checks read of one step: the window, the model after the step
// and before it, the file the step saved and the page it printed.
struct StepToCheck {
  MainEditingWindow* w = nullptr;
  const Model& now;
  const Model& was;
  QString saved;                               // "" when the step saved nothing
  const fw::RecordingSurface* page = nullptr;  // null when it printed nothing
  ListboxMergable* Strip(int s) const;
};

// Every check of the step in turn; the first failure, "" when all passed.
std::string CheckStep(const StepToCheck& s, long long& checks);

// (f) Reads the message box log and the dialog seams' scripts.
void CheckMessagesShown(const StepToCheck& s, Failures& f);
// (a) Reads each strip's cells: blocks, texts, bold, divider lines, font.
void CheckStripCells(const StepToCheck& s, Failures& f);
// (a) Reads the client, dimension and font fields.
void CheckFields(const StepToCheck& s, Failures& f);
// (a) Reads the window's current cell and selected strip.
void CheckCurrentCell(const StepToCheck& s, Failures& f);
// (a) Reads each strip's editor: open or not, and its text.
void CheckOpenEdit(const StepToCheck& s, Failures& f);
// (b) Reads the values table, row by row.
void CheckValuesTable(const StepToCheck& s, Failures& f);
// (c) Reads the widget with the keyboard focus.
void CheckKeyboardFocus(const StepToCheck& s, Failures& f);
// (d) Reads the window's unsaved mark and title.
void CheckUnsavedMark(const StepToCheck& s, Failures& f);
// (e) Reads the saved file, by the format's rules.
void CheckSavedFile(const StepToCheck& s, Failures& f);
// (k) Reads the strips' covered cells.
void CheckNothingUnderBlocks(const StepToCheck& s, Failures& f);
// (k) Reads the saved file's label lines against its merge flags.
void CheckNothingUnderSavedBlocks(const StepToCheck& s, Failures& f);
// (l) Reads the size of the window's content, of its sight and the reach
// of its scroll bars.
void CheckContentKeepsItsDesign(const StepToCheck& s, Failures& f);
// (i) Reads where the strip and its point numbers stand in the window's
// content, and every column's place and width.
void CheckStripLayout(const StepToCheck& s, int strip, Failures& f);
// (i) Reads the point numbers under a strip.
void CheckPointNumbers(const StepToCheck& s, int strip, Failures& f);
// (i) Reads each cell's alignment and the painted pixels of its background.
void CheckAlignmentAndColours(const StepToCheck& s, Failures& f);
// (j) Reads the texts drawn on the printed page.
void CheckPrintedPage(const StepToCheck& s, Failures& f);

// The label as the strips show it: each cell's text (a block's in its
// first cell) and which block each cell belongs to, for (g).
struct LabelShown {
  std::array<std::array<QString, kColumns>, 4> text{};
  std::array<std::array<int, kColumns>, 4> anchor{};
  int columns = 0;
};
LabelShown ReadLabel(MainEditingWindow* w);
// (g) Reads the strips after the step against what they showed before it.
std::string CheckNothingLost(const StepToCheck& s, const Action& a, const LabelShown& before,
                             long long& checks);

}  // namespace session
