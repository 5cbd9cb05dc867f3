#pragma once
// What the user should see of the program, kept beside the real window by
// the randomized sessions: the label's cells, blocks, lines, bold and
// colours, the values table, the fields, the selection, the open edit, the
// keyboard focus and the unsaved mark. Every action changes it by its plain
// meaning as the program's behaviour is described; nothing here calls the
// program.
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace session {

constexpr int kColumns = 49;

// A number as the program reads one: blanks, a sign, the leading decimal
// number, "." as the point; anything else reads 0.
inline double ReadNumber(const QString& text) {
  int i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  QString digits;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch.isDigit() && ch.unicode() < 128) {
      digits += ch;
      any = true;
    } else if (ch == '.' && !point) {
      point = true;
      digits += ch;
    } else break;
  }
  if (!any) return 0;
  // An exponent, with digits after it, is part of the number: "12E7".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    int j = i + 1;
    QString exponent = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    const int first = j;
    while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128) exponent += text[j++];
    if (j > first) digits += exponent;
  }
  bool ok = false;
  const double v = digits.toDouble(&ok);
  return ok || std::isinf(v) ? v : 0;
}
// The one conversion to a whole number.
// Blanks around a field are dropped when a Label File is read.
inline QString TrimBlanks(const QString& s) {
  int a = 0, b = int(s.size());
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.mid(a, b - a);
}
// A text as a Label File gives it back: one holding a comma or a line
// break keeps its blanks, any other is read trimmed of them.
inline QString ReadBack(const QString& s) {
  if (s.contains(',') || s.contains('\n') || s.contains('\r')) return s;
  return TrimBlanks(s);
}
inline int Whole(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);
  if (std::fabs(x - r) <= 1e-9 * std::max(1.0, std::fabs(x))) x = r;
  x = std::trunc(x);
  if (x > 2147483647.0) return 2147483647;
  if (x < -2147483648.0) return -2147483647 - 1;
  return int(x);
}

// The layout four dimension texts give, worked out from the rules for
// laying a label out (not with the program's layout code): 5 pixels a
// millimetre, the pitch rounded down to whole pixels, a gap column of the
// group spacing's width in the middle unless the spacing is the text "0".
// A negative spacing takes no room, though it still makes a gap column.
struct LabelShape {
  double total = 0;    // the label's length in pixels: above 1841 it is refused
  int columns = 0;     // of each strip
  int visible = 0;     // the columns within the strips' width, where a click lands
  int gapColumn = -1;  // -1 when the spacing reads 0
  // Where the widths are known (a gap of whole pixels): every column's,
  // the strips' left edge in the window and the point numbers' top.
  bool known = false;
  std::vector<int> widths;
  int left = 0, numberTop = 0;
  bool Fits() const { return total <= 1841; }
  // A column a click can land on: one within the strips' width that the
  // layout gives some width.
  bool Clickable(int c) const {
    return c >= 0 && c < visible && (!known || widths[std::size_t(c)] > 0);
  }
};
inline LabelShape LayOut(const std::array<QString, 4>& dims) {
  LabelShape o;
  const double h = ReadNumber(dims[0]), w = ReadNumber(dims[1]), p = ReadNumber(dims[2]);
  const double g = ReadNumber(dims[3]);
  const double gapPixels = std::max(0.0, g) * 5;
  const int pitch = int(std::floor(w * 5 + 1e-9));
  o.total = gapPixels + pitch * Whole(p);
  o.columns = dims[3] == "0" ? Whole(p) : Whole(p + 1);
  // A spacing that reads as 0 but is not the text "0" keeps a last column
  // of pitch width beyond the strips' width.
  o.visible = g == 0 && dims[3] != "0" ? o.columns - 1 : o.columns;
  if (g != 0) o.gapColumn = Whole(p / 2);
  if (gapPixels != std::floor(gapPixels)) return o;  // a fractional gap: shown as the grid likes
  o.known = true;
  o.widths.assign(std::size_t(std::max(0, o.columns)), pitch);
  if (o.gapColumn >= 0 && o.gapColumn < o.columns)
    o.widths[std::size_t(o.gapColumn)] = int(gapPixels);
  o.left = Whole(924 - o.total / 2 + 35);
  o.numberTop = Whole(h * 5 + 200);
  return o;
}

