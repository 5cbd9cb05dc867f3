#include "SessionPredictions.h"

#include <algorithm>
#include <functional>

#include "framework/MessageBox.h"

namespace session {

namespace {

const QString kQuestion =
    "Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";
// The style of a caution with OK.
constexpr int kCautionStyle = 48;
const QString kPasteTooLong =
    "This paste would make the label longer than 500,000 characters, so nothing was pasted.";
// A field takes a text of any length; a paste into a field longer than this
// is left out, so that the fields' texts stay short (each key in a field
// lays out its whole text again).
constexpr int kLongestFieldPaste = 1000;

// Puts the document's mark back as it is now: a key the editor answers
// itself marks the document only when the edit ends with another text.
std::function<void()> MarkUndo(Model& m) {
  return [&m, dirty = m.dirty, title = m.title]() {
    m.dirty = dirty;
    m.title = title;
  };
}

// Typing that takes an edit past the longest editable label is left out:
// that label could not be edited again, which the model does not follow.
bool TooLongToType(const Editor& e, const QString& t) {
  return e.LengthWith(t) > kLongestEditableText;
}

// The edit ends and the focus goes back to its strip.
void EndEdit(Model& m) {
  const int s = m.editor->strip;
  m.CommitEdit();
  m.focus = s == 1 ? Focus::Strip1 : Focus::Strip2;
}

// A focused field keeps Cmd+V while there is something to paste (its
// caret is always at its end here, and nothing in it is selected, so
// Cmd+C goes to the menu).
bool FieldTakes(const Model& m, Cmd cmd) {
  return !m.editor && m.FieldFocused() && cmd == Paste && !m.clipboard.isEmpty();
}

// One action's prediction: one call for each kind of action.
class Predictor {
 public:
  Predictor(Model& m, Prediction& p) : m_(m), p_(p) {}

  bool operator()(const Click& a);
  bool operator()(const Key& a) { return PredictKey(a.key, a.option); }
  bool operator()(const Type& a) { return PredictType(a.text); }
  bool operator()(const ClickField& a);
  bool operator()(const SetDimension& a);
  bool operator()(const Command& a);
  bool operator()(const Colour& a);
  bool operator()(const ChooseFont& a);
  bool operator()(const ChooseBay& a);
  bool operator()(const Apply& a);
  bool operator()(const Save& a);
  bool operator()(const SaveAs& a);
  bool operator()(const New& a);
  bool operator()(const Open& a);
  bool operator()(const Print& a);
  // The window scrolls; nothing else changes.
  bool operator()(const Resize&) { return true; }
  bool operator()(const Wheel& a);
  bool operator()(const PasteText& a);

 private:
  bool PredictKey(Qt::Key key, bool option);
  bool PredictStripKey(Qt::Key key);
  bool PredictFieldKey(Qt::Key key);
  bool PredictEditorKey(Qt::Key key);
  bool PredictEditorOptionKey(Qt::Key key);
  bool PredictType(const QString& text);
  bool PredictFieldPaste();
  bool PredictEditorCopyPaste(Cmd cmd);
  bool PredictCommand(Cmd cmd);
  bool PredictCopy();
  bool PredictMerge();
  bool PredictPaste();
  bool PredictPasteOneCell(int dest, int lastColumn);
  bool PredictPasteRange(int dest, int lastColumn);
  bool Question(int answer, const QString& dialog);
  void SaveTo(const QString& target);
  void OpenDocument(const QString& path);

  // The current cell as the commands take it: on the selected strip, or
  // none (0) when it lies beyond the strip's columns.
  int CommandStrip() const {
    return m_.SelectedStrip() && m_.mColumn < m_.columns ? m_.SelectedStrip() : 0;
  }
  void DrawLine(int s, bool draw);
  void Dissolve(int s, int at);

