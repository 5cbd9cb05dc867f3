#include "SessionChecks.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStringList>

#include "SessionLabelFiles.h"
#include "SessionPredictions.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/FileDialogs.h"
#include "framework/MessageBox.h"
#include "framework/PrintDialog.h"
#include "mainwindow/MainEditingWindow.h"

namespace session {

namespace {

// The settings row of the values table: the dimensions, the font and its
// size, the client fields and the notes (columns 0 to 8), and the copy
// reference (columns 14 to 18). Its other columns are not the document's.
constexpr int kSettingsRow = 9;
const int kSettingsColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18};
bool SettingsColumn(int c) { return c <= 8 || (c >= 14 && c <= 18); }
// A saved file's records: the four label lines, then the table's rows
// 0 to 44.
constexpr int kLabelLines = 4;
constexpr int kLeastRecords = kLabelLines + 45;

// The label line of a strip's row: 0 and 1 strip 1's, 2 and 3 strip 2's.
std::size_t LineOf(int strip, int row) { return std::size_t(strip - 1) * 2 + std::size_t(row); }

std::string Numbered(const std::string& what, int n) { return what + " " + std::to_string(n); }

// The widget the user should be typing into, by the model's focus.
QWidget* FocusWanted(const StepToCheck& s) {
  const Model& m = s.now;
  switch (m.focus) {
    case Focus::Strip1: return s.w->GridList()->Widget();
    case Focus::Strip2: return s.w->GridList2()->Widget();
    case Focus::Editor: {
      fw::TextArea* e = s.Strip(m.editor ? m.editor->strip : 1)->ActiveCell();
      return e ? e->Widget() : nullptr;
    }
    case Focus::Name: return s.w->TextClientName()->LineEdit();
    case Focus::Number: return s.w->TextPatchbayNumber()->LineEdit();
    case Focus::Height: return s.w->TextFieldHeight()->LineEdit();
    case Focus::Width: return s.w->TextFieldWidth()->LineEdit();
    case Focus::Points: return s.w->TextFieldPoints()->LineEdit();
    default: return s.w->TextFieldGaps()->LineEdit();
  }
}
// A widget as a failure names it.
std::string NameOf(const StepToCheck& s, QWidget* wd) {
  if (!wd) return "nothing";
  for (int st = 1; st <= 2; ++st)
    if (wd == s.Strip(st)->Widget() || s.Strip(st)->Widget()->isAncestorOf(wd))
      return Numbered("strip", st);
  for (int st = 1; st <= 2; ++st)
    if (fw::TextArea* e = s.Strip(st)->ActiveCell())
      if (e->Widget() == wd || e->Widget()->isAncestorOf(wd))
        return Numbered("the edit in strip", st);
  return wd->objectName().isEmpty() ? wd->metaObject()->className()
                                    : wd->objectName().toStdString();
}

std::vector<QStringList> ReadSavedRecords(const QString& path, bool* read) {
  QFile file(path);
  *read = file.open(QIODevice::ReadOnly);
  if (!*read) return {};
  return ReadRecords(QString::fromUtf8(file.readAll()));
}

}  // namespace

ListboxMergable* StepToCheck::Strip(int s) const { return s == 1 ? w->GridList() : w->GridList2(); }

