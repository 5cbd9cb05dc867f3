#include "document/UserPatchbayList.h"

#include "document/UserBayFile.h"
#include "framework/MessageBox.h"

bool UserPatchbayList::OpenUserBays() {
  auto rows = UserBayFile::Read(UserBayFile::Path());
  if (!rows) {
    fw::MessageBox::Show(UserBayFile::CannotLocateMessage, 48);
    return false;
  }
  rows_ = std::move(*rows);
  return true;
}

bool UserPatchbayList::SaveUserBays() {
  if (!UserBayFile::Write(UserBayFile::Path(), rows_)) {
    fw::MessageBox::Show(UserBayFile::CannotLocateMessage, 48);
    return false;
  }
  OpenUserBays();
  return true;
}

PatchbayDefinition UserPatchbayList::Row(int row) const {
  return row >= 0 && row < rows_.size() ? rows_[row] : PatchbayDefinition{};
}

QString UserPatchbayList::Cell(int row, int column) const { return Row(row).Cell(column); }

void UserPatchbayList::Cell(int row, int column, const QString& text) {
  if (row >= 0 && row < rows_.size()) rows_[row].Cell(column, text);
}

void UserPatchbayList::AddRow(const PatchbayDefinition& definition) { rows_.push_back(definition); }

void UserPatchbayList::RemoveRow(int row) {
  if (row >= 0 && row < rows_.size()) rows_.removeAt(row);
}

QStringList UserPatchbayList::Names() const {
  QStringList names;
  for (const auto& row : rows_) names << row.Name;
  return names;
}