  Model& m_;
  Prediction& p_;
};

bool Predictor::operator()(const ClickField& a) {
  if (m_.editor) return false;  // the edit ends first: kept out for simplicity
  const Focus target = a.field == 0 ? Focus::Name : Focus::Number;
  if (m_.focus != target) m_.LeaveField();  // a click in the focused field keeps it
  m_.focus = target;
  return true;
}
bool Predictor::operator()(const SetDimension& a) {
  if (m_.editor) m_.CommitEdit();
  m_.LeaveField();
  m_.focus = Focus(int(Focus::Height) + a.field);
  m_.dims[std::size_t(a.field)] = a.value;
  return true;
}
bool Predictor::operator()(const Command& a) {
  if (!a.button && EditorTakes(m_, a.cmd)) return PredictEditorCopyPaste(a.cmd);
  if (!a.button && FieldTakes(m_, a.cmd)) return PredictFieldPaste();
  return PredictCommand(a.cmd);
}
bool Predictor::operator()(const Colour& a) {
  m_.CommandPreamble();
  const int s = m_.mColumn < m_.columns ? m_.SelectedStrip() : 0;
  if (s) {
    m_.T(Model::ColourRow(s), m_.mColumn) = QString::number(a.code);
    m_.T(Model::ColourRow(s) + 1, m_.mColumn) = QString::number(a.code);
  }
  m_.MarkChanged();
  return true;
}
bool Predictor::operator()(const ChooseFont& a) {
  m_.CommandPreamble();
  m_.font = m_.currentFont = m_.T(9, 4) = kFonts[a.row];
  m_.MarkChanged();
  return true;
}
bool Predictor::operator()(const ChooseBay& a) {
  m_.CommandPreamble();
  m_.SetDims(a.bay < 0 ? kUserBay : kSystemBays[a.bay]);
  return true;
}
bool Predictor::operator()(const Apply&) {
  m_.CommandPreamble();
  m_.ValidateAndLayout();
  m_.MarkChanged();
  return true;
}
bool Predictor::operator()(const Save& a) {
  m_.CommandPreamble();
  if (m_.file.isEmpty() && a.dialog.isEmpty()) return true;
  SaveTo(m_.file.isEmpty() ? a.dialog : m_.file);
  return true;
}
bool Predictor::operator()(const SaveAs& a) {
  m_.CommandPreamble();
  m_.file.clear();
  if (!a.dialog.isEmpty()) SaveTo(a.dialog);
  return true;
}
bool Predictor::operator()(const New& a) {
  m_.CommandPreamble();
  if (!Question(a.answer, a.saveDialog)) return true;
  {
    // What stays on screen is the new document's; the notes are not.
    const QString font = m_.T(9, 4);
    m_.FreshDocument();
    m_.T(9, 4) = font;
    m_.T(9, 5) = QString::number(m_.fontSize);
    m_.T(9, 6) = m_.name;
    m_.T(9, 7) = m_.number;
  }
  m_.file.clear();
  m_.title = "Quorvin Version 2.0";
  m_.dirty = false;
  m_.lastSavedOrOpened = m_.Doc();
  return true;
}
bool Predictor::operator()(const Open& a) {
  m_.CommandPreamble();
  const bool unsaved = m_.dirty;
  if (!Question(a.answer, a.saveDialog)) return true;
  // Changes let go with No stay marked while nothing replaces them.
  const bool givenUp = unsaved && a.answer == fw::MessageBox::No;
  if (a.file.isEmpty()) {
    m_.dirty = m_.dirty || givenUp;
    return true;
  }
  if (!m_.saved.count(a.file)) {
    if (!a.file.endsWith("junk.lbl")) return false;  // a file this session never wrote
    m_.messages.push_back({"The file could not be opened.", 0});
    m_.dirty = m_.dirty || givenUp;
    return true;
  }
  OpenDocument(a.file);
  return true;
}
// A document this session saved or the test wrote, as the window shows it
// once read.
void Predictor::OpenDocument(const QString& path) {
  const Document d = m_.saved.at(path);
  m_.TemporaryLayout();
  for (int s = 1; s <= 2; ++s)
    for (int r = 0; r < 2; ++r) {
      m_.L(s, r) = Line();
      m_.L(s, r).text = d.texts[std::size_t(s - 1) * 2 + std::size_t(r)];
      for (QString& t : m_.L(s, r).text) t = ReadBack(t);
    }
  // The reader takes table rows 0 to 44; the rows after them are gone.
  for (auto& row : m_.table) row.fill("");
  m_.tableRows = 45;
  for (int r = 0; r < 45; ++r) {
    if (d.rows.count(r)) m_.table[std::size_t(r)] = d.rows.at(r);
    for (QString& t : m_.table[std::size_t(r)]) t = ReadBack(t);
  }
  m_.file = path;
  m_.fontSize = 10;  // the start-up size, unless the file has its own
  m_.ApplyTable();
  m_.TitleFromFile();
  m_.dirty = false;
  m_.lastSavedOrOpened = m_.Doc();
}
bool Predictor::operator()(const Print&) {
  m_.CommandPreamble();
  for (int s = 1; s <= 2; ++s)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < m_.columns; ++c)
        if (m_.L(s, r).span[c] > 1) m_.UnMergeCells(s, r, c);
  m_.TemporaryLayout();
  m_.ApplyTable();
  return true;
}
// The wheel scrolls the window (or an editor's text) and changes nothing,
// over a pop-up menu and over a strip too. Before the first click the focus
// may lie on a pop-up menu, which would take it.
bool Predictor::operator()(const Wheel&) { return m_.focus != Focus::Unknown; }

// A text copied in another program, pasted with Cmd+V where the focus is
// or into the group spacing field the user clicked and emptied.
bool Predictor::operator()(const PasteText& a) {
  if (!a.intoGaps && m_.focus == Focus::Unknown) return false;
  m_.clipboard = a.text;
  if (a.intoGaps) {
    if (m_.editor) m_.CommitEdit();
    m_.LeaveField();
    m_.focus = Focus::Gaps;
    m_.dims[3].clear();
  }
  return (*this)(Command{Paste, false});
}

// The unsaved-changes question; false when the operation stops.
bool Predictor::Question(int answer, const QString& dialog) {
  if (!m_.dirty) return true;
  m_.messages.push_back({kQuestion, kQuestionStyle});
  if (answer == fw::MessageBox::Cancel) return false;
  if (answer == fw::MessageBox::No) {
    m_.dirty = false;
    return true;
  }
  const QString target = m_.file.isEmpty() ? dialog : m_.file;
  if (target.isEmpty()) return false;  // the save did not happen: counts as Cancel
  SaveTo(target);
  return true;
}

void Predictor::SaveTo(const QString& target) {
  m_.TemporaryLayout();
  for (int s = 1; s <= 2; ++s)
    for (int c = 0; c < kColumns; ++c)
      if (m_.L(s, 1).span[c] > 1) m_.UnMergeCells(s, 1, c);
  m_.saved[target] = m_.Doc();
  m_.file = target;
  m_.ApplyTable();
  m_.TitleFromFile();
  m_.dirty = false;
  m_.lastSavedOrOpened = m_.saved[target];
  p_.saved = target;
}

bool Predictor::operator()(const Click& a) {
  const int s = a.strip, row = a.row, c = a.column;
  if (c >= m_.visible || c == m_.flatColumn) return false;
  Line& l = m_.L(s, row);
  const int anchor = l.Anchor(c);
  if (m_.editor && m_.editor->strip == s && m_.editor->row == row && m_.editor->column == anchor)
    return false;  // the click would land in the editor itself
  // The press takes the focus: an open edit ends, a field lets go.
  if (m_.editor) m_.CommitEdit();
  m_.LeaveField();
  m_.focus = s == 1 ? Focus::Strip1 : Focus::Strip2;
  // The window records the selection.
  m_.selected = QString::number(s);
  if (!a.shift) {
    m_.mRow = row;
    m_.mColumn = anchor;
    m_.textRow = QString::number(row);
    m_.textColumn = QString::number(anchor);
    m_.textRow1.clear();
    m_.textColumn1.clear();
    m_.shift = 0;
  } else {
    m_.textRow1 = QString::number(row);
    m_.textColumn1 = QString::number(anchor);
    m_.textRowCurrent = m_.textRow1;
    m_.shift = 1;
    m_.rowsSelected = m_.textRow != m_.textRow1 ? 2 : 1;
  }
  // The strip's own handling: a click on an already selected row opens
  // the editor on a cell of type 3 or 4; a Shift-click only changes the
  // selection.
  const bool wasSelected = p_.rowSelected[std::size_t(s - 1)][std::size_t(row)];
  const bool block = l.span[anchor] > 1;
  // A block the strip has not yet listed as selected (a fresh merge)
  // takes the click as a selection: which of the two happens is not
  // followed.
  if (block && wasSelected && l.type[anchor] >= 3 && !a.shift) return false;
  if (wasSelected && l.type[anchor] >= 3 && !a.shift) m_.OpenEditor(s, row, anchor, false);
  return true;
}

bool Predictor::PredictKey(Qt::Key key, bool option) {
  if (m_.focus == Focus::Unknown) return false;
  if (m_.editor) return option ? PredictEditorOptionKey(key) : PredictEditorKey(key);
  if (option) return false;  // drafted in an edit only
  if (m_.focus == Focus::Strip1 || m_.focus == Focus::Strip2) return PredictStripKey(key);
  if (m_.focus == Focus::Name || m_.focus == Focus::Number) return PredictFieldKey(key);
  return false;  // keys in the dimension fields: SetDimension types there
}

bool Predictor::PredictStripKey(Qt::Key key) {
  const int s = m_.focus == Focus::Strip1 ? 1 : 2;
  if (s != m_.SelectedStrip()) return false;
  const int r = m_.mRow, c = m_.mColumn;
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      // A current cell a layout left beyond the strip is not touched.
      if (c >= m_.columns) return true;
      m_.SetCellText(s, r, c, "");
      m_.MarkChanged();
      return true;
    case Qt::Key_Return:
    case Qt::Key_K:
    case Qt::Key_7: m_.EditCurrentCell(r, c); return true;
    case Qt::Key_Up: m_.mRow = std::max(0, r - 1); return true;
    case Qt::Key_Down: m_.mRow = 1; return true;
    case Qt::Key_Left: m_.mColumn = std::max(0, c - 1); return true;
    case Qt::Key_Right: m_.mColumn = std::min(m_.columns - 1, c + 1); return true;
    case Qt::Key_Escape:
    case Qt::Key_Tab: return true;  // the strip keeps Tab
    default: return false;
  }
}

