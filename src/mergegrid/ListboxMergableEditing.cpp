// In-cell editing: a registered editor laid over a block (or, when the owner
// asks for it, over a plain cell), the list box's own editor for plain
// cells, the commit to the anchor cell, and the relays that report either
// editor's events to the owner.
#include <algorithm>

#include "framework/Errors.h"
#include "framework/Text.h"
#include "mergegrid/ListboxMergable.h"
#include "mergegrid/MergedLBEF.h"

namespace {

using EditStatus = ListboxMergable::EditStatus;

bool RegisteredEdit(EditStatus s) {
  return s == EditStatus::BlockEditor || s == EditStatus::CellEditor;
}

// The text as the cell keeps it: every line ending the system's.
QString Uniform(const QString& text) { return fw::ReplaceLineEndings(text, fw::EndOfLine()); }

}  // namespace

// ---- Registered editors

void ListboxMergable::RegisterEF(MergedLBEF* editor) {
  if (!editor) return;
  if (editor->ScrollBarVertical()) EFScroll = editor;
  else EFNoScroll = editor;
  if (std::find(editors_.begin(), editors_.end(), editor) == editors_.end())
    editors_.push_back(editor);
  editor->PasteLimit(LongestEditableText);
  editor->Visible(false);
}

void ListboxMergable::UnregisterEF(MergedLBEF* editor) {
  if (!editor) return;
  const bool inUse = RegisteredEdit(EditingStatus) && ActiveCell() == editor;
  if (EFNoScroll == editor) EFNoScroll = nullptr;
  if (EFScroll == editor) EFScroll = nullptr;
  editors_.erase(std::remove(editors_.begin(), editors_.end(), editor), editors_.end());
  if (inUse) LeaveEditing();
}

void ListboxMergable::ReleaseEditors() {
  for (MergedLBEF* e : editors_)
    if (e->LB == this) e->LB = nullptr;
  editors_.clear();
  EFNoScroll = EFScroll = nullptr;
}

fw::TextArea* ListboxMergable::ActiveCell() const {
  if (EditingStatus == EditStatus::BlockEditor) return EF();
  if (EditScrollBar) return EFScroll ? EFScroll : fw::Listbox::ActiveCell();
  if (EditingStatus == EditStatus::CellEditor) {
    if (EFNoScroll) return EFNoScroll;
    if (EFScroll) return EFScroll;
  }
  return fw::Listbox::ActiveCell();
}

// ---- Starting an edit

void ListboxMergable::EditCell(int row, int column) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    throw fw::OutOfBoundsException(
        QStringLiteral("ListboxMergable.EditCell: (%1, %2) is out of bounds").arg(row).arg(column),
        0);
  // An edit still open loses the focus here and is committed first.
  SetFocus();
  if (row >= ListCount() || column >= ColumnCount()) return;  // the commit's handlers removed it
  {
    const auto block = BlockAt(row, column);
    const int anchorRow = block ? block->TopRow : row;
    const int anchorColumn = block ? block->LeftColumn : column;
    if (Cell(anchorRow, anchorColumn).size() > LongestEditableText) {
      GridEvent_CellTooLongToEdit(anchorRow, anchorColumn);
      return;
    }
  }

  int mode = GridEvent_EditingMode(row, column);
  if (mode == 1) {
    EditScrollBar = EFScroll != nullptr;
    if (!EditScrollBar) mode = 2;
  } else {
    EditScrollBar = false;
  }
  MergedLBEF* editor = EF();

  if (auto block = BlockAt(row, column)) {
    // A block is never edited in the list box's own editor.
    if (!editor) {
      ListIndex(row);
      EditingStatus = EditStatus::NotEditing;
      return;
    }
    block->BeingEdited = true;
    EditingStatus = EditStatus::BlockEditor;
    PlaceEditor(*editor, block, row, column);
    return;
  }
  if (editor && (mode == 2 || EditScrollBar)) {
    // A block of one cell, for placing only; no cell ever holds it.
    auto single = std::make_shared<MergedCells>(row, column, 1, 1);
    single->BeingEdited = true;
    single->isSelected = Selected(row);
    EditingStatus = EditStatus::CellEditor;
    PlaceEditor(*editor, single, row, column);
    return;
  }
  EditingStatus = EditStatus::ListboxEditor;
  fw::Listbox::EditCell(row, column);
}

