// Styles over ranges of cells, and a cell's whole look or content as one value.
#include "listbox/ListboxClass.h"

#include <algorithm>

// A negative row or column stands for all; one cell otherwise.
template <class F>
void ListboxClass::ForRange(int row, int column, F&& set) {
  // With both indexes real, the one cell is set directly, with no check that it lies in the list.
  if (row >= 0 && column >= 0) {
    set(row, column);
    return;
  }
  // A negative index becomes a count of -1 and a real one a count of 1, so ForRectangle's clamping
  // applies. For example, row 2 and column -1 become counts 1 and -1, which sets row 2 across
  // every column.
  ForRectangle(row, column, row < 0 ? -1 : 1, column < 0 ? -1 : 1, set);
}

// From row and column, rows x columns cells; a negative row or column stands
// for all, a negative count reaches the end. Cells outside the list are left
// out, so a range reaching past the end sets what lies inside.
template <class F>
void ListboxClass::ForRectangle(int row, int column, int rows, int columns, F&& set) {
  // A single real cell skips the span computation and the list bounds.
  if (row >= 0 && column >= 0 && rows == 1 && columns == 1) {
    set(row, column);
    return;
  }
  // Turns an index and a count into an inclusive range from..to, clipped to total. When total is 0
  // or first lies past the end, to falls below from and the loops below run no times.
  auto span = [](int first, int count, int total, int& from, int& to) {
    if (first < 0) {
      from = 0, to = total - 1;
    } else if (count < 0) {
      from = first, to = total - 1;
    } else {
      // Example: first 3, count 5 and total 6 give min(8, 6) - 1, so the range is 3..5.
      from = first, to = std::min(first + count, total) - 1;
    }
  };
  int r0, r1, c0, c1;
  span(row, rows, ListCount(), r0, r1);
  span(column, columns, ColumnCount(), c0, c1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) set(r, c);
}

// -1 stands for all rows or all columns; any other value for itself alone.
template <class F>
void ListboxClass::ForAllOrOne(int row, int column, F&& set) {
  // Only -1 means all here, unlike ForRange's any negative. Any other index is taken as given, and
  // its cell is set only when CellInList accepts it.
  const int r0 = row == -1 ? 0 : row, r1 = row == -1 ? ListCount() - 1 : row;
  const int c0 = column == -1 ? 0 : column, c1 = column == -1 ? ColumnCount() - 1 : column;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (CellInList(r, c)) set(r, c);
}

void ListboxClass::CellBold(int row, int column, bool on) {
  // The base setter is called by qualified name; an unqualified call with these arguments would
  // resolve to this same overload and recurse.
  ForRange(row, column, [&](int r, int c) { fw::Listbox::CellBold(r, c, on); });
}

void ListboxClass::CellItalic(int row, int column, bool on) {
  ForRange(row, column, [&](int r, int c) { fw::Listbox::CellItalic(r, c, on); });
}

void ListboxClass::CellUnderline(int row, int column, bool on) {
  ForRange(row, column, [&](int r, int c) { fw::Listbox::CellUnderline(r, c, on); });
}

void ListboxClass::CellAlignment(int row, int column, int alignment) {
  ForRange(row, column, [&](int r, int c) { fw::Listbox::CellAlignment(r, c, alignment); });
}

void ListboxClass::CellAlignmentOffset(int row, int column, int offset) {
  ForRange(row, column, [&](int r, int c) { fw::Listbox::CellAlignmentOffset(r, c, offset); });
}

// Borders take a rectangle whose counts ForRectangle reads. For example, row 0, column 0, rows -1
// and columns 1 set the first column's cells in every row.
void ListboxClass::CellBorderBottom(int row, int column, int rows, int columns, int style) {
  ForRectangle(row, column, rows, columns,
               [&](int r, int c) { fw::Listbox::CellBorderBottom(r, c, style); });
}

void ListboxClass::CellBorderLeft(int row, int column, int rows, int columns, int style) {
  ForRectangle(row, column, rows, columns,
               [&](int r, int c) { fw::Listbox::CellBorderLeft(r, c, style); });
}

void ListboxClass::CellBorderRight(int row, int column, int rows, int columns, int style) {
  ForRectangle(row, column, rows, columns,
               [&](int r, int c) { fw::Listbox::CellBorderRight(r, c, style); });
}

void ListboxClass::CellBorderTop(int row, int column, int rows, int columns, int style) {
  ForRectangle(row, column, rows, columns,
               [&](int r, int c) { fw::Listbox::CellBorderTop(r, c, style); });
}

::CellStyle ListboxClass::CellStyle(int row, int column) const {
  ::CellStyle s;
  // A cell outside the list yields a default-constructed style: every code 0 and every flag false.
  if (!CellInList(row, column)) return s;
  // Values are read through this class's getters, whereas CellFullDefinition reads the base
  // listbox directly.
  s.Alignment = CellAlignment(row, column);
  s.AlignmentOffset = CellAlignmentOffset(row, column);
  s.Bold = CellBold(row, column);
  s.Italic = CellItalic(row, column);
  s.Underline = CellUnderline(row, column);
  s.BorderBottom = CellBorderBottom(row, column);
  s.Borderleft = CellBorderLeft(row, column);
  s.BorderRight = CellBorderRight(row, column);
  s.BorderTop = CellBorderTop(row, column);
  s.Type = CellType(row, column);
  return s;
}

