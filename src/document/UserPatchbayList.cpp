#include "document/UserPatchbayList.h"

#include <QDir>
#include <QFile>

#include "framework/MessageBox.h"

namespace {

const QString kTooLargeToSave = QStringLiteral(
    "Your patchbays could not be saved: user.bay would be larger than 1 MB. Shorten or delete "
    "some of them and save again.");
const QString kNotWritten = QStringLiteral(
    "Your patchbays could not be saved: user.bay cannot be written. It is left as it was.");
const QString kCopyNotWritten = QStringLiteral(
    "Your patchbays could not be saved: user.bay had been changed since this copy of the program "
    "read it, by another copy or by hand, and a copy of the list it holds could not be written "
    "beside it. user.bay is left as it was.");

QString otherCopyMessage(const QString& kept) {
  return QStringLiteral(
             "Your patchbays have been saved. user.bay had been changed since this copy of the "
             "program read it, by another copy or by hand: the list it held then is kept as %1.")
      .arg(QDir::toNativeSeparators(kept));
}

// Where user.bay is a link, the file it names is what is moved aside: the
// messages name that file.
QString namesTakenMessage(const QString& path) {
  static_assert(UserBayFile::MaxAsideNames == 1000, "the message names the last name");
  const QByteArray file = UserBayFile::FileToMoveAside(path);
  if (file == QFile::encodeName(path))
    return QStringLiteral(
        "Your patchbays could not be saved: user.bay cannot be read, and it could not be moved "
        "aside to keep it, since user.bay.unreadable and user.bay.unreadable-2 to "
        "user.bay.unreadable-1000 are all taken. Move some of them elsewhere and save again. "
        "user.bay is left as it was.");
  return QStringLiteral(
             "Your patchbays could not be saved: %1, the file user.bay links to, cannot be read, "
             "and it could not be moved aside to keep it, since %1.unreadable and "
             "%1.unreadable-2 to %1.unreadable-1000 are all taken. Move some of them elsewhere "
             "and save again. It is left as it was.")
      .arg(QDir::toNativeSeparators(QFile::decodeName(file)));
}

QString notPutBackMessage(const QString& path, const UserBayFile::Moved& aside) {
  const QString kept = QDir::toNativeSeparators(QFile::decodeName(aside.to));
  if (aside.from == QFile::encodeName(path))
    return QStringLiteral(
               "Your patchbays could not be saved: user.bay cannot be written. The user.bay that "
               "could not be read was moved aside to keep it and could not be put back: it is "
               "kept as %1.")
        .arg(kept);
  return QStringLiteral(
             "Your patchbays could not be saved: user.bay cannot be written. %1, the file "
             "user.bay links to, could not be read and was moved aside to keep it, and it could "
             "not be put back: it is kept as %2.")
      .arg(QDir::toNativeSeparators(QFile::decodeName(aside.from)), kept);
}

}  // namespace

bool UserPatchbayList::OpenUserBays() {
  UserBayFile::Contents contents = UserBayFile::Load(UserBayFile::Path());
  seenState_ = contents.state;
  seenBytes_ = std::move(contents.bytes);
  if (contents.state != UserBayFile::State::Read) {
    fw::MessageBox::Show(UserBayFile::Message(contents.state, UserBayFile::Path()), 48);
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
  const UserBayFile::Contents found = UserBayFile::Load(path);
  // A file that is not what this list last read (another copy of the
  // program saved its own list there, or it appeared since) is kept: a
  // copy of what it holds goes beside it, and the list is then saved into
  // it as always, through a link, with its permissions.
  const bool changed = found.state == UserBayFile::State::Read &&
                       (seenState_ != found.state || seenBytes_ != found.bytes);
  QString kept;
  if (changed) {
    kept = UserBayFile::KeepCopy(path, found.bytes);
    if (kept.isEmpty()) {
      fw::MessageBox::Show(kCopyNotWritten, 48);
      return false;
    }
  }
  // A file that is there but could not be read holds definitions the list
  // never had: it goes aside, kept, before the list takes its place.
  const bool refused =
      found.state != UserBayFile::State::Read && found.state != UserBayFile::State::Missing;
  std::optional<UserBayFile::Moved> aside;
  if (refused) {
    bool namesTaken = false;
    aside = UserBayFile::MoveAside(path, UserBayFile::UnreadableSuffix, &namesTaken);
    if (!aside) {
      fw::MessageBox::Show(namesTaken ? namesTakenMessage(path) : kNotWritten, 48);
      return false;
    }
  }
  if (!UserBayFile::Write(path, rows_)) {
    if (!kept.isEmpty()) QFile::remove(kept);
    // What was moved aside comes back where it was (through a link, to
    // the file the link names): a failed save leaves user.bay as it was,
    // unless another file took its name meanwhile.
    if (aside && !UserBayFile::PutBack(*aside)) {
      fw::MessageBox::Show(notPutBackMessage(path, *aside), 48);
      return false;
    }
    const bool there = found.state != UserBayFile::State::Missing;
    fw::MessageBox::Show(there ? kNotWritten : UserBayFile::CannotLocateMessage, 48);
    return false;
  }
  if (changed) fw::MessageBox::Show(otherCopyMessage(kept), 48);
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