std::string CheckStep(const StepToCheck& s, long long& checks) {
  Failures f(checks);
  CheckMessagesShown(s, f);
  if (f.Failed()) return f.First();
  CheckStripCells(s, f);
  CheckFields(s, f);
  CheckCurrentCell(s, f);
  CheckOpenEdit(s, f);
  CheckValuesTable(s, f);
  CheckKeyboardFocus(s, f);
  CheckUnsavedMark(s, f);
  if (!s.saved.isEmpty()) CheckSavedFile(s, f);
  if (f.Failed()) return f.First();
  CheckNothingUnderBlocks(s, f);
  if (!s.saved.isEmpty()) CheckNothingUnderSavedBlocks(s, f);
  if (f.Failed()) return f.First();
  CheckContentKeepsItsDesign(s, f);
  // Measured only where the strips are laid out as the accepted
  // dimensions say.
  const LabelShape lay = LayOut({s.now.table[kSettingsRow][0], s.now.table[kSettingsRow][1],
                                 s.now.table[kSettingsRow][2], s.now.table[kSettingsRow][3]});
  if (lay.known && lay.columns == s.now.columns)
    for (int st = 1; st <= 2; ++st) {
      CheckStripLayout(s, st, f);
      CheckPointNumbers(s, st, f);
    }
  if (f.Failed()) return f.First();
  CheckAlignmentAndColours(s, f);
  if (f.Failed()) return f.First();
  if (s.page) CheckPrintedPage(s, f);
  return f.First();
}

// Only the messages the step should show, every scripted answer asked for,
// and no quit.
void CheckMessagesShown(const StepToCheck& s, Failures& f) {
  QStringList shown, wanted;
  for (const auto& m : fw::MessageBox::Log()) shown << QString("[%1] %2").arg(m.style).arg(m.text);
  for (const auto& m : s.now.messages) wanted << QString("[%1] %2").arg(m.style).arg(m.text);
  f.Same("(f) messages", "shown:", shown.join(" | "), wanted.join(" | "));
  f.Expect(fw::MessageBox::Script().Empty(), "(f) a scripted answer was not asked for");
  f.Expect(fw::FileDialogs::Script().Empty(), "(f) a file dialog was not shown");
  f.Expect(fw::PrintDialog::PrintToFileScript().Empty() && fw::PrintDialog::Script().Empty(),
           "(f) the print dialog was not shown");
  f.Expect(fw::Application::QuitLog().isEmpty(), "(f) the program quit");
}

void CheckStripCells(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  for (int st = 1; st <= 2; ++st) {
    ListboxMergable* g = s.Strip(st);
    const std::string strip = "(a) " + Numbered("strip", st);
    f.Same(strip, "has columns", g->ColumnCount(), m.columns);
    if (g->ColumnCount() != m.columns || g->ListCount() != 2) {
      f.Expect(g->ListCount() == 2, strip + " does not have two rows");
      return;
    }
    for (int r = 0; r < 2; ++r) {
      const Line& l = m.L(st, r);
      for (int c = 0; c < m.columns; ++c) {
        const std::string at = "(a) " + StripCell(st, r, c);
        const CellInfo info = g->CellInfo(r, c);
        const int anchor = l.Anchor(c);
        f.Expect(info.LeftColumn == anchor && info.Columns == l.span[anchor],
                 at + ": block " + std::to_string(info.LeftColumn) + "+" +
                     std::to_string(info.Columns) + ", expected " + std::to_string(anchor) + "+" +
                     std::to_string(l.span[anchor]));
        if (anchor != c) continue;
        f.Same(at, "text", g->fw::Listbox::Cell(r, c), l.text[c]);
        f.Expect(g->CellBold(r, c) == l.bold[c],
                 at + ": bold " + (l.bold[c] ? "missing" : "not expected"));
        f.Expect((g->CellBorderLeft(r, c) == 4) == l.line[c],
                 at + ": divider line " + (l.line[c] ? "missing" : "not expected"));
      }
    }
    f.Same(strip, "font", g->TextFont(), m.font);
    f.Same(strip, "text size", double(g->TextSize()), m.fontSize);
  }
}

void CheckFields(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  const auto field = [&f](fw::TextField* t, const QString& want, const char* what) {
    f.Same(std::string("(a) the ") + what + " field", "shows", t->Text(), want);
  };
  field(s.w->TextClientName(), m.name, "client name");
  field(s.w->TextPatchbayNumber(), m.number, "patchbay number");
  field(s.w->TextFieldHeight(), m.dims[0], "height");
  field(s.w->TextFieldWidth(), m.dims[1], "width");
  field(s.w->TextFieldPoints(), m.dims[2], "points");
  field(s.w->TextFieldGaps(), m.dims[3], "group spacing");
  field(s.w->CurrentFont(), m.currentFont, "current font");
  field(s.w->FontSizeField(), QString::number(m.fontSize), "font size");
}