bool Predictor::PredictFieldKey(Qt::Key key) {
  QString& t = m_.focus == Focus::Name ? m_.name : m_.number;
  if (key == Qt::Key_Backspace) {
    if (!t.isEmpty()) {
      t.chop(1);
      m_.T(9, m_.focus == Focus::Name ? 6 : 7) = t;
      m_.MarkChanged();
    }
    return true;
  }
  if (key == Qt::Key_K || key == Qt::Key_7) return PredictType(key == Qt::Key_K ? "k" : "7");
  return false;
}

// Keys in an open edit. Every key the strip reports from its editor marks
// the document changed; keys an editor answers itself (Return in the list
// box's own single-line editor, Return in the multi-line block editor)
// are not reported, and their change marks the document when the edit
// ends with another text.
bool Predictor::PredictEditorKey(Qt::Key key) {
  Editor& e = *m_.editor;
  const auto unreported = MarkUndo(m_);
  m_.MarkChanged();
  switch (key) {
    case Qt::Key_K:
    case Qt::Key_7: return PredictType(key == Qt::Key_K ? "k" : "7");
    case Qt::Key_Backspace: e.Backspace(); return true;
    case Qt::Key_Delete: e.Delete(); return true;
    case Qt::Key_Left: e.Left(); return true;
    case Qt::Key_Right: e.Right(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // The caret goes to the line above or below as the editor wraps
      // the text: read from the editor after the key.
      e.selectAll = false;
      e.caret = -1;
      return true;
    case Qt::Key_Escape:
      e.text = e.original;
      EndEdit(m_);
      return true;
    case Qt::Key_Tab: EndEdit(m_); return true;
    case Qt::Key_Return:
      if (!e.block) {
        // The list box's own editor: a line ending, and the edit goes on.
        if (TooLongToType(e, "\n")) return false;
        e.Insert("\n");
        if (!e.multiLine) unreported();
        return true;
      }
      // A block editor hands Return to the window first, which edits the
      // current cell again and so makes the editor single-line; then the
      // editor ends the edit, also one that was opened multi-line.
      // Followed when the current cell is the block being edited.
      if (m_.SelectedStrip() != e.strip || m_.mRow != e.row ||
          m_.L(e.strip, m_.mRow).Anchor(m_.mColumn) != e.column || m_.mColumn >= m_.columns)
        return false;
      if (e.strip == 2) m_.strip2BlockEditorMultiLine = false;
      EndEdit(m_);
      return true;
    default: return false;
  }
}

// Option+Return and Option+Tab in an open edit. A single-line block
// editor puts a line ending in at the caret itself and keeps the text
// typed so far; strip 2's block editor, while it is still multi-line,
// ends the edit on Option+Return, keeping the text. Option+Tab puts a tab
// in a block. The list box's own editor takes Option+Return as Return (a
// line ending) and Option+Tab as Tab (the edit ends).
bool Predictor::PredictEditorOptionKey(Qt::Key key) {
  Editor& e = *m_.editor;
  if (e.caret < 0) return false;
  const auto unreported = MarkUndo(m_);
  m_.MarkChanged();
  if (key == Qt::Key_Tab) {
    if (!e.block) {
      EndEdit(m_);
      return true;
    }
    if (TooLongToType(e, "\t")) return false;
    e.Insert("\t");
    unreported();
    return true;
  }
  if (key != Qt::Key_Return) return false;
  if (e.block && e.multiLine) {
    EndEdit(m_);
    return true;
  }
  // As typing does, the line ending takes the place of a selection: the
  // whole text, as the edit opens.
  if (TooLongToType(e, "\n")) return false;
  e.Insert("\n");
  if (e.block || !e.multiLine) unreported();
  return true;
}

bool Predictor::PredictFieldPaste() {
  if (m_.clipboard.contains('\n') || m_.clipboard.contains('\r')) return false;  // left out
  if (m_.clipboard.size() > kLongestFieldPaste) return false;
  if (m_.focus == Focus::Name || m_.focus == Focus::Number) return PredictType(m_.clipboard);
  m_.dims[std::size_t(int(m_.focus) - int(Focus::Height))] += m_.clipboard;
  return true;
}
// The editor's own copy and paste are not reported as keys: a paste
// marks the document when the edit ends with another text.
bool Predictor::PredictEditorCopyPaste(Cmd cmd) {
  Editor& e = *m_.editor;
  if (e.caret < 0) return false;
  if (cmd == Copy) m_.clipboard = e.text;
  else if (e.LengthWith(m_.clipboard) > kLongestEditableText)
    m_.messages.push_back({kPasteTooLong, kCautionStyle});  // the edit goes on as it was
  else e.Insert(m_.clipboard);
  return true;
}

bool Predictor::PredictType(const QString& text) {
  if (m_.editor) {
    Editor& e = *m_.editor;
    if (e.caret < 0 || TooLongToType(e, text)) return false;
    e.Insert(text);
    m_.MarkChanged();
    return true;
  }
  if (m_.focus == Focus::Name || m_.focus == Focus::Number) {
    QString& t = m_.focus == Focus::Name ? m_.name : m_.number;
    t += text;
    m_.T(9, m_.focus == Focus::Name ? 6 : 7) = t;  // every edit reaches the table
    m_.MarkChanged();
    return true;
  }
  return false;
}

// A left line stands only at a plain cell or a block's first column; on a
// later cell of a block Draw and Erase record nothing.
void Predictor::DrawLine(int s, bool draw) {
  const int r = m_.mRow, c = m_.mColumn;
  if (s && m_.L(s, r).span[c] != 0) {
    m_.L(s, r).line[c] = draw;
    m_.T(Model::LineRow(s, r), c) = draw ? "1" : "0";
  }
  m_.MarkChanged();
}
// A block dissolved by a command takes the merge flags of all its columns
// with it.
void Predictor::Dissolve(int s, int at) {
  const int r = m_.mRow;
  Line& l = m_.L(s, r);
  const int a = l.Anchor(at), w = l.span[a];
  if (w <= 1) return;
  m_.UnMergeCells(s, r, at);
  for (int k = a; k < a + w; ++k) m_.T(Model::MergeRow(s, r), k) = "0";
  m_.T(Model::BoldRow(s, r), a) = l.bold[a] ? "1" : "0";  // the bold its first cell keeps
}

bool Predictor::PredictCommand(Cmd cmd) {
  m_.CommandPreamble();
  const int s = CommandStrip();
  const int r = m_.mRow, c = m_.mColumn;
  switch (cmd) {
    case Copy: return PredictCopy();
    case Paste: return PredictPaste();
    case Merge: return PredictMerge();
    case Unmerge:
      if (s) {
        Dissolve(s, c);
        m_.L(s, r).align[m_.L(s, r).Anchor(c)] = 2;
        m_.T(Model::MergeRow(s, r), c) = "0";
      }
      m_.MarkChanged();
      return true;
    case Draw: DrawLine(s, true); return true;
    case Erase: DrawLine(s, false); return true;
    case Bold:
      if (s) {
        // A block's bold is its first cell's, and so is its flag.
        Line& l = m_.L(s, r);
        const int a = l.Anchor(c);
        const bool now = !l.bold[a];
        l.bold[a] = now;
        m_.T(Model::BoldRow(s, r), a) = now ? "1" : "0";
        // Taken off, it leaves the block's other columns too.
        if (!now)
          for (int k = a + 1; k < a + l.span[a] && k < kColumns; ++k)
            m_.T(Model::BoldRow(s, r), k) = "0";
      }
      m_.MarkChanged();
      return true;
    case FontUp:
    case FontDown:
      m_.fontSize = ReadNumber(QString::number(m_.fontSize)) + (cmd == FontUp ? 1 : -1);
      if (m_.fontSize < 1) return false;  // sizes below 1 are left alone
      m_.T(9, 5) = QString::number(m_.fontSize);
      m_.MarkChanged();
      return true;
    case kCmds: break;
  }
  return false;
}

// Copy records what is selected in the settings row: the row, how many
// rows and columns, the first column and the strip.
bool Predictor::PredictCopy() {
  if (m_.shift == 0) {
    m_.T(9, 14) = m_.textRow;
    m_.T(9, 15) = "1";
    m_.T(9, 16) = "1";
  } else {
    m_.T(9, 14) = m_.textRow;
    m_.T(9, 15) = QString::number(m_.rowsSelected);
    m_.T(9, 16) =
        QString::number(Whole(ReadNumber(m_.textColumn1)) - Whole(ReadNumber(m_.textColumn)) + 1);
    if (m_.textColumn1.isEmpty() || m_.textColumn.isEmpty()) return false;
  }
  m_.T(9, 17) = m_.textColumn;
  m_.T(9, 18) = m_.selected;
  return true;
}

bool Predictor::PredictMerge() {
  const int s = CommandStrip();
  const int r = m_.mRow, c = m_.mColumn;
  const double p = ReadNumber(m_.dims[2]), g = ReadNumber(m_.dims[3]);
  if (c == m_.gapLocation && g != 0) {
    m_.messages.push_back({"Groups cannot be merged together", kCautionStyle});
    return true;
  }
  if (c == m_.gapLocation - 1 && g != 0) {
    m_.messages.push_back({"You cannot merge a patchpoint with a group space.", kCautionStyle});
    return true;
  }
  if ((g != 0 && c == p) || (g == 0 && c == p - 1)) return true;
  if (!m_.SelectedStrip()) {
    m_.MarkChanged();
    return true;
  }
  if (!s || c + 1 >= m_.columns) return true;
  DrawLine(s, false);
  Dissolve(s, c + 1);
  // The neighbour's line and bold go with its text.
  m_.T(Model::LineRow(s, r), c + 1) = "0";
  m_.T(Model::BoldRow(s, r), c + 1) = "0";
  m_.L(s, r).bold[c + 1] = false;
  m_.T(Model::MergeRow(s, r), c + 1) = "0";
  m_.MergeCells(s, r, c);
  m_.L(s, r).align[m_.L(s, r).Anchor(c)] = 2;
  m_.T(Model::MergeRow(s, r), c) = "1";
  m_.MarkChanged();
  return true;
}

// What a paste copies from the source: a cell's text and its merge and
// line flags, as they stand before anything changes.
struct CopiedCell {
  QString text, merge, line;
};
// The copy reference of the settings row, as Paste reads it.
struct CopyReference {
  int row, rows, columns, column, strip;
  bool Known() const { return strip == 1 || strip == 2; }
};
CopyReference ReadCopyReference(const Model& m) {
  const auto num = [&m](int col) { return Whole(ReadNumber(m.table[9][std::size_t(col)])); };
  return {num(14), num(15), num(16), num(17), num(18)};
}
CopiedCell Source(const Model& m, const CopyReference& ref, int q, int k) {
  if (!ref.Known() || k < 0 || k >= kColumns || q < 0 || q > 1) return {};
  return {m.CellText(ref.strip, q, k), m.table[std::size_t(Model::MergeRow(ref.strip, q))][k],
          m.table[std::size_t(Model::LineRow(ref.strip, q))][k]};
}

bool Predictor::PredictPaste() {
  m_.TemporaryLayout();
  const int dest = m_.SelectedStrip();
  if (dest) {
    const CopyReference ref = ReadCopyReference(m_);
    const int C = m_.mColumn;
    const int L =
        m_.T(9, 3) == "0" ? Whole(ReadNumber(m_.T(9, 2))) - 1 : Whole(ReadNumber(m_.T(9, 2)));
    const bool one = m_.T(9, 16) == "1" && ref.rows != 2;
    if (C + ref.columns > L + 1) {
      m_.ApplyTable();
      m_.messages.push_back(
          {"You are thrying to paste outside the borders of the patchbay "
           "label. This paste event has been aborted.",
           kCautionStyle});
      return true;
    }
    // A reference outside the label, or a current cell beyond it (a
    // layout with fewer points applied since), pastes nothing.
    const bool sourceIn = ref.Known() && (ref.row == 0 || ref.row == 1) &&
                          (ref.rows == 1 || ref.rows == 2) && ref.column >= 0 &&
                          ref.column < kColumns &&
                          (ref.columns <= 0 || ref.column + ref.columns <= kColumns);
    const bool destinationIn =
        (m_.mRow == 0 || m_.mRow == 1) && C >= 0 && C <= std::min(L, kColumns - 1);
    if (!sourceIn || !destinationIn) {
      m_.ApplyTable();
      m_.MarkChanged();
      return true;
    }
    if (!one && C + ref.columns == L + 1)
      return false;  // the current cell would end past the label
    if (!(one ? PredictPasteOneCell(dest, L) : PredictPasteRange(dest, L))) return false;
  }
  m_.ApplyTable();
  m_.MarkChanged();
  return true;
}

bool Predictor::PredictPasteOneCell(int dest, int lastColumn) {
  const CopyReference ref = ReadCopyReference(m_);
  const CopiedCell from = Source(m_, ref, ref.row, ref.column);
  if (!ref.Known()) return true;
  if (ref.row < 0 || ref.row > 1 || ref.column < 0 || ref.column >= kColumns) return false;
  const int R = m_.mRow, C = m_.mColumn;
  Line& l = m_.L(dest, R);
  const bool onBlock = l.span[l.Anchor(C)] > 1;
  m_.SetCellText(dest, R, C, from.text);
  // Onto a plain cell the copied flags go to the table, but a line the
  // cell shows stays, and so does its flag; a block keeps its flags.
  if (!onBlock) {
    // A pair cannot start in the label's last column.
    m_.T(Model::MergeRow(dest, R), C) = C < lastColumn ? from.merge : QString("0");
    m_.T(Model::LineRow(dest, R), C) = l.line[C] ? QString("1") : from.line;
  }
  return true;
}

bool Predictor::PredictPasteRange(int dest, int lastColumn) {
  const CopyReference ref = ReadCopyReference(m_);
  std::vector<std::vector<CopiedCell>> rows;
  if (ref.rows == 1 || ref.rows == 2)
    for (int q = 0; q < (ref.rows == 2 ? 2 : 1); ++q) {
      std::vector<CopiedCell> cells;
      for (int k = ref.column; k < ref.column + ref.columns; ++k)
        cells.push_back(Source(m_, ref, ref.rows == 2 ? q : ref.row, k));
      rows.push_back(cells);
    }
  int R = m_.mRow, C = m_.mColumn;
  const int start = C;
  for (std::size_t q = 0; q < rows.size(); ++q) {
    if (q == 1) {
      if (R != 0) break;
      R = 1;
      C = start;
    }
    for (const CopiedCell& cell : rows[q]) {
      if (C >= kColumns) return false;
      // A block a destination cell lies in is dissolved whole: all its
      // merge flags go, and its first cell's flag keeps the bold it shows.
      {
        Line& l = m_.L(dest, R);
        const int a = l.Anchor(C), w = l.span[a];
        if (w > 1) {
          m_.UnMergeCells(dest, R, C);
          for (int k = a; k < a + w && k < kColumns; ++k) m_.T(Model::MergeRow(dest, R), k) = "0";
          m_.T(Model::BoldRow(dest, R), a) = l.bold[a] ? "1" : "0";
        }
      }
      Line& l = m_.L(dest, R);
      l.text[C] = "";
      l.line[C] = false;  // the range steps take the divider away first
      if (ref.Known()) {
        l.text[C] = cell.text;
        m_.T(Model::MergeRow(dest, R), C) = C < lastColumn ? cell.merge : QString("0");
        m_.T(Model::LineRow(dest, R), C) = cell.line;
      }
      ++C;
    }
  }
  m_.mRow = R;
  m_.mColumn = C;
  return true;
}

}  // namespace

bool Predict(Model& m, const Action& a, Prediction& p) {
  m.messages.clear();
  return std::visit(Predictor(m, p), a.what);
}

bool EditorTakes(const Model& m, Cmd cmd) {
  if (!m.editor) return false;
  if (cmd == Copy) return m.editor->selectAll && !m.editor->text.isEmpty();
  if (cmd == Paste) return !m.clipboard.isEmpty();
  return false;
}

}  // namespace session
