// Cell texts, types, check states, styles, borders and tags; row tags and
// pictures.
#include "framework/Listbox.h"

#include <algorithm>

#include "framework/ListboxPrivate.h"

namespace fw {

using listbox::outOfBounds;
using listbox::splitLines;

// ---- Cells

Listbox::CellData& Listbox::cell(int row, int column, const char* what) const {
  // Every accessor below goes through this bounds check. outOfBounds raises the
  // OutOfBoundsException named in the header, so the indexing on the next line only runs for a row
  // and column inside the list.
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    outOfBounds(what, row, column);
  return d_->rows[std::size_t(row)].cells[std::size_t(column)];
}

// Column -1 joins the row's cells by TAB, and row -1 joins the column's cells by CR. For example,
// a row holding "a" and "b" reads as "a\tb". Any other index, including (-1, -1), falls through to
// cell() and raises. Cell(-1, c) on an empty list returns an empty string.
QString Listbox::Cell(int row, int column) const {
  if (column == -1 && row >= 0 && row < ListCount()) {
    QStringList parts;
    for (const auto& c : d_->rows[std::size_t(row)].cells) parts << c.text;
    return parts.join(QLatin1Char('\t'));
  }
  if (row == -1 && column >= 0 && column < ColumnCount()) {
    QStringList parts;
    for (const auto& r : d_->rows) parts << r.cells[std::size_t(column)].text;
    return parts.join(QLatin1Char('\r'));
  }
  return cell(row, column, "Cell").text;
}

void Listbox::Cell(int row, int column, const QString& text) {
  if (column == -1 && row >= 0 && row < ListCount()) {
    // Extra parts beyond ColumnCount are dropped, and missing parts leave their cells as they
    // were: "x\ty" on a three-column row sets columns 0 and 1 and keeps column 2.
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < ColumnCount(); ++c) setText(row, c, parts[c]);
    return;
  }
  if (row == -1 && column >= 0 && column < ColumnCount()) {
    // splitLines accepts CR or LF breaks. Lines beyond ListCount are ignored, and rows past the
    // last line keep their text.
    const QStringList parts = splitLines(text);
    for (int r = 0; r < parts.size() && r < ListCount(); ++r) setText(r, column, parts[r]);
    return;
  }
  // Raises for a bad index under the name "Cell" before any write.
  cell(row, column, "Cell");
  setText(row, column, text);
}

// All three Cell setter paths end here, so each cell whose text really changes asks for its own
// repaint.
void Listbox::setText(int row, int column, const QString& text) {
  CellData& c = cell(row, column, "Cell");
  if (c.text == text) return;  // nothing to show anew
  c.text = text;
  InvalidateCell(row, column);
}

// Shared by the style setters: the field is picked through a member pointer, and the cell is
// repainted only when the stored value differs.
template <class T>
void Listbox::setStyle(int row, int column, T CellData::*field, T value, const char* what) {
  CellData& c = cell(row, column, what);
  if (c.*field == value) return;
  c.*field = value;
  InvalidateCell(row, column);
}