void CheckCurrentCell(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  f.Expect(s.w->mRow() == m.mRow && s.w->mColumn() == m.mColumn,
           "(a) the current cell is " + std::to_string(s.w->mRow()) + "," +
               std::to_string(s.w->mColumn()) + ", expected " + std::to_string(m.mRow) + "," +
               std::to_string(m.mColumn));
  f.Same("(a) the selected strip", "is", s.w->TextGridSelected()->Text(), m.selected);
}

void CheckOpenEdit(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  for (int st = 1; st <= 2; ++st) {
    fw::TextArea* e = s.Strip(st)->ActiveCell();
    const bool open = e && e->Visible();
    const bool want = m.editor && m.editor->strip == st;
    f.Expect(open == want,
             "(a) " + Numbered("strip", st) + (want ? " has no open edit" : " has an open edit"));
    if (open && want) f.Same("(a) the edit", "shows", e->Text(), m.editor->text);
  }
}

// Every row the document keeps, and of the settings row the columns that
// are the document's; a client field being typed into reaches the table
// as it loses the focus.
void CheckValuesTable(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  TrackedValuesTable& t = ValueWindow::Table();
  f.Same("(b) the table", "has rows", t.ListCount(), m.tableRows);
  for (int row = 0; row < std::min(t.ListCount(), m.tableRows); ++row)
    for (int c = 0; c < kColumns && row != kSettingsRow; ++c)
      f.Same("(b) table row " + std::to_string(row) + " column " + std::to_string(c), "holds",
             t.Cell(row, c), m.table[std::size_t(row)][std::size_t(c)]);
  for (int c : kSettingsColumns) {
    if ((c == 6 && m.focus == Focus::Name) || (c == 7 && m.focus == Focus::Number)) continue;
    f.Same("(b) the settings row column " + std::to_string(c), "holds", t.Cell(kSettingsRow, c),
           m.table[kSettingsRow][std::size_t(c)]);
  }
}

void CheckKeyboardFocus(const StepToCheck& s, Failures& f) {
  if (s.now.focus == Focus::Unknown) return;
  QWidget* want = FocusWanted(s);
  QWidget* focus = QApplication::focusWidget();
  f.Expect(want && (focus == want || want->isAncestorOf(focus)),
           "(c) the keyboard focus is on " + NameOf(s, focus) + ", expected " + NameOf(s, want));
}

void CheckUnsavedMark(const StepToCheck& s, Failures& f) {
  const Model& m = s.now;
  f.Expect(!m.Differs() || s.w->FileIsDirty() == 1,
           "(d) the document differs from the last save or open, yet is not marked unsaved");
  f.Expect(s.w->FileIsDirty() == (m.dirty ? 1 : 0),
           std::string("(d) the unsaved mark is ") + (s.w->FileIsDirty() ? "set" : "clear") +
               ", expected " + (m.dirty ? "set" : "clear"));
  f.Same("(d) the title", "is", s.w->Title(), m.Title());
}

