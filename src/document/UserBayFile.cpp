#include "document/UserBayFile.h"

#include <QStringList>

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

}  // namespace

std::optional<QVector<PatchbayDefinition>> UserBayFile::Read(const QString& path) {
  auto in = fw::TextInputStream::Open(path);
  if (!in || !in->IsText()) return std::nullopt;
  return definitions(*in);
}

std::optional<QVector<PatchbayDefinition>> UserBayFile::ReadBytes(const QByteArray& bytes) {
  if (bytes.size() > 1 << 20) return std::nullopt;
  auto in = fw::TextInputStream::FromBytes(bytes);
  if (!in->IsText()) return std::nullopt;
  return definitions(*in);
}

static QString fieldText(QString cell) {
  for (QChar& ch : cell)
    if (ch == QLatin1Char(',') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
      ch = QLatin1Char(' ');
  return cell;
}

bool UserBayFile::Write(const QString& path, const QVector<PatchbayDefinition>& rows) {
  auto out = fw::TextOutputStream::Create(path);
  if (!out) return false;
  for (const auto& row : rows) {
    QStringList fields;
    for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) fields << fieldText(row.Cell(c));
    out->WriteLine(fields.join(QLatin1Char(',')));
  }
  return out->Close();
}
