// The Label File reader on any bytes: it refuses or reads, never more; and
// what it reads, once written and read again, stays the same.
#include <QByteArray>
#include <cstdlib>

#include "FuzzTarget.h"
#include "document/LabelFile.h"
#include "framework/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                   qsizetype(size));
  const auto read = LabelFile::ReadBytes(bytes);
  if (!read) return 0;
  if (read->table.size() != LabelFile::TableRowsRead) std::abort();
  for (const auto& line : read->lines)
    if (line.size() != LabelDocument::Columns) std::abort();
  // Saved and opened again, every text comes back: a quoted one as it was,
  // a plain one trimmed of the blanks around it.
  const auto reopened =
      LabelFile::ReadBytes(fw::TextOutputStream::FileBytes(LabelFile::Write(*read)));
  if (!reopened) std::abort();
  const auto same = [](const QStringList& before, const QStringList& after) {
    for (qsizetype i = 0; i < before.size(); ++i) {
      const QString& text = before[i];
      const bool plain = LabelFile::Field(text) == text;
      if (after[i] != (plain ? text.trimmed() : text)) return false;
    }
    return before.size() == after.size();
  };
  for (std::size_t line = 0; line < read->lines.size(); ++line)
    if (!same(read->lines[line], reopened->lines[line])) std::abort();
  for (qsizetype row = 0; row < read->table.size(); ++row)
    if (!same(read->table[row], reopened->table[row])) std::abort();
  return 0;
}