// One text line of a strip as the grid holds it.
struct Line {
  std::array<QString, kColumns> text{};  // a cell's own text (a covered cell's is "")
  std::array<int, kColumns> span{};      // at a block's first cell its width, 0 when covered
  std::array<bool, kColumns> line{};     // the divider at the cell's left edge
  std::array<bool, kColumns> bold{};
  std::array<int, kColumns> type{};   // the cell type: 3 editable, 4 edited, 1 covered
  std::array<int, kColumns> align{};  // the horizontal alignment, -1 not known (2 centred)
  // The texts of the columns the layout hides, kept for when it shows them.
  std::array<QString, kColumns> kept{};
  Line() {
    span.fill(1);
    align.fill(-1);
  }
  int Anchor(int c) const {
    while (c > 0 && span[c] == 0) --c;
    return c;
  }
};

// The document as saved: four text lines and the table's rows.
struct Document {
  std::array<std::array<QString, kColumns>, 4> texts{};
  // Every table row the file holds, row 8's captions and the spare rows
  // included.
  std::map<int, std::array<QString, kColumns>> rows;  // table row -> its 49 cells
  bool operator==(const Document&) const = default;
};

// The longest label an editor opens on; a paste that would make the text
// being edited longer is refused with a message, the edit kept as it was.
constexpr qsizetype kLongestEditableText = 500000;

enum class Focus { Unknown, Strip1, Strip2, Editor, Name, Number, Height, Width, Points, Gaps };

struct Editor {
  int strip = 0, row = 0, column = 0;  // the block's or cell's first cell
  QString text, original;
  bool selectAll = true;  // the whole text selected, as the edit opens
  int caret = 0;          // where typing goes when nothing is selected
  bool block = false;
  bool multiLine = false;

  // The text's length once `t` is typed or pasted.
  qsizetype LengthWith(const QString& t) const { return (selectAll ? 0 : text.size()) + t.size(); }
  // Typing or pasting replaces the selection, or goes in at the caret.
  void Insert(const QString& t) {
    if (selectAll) {
      text.clear();
      caret = 0;
    }
    selectAll = false;
    text.insert(caret, t);
    caret += int(t.size());
  }
  // The caret moves by what the user sees as one character.
  int Next(int at) const {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    f.setPosition(at);
    const qsizetype n = f.toNextBoundary();
    return n < 0 ? int(text.size()) : int(n);
  }
  int Previous(int at) const {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    f.setPosition(at);
    const qsizetype n = f.toPreviousBoundary();
    return n < 0 ? 0 : int(n);
  }
  void Backspace() {  // one code point back
    if (selectAll) {
      Insert("");
      return;
    }
    if (caret == 0) return;
    int from = caret - 1;
    if (from > 0 && text[from].isLowSurrogate() && text[from - 1].isHighSurrogate()) --from;
    text.remove(from, caret - from);
    caret = from;
  }
  void Delete() {  // one character on
    if (selectAll) {
      Insert("");
      return;
    }
    const int to = Next(caret);
    text.remove(caret, to - caret);
  }
  void Left() {
    if (selectAll) caret = 0;
    else caret = Previous(caret);
    selectAll = false;
  }
  void Right() {
    if (selectAll) caret = int(text.size());
    else caret = Next(caret);
    selectAll = false;
  }
};

// The built-in patchbays and the one in the test's user.bay.
struct Bay {
  const char *height, *width, *points, *gaps;
};
inline const Bay kSystemBays[4] = {{"7", "7", "48", "10"},
                                   {"5", "6.65", "48", "8"},
                                   {"5", "6.58", "48", "6"},
                                   {"8", "12.2", "24", "0"}};
inline const Bay kUserBay = {"6", "7", "40", "5"};

