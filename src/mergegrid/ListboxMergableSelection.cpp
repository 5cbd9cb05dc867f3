// Selection: the blocks shown selected follow the row selection, and a
// click on a block acts on its anchor.
#include <algorithm>

#include "framework/Keys.h"
#include "mergegrid/ListboxMergable.h"

void ListboxMergable::Event_Change() {
  if (SupressChange) return;
  if (ListIndex() == LastListIndex && SelCount() == LastSelectCount) {
    GridEvent_Change();
    return;
  }
  LastScrollposition = ScrollPosition();
  LastSelectCount = SelCount();
  LastListIndex = ListIndex();

  // Blocks no longer on a selected row leave the list.
  for (int i = int(SelectedBlocks.size()) - 1; i >= 0; --i) {
    const auto block = SelectedBlocks[std::size_t(i)];
    bool selected = false;
    for (int r = block->LastRow(); r >= block->TopRow; --r) {
      if (Selected(r)) {
        selected = true;
        break;
      }
    }
    if (!selected) SelectedBlocks.erase(SelectedBlocks.begin() + i);
    if (selected != block->isSelected) {
      block->isSelected = selected;
      InvalidateBlock(*block);
    }
  }

  // Blocks on the selected rows join it.
  const int count = SelCount();
  int met = 0;
  for (int r = ListIndex(); r >= 0 && r < ListCount() && met < count; ++r) {
    if (!Selected(r)) continue;
    ++met;
    const auto rec = RowRecord(r);
    if (!rec) continue;
    const auto blocks = rec->MergedBlocks;
    for (const auto& block : blocks) {
      const bool listed =
          std::find(SelectedBlocks.begin(), SelectedBlocks.end(), block) != SelectedBlocks.end();
      if (!listed) SelectedBlocks.push_back(block);
      if (!listed || !block->isSelected) {
        block->isSelected = true;
        InvalidateBlock(*block);
      }
    }
  }
  GridEvent_Change();
}

bool ListboxMergable::ClassEvent_CellClick(int row, int column, int x, int y) {
  // Leaving the selection: its blocks are repainted.
  if (SelCount() > 0 && !Selected(row)) {
    const int count = SelCount();
    int met = 0;
    for (int r = ListIndex(); r >= 0 && r < ListCount() && met < count; ++r) {
      if (!Selected(r)) continue;
      ++met;
      const auto rec = RowRecord(r);
      if (!rec) continue;
      const auto blocks = rec->MergedBlocks;
      InvalidateBlocks(blocks);
      for (const auto& b : blocks)
        for (int br = b->TopRow; br <= b->LastRow(); ++br)
          for (int bc = b->LeftColumn; bc <= b->LastColumn(); ++bc) RepaintCell(br, bc);
    }
  }

  if (const auto block = BlockAt(row, column)) {
    const int top = block->TopRow, left = block->LeftColumn;
    // Relative to the block's top-left corner.
    for (int c = left; c < column; ++c) x += Column(c).WidthActual();
    y += (row - top) * RowHeight();
    int type = fw::Listbox::CellType(top, left);
    if (type == 0) type = ColumnType(left);
    if (GridEvent_CellClick(top, left, x, y)) return true;
    if (fw::Keyboard::ShiftKey()) {
      if (!Selected(row))
        for (int r = top; r <= block->LastRow(); ++r) InvalidateCell(r, -1);
      return false;  // the list box extends the selection itself
    }
    if (fw::Keyboard::MenuShortcutKey()) {
      for (int r = top; r <= block->LastRow(); ++r) InvalidateCell(r, -1);
      return false;
    }
    if (x < TextXOffset(top, left) - 4) return false;  // left of the text, on a check box
    if (!block->isSelected) {
      // The block's rows are left as they are; selecting the clicked row
      // runs the bookkeeping once and shows the whole block selected.
      ListIndex(row);
      return true;
    }
    if (type >= TypeEditable) {
      EditCell(top, left);
      return true;
    }
    return false;
  }

  if (const auto rec = RowRecord(row)) {
    const auto blocks = rec->MergedBlocks;
    for (const auto& b : blocks)
      for (int br = b->TopRow; br <= b->LastRow(); ++br)
        for (int bc = b->LeftColumn; bc <= b->LastColumn(); ++bc) RepaintCell(br, bc);
  }
  if (GridEvent_CellClick(row, column, x, y)) return true;
  // As on a block, Shift and Cmd leave the click to the row selection: an
  // editor opened here would take the keys and the copy meant for the
  // current cell or the range.
  if (fw::Keyboard::ShiftKey() || fw::Keyboard::MenuShortcutKey()) return false;
  if (Selected(row)) {
    const int type = CellType(row, column);
    if (type >= TypeEditable || (type == 0 && ColumnType(column) >= TypeEditable)) {
      EditCell(row, column);
      return true;
    }
  }
  return false;
}
