// The design-value decoder on any bytes: it refuses a malformed record as a
// whole with one of its errors, or decodes one that encodes to the same bytes.
#include <QByteArray>
#include <QHash>
#include <cstdlib>

#include "FuzzTarget.h"
#include "framework/DesignRecord.h"
#include "framework/Errors.h"

namespace {

// A few property names of each type, as the program's controls declare them.
std::optional<fw::PropertyType> typeOf(const QString& name) {
  using T = fw::PropertyType;
  static const QHash<QString, T> types{
      {"Visible", T::Boolean},   {"Bold", T::Boolean},    {"Left", T::Int32},
      {"Top", T::Int32},         {"Width", T::Int32},     {"Height", T::Int32},
      {"TextUnit", T::TextUnit}, {"TextColor", T::Color}, {"BackColor", T::Color},
      {"TextSize", T::Single},   {"Value", T::Double},    {"Text", T::String},
      {"Caption", T::String},    {"Name", T::String},     {"InitialValue", T::String},
  };
  const auto it = types.find(name);
  if (it == types.end()) return std::nullopt;
  return *it;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  std::vector<fw::DesignEntry> entries;
  try {
    entries = fw::DesignRecord::Decode(bytes, typeOf);
  } catch (const fw::RuntimeException&) {
    return 0;  // refused, as described
  }
  fw::DesignRecord again;
  for (const auto& entry : entries) again.Add(entry);
  if (again.Encode() != bytes) std::abort();
  return 0;
}
