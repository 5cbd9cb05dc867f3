#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "framework/Color.h"
#include "framework/Graphics.h"

namespace fw {

// The declared type of a design property; it alone decides how its value is
// written in a record (the record carries no type tags).
enum class PropertyType { Boolean, Int32, TextUnit, Color, Single, Double, String };

// A value in a record. The alternatives follow PropertyType's order.
using DesignValue = std::variant<bool, std::int32_t, TextUnit, Color, float, double, QString>;
PropertyType TypeOf(const DesignValue& value);

struct DesignEntry {
  QString name;
  DesignValue value;
  bool operator==(const DesignEntry&) const = default;
};

// The declared type of a property name, or nothing when the object has no
// such property.
using PropertyTypeLookup = std::function<std::optional<PropertyType>(const QString& name)>;

// The design values of a window or control: a sequence of entries, each the
// property's name (letters, digits, underscores), one blank and the value:
//   Boolean   1 byte, 0 or 1
//   Int32     4 bytes, little-endian, signed
//   TextUnit  1 byte
//   Color     4 bytes: blue, green, red, 0
//   Single    4 bytes, IEEE single, little-endian
//   Double    8 bytes, IEEE double, little-endian
//   String    4-byte little-endian byte count n, then n bytes of UTF-8
// No header, count or terminator. Records are built with the methods below;
// each names a property at most once.
class DesignRecord {
 public:
  DesignRecord& Bool(const QString& name, bool v) { return Add({name, v}); }
  DesignRecord& Int(const QString& name, std::int32_t v) { return Add({name, v}); }
  DesignRecord& Unit(const QString& name, TextUnit v) { return Add({name, v}); }
  DesignRecord& Rgb(const QString& name, Color v) { return Add({name, v}); }
  DesignRecord& Single(const QString& name, float v) { return Add({name, v}); }
  DesignRecord& Double(const QString& name, double v) { return Add({name, v}); }
  DesignRecord& Text(const QString& name, const QString& v) { return Add({name, v}); }
  // Refuses (RuntimeException) a name that is not a property name or that
  // the record already holds.
  DesignRecord& Add(DesignEntry entry);

  const std::vector<DesignEntry>& Entries() const { return entries_; }
  QByteArray Encode() const;

  // Reads a record, taking each value's width from typeOf. A malformed record
  // is refused as a whole, never read past its end:
  //   OutOfBoundsException           a value or name runs past the end
  //   UnsupportedOperationException  a property the object does not have
  //   RuntimeException               a bad name, a missing blank, a Boolean
  //                                  other than 0 or 1, an unknown text unit,
  //                                  text that is not UTF-8, a repeated name
  static std::vector<DesignEntry> Decode(const QByteArray& bytes, const PropertyTypeLookup& typeOf);

 private:
  std::vector<DesignEntry> entries_;
};

}  // namespace fw
