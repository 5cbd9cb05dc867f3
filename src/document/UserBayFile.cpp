#include "document/UserBayFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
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

// How the notice ends: where the file that could not be read is kept.
QString kept(const QString& path) {
  const QByteArray file = UserBayFile::FileToMoveAside(path);
  if (file == QFile::encodeName(path))
    return QStringLiteral(
        " It is kept as it is: before your patchbays are next saved, it is moved aside in the "
        "same folder, under a name beginning with user.bay.unreadable.");
  const QString shown = QFile::decodeName(file);
  return QStringLiteral(
             " It is kept as it is: before your patchbays are next saved, the file user.bay links "
             "to, %1, is moved aside in its own folder, under a name beginning with %2.unreadable.")
      .arg(QDir::toNativeSeparators(shown), shown.mid(shown.lastIndexOf(QLatin1Char('/')) + 1));
}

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

QString UserBayFile::Message(State state, const QString& path) {
  switch (state) {
    case State::Read:
    case State::Missing: break;
    case State::TooLarge:
      return QStringLiteral(
                 "user.bay cannot be read: it is larger than 1 MB, far more than any list of "
                 "patchbays.") +
             kept(path);
    case State::NotText:
      return QStringLiteral(
                 "user.bay cannot be read: it holds NUL characters or other data that is not "
                 "text.") +
             kept(path);
    case State::Unopenable:
      return QStringLiteral("user.bay cannot be read: the program is not allowed to open it.") +
             kept(path);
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

// Renames from to to, never over anything of that name; errno tells why not
// (EEXIST: the name is taken).
bool renameNew(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot rename so: a second name made only where
  // nothing is, then the first one removed.
  if (::link(from.constData(), to.constData()) == 0) {
    if (::unlink(from.constData()) == 0) return true;
    const int error = errno;
    ::unlink(to.constData());
    errno = error;
    return false;
  }
  // Nor make a second name (some shared-folder and FUSE file systems make
  // no hard links): a plain rename where the name is seen to be free. A
  // file made at that name in between would be replaced, as with any
  // rename that looks first.
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) return false;
  struct stat st {};
  if (::lstat(to.constData(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  return ::rename(from.constData(), to.constData()) == 0;
}

}  // namespace

QByteArray UserBayFile::FileToMoveAside(const QString& path) {
  QByteArray named = QFile::encodeName(path);
  struct stat st {};
  if (named.isEmpty() || ::lstat(named.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return named;
  return fw::OutputFile::ResolveEncoded(named);
}

std::optional<UserBayFile::Moved> UserBayFile::MoveAside(const QString& path, const QString& suffix,
                                                         bool* namesTaken) {
  if (namesTaken) *namesTaken = false;
  const QByteArray from = FileToMoveAside(path);
  if (from.isEmpty()) return std::nullopt;
  const QByteArray ending = QFile::encodeName(suffix);
  for (int n = 1; n <= MaxAsideNames; ++n) {
    const QByteArray to = n == 1 ? from + ending : from + ending + '-' + QByteArray::number(n);
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) continue;
    if (renameNew(from, to)) return Moved{from, to};
    if (errno == EEXIST) continue;  // taken meanwhile
    return std::nullopt;
  }
  if (namesTaken) *namesTaken = true;
  return std::nullopt;
}

bool UserBayFile::PutBack(const Moved& moved) { return renameNew(moved.to, moved.from); }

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
