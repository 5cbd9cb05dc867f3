// The in-cell editor: opening, placing, its keys, committing and cancelling.
#include "framework/Listbox.h"

#include <algorithm>
#include <utility>

#include "framework/Keys.h"
#include "framework/ListboxPrivate.h"

namespace fw {

// ---- The cell editor

bool Listbox::CellEditor::Event_KeyDown(const QString& key) {
  // The text area handles the key first, and only keys it leaves unhandled reach the list. There
  // editorKey decides whether the key ends the edit.
  if (TextArea::Event_KeyDown(key)) return true;
  return list_->editorKey(key);
}
void Listbox::CellEditor::Event_TextChange() {
  TextArea::Event_TextChange();
  // The cell event fires only while an edit is open. editRow_ is -1 at any other time, for example
  // after endEdit has cleared it.
  if (list_->editRow_ >= 0) list_->Event_CellTextChange(list_->editRow_, list_->editColumn_);
}
void Listbox::CellEditor::Event_PasteTooLong() {
  TextArea::Event_PasteTooLong();
  if (list_->editRow_ >= 0) list_->Event_CellPasteTooLong(list_->editRow_, list_->editColumn_);
}
void Listbox::CellEditor::Event_LostFocus() {
  // Losing the focus writes the edit back: endEdit(true) stores the text in the cell and raises
  // the cell action and lost-focus events.
  list_->endEdit(true);
  TextArea::Event_LostFocus();
}

// ---- Editing

TextArea* Listbox::ActiveCell() const { return d_->editor; }

void Listbox::EditCell(int row, int column) {
  cell(row, column, "EditCell");
  // An edit already open is committed before this one starts. Its handlers may remove rows or
  // columns, which is why the check below follows.
  commitEdit();
  if (row >= ListCount() || column >= ColumnCount()) return;  // a handler removed it
  scrollRowIntoView(row);
  // Records the horizontal scroll position from before the edit, so endEdit can return to it
  // through releaseScrollX.
  holdScrollX();
  scrollColumnIntoView(column);
  CellEditor* e = d_->editor;
  const CellData& c = d_->rows[std::size_t(row)].cells[std::size_t(column)];
  editRow_ = row;
  editColumn_ = column;
  // Escape in editorKey puts this text back.
  d_->originalText = c.text;
  // The text first: it sets aside the text of the last edit, which the
  // format would otherwise lay out again, once for each property.
  e->Text(c.text);
  e->TextFont(textFont_);
  e->TextSize(textSize_);
  e->Bold(bold_ || c.bold);
  e->Italic(italic_ || c.italic);
  e->Underline(underline_ || c.underline);
  e->BackColor(0);
  e->TextColor(0);
  const int align = c.alignment ? c.alignment : d_->columns[std::size_t(column)].alignment;
  // A decimal-aligned cell is edited right-aligned.
  e->Alignment(align == AlignDecimal ? AlignRight : align);
  // The editor is multi-line only when the cell's type, or else its column's, is
  // TypeEditableTextArea. That also decides what Return does in editorKey.
  e->MultiLine(effectiveType(row, column) == TypeEditableTextArea);
  placeEditor();
  Event_CellGotFocus(row, column);
  // A got-focus handler that commits, cancels or opens another cell changes editRow_ or
  // editColumn_. The editor is then not shown for this cell.
  if (editRow_ != row || editColumn_ != column) return;  // the handler ended it
  e->Enabled(true);
  e->Visible(true);
  e->ScrollIntoView();
  e->Widget()->raise();
  // The whole text starts selected, so typing replaces it.
  e->SelectAll();
  e->SetFocus();
}

void Listbox::placeEditor() {
  // Scrolling and layout changes call this too; with no edit open there is nothing to place.
  if (editRow_ < 0) return;
  const int row = editRow_, column = editColumn_;
  const QRect r = CellRect(row, column);
  // Keep the cell's edge lines in sight: the editor lies inside them.
  const auto& cells = d_->rows[std::size_t(row)].cells;
  const CellData& c = cells[std::size_t(column)];
  int left = c.borderLeft;
  // Each edge's style is the cell's own, then the facing edge of its neighbour, then the list's
  // grid lines. The list's outer left and top edges fall back to 0 rather than to a grid line.
  if (!left && column > 0) left = cells[std::size_t(column - 1)].borderRight;
  if (!left) left = column > 0 ? gridV_ : 0;
  int right = c.borderRight;
  if (!right && column + 1 < ColumnCount()) right = cells[std::size_t(column) + 1].borderLeft;
  if (!right) right = gridV_;
  int top = c.borderTop;
  if (!top && row > 0) top = d_->rows[std::size_t(row - 1)].cells[std::size_t(column)].borderBottom;
  if (!top) top = row > 0 ? gridH_ : 0;
  int bottom = c.borderBottom;
  if (!bottom && row + 1 < ListCount())
    bottom = d_->rows[std::size_t(row) + 1].cells[std::size_t(column)].borderTop;
  if (!bottom) bottom = gridH_;
  // Left and top edges take a pixel only at BorderThick or above. Right and bottom take 2 for
  // BorderDouble and 1 for any style above BorderNone. Example: a 100-wide cell with a thick left
  // edge and a double right edge gives an editor 97 wide, starting 1 pixel in.
  const int insetLeft = left >= BorderThick ? 1 : 0;
  const int insetTop = top >= BorderThick ? 1 : 0;
  const int insetRight = right == BorderDouble ? 2 : right > BorderNone ? 1 : 0;
  const int insetBottom = bottom == BorderDouble ? 2 : bottom > BorderNone ? 1 : 0;
  const int w = std::max(0, r.width() - insetLeft - insetRight);
  const int h = std::max(0, r.height() - insetTop - insetBottom);
  // CellRect is in the list's coordinates; adding Left() and Top() moves it into the parent's,
  // where the editor lies.
  d_->editor->SetBounds(Left() + r.x() + insetLeft, Top() + r.y() + insetTop, w, h);
  // A single line sits where the cell's text does. (The editor's text
  // waits until it shows, in its final place.)
  const int line = d_->editor->LineHeight();
  // Example: a cell 20 high, a line height of 14 and no top inset give (20 - 14) / 2 + 1 = 4, kept
  // within 1 to 8. A multi-line editor always gets 2.
  d_->editor->DocumentMargin(
      d_->editor->MultiLine() ? 2 : std::clamp((r.height() - line) / 2 + 1 - insetTop, 1, 8));
}

bool Listbox::editorKey(const QString& key) {
  if (editRow_ < 0) return false;
  // The owner's cell key handler sees every key first; answering true skips the defaults below.
  if (Event_CellKeyDown(editRow_, editColumn_, key)) return true;
  // Return commits only a single-line editor; in a multi-line one this method returns false.
  if (key == Keys::Return && !d_->editor->MultiLine()) {
    commitEdit();
    return true;
  }
  if (key == Keys::Tab) {
    commitEdit();
    return true;
  }
  if (key == Keys::Escape) {
    // The original text is restored and then committed. The cell action and lost-focus events
    // therefore still fire, with the cell's text unchanged.
    d_->editor->Text(d_->originalText);
    commitEdit();
    return true;
  }
  return false;
}

void Listbox::commitEdit() {
  if (editRow_ < 0) return;
  // Taking the focus from the editor ends the edit through its lost-focus
  // steps; an editor without the focus is ended here.
  if (d_->editor->HasFocus()) SetFocus();
  // Checked again because the focus change may already have ended the edit. During a paint pass
  // the edit stays open.
  if (editRow_ >= 0 && !IsPainting()) endEdit(true);
}

void Listbox::endEdit(bool write) {
  if (editRow_ < 0) return;
  const int row = editRow_, column = editColumn_;
  // Cleared before any event fires, so handlers see no edit open, and a re-entry into endEdit
  // returns at once.
  editRow_ = editColumn_ = -1;
  const QString text = d_->editor->Text();
  d_->editor->Visible(false);
  releaseScrollX();
  // A cancel only hides the editor: no text is stored, no event fires, and originalText is kept.
  if (!write) return;
  // If the row or column is gone, the text is dropped, but the events still fire with the old
  // indexes.
  if (row < ListCount() && column < ColumnCount()) setText(row, column, text);
  Event_CellAction(row, column);
  Event_CellLostFocus(row, column);
  d_->originalText.clear();
}

void Listbox::holdScrollX() {
  // Only the first call records a position; later calls before the release keep it.
  if (!editScrollX_) editScrollX_ = scrollPositionX_;
}

void Listbox::releaseScrollX() {
  // Clears the held position in the same step as reading it. The list returns to that position
  // only without a horizontal scroll bar; with one, the user's scrolling stays.
  const std::optional<int> x = std::exchange(editScrollX_, std::nullopt);
  if (x && !scrollBarH_) ScrollPositionX(*x);
}

void Listbox::cancelEdit() {
  if (editRow_ < 0) return;
  endEdit(false);
}

int Listbox::effectiveType(int row, int column) const {
  const int t = d_->rows[std::size_t(row)].cells[std::size_t(column)].type;
  // A cell type of 0 defers to its column's type.
  return t ? t : d_->columns[std::size_t(column)].type;
}

int Listbox::textOffset(int row, int column) const {
  int x = 0;
  if (column == 0) {
    // Example: column 0 of a hierarchical list, at depth 2, with a picture and a checkbox, gives
    // 12*2+16 + 20 + 24 = 84.
    if (d_->hierarchical) x += 12 * d_->rows[std::size_t(row)].depth + 16;
    if (d_->rows[std::size_t(row)].picture) x += 20;
  }
  return x + (effectiveType(row, column) == TypeCheckbox ? 24 : 4);
}

}  // namespace fw
