#include "document/UserBayFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <limits>

#include "framework/OutputFile.h"
#include "framework/ProgramFolder.h"
#include "framework/TextFile.h"

QString UserBayFile::Path() {
  // The starter file must be declared before the program's folder is first
  // settled, or a program installed in a read-only place would start without it.
  static const bool seeded = (DeclareSeedFile(), true);
  (void)seeded;
  return fw::ProgramFolder::File(FileName);
}

void UserBayFile::DeclareSeedFile() { fw::ProgramFolder::SetSeedFiles({FileName}); }

namespace {

// One definition per line that is not blank: the writer never leaves one.
QVector<PatchbayDefinition> definitions(fw::TextInputStream& in) {
  QVector<PatchbayDefinition> rows;
  while (!in.EndOfFile()) {
    const QString line = in.ReadLine();
    if (line.trimmed().isEmpty()) continue;
    // Only the first five fields are kept.
    const QList<QStringView> fields = QStringView(line).split(QLatin1Char(','));
    PatchbayDefinition row;
    for (int c = 0; c < PatchbayDefinition::ColumnCount && c < fields.size(); ++c)
      row.Cell(c, fields[c].trimmed().toString());
    rows.push_back(row);
  }
  return rows;
}

QString fieldText(QString cell) {
  for (QChar& ch : cell)
    if (ch == QLatin1Char(',') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch.isNull())
      ch = QLatin1Char(' ');
  return cell;
}

const QString kKept = QStringLiteral(
    " It is kept as it is: before your patchbays are next saved, it is moved aside in the same "
    "folder, under a name beginning with user.bay.unreadable.");

}  // namespace

UserBayFile::Contents UserBayFile::LoadBytes(const QByteArray& bytes) {
  if (bytes.size() > MaxFileBytes) return {State::TooLarge, {}, {}};
  auto in = fw::TextInputStream::FromBytes(bytes, fw::TextInputStream::Encoding::AnyText);
  if (!in->IsText()) return {State::NotText, {}, {}};
  Contents contents{State::Read, definitions(*in), {}};
  // Written again as UTF-8, a file of Windows-1252 grows: what could not be
  // saved is not read either.
  if (Bytes(contents.rows).size() > MaxFileBytes) return {State::TooLarge, {}, {}};
  return contents;
}

UserBayFile::Contents UserBayFile::Load(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return {State::Missing, {}, {}};
  if (info.size() > MaxFileBytes) return {State::TooLarge, {}, {}};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {State::Unopenable, {}, {}};
  // One byte more than allowed shows a file that grew since it was measured.
  QByteArray bytes = file.read(MaxFileBytes + 1);
  Contents contents = LoadBytes(bytes);
  contents.bytes = std::move(bytes);
  return contents;
}

std::optional<QVector<PatchbayDefinition>> UserBayFile::Read(const QString& path) {
  Contents contents = Load(path);
  if (contents.state != State::Read) return std::nullopt;
  return std::move(contents.rows);
}

std::optional<QVector<PatchbayDefinition>> UserBayFile::ReadBytes(const QByteArray& bytes) {
  Contents contents = LoadBytes(bytes);
  if (contents.state != State::Read) return std::nullopt;
  return std::move(contents.rows);
}

QString UserBayFile::Message(State state) {
  switch (state) {
    case State::Read:
    case State::Missing: break;
    case State::TooLarge:
      return QStringLiteral(
                 "user.bay cannot be read: it is larger than 1 MB, far more than any list of "
                 "patchbays.") +
             kKept;
    case State::NotText:
      return QStringLiteral(
                 "user.bay cannot be read: it holds NUL characters or other data that is not "
                 "text.") +
             kKept;
    case State::Unopenable:
      return QStringLiteral("user.bay cannot be read: the program is not allowed to open it.") +
             kKept;
  }
  return CannotLocateMessage;
}

namespace {

QString fileText(const QVector<PatchbayDefinition>& rows) {
  QString text;
  for (const auto& row : rows) {
    QStringList fields;
    for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) fields << fieldText(row.Cell(c));
    text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
  }
  return text;
}

}  // namespace

QByteArray UserBayFile::Bytes(const QVector<PatchbayDefinition>& rows) {
  return fw::TextOutputStream::FileBytes(fileText(rows));
}

bool UserBayFile::Write(const QString& path, const QVector<PatchbayDefinition>& rows) {
  const QString text = fileText(rows);
  if (fw::TextOutputStream::FileBytes(text).size() > MaxFileBytes) return false;
  auto out = fw::TextOutputStream::Create(path);
  if (!out) return false;
  out->Write(text);
  return out->Close();
}

namespace {

QString asideName(const QString& path, const QString& suffix, int n) {
  return n == 1 ? path + suffix : path + suffix + QLatin1Char('-') + QString::number(n);
}

}  // namespace

QString UserBayFile::MoveAside(const QString& path, const QString& suffix, bool* namesTaken) {
  if (namesTaken) *namesTaken = false;
  for (int n = 1; n <= MaxAsideNames; ++n) {
    QString target = asideName(path, suffix, n);
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
    // QFile::rename replaces nothing: it fails when the name was taken meanwhile.
    if (QFile::rename(path, target)) return target;
    if (QFileInfo::exists(target)) continue;
    return {};
  }
  if (namesTaken) *namesTaken = true;
  return {};
}

QString UserBayFile::KeepCopy(const QString& path, const QByteArray& bytes, const QString& suffix) {
  // The found file's bits exactly; a file gone meanwhile leaves a copy for
  // the user alone.
  const int found = fw::OutputFile::ModeOf(path);
  const int permissions = found < 0 ? 0600 : found;
  // Every name is tried: a save never fails for want of one.
  for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
    QString target = asideName(path, suffix, n);
    switch (fw::OutputFile::WriteNew(target, bytes, permissions)) {
      case fw::OutputFile::NewFile::Written: return target;
      case fw::OutputFile::NewFile::Taken: continue;
      case fw::OutputFile::NewFile::Failed: return {};
    }
  }
  return {};
}
