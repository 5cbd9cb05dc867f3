// Every Label File the reader accepts, saved and opened again, gives back
// the same document, and the file written is accepted (so saving it again
// writes the same bytes).
#include <QByteArray>
#include <cstdlib>

#include "FuzzTarget.h"
#include "document/LabelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto read = LabelFile::ReadBytes(bytes);
  if (!read) return 0;
  const QByteArray written = LabelFile::Bytes(*read);
  if (LabelFile::Refused(written)) std::abort();
  const auto reopened = LabelFile::ReadBytes(written);
  if (!reopened || *reopened != *read) std::abort();
  return 0;
}