bool ListboxMergable::PlaceEditor(MergedLBEF& e, const std::shared_ptr<MergedCells>& block, int row,
                                  int column) {
  MergedCells& b = *block;
  BringBlockIntoView(b);
  b.BeingEdited = true;
  holdScrollX();
  const std::optional<QRect> bounds = EditorBounds(b);
  if (!bounds) {
    b.BeingEdited = false;
    LeaveEditing();
    return false;
  }
  // The editor is a control of the window: window coordinates.
  e.SetBounds(Left() + bounds->x(), Top() + bounds->y(), bounds->width(), bounds->height());
  e.Row = b.TopRow;
  e.column = b.LeftColumn;
  StyleEditor(e, b, row, column);
  e.OriginalText = Cell(b.TopRow, b.LeftColumn);
  e.Text(e.OriginalText);
  editBlock_ = block;
  GridEvent_CellGotFocus(b.TopRow, b.LeftColumn);

  e.Enabled(true);
  e.Visible(true);
  e.ScrollIntoView();
  e.SelectAll();
  e.SetFocus();
  return true;
}

// Selection reports are off meanwhile; the final selection of the top row is
// reported once.
void ListboxMergable::BringBlockIntoView(const MergedCells& b) {
  const int T = b.TopRow, LR = b.LastRow();
  const bool s = SupressChange;
  SupressChange = true;
  if (T < ScrollPosition()) {
    ScrollPosition(T);
    ListIndex(T);
  } else if (!b.isSelected) {
    ListIndex(LR);  // selecting a row scrolls it into view
    ListIndex(T);
  } else {
    int k = T;
    for (int r = std::max(0, ListIndex()); r <= LR; ++r) {
      if (Selected(r)) {
        k = r;
        break;
      }
    }
    ListIndex(LR);
    ListIndex(k);
    if (T < ScrollPosition()) ScrollPosition(T);
  }
  ListIndex(-1);
  SupressChange = s;
  ListIndex(T);
}

