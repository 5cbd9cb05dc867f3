#include "document/UserPatchbayList.h"

#include "document/UserBayFile.h"
#include "framework/MessageBox.h"

namespace {

const QString kTooLargeToSave = QStringLiteral(
    "Your patchbays could not be saved: user.bay would be larger than 1 MB. Shorten or delete "
    "some of them and save again.");

}  // namespace

bool UserPatchbayList::OpenUserBays() {
  UserBayFile::Contents contents = UserBayFile::Load(UserBayFile::Path());
  if (contents.state != UserBayFile::State::Read) {
    fw::MessageBox::Show(UserBayFile::Message(contents.state), 48);
    return false;
  }
  rows_ = std::move(contents.rows);
  return true;
}

bool UserPatchbayList::SaveUserBays() {
  if (UserBayFile::Bytes(rows_).size() > UserBayFile::MaxFileBytes) {
    fw::MessageBox::Show(kTooLargeToSave, 48);
    return false;
  }
  const QString path = UserBayFile::Path();
  // A file that is there but could not be read holds definitions the list
  // never had: it goes aside, kept, before the list takes its place.
  const UserBayFile::State found = UserBayFile::Load(path).state;
  const bool refused = found != UserBayFile::State::Read && found != UserBayFile::State::Missing;
  if ((refused && UserBayFile::MoveAside(path).isEmpty()) || !UserBayFile::Write(path, rows_)) {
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