// The style of the unsaved-changes question's message box (Yes, No and
// Cancel); every other message the sessions see is answered with OK.
constexpr int kQuestionStyle = 67;
struct Message {
  QString text;
  int style;  // the message box's icon and buttons
  bool operator==(const Message&) const = default;
};

// Which rows each strip's list box has selected ([strip - 1][row]): the
// list box's own, never shown, so read from it before every step.
using RowSelection = std::array<std::array<bool, 2>, 2>;

class Model {
 public:
  Model() { Start(); }

  // ---- State
  std::array<std::array<Line, 2>, 2> strips;                    // [strip - 1][row]
  static constexpr int kTableRows = 86;                         // of a fresh table
  std::array<std::array<QString, kColumns>, kTableRows> table;  // every row, spare rows too
  int tableRows = kTableRows;  // a Label File brings rows 0 to 44 only
  int columns = 49;            // of every grid as laid out
  int visible = 49;            // the columns within the grids' width, where a click lands
  int flatColumn = -1;         // a gap column no wider than nothing, where no click lands
  int gapLocation = 24;
  std::array<QString, 4> dims;  // the four dimension fields as shown
  QString name, number;         // the client fields as shown
  QString notes;                // the notes field, kept with the document
  QString font = "System", currentFont = "System Font";
  double fontSize = 10;
  QString selected;  // the selected strip: "", "1", "2"
  int mRow = 0, mColumn = 0;
  QString textRow, textColumn, textRow1, textColumn1, textRowCurrent;
  int shift = 0, rowsSelected = 0;
  int colorClick = 0;
  Focus focus = Focus::Unknown;
  std::optional<Editor> editor;
  bool strip2BlockEditorMultiLine = true;
  QString clipboard;  // the system clipboard's text
  bool dirty = false;
  QString file;                       // the document's file, "" untitled
  std::map<QString, Document> saved;  // files written in this session
  std::optional<Document> lastSavedOrOpened;
  std::vector<Message> messages;  // shown by the step

  Line& L(int strip, int row) { return strips[strip - 1][row]; }
  const Line& L(int strip, int row) const { return strips[strip - 1][row]; }
  static int MergeRow(int strip, int row) { return (strip == 1 ? 4 : 6) + row; }
  static int LineRow(int strip, int row) { return (strip == 1 ? 10 : 12) + row; }
  static int BoldRow(int strip, int row) { return (strip == 1 ? 14 : 16) + row; }
  static int ColourRow(int strip) { return strip == 1 ? 22 : 24; }
  QString& T(int row, int column) { return table[row][column]; }

  // The window title: set by Save, Open and New, and by every change; the
  // unsaved-changes question and a cancelled Save As leave it alone.
  QString title = "Quorvin Version 2.0";
  QString Title() const { return title; }
  void TitleFromFile() { title = file.section('/', -1); }

  // ---- The grid's own operations
  void MergeCells(int strip, int row, int c) {
    Line& l = L(strip, row);
    if (c < 0 || c + 1 >= columns) return;
    int left = c, right = c + 1;
    // Absorb every block the new one overlaps, to their bounding columns.
    for (bool grew = true; grew;) {
      grew = false;
      for (int k = left; k <= right; ++k) {
        const int a = l.Anchor(k);
        const int end = a + std::max(1, l.span[a]) - 1;
        if (a < left) {
          left = a;
          grew = true;
        }
        if (end > right) {
          right = end;
          grew = true;
        }
      }
    }
    // The starting cell stands for its block: the block's text goes on.
    const QString text = l.text[l.Anchor(c)];
    const int type = l.type[l.Anchor(c)];
    const int align = l.align[l.Anchor(c)];
    for (int k = left; k <= right; ++k) {
      l.span[k] = 0;
      l.text[k] = "";
      l.type[k] = 1;
      if (k > left) l.line[k] = false;
    }
    l.span[left] = right - left + 1;
    l.text[left] = text;
    l.type[left] = type;
    l.align[left] = align;
  }
  void UnMergeCells(int strip, int row, int c) {
    Line& l = L(strip, row);
    if (c < 0 || c >= columns) return;
    const int a = l.Anchor(c);
    const int w = l.span[a];
    // The cells a block gave back have no alignment anyone chose.
    for (int k = a + 1; k < a + w; ++k) {
      l.span[k] = 1;
      l.line[k] = false;
      l.type[k] = 0;
      l.align[k] = -1;
    }
    l.span[a] = 1;
  }
  int BlockWidth(int strip, int row, int c) const {
    const Line& l = L(strip, row);
    return l.span[l.Anchor(c)];
  }
  bool Inside(int strip, int row, int c) const {
    (void)strip;
    return row >= 0 && row <= 1 && c >= 0 && c < columns;
  }
  // A cell's text as the grid's getter gives it: row 0 reads its own text,
  // row 1 the block's.
  QString CellText(int strip, int row, int c) const {
    const Line& l = L(strip, row);
    return row == 0 ? l.text[c] : l.text[l.Anchor(c)];
  }
  void SetCellText(int strip, int row, int c, const QString& t) {
    Line& l = L(strip, row);
    l.text[l.Anchor(c)] = t;
  }

