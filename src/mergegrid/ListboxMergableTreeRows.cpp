// Blocks in tree rows. A block may start in a folder's row and reach into
// the rows below it: when the folder collapses those rows stay, lifted to
// the folder's level, and when it expands again they become its first
// children. Blocks further down keep their places as the folder's children
// disappear.
#include <algorithm>

#include "framework/Errors.h"
#include "mergegrid/ListboxMergable.h"

std::vector<ListboxMergable::SavedRow> ListboxMergable::SaveRows(int from, int to) const {
  std::vector<SavedRow> rows;
  for (int r = from; r <= to; ++r) {
    SavedRow s;
    s.selected = Selected(r);
    s.record = RealRowTag(r);
    for (int c = 0; c < ColumnCount(); ++c) s.cells.push_back(CellFullDefinition(r, c));
    rows.push_back(std::move(s));
  }
  return rows;
}

void ListboxMergable::RestoreRow(int at, const SavedRow& saved) {
  RealRowTag(at, saved.record);
  for (int c = 0; c < int(saved.cells.size()) && c < ColumnCount(); ++c)
    CellFullDefinition(at, c, saved.cells[std::size_t(c)]);
  if (saved.selected) Selected(at, true);
}

void ListboxMergable::ForgetSelectedBlocks(int from, int to) {
  for (int r = from; r <= to; ++r) {
    if (!Selected(r)) continue;
    auto rec = RowRecord(r);
    if (!rec) continue;
    for (const auto& b : rec->MergedBlocks) {
      auto it = std::find(SelectedBlocks.begin(), SelectedBlocks.end(), b);
      if (it != SelectedBlocks.end()) SelectedBlocks.erase(it);
    }
  }
}

void ListboxMergable::Event_CollapseRow(int row) {
  GridEvent_CollapseRow(row);
  if (row < 0 || row >= ListCount()) return;
  const auto folder = RowRecord(row);
  if (!folder) {
    // A folder made past the grid's own row operations holds no block.
    return;
  }
  const int level = folder->Indent;

  if (!folder->NodeMergedAcrossRows(row)) {
    // The folder's rows go; the blocks below them move up by as many.
    int f = row + 1;
    while (f < ListCount() && RowDepth(f) > level) ++f;
    // Blocks of selected rows that go would stay listed as selected.
    ForgetSelectedBlocks(row + 1, f - 1);
    if (f >= ListCount()) return;
    const int gone = f - row - 1;
    for (int k = f; k < ListCount(); ++k)
      if (auto rec = RowRecord(k)) rec->UpdateForCollapsed(k, gone);
    return;
  }
  if (row == ListCount() - 1) return;

  // The rows of the folder's blocks are kept, at the folder's own level.
  const int l = folder->LastRow();
  std::vector<SavedRow> saved;
  if (row < l) {
    saved = SaveRows(row + 1, l);
    for (auto& s : saved) {
      if (auto rec = s.record.As<RowInfo>()) {
        rec->Indent = level;
        if (!rec->ConnectionList.empty()) rec->ConnectionList.pop_back();
      }
    }
  }

  // The folder's other rows after them, l+1 to e. Rows that run to the
  // end of the list are the folder's too: the kept rows go after them, or
  // the list box would take them for the folder's children and leave the
  // rest behind.
  int end = l + 1;
  while (end < ListCount()) {
    auto rec = RealRowTag(end).As<RowInfo>();
    if (!rec || rec->Indent <= level) break;
    ++end;
  }
  const int e = end - 1;

  if (e < l + 1) {
    for (int k = 0; k < int(saved.size()); ++k) {
      RealInsertRow(l + 1 + k, QString(), level);
      RestoreRow(l + 1 + k, saved[std::size_t(k)]);
    }
    return;
  }

  ForgetSelectedBlocks(l + 1, e);
  const int d = e - l;
  for (int m = e + 1; m < ListCount(); ++m)
    if (auto rec = RowRecord(m))
      for (const auto& b : rec->MergedBlocks)
        if (b->TopRow == m) b->TopRow = m - d;
  if (row < l) {
    InvalidateCell(row, -1);
    for (int k = 0; k < int(saved.size()); ++k) {
      RealInsertRow(e + 1 + k, QString(), level);
      RestoreRow(e + 1 + k, saved[std::size_t(k)]);
    }
  }
}

void ListboxMergable::ClassEvent_ExpandRow(int row) {
  const auto folder = RowRecord(row);
  const int l = folder ? folder->LastRow() : -1;
  if (row < l) {
    // The rows of the block that starts in the folder's row become its
    // first children, before the owner adds the others.
    const std::vector<SavedRow> saved = SaveRows(row + 1, l);
    for (int r = l; r > row; --r) fw::Listbox::RemoveRow(r);
    for (int k = 0; k < l - row; ++k) ListboxClass::AddRow(QString());
    InvalidateCell(row, -1);
    for (int k = 0; k < int(saved.size()); ++k) {
      const SavedRow& s = saved[std::size_t(k)];
      if (auto rec = s.record.As<RowInfo>()) {
        rec->Indent = folder->Indent + 1;
        rec->NodeType = 2;
        rec->ConnectionList.push_back(RowInfo::FullLine);
      }
      RestoreRow(row + 1 + k, s);
    }
  }
  GridEvent_ExpandRow(row);
}

void ListboxMergable::InhibitConnector(int row) {
  if (!Hierarchical() || !DrawNodeLines()) return;
  auto block = BlockAt(row, 0);
  if (!block) {
    ListboxClass::InhibitConnector(row);
    return;
  }
  if (ParentStack().empty())
    throw Error(fw::UnsupportedOperationException(),
                QStringLiteral("InhibitConnector May only be called from the ExpandRow Event"), 0);
  if (RowDepth(row) == 0)
    throw Error(fw::OutOfBoundsException(),
                QStringLiteral("InhibitConnector is valid only for rows with an ident Level > 0"),
                0);
  // The whole block hangs off its parent's line as one row.
  for (int r = block->TopRow; r <= block->LastRow(); ++r)
    if (auto rec = RealRowTag(r).As<RowInfo>()) rec->InhibitParentConnection = true;
}
