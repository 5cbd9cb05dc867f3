// The user.bay reader on any bytes: it refuses or reads definitions whose
// fields hold no separator and no blanks around them.
#include <QByteArray>
#include <cstdlib>

#include "FuzzTarget.h"
#include "document/UserBayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto rows = UserBayFile::ReadBytes(bytes);
  if (!rows) return 0;
  if (rows->size() > bytes.count('\n') + bytes.count('\r') + 1) std::abort();
  for (const auto& row : *rows) {
    for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) {
      const QString cell = row.Cell(c);
      if (cell.contains(QLatin1Char(',')) || cell != cell.trimmed()) std::abort();
    }
  }
  return 0;
}