  // Lays the grids out with n columns. The cells past it are hidden: their
  // texts are kept, a block reaching them is dissolved and the table's flags
  // applied again from its first column (a cut block of three stays the pair
  // in sight, every cell from there centred), and a layout that shows them
  // again gives back the texts and the table's flags, every block whole
  // again.
  void SetColumns(int n) {
    // Columns a layout takes away or adds have no alignment anyone chose.
    for (auto& s : strips)
      for (Line& l : s)
        for (int c = std::min(n, columns); c < kColumns; ++c) l.align[std::size_t(c)] = -1;
    int cutFrom = n;
    if (n < columns) {
      for (auto& s : strips)
        for (Line& l : s) {
          for (int c = 0; c < n; ++c)
            if (l.span[c] > 1 && c + l.span[c] > n) {
              for (int k = c + 1; k < n; ++k) {
                l.span[k] = 1;
                l.type[k] = 0;
              }
              l.span[c] = 1;
              cutFrom = std::min(cutFrom, c);
            }
          for (int c = n; c < columns; ++c) l.kept[c] = l.text[c];
          for (int c = n; c < kColumns; ++c) {
            l.text[c] = "";
            l.span[c] = 1;
            l.line[c] = false;
            l.bold[c] = false;
            l.type[c] = 0;
          }
        }
    }
    const int before = columns;
    columns = n;
    visible = n;
    if (cutFrom < n) {
      ApplyFlags(cutFrom);
      for (auto& s : strips)
        for (Line& l : s)
          for (int c = cutFrom; c < n; ++c) l.align[std::size_t(c)] = 2;
    }
    if (n > before) {
      for (auto& s : strips)
        for (Line& l : s)
          for (int c = before; c < n; ++c) {
            l.text[c] = l.kept[c];
            l.kept[c] = "";
          }
      ShowAgain(before);
    }
  }
  // The columns from `before` on, shown again: every block the table's
  // merge flags make there comes back whole, also one the cut left in
  // pieces on this side of it; the lines and bold come back from the
  // column before them.
  void ShowAgain(int before) {
    for (int s = 1; s <= 2; ++s)
      for (int r = 0; r < 2; ++r) {
        int first = std::max(0, before - 1);
        while (first > 0 && table[MergeRow(s, r)][first - 1] == "1") --first;
        for (int c = first; c + 1 < kColumns; ++c)
          if (table[MergeRow(s, r)][c] == "1") MergeCells(s, r, c);
      }
    ApplyFlags(std::max(0, before - 1), false);
  }
  // How a cell shows in a strip of `columns` columns: a block reaching past
  // the last column shows only as far as it.
  int ShownSpan(int strip, int row, int c) const {
    const Line& l = L(strip, row);
    const int a = l.Anchor(c);
    return std::min(l.span[a], columns - a);
  }
  void TemporaryLayout() {
    SetDims(kSystemBays[0]);
    SetColumns(49);
    flatColumn = -1;
    gapLocation = 24;
  }
  void SetDims(const Bay& b) { dims = {b.height, b.width, b.points, b.gaps}; }