std::optional<QRect> ListboxMergable::EditorBounds(const MergedCells& b) {
  const int T = b.TopRow, L = b.LeftColumn, LR = b.LastRow(), LC = b.LastColumn();

  // Across, in pixels from the grid's left edge.
  const int bpx = Border() ? 1 : 0;
  int x = 0;
  for (int c = 0; c < L; ++c) x += Column(c).WidthActual();
  if (x < ScrollPositionX()) {
    ScrollPositionX(x);
    x = 0;
  } else {
    x -= ScrollPositionX();
  }
  const int t = TextXOffset(T, L) - 4;
  x += t + bpx;
  int w = -t;
  for (int c = L; c <= LC; ++c) w += Column(c).WidthActual();
  const int y0 = HasHeading() ? HeaderHeight() + bpx : bpx;
  // The right edge of the visible rows. The search ends at the grid's left
  // edge: a grid that shows no row gets no editor.
  int r = -1;
  for (int px = Width(); px >= 0; --px) {
    if (RowFromXY(px, y0) >= 0) {
      r = px;
      break;
    }
  }
  if (r < 0) return std::nullopt;
  r += 1;
  if (w >= r) {
    w = r;
    x = 0;
  } else if (x + w > r) {
    const int d = x + w - r;
    ScrollPositionX(ScrollPositionX() + d);
    x = r - w + 1;
  }

  // Down.
  const int h = RowHeight();
  int top = y0 + h * (T - ScrollPosition()) - 1;
  int bottom = -1, lastVisible = -1;
  for (int py = Height(); py >= 0; --py) {
    const int hit = RowFromXY(1, py);
    if (hit >= 0) {
      bottom = py;
      lastVisible = hit;
      break;
    }
  }
  if (lastVisible < 0) return std::nullopt;

  // Insets: the block's edge lines stay in sight.
  int bs = fw::Listbox::CellBorderBottom(LR, L);
  if (bs == 0 && LR + 1 < ListCount()) bs = fw::Listbox::CellBorderTop(LR + 1, L);
  if (bs == 0) bs = GridLinesHorizontal();
  int height;
  if (LR < lastVisible) height = b.Rows * h - (bs == BorderDouble ? 2 : bs > BorderNone ? 1 : 0);
  else height = bottom - top + 1;
  int ts = fw::Listbox::CellBorderTop(T, L);
  if (ts == 0 && T > 0) ts = fw::Listbox::CellBorderBottom(T - 1, L);
  if (ts == 0) ts = GridLinesHorizontal();
  if (ts == BorderThick || ts == BorderDouble) {
    top += 2;
    height -= 2;
  } else if (ts == BorderThin) {
    top += 1;
    height -= 1;
  }
  int ls = fw::Listbox::CellBorderLeft(T, L);
  if (ls == 0 && L > 0) ls = fw::Listbox::CellBorderRight(T, L - 1);
  if (ls == 0) ls = GridLinesVertical();
  if (ls == BorderDouble) {
    x += 1;
    w -= 1;
  }
  int rs = fw::Listbox::CellBorderRight(T, LC);
  if (rs == 0 && LC + 1 < ColumnCount()) rs = fw::Listbox::CellBorderLeft(T, LC + 1);
  if (rs == 0) rs = GridLinesVertical();
  if (rs == BorderDouble) w -= 1;
  return QRect(x, top, w - 1, height);
}

void ListboxMergable::StyleEditor(MergedLBEF& e, const MergedCells& b, int row, int column) {
  const int T = b.TopRow, L = b.LeftColumn;
  const int align = fw::Listbox::CellAlignment(T, L);
  e.Alignment(align != 0 ? align : ColumnAlignment(L));
  if (T % 2 != 0)
    e.BackColor(AltBackColor() != 0 ? AltBackColor()
                : BackColor() != 0  ? BackColor()
                                    : ListBackgroundColor());
  else e.BackColor(BackColor() != 0 ? BackColor() : ListBackgroundColor());
  e.TextColor(0);  // the platform's standard text colour
  e.TextFont(TextFont());
  e.TextSize(TextSize());
  e.Bold(CellBold(row, column) || Bold());
  e.Italic(CellItalic(row, column) || Italic());
  e.Underline(CellUnderline(row, column) || Underline());
}

void ListboxMergable::LeaveEditing() {
  EditingStatus = EditStatus::NotEditing;
  if (editBlock_) editBlock_->BeingEdited = false;
  editBlock_.reset();
  releaseScrollX();
}

// ---- Reports of a registered editor

bool ListboxMergable::EditedCellInList(const MergedLBEF& editor) const {
  return editor.Row >= 0 && editor.Row < ListCount() && editor.column >= 0 &&
         editor.column < ColumnCount();
}

bool ListboxMergable::EFEvent(EventType type, MergedLBEF* editor) {
  if (!editor) return false;
  const int row = editor->Row, column = editor->column;
  switch (type) {
    case EventType::KeyDown: {
      if (GridEvent_CellKeyDown(row, column, editor->LastKey)) return true;
      const int code = editor->LastKey.isEmpty() ? 0 : editor->LastKey[0].unicode();
      if (code == 13) {
        if (EditedCellInList(*editor)) fw::Listbox::Cell(row, column, Uniform(editor->Text()));
        SetFocus();  // the editor loses the focus: the edit is committed
        return true;
      }
      if (code == 9) {
        SetFocus();
        return true;
      }
      if (code == 27) {
        SetFocus();
        return false;
      }
      return false;
    }
    case EventType::LostFocus: return CommitEdit(*editor);
    case EventType::TextChange: GridEvent_CellTextChange(row, column); return false;
    case EventType::ConstructContextualMenu:
      return GridEvent_ConstructContextualMenu(editor->aMenuItem, editor->XPos, editor->YPos);
    case EventType::ContextualMenuAction: return GridEvent_ContextualMenuAction(editor->aMenuItem);
    case EventType::PasteTooLong: GridEvent_CellPasteTooLong(row, column); return true;
  }
  return false;
}

