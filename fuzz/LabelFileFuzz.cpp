// The Label File reader on any bytes: it refuses or reads, never more, and
// what it reads has the shape of a document: four lines and table rows 0
// to 44, each of 49 texts. (label_file_round_trip checks what it reads
// survives a save.)
#include <QByteArray>
#include <cstdlib>

#include "FuzzTarget.h"
#include "document/LabelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto read = LabelFile::ReadBytes(bytes);
  if (!read) return 0;
  if (read->table.size() != LabelFile::TableRowsRead) std::abort();
  for (const auto& row : read->table)
    if (row.size() != LabelDocument::Columns) std::abort();
  for (const auto& line : read->lines)
    if (line.size() != LabelDocument::Columns) std::abort();
  return 0;
}