  // The validation and layout of the four dimension fields.
  void ValidateAndLayout(bool rerun = false) {
    const double h = ReadNumber(dims[0]), w = ReadNumber(dims[1]), p = ReadNumber(dims[2]);
    struct Test {
      bool fails;
      const char* text;
      int field;
    };
    const Test tests[] = {
        {p > 48, " You cannot have a label with more than 48 points across.", 2},
        {p < 20, " You cannot have a label with less than 20 points across.", 2},
        {w < 4, " You cannot have a label with less than 4 milimeters TT Point Size.", 1},
        {h < 1, " You cannot have a label with a height less than 1.", 0},
        {h > 14, " You cannot have a label with a height greater than 14.", 0}};
    for (const Test& t : tests)
      if (t.fails) {
        messages.push_back({t.text, 48});
        dims[t.field] = table[9][t.field];
        return;
      }
    const LabelShape shape = LayOut(dims);
    if (!shape.Fits()) {
      messages.push_back(
          {"The Length of the Label Exceeds a 1U patchbay. Please use smaller "
           "numbers or less TT Patch Points.",
           48});
      for (int i = 0; i < 4; ++i) dims[i] = table[9][i];
      if (!rerun) ValidateAndLayout(true);
      return;
    }
    for (int i = 0; i < 4; ++i) table[9][i] = dims[i];
    SetColumns(shape.columns);
    visible = shape.visible;
    flatColumn = shape.Clickable(shape.gapColumn) || shape.gapColumn < 0 ? -1 : shape.gapColumn;
    if (shape.gapColumn >= 0) gapLocation = shape.gapColumn;
  }

  // The table's merges, lines and bold on the strips, from column first.
  void ApplyFlags(int first, bool merges = true) {
    for (int s = 1; s <= 2 && merges; ++s)
      for (int r = 0; r < 2; ++r)
        for (int c = first; c + 1 < kColumns; ++c)
          if (table[MergeRow(s, r)][c] == "1") MergeCells(s, r, c);
    for (int s = 1; s <= 2; ++s)
      for (int r = 0; r < 2; ++r)
        for (int c = first; c < columns; ++c) {
          Line& l = L(s, r);
          if (table[LineRow(s, r)][c] == "1" && l.span[c] != 0) l.line[c] = true;
        }
    for (int s = 1; s <= 2; ++s)
      for (int r = 0; r < 2; ++r)
        for (int c = first; c < columns; ++c)
          if (table[BoldRow(s, r)][c] == "1") L(s, r).bold[L(s, r).Anchor(c)] = true;
  }

  // Brings the strips and fields back in line with the table.
  void ApplyTable() {
    ApplyFlags(0);
    // Every cell of the four lines ends centred.
    for (auto& st : strips)
      for (Line& l : st) l.align.fill(2);
    for (int i = 0; i < 4; ++i) dims[i] = table[9][i];
    name = table[9][6];
    number = table[9][7];
    notes = table[9][8];
    font = currentFont = table[9][4];
    if (!table[9][5].isEmpty()) fontSize = ReadNumber(table[9][5]);
    ValidateAndLayout();
  }

  // A fresh table and empty strips, as at start-up and after New.
  void FreshDocument() {
    for (auto& row : table) row.fill("");
    tableRows = kTableRows;
    const auto captions = [this](int row, const QStringList& texts) {
      for (int c = 0; c < texts.size(); ++c) table[std::size_t(row)][std::size_t(c)] = texts[c];
    };
    captions(8, {"Height", "Width", "Points", "Group Spacing", "Font", "Point", "Name", "PB#",
                 "Notes", "", "", "", "", "CPY:", "R0/1", "Rows", "Col", "Strt", "Grid"});
    captions(50, {"Name", "H", "W", "Points", "Group"});
    captions(67, {"Name", "H", "W", "Points", "Group"});
    for (int r : {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17}) table[r].fill("0");
    for (auto& s : strips)
      for (Line& l : s) l = Line();
    SetDims(kSystemBays[0]);
    columns = 49;
    ValidateAndLayout();
    for (int s = 1; s <= 2; ++s) L(s, mRow).type[mColumn] = 3;
  }
  void Start() {
    FreshDocument();
    table[9][5] = "10";
    dirty = false;
    lastSavedOrOpened = Doc();
  }