// The file just saved, read back: the label's four lines and every table
// row the model's document holds.
void CheckSavedFile(const StepToCheck& s, Failures& f) {
  bool read = false;
  const std::vector<QStringList> records = ReadSavedRecords(s.saved, &read);
  if (!read) {
    f.Expect(false, "(e) no file was saved at " + s.saved.toStdString());
    return;
  }
  const Document& d = s.now.saved.at(s.saved);
  f.Expect(records.size() >= kLeastRecords,
           "(e) the saved file has " + std::to_string(records.size()) + " records");
  if (records.size() < kLeastRecords) return;
  for (int line = 0; line < kLabelLines; ++line)
    for (int c = 0; c < kColumns; ++c)
      f.Same("(e) saved line " + std::to_string(line) + " column " + std::to_string(c), "reads",
             records[std::size_t(line)].value(c),
             ReadBack(d.texts[std::size_t(line)][std::size_t(c)]));
  f.Expect(records.size() >= kLabelLines + d.rows.size(),
           "(e) the saved file has " + std::to_string(records.size()) + " records, expected " +
               std::to_string(kLabelLines + d.rows.size()));
  for (const auto& [row, cells] : d.rows) {
    if (std::size_t(kLabelLines) + std::size_t(row) >= records.size()) break;
    for (int c = 0; c < kColumns; ++c) {
      if (row == kSettingsRow && !SettingsColumn(c)) continue;
      f.Same("(e) saved table row " + std::to_string(row) + " column " + std::to_string(c), "reads",
             records[std::size_t(kLabelLines) + std::size_t(row)].value(c),
             ReadBack(cells[std::size_t(c)]));
    }
  }
}

// A later cell of a block shows no text of its own: what it held would be
// hidden from the user, yet printed, saved or shown again when the block
// goes.
void CheckNothingUnderBlocks(const StepToCheck& s, Failures& f) {
  for (int st = 1; st <= 2; ++st) {
    ListboxMergable* g = s.Strip(st);
    for (int r = 0; r < std::min(2, g->ListCount()); ++r)
      for (int c = 0; c < g->ColumnCount(); ++c) {
        const int anchor = g->CellInfo(r, c).LeftColumn;
        if (anchor == c) continue;
        const QString under = g->fw::Listbox::Cell(r, c);
        f.Expect(under.isEmpty(), "(k) " + StripCell(st, r, c) + " lies under the block at " +
                                      std::to_string(r) + "," + std::to_string(anchor) +
                                      " yet holds " + Quoted(under));
      }
  }
}

// In a saved file, no text stands in a column that the merge flags (table
// rows 4 to 7) make a later cell of a block.
void CheckNothingUnderSavedBlocks(const StepToCheck& s, Failures& f) {
  bool read = false;
  const std::vector<QStringList> records = ReadSavedRecords(s.saved, &read);
  if (!read) return;  // (e) says so
  constexpr int kFirstMergeRecord = kLabelLines + 4;
  if (records.size() < kFirstMergeRecord + kLabelLines) return;
  for (int line = 0; line < kLabelLines; ++line) {
    const QStringList& flags = records[std::size_t(kFirstMergeRecord) + std::size_t(line)];
    for (int c = 1; c < kColumns; ++c) {
      if (flags.value(c - 1) != "1") continue;
      const QString under = records[std::size_t(line)].value(c);
      f.Expect(under.isEmpty(), "(k) " + s.saved.section('/', -1).toStdString() + " holds " +
                                    Quoted(under) + " at strip " + std::to_string(line / 2 + 1) +
                                    " row " + std::to_string(line % 2) + " column " +
                                    std::to_string(c) + ", under the block the merge flag of " +
                                    Numbered("column", c - 1) + " makes");
    }
  }
}

LabelShown ReadLabel(MainEditingWindow* w) {
  LabelShown v;
  if (!w) return v;
  ListboxMergable* strips[] = {w->GridList(), w->GridList2()};
  v.columns = std::min(strips[0]->ColumnCount(), strips[1]->ColumnCount());
  for (int st = 1; st <= 2; ++st) {
    ListboxMergable* g = strips[st - 1];
    for (int r = 0; r < 2 && r < g->ListCount(); ++r)
      for (int c = 0; c < std::min(v.columns, kColumns); ++c) {
        const int a = g->CellInfo(r, c).LeftColumn;
        const std::size_t line = LineOf(st, r);
        v.anchor[line][std::size_t(c)] = a;
        if (a == c) v.text[line][std::size_t(c)] = g->fw::Listbox::Cell(r, c);
      }
  }
  return v;
}