void ListboxClass::CellStyle(int row, int column, const ::CellStyle& s) {
  // Only -1 widens to all rows or columns. Each cell takes all ten style fields through the base
  // setters, and its text, state and tag are left alone.
  ForAllOrOne(row, column, [&](int r, int c) {
    fw::Listbox::CellAlignment(r, c, s.Alignment);
    fw::Listbox::CellAlignmentOffset(r, c, s.AlignmentOffset);
    fw::Listbox::CellBold(r, c, s.Bold);
    fw::Listbox::CellItalic(r, c, s.Italic);
    fw::Listbox::CellUnderline(r, c, s.Underline);
    fw::Listbox::CellBorderBottom(r, c, s.BorderBottom);
    fw::Listbox::CellBorderLeft(r, c, s.Borderleft);
    fw::Listbox::CellBorderRight(r, c, s.BorderRight);
    fw::Listbox::CellBorderTop(r, c, s.BorderTop);
    fw::Listbox::CellType(r, c, s.Type);
  });
}

::CellDefinition ListboxClass::CellDefinition(int row, int column) const {
  ::CellDefinition d;
  if (!CellInList(row, column)) return d;
  // Assigning through a CellStyle reference fills only the style part of d; Text, Tag and State
  // are filled below.
  static_cast<::CellStyle&>(d) = CellStyle(row, column);
  d.State = CellState(row, column);
  d.Text = Cell(row, column);
  // The tag comes from CellTag, not from RealCellTag as in CellFullDefinition.
  d.Tag = CellTag(row, column);
  return d;
}

void ListboxClass::CellDefinition(int row, int column, const ::CellDefinition& d) {
  // Each cell goes through this class's own setters, so their range handling and tag conversion
  // apply to one cell at a time.
  ForAllOrOne(row, column, [&](int r, int c) {
    CellAlignment(r, c, d.Alignment);
    CellAlignmentOffset(r, c, d.AlignmentOffset);
    CellBold(r, c, d.Bold);
    CellItalic(r, c, d.Italic);
    CellUnderline(r, c, d.Underline);
    // Counts of 1 and 1 take ForRectangle's single-cell path, so only this cell's border changes.
    CellBorderBottom(r, c, 1, 1, d.BorderBottom);
    CellBorderLeft(r, c, 1, 1, d.Borderleft);
    CellBorderRight(r, c, 1, 1, d.BorderRight);
    CellBorderTop(r, c, 1, 1, d.BorderTop);
    CellState(r, c, d.State);
    CellType(r, c, d.Type);
    Cell(r, c, d.Text);
    CellTag(r, c, d.Tag);  // a record given as the tag becomes the cell's record
  });
}

::CellDefinition ListboxClass::CellFullDefinition(int row, int column) const {
  ::CellDefinition d;
  // Values come from the base listbox and the tag from RealCellTag; the setter below writes the
  // same base values back.
  if (!CellInList(row, column)) return d;
  d.Alignment = fw::Listbox::CellAlignment(row, column);
  d.AlignmentOffset = fw::Listbox::CellAlignmentOffset(row, column);
  d.Bold = fw::Listbox::CellBold(row, column);
  d.Italic = fw::Listbox::CellItalic(row, column);
  d.Underline = fw::Listbox::CellUnderline(row, column);
  d.BorderBottom = fw::Listbox::CellBorderBottom(row, column);
  d.Borderleft = fw::Listbox::CellBorderLeft(row, column);
  d.BorderRight = fw::Listbox::CellBorderRight(row, column);
  d.BorderTop = fw::Listbox::CellBorderTop(row, column);
  d.State = fw::Listbox::CellState(row, column);
  d.Type = fw::Listbox::CellType(row, column);
  d.Text = fw::Listbox::Cell(row, column);
  d.Tag = RealCellTag(row, column);
  return d;
}

// Writes one cell only, with no range expansion and no CellInList check, straight into the base
// listbox, and sets the tag through RealCellTag.
void ListboxClass::CellFullDefinition(int row, int column, const ::CellDefinition& d) {
  fw::Listbox::CellAlignment(row, column, d.Alignment);
  fw::Listbox::CellAlignmentOffset(row, column, d.AlignmentOffset);
  fw::Listbox::CellBold(row, column, d.Bold);
  fw::Listbox::CellItalic(row, column, d.Italic);
  fw::Listbox::CellUnderline(row, column, d.Underline);
  fw::Listbox::CellBorderBottom(row, column, d.BorderBottom);
  fw::Listbox::CellBorderLeft(row, column, d.Borderleft);
  fw::Listbox::CellBorderRight(row, column, d.BorderRight);
  fw::Listbox::CellBorderTop(row, column, d.BorderTop);
  fw::Listbox::CellState(row, column, d.State);
  fw::Listbox::CellType(row, column, d.Type);
  fw::Listbox::Cell(row, column, d.Text);
  RealCellTag(row, column, d.Tag);
}
