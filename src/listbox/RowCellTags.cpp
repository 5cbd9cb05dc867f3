// The list's records behind row and cell tags, and the caller's view of them.
#include "listbox/ListboxClass.h"

fw::Tag ListboxClass::RealRowTag(int row) const {
  return RowInList(row) ? fw::Listbox::RowTag(row) : fw::Tag();
}

void ListboxClass::RealRowTag(int row, const fw::Tag& tag) { fw::Listbox::RowTag(row, tag); }

fw::Tag ListboxClass::RealCellTag(int row, int column) const {
  return CellInList(row, column) ? fw::Listbox::CellTag(row, column) : fw::Tag();
}

void ListboxClass::RealCellTag(int row, int column, const fw::Tag& tag) {
  fw::Listbox::CellTag(row, column, tag);
}

fw::Tag ListboxClass::RowTag(int row) const {
  fw::Tag raw = RealRowTag(row);
  if (auto rec = raw.As<RowInfo>()) return rec->Tag;
  return raw;
}

// A RowInfo given here on a row that has a record is the caller's own value.
void ListboxClass::RowTag(int row, const fw::Tag& tag) {
  if (auto rec = RealRowTag(row).As<RowInfo>()) rec->Tag = tag;
  else RealRowTag(row, tag);
}

fw::Tag ListboxClass::CellTag(int row, int column) const {
  fw::Tag raw = RealCellTag(row, column);
  if (auto rec = raw.As<ItemInfo>()) return rec->Tag;
  return raw;
}

// An ItemInfo given here is stored as the cell's record itself; any other
// tag is the caller's own, kept inside the cell's record when it has one.
void ListboxClass::CellTag(int row, int column, const fw::Tag& tag) {
  std::shared_ptr<ItemInfo> rec;
  if (!tag.As<ItemInfo>()) rec = RealCellTag(row, column).As<ItemInfo>();
  if (rec) rec->Tag = tag;
  else RealCellTag(row, column, tag);
}

std::shared_ptr<RowInfo> ListboxClass::GetAssignRowTagSubclass(int row) {
  if (!RowInList(row)) return nullptr;
  const fw::Tag raw = RealRowTag(row);
  if (auto rec = raw.As<RowInfo>()) return rec;
  auto rec = ClassEvent_MakeRowTag(row);
  if (!rec) rec = std::make_shared<RowInfo>();
  rec->Tag = raw;
  RealRowTag(row, rec);
  return rec;
}

std::shared_ptr<ItemInfo> ListboxClass::GetAssignCellTagSubclass(int row, int column) {
  if (!CellInList(row, column)) return nullptr;
  const fw::Tag raw = RealCellTag(row, column);
  if (auto rec = raw.As<ItemInfo>()) return rec;
  auto rec = ClassEvent_MakeCellTag(row, column);
  if (!rec) rec = std::make_shared<ItemInfo>();
  rec->Tag = raw;
  RealCellTag(row, column, rec);
  return rec;
}

// -1: no particular row or cell is meant.
std::shared_ptr<RowInfo> ListboxClass::NewRowTagSubclass() {
  auto rec = ClassEvent_MakeRowTag(-1);
  return rec ? rec : std::make_shared<RowInfo>();
}

std::shared_ptr<ItemInfo> ListboxClass::NewCellTagSubclass() {
  auto rec = ClassEvent_MakeCellTag(-1, -1);
  return rec ? rec : std::make_shared<ItemInfo>();
}