  Document Doc() const {
    Document d;
    for (int s = 1; s <= 2; ++s)
      for (int r = 0; r < 2; ++r) {
        const Line& l = L(s, r);
        for (int c = 0; c < kColumns; ++c)
          d.texts[(s - 1) * 2 + r][c] = c < columns ? l.text[c] : l.kept[c];
      }
    for (int r = 0; r < tableRows; ++r) d.rows[r] = table[std::size_t(r)];
    return d;
  }
  // Whether what the user sees differs from the last save or open. The copy
  // reference is saved too, but a Copy changes nothing the user sees.
  bool Differs() const {
    if (!lastSavedOrOpened) return true;
    Document a = Doc(), b = *lastSavedOrOpened;
    for (int c = 14; c <= 18; ++c) a.rows[9][std::size_t(c)] = b.rows[9][std::size_t(c)];
    return !(a == b);
  }

  void MarkChanged() {
    dirty = true;
    title =
        file.isEmpty() ? "Quorvin *unsaved changes" : file.section('/', -1) + " *unsaved changes";
  }

  // ---- Focus and the open edit
  bool FieldFocused() const {
    return focus == Focus::Name || focus == Focus::Number || focus >= Focus::Height;
  }
  // The focused field hands its text to the table as it loses the focus.
  // A text the table did not hold is a change.
  void LeaveField() {
    const auto leave = [this](QString& cell, const QString& text) {
      if (cell == text) return;
      cell = text;
      MarkChanged();
    };
    if (focus == Focus::Name) leave(table[9][6], name);
    if (focus == Focus::Number) leave(table[9][7], number);
  }
  // The open edit ends: the text goes to its cell, the cell becomes type 4.
  void CommitEdit() {
    if (!editor) return;
    const Editor e = *editor;
    editor.reset();
    Line& l = L(e.strip, e.row);
    if (e.column < columns) {
      l.text[l.Anchor(e.column)] = e.text;
      l.type[l.Anchor(e.column)] = 4;
    }
    if (e.text != e.original) MarkChanged();  // whatever keys led to it
  }
  // What every command does first: the open edit is ended (its strip takes
  // the focus) and a focused client field stores its text.
  void CommandPreamble() {
    if (editor) {
      const int s = editor->strip;
      CommitEdit();
      focus = s == 1 ? Focus::Strip1 : Focus::Strip2;
    }
    LeaveField();
  }
  int SelectedStrip() const { return selected == "1" ? 1 : selected == "2" ? 2 : 0; }
  // Opens an edit on a cell: the cell's text all selected.
  void OpenEditor(int strip, int row, int c, bool byEditCurrentCell) {
    Line& l = L(strip, row);
    const int a = l.Anchor(c);
    Editor e;
    e.strip = strip;
    e.row = row;
    e.column = a;
    e.text = e.original = l.text[a];
    e.caret = int(e.text.size());
    e.block = l.span[a] > 1;
    if (e.block && strip == 2) {
      if (byEditCurrentCell) strip2BlockEditorMultiLine = false;
      e.multiLine = strip2BlockEditorMultiLine;
    }
    // The list box's own editor is a text area on a cell of type 4 (an
    // edited one), opened by a click; an edit of the current cell is always
    // one line.
    if (!e.block) e.multiLine = !byEditCurrentCell && l.type[a] == 4;
    editor = e;
    focus = Focus::Editor;
  }
  void EditCurrentCell(int row, int c) {
    const int s = SelectedStrip();
    if (!s) return;
    if (!Inside(s, row, c)) return;
    if (editor && editor->strip == s) CommitEdit();
    Line& l = L(s, row);
    l.type[l.Anchor(c)] = 3;
    OpenEditor(s, row, c, true);
    mRow = row;
    mColumn = c;
  }
};

}  // namespace session