int Listbox::CellType(int row, int column) const { return cell(row, column, "CellType").type; }
void Listbox::CellType(int row, int column, int type) {
  setStyle(row, column, &CellData::type, type, "CellType");
}
int Listbox::CellState(int row, int column) const { return cell(row, column, "CellState").state; }
void Listbox::CellState(int row, int column, int state) {
  // Out-of-range states are clamped rather than refused: 5 becomes CheckIndeterminate and -1
  // becomes CheckUnchecked.
  setStyle(row, column, &CellData::state, std::clamp(state, 0, 2), "CellState");
}
bool Listbox::CellCheck(int row, int column) const {
  // An indeterminate box reads as unchecked here.
  return cell(row, column, "CellCheck").state == CheckChecked;
}
void Listbox::CellCheck(int row, int column, bool checked) {
  setStyle(row, column, &CellData::state, checked ? int(CheckChecked) : int(CheckUnchecked),
           "CellCheck");
}
int Listbox::CellAlignment(int row, int column) const {
  return cell(row, column, "CellAlignment").alignment;
}
void Listbox::CellAlignment(int row, int column, int alignment) {
  setStyle(row, column, &CellData::alignment, alignment, "CellAlignment");
}
int Listbox::CellAlignmentOffset(int row, int column) const {
  return cell(row, column, "CellAlignmentOffset").alignmentOffset;
}
void Listbox::CellAlignmentOffset(int row, int column, int offset) {
  setStyle(row, column, &CellData::alignmentOffset, offset, "CellAlignmentOffset");
}
bool Listbox::CellBold(int row, int column) const { return cell(row, column, "CellBold").bold; }
void Listbox::CellBold(int row, int column, bool on) {
  setStyle(row, column, &CellData::bold, on, "CellBold");
}
bool Listbox::CellItalic(int row, int column) const {
  return cell(row, column, "CellItalic").italic;
}
void Listbox::CellItalic(int row, int column, bool on) {
  setStyle(row, column, &CellData::italic, on, "CellItalic");
}
bool Listbox::CellUnderline(int row, int column) const {
  return cell(row, column, "CellUnderline").underline;
}
void Listbox::CellUnderline(int row, int column, bool on) {
  setStyle(row, column, &CellData::underline, on, "CellUnderline");
}
int Listbox::CellBorderTop(int row, int column) const {
  return cell(row, column, "CellBorderTop").borderTop;
}
void Listbox::CellBorderTop(int row, int column, int style) {
  setStyle(row, column, &CellData::borderTop, style, "CellBorderTop");
  // The row above is repainted too, because its bottom edge touches this cell's top border.
  if (row > 0) InvalidateCell(row - 1, column);
}
int Listbox::CellBorderLeft(int row, int column) const {
  return cell(row, column, "CellBorderLeft").borderLeft;
}
void Listbox::CellBorderLeft(int row, int column, int style) {
  setStyle(row, column, &CellData::borderLeft, style, "CellBorderLeft");
  // The left neighbour shares this edge.
  if (column > 0) InvalidateCell(row, column - 1);
}
int Listbox::CellBorderBottom(int row, int column) const {
  return cell(row, column, "CellBorderBottom").borderBottom;
}
void Listbox::CellBorderBottom(int row, int column, int style) {
  setStyle(row, column, &CellData::borderBottom, style, "CellBorderBottom");
  // The row below shares this edge, and it is only touched when it exists.
  if (row + 1 < ListCount()) InvalidateCell(row + 1, column);
}
int Listbox::CellBorderRight(int row, int column) const {
  return cell(row, column, "CellBorderRight").borderRight;
}
void Listbox::CellBorderRight(int row, int column, int style) {
  setStyle(row, column, &CellData::borderRight, style, "CellBorderRight");
  // The right neighbour shares this edge, and it is only touched when it exists.
  if (column + 1 < ColumnCount()) InvalidateCell(row, column + 1);
}
Tag Listbox::CellTag(int row, int column) const { return cell(row, column, "CellTag").tag; }
void Listbox::CellTag(int row, int column, const Tag& tag) {
  // Tags are not drawn, so setting one requests no repaint.
  cell(row, column, "CellTag").tag = tag;
}

Tag Listbox::RowTag(int row) const {
  // Row-level checks report column 0 in the exception.
  if (row < 0 || row >= ListCount()) outOfBounds("RowTag", row, 0);
  return d_->rows[std::size_t(row)].tag;
}
void Listbox::RowTag(int row, const Tag& tag) {
  if (row < 0 || row >= ListCount()) outOfBounds("RowTag", row, 0);
  d_->rows[std::size_t(row)].tag = tag;
}
std::shared_ptr<Picture> Listbox::RowPicture(int row) const {
  if (row < 0 || row >= ListCount()) outOfBounds("RowPicture", row, 0);
  return d_->rows[std::size_t(row)].picture;
}
void Listbox::RowPicture(int row, std::shared_ptr<Picture> picture) {
  if (row < 0 || row >= ListCount()) outOfBounds("RowPicture", row, 0);
  d_->rows[std::size_t(row)].picture = std::move(picture);
  // The picture is drawn in column 0 only, so only that cell is repainted.
  InvalidateCell(row, 0);
}

}  // namespace fw
