// Every user.bay the reader accepts, in any encoding it reads, saved and
// read again, gives back the same definitions, and the file written is
// accepted (so saving them again writes the same bytes).
#include <QByteArray>
#include <cstdlib>

#include "FuzzTarget.h"
#include "document/UserBayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto rows = UserBayFile::ReadBytes(bytes);
  if (!rows) return 0;
  const QByteArray written = UserBayFile::Bytes(*rows);
  if (written.size() > UserBayFile::MaxFileBytes) std::abort();
  const auto reread = UserBayFile::ReadBytes(written);
  if (!reread || *reread != *rows) std::abort();
  return 0;
}