namespace {

// The cells a step may change by its plain meaning ([line][column]): the
// cell an open edit stores its text in, the current cell (or block) that
// Delete or Backspace empties, the neighbour a Merge takes in and the
// cells the menu's Paste writes.
using FreeCells = std::array<std::array<bool, kColumns>, 4>;
FreeCells CellsTheStepMayChange(const Model& was, const Action& a) {
  FreeCells free{};
  const auto freeCells = [&free](int st, int r, int from, int to) {
    for (int c = std::max(0, from); c <= to && c < kColumns; ++c)
      free[LineOf(st, r)][std::size_t(c)] = true;
  };
  // The first and last column of the block holding a cell.
  const auto block = [&was](int st, int r, int c, int* from, int* to) {
    const Line& l = was.L(st, r);
    *from = l.Anchor(std::min(c, kColumns - 1));
    *to = *from + std::max(1, l.span[std::size_t(*from)]) - 1;
  };
  // Whatever ends an open edit stores its text.
  if (was.editor)
    freeCells(was.editor->strip, was.editor->row, was.editor->column, was.editor->column);
  const int st = was.SelectedStrip(), r = was.mRow, c = was.mColumn;
  const bool inEdit = was.editor.has_value();
  int from = 0, to = 0;
  const Key* key = a.As<Key>();
  if (st && key && !inEdit && (key->key == Qt::Key_Delete || key->key == Qt::Key_Backspace) &&
      c < kColumns) {
    block(st, r, c, &from, &to);
    freeCells(st, r, from, to);
  }
  const Command* command = a.As<Command>();
  if (st && command && command->cmd == Merge && c + 1 < kColumns) {
    block(st, r, c + 1, &from, &to);
    freeCells(st, r, from, to);
  }
  // The menu's Paste, also a Cmd+V that neither an editor nor a field
  // takes.
  const PasteText* pasted = a.As<PasteText>();
  const bool menuPaste =
      (command && command->cmd == Paste && !(!command->button && EditorTakes(was, Paste))) ||
      (pasted && !pasted->intoGaps && !inEdit && !was.FieldFocused());
  if (st && menuPaste) {
    const int cols = std::max(1, Whole(ReadNumber(was.table[9][16])));
    const int rows = std::max(1, Whole(ReadNumber(was.table[9][15])));
    for (int q = r; q <= std::min(1, r + rows - 1); ++q) {
      block(st, q, c, &from, &to);
      // A pasted merge flag at the last cell covers the cell after it.
      freeCells(st, q, from, c + cols);
    }
  }
  return free;
}

}  // namespace

// Every text the strips showed before the step (or kept in a hidden
// column) is in the same cell after it, a block's in its first cell,
// unless the step's plain meaning empties or replaces it. New and Open
// replace the whole document.
std::string CheckNothingLost(const StepToCheck& s, const Action& a, const LabelShown& before,
                             long long& checks) {
  if (!s.w || a.Is<New>() || a.Is<Open>()) return {};
  const FreeCells free = CellsTheStepMayChange(s.was, a);
  const LabelShown after = ReadLabel(s.w);
  for (int line = 0; line < 4; ++line)
    for (int k = 0; k < std::min(before.columns, kColumns); ++k) {
      const QString& had = before.text[std::size_t(line)][std::size_t(k)];
      if (had.isEmpty() || free[std::size_t(line)][std::size_t(k)]) continue;
      const QString now = k < after.columns ? after.text[std::size_t(line)][std::size_t(
                                                  after.anchor[std::size_t(line)][std::size_t(k)])]
                                            : s.now.L(line / 2 + 1, line % 2).kept[std::size_t(k)];
      ++checks;
      if (now != had)
        return "(g) " + StripCell(line / 2 + 1, line % 2, k) + ": the label " + Quoted(had) +
               " is gone, the cell shows " + Quoted(now);
    }
  return {};
}

}  // namespace session