bool ListboxMergable::CommitEdit(MergedLBEF& editor) {
  const int row = editor.Row, column = editor.column;
  fw::Tag tag;
  bool readable = EditedCellInList(editor);
  if (readable) {
    try {
      tag = RealCellTag(row, column);
    } catch (const fw::NilObjectException&) {
      readable = false;
    }
  }
  if (!readable) {
    DropEdit(editor);
    return true;
  }
  if (auto b = tag.As<MergedCells>()) b->BeingEdited = false;
  LeaveEditing();
  CustomEdit(false);
  fw::Listbox::Cell(row, column, Uniform(editor.Text()));
  GridEvent_CellAction(row, column);
  GridEvent_CellLostFocus(row, column);
  editor.Text(QString());
  editor.OriginalText.clear();
  RepaintCell(-1, -1);
  return false;
}

// The cell under edit is gone (its rows were removed while the editor was
// open): nothing is written and no edit is reported as done, but the grid
// leaves the editing state all the same.
void ListboxMergable::DropEdit(MergedLBEF& editor) {
  LeaveEditing();
  CustomEdit(false);
  editor.Text(QString());
  editor.OriginalText.clear();
  RepaintCell(-1, -1);
}

// ---- Relays of the list box's editor and keys

void ListboxMergable::Event_CellGotFocus(int row, int column) {
  EditingStatus = EditStatus::ListboxEditor;
  GridEvent_CellGotFocus(row, column);
}

void ListboxMergable::ClassEvent_CellLostFocus(int row, int column) {
  // The styled list box has made the cell's line endings uniform already.
  EditingStatus = EditStatus::NotEditing;
  GridEvent_CellLostFocus(row, column);
}

void ListboxMergable::Event_CellTextChange(int row, int column) {
  GridEvent_CellTextChange(row, column);
}

void ListboxMergable::Event_CellPasteTooLong(int row, int column) {
  GridEvent_CellPasteTooLong(row, column);
}

void ListboxMergable::Event_CellAction(int row, int column) { GridEvent_CellAction(row, column); }

bool ListboxMergable::Event_ConstructContextualMenu(std::shared_ptr<fw::MenuItem> base, int x,
                                                    int y) {
  return GridEvent_ConstructContextualMenu(std::move(base), x, y);
}

bool ListboxMergable::Event_ContextualMenuAction(std::shared_ptr<fw::MenuItem> hitItem) {
  return GridEvent_ContextualMenuAction(std::move(hitItem));
}

void ListboxMergable::Event_GotFocus() {
  // The selection keeps its active colours while the grid's editor has the
  // focus; the commit clears this.
  CustomEdit(true);
  GridEvent_GotFocus();
}

bool ListboxMergable::ClassEvent_CellKeyDown(int row, int column, const QString& key) {
  return GridEvent_CellKeyDown(row, column, key);
}

bool ListboxMergable::ClassEvent_KeyDown(const QString& key) {
  if (GridEvent_KeyDown(key)) return true;
  // A block hanging from a folder answers the folder keys for that folder.
  if (SelCount() == 1 && Hierarchical()) {
    const int selected = ListIndex();
    if (!RowIsFolder(selected)) {
      auto b = BlockAt(selected, 0);
      if (b && b->TopRow >= 0 && b->TopRow < ListCount() && RowIsFolder(b->TopRow) &&
          HierarchicalKeyDownHandler(key, b->TopRow)) {
        InvalidateBlock(*b);
        return true;
      }
    }
  }
  return false;
}
