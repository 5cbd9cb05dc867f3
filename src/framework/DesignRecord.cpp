/*
 * Builds, writes and reads design records. Add checks each entry as it goes in, and Encode writes
 * entries in order with no type tags. Decode reads them back through the file-local Reader, which
 * checks the bytes left before every read and throws with a byte offset on any malformed input.
 * Value widths come only from the caller's name-to-type lookup, so a record reads correctly only
 * against the property types it was written for.
 */
#include "framework/DesignRecord.h"

#include <QSet>
#include <QStringDecoder>
#include <bit>

#include "framework/Errors.h"

namespace fw {

// Relies on DesignValue's alternatives following PropertyType's order: a std::int32_t value (index
// 1) gives Int32.
PropertyType TypeOf(const DesignValue& value) { return PropertyType(value.index()); }

namespace {

bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Code points above 127 are refused before the narrowing to char, so U+0141 cannot pass as 'A'
// (0x41).
bool isName(const QString& name) {
  if (name.isEmpty()) return false;
  for (QChar c : name)
    if (c.unicode() > 127 || !isNameChar(char(c.unicode()))) return false;
  return true;
}

void putU32(QByteArray& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

void putU64(QByteArray& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

// Reads a record front to back; every read checks the bytes left first.
class Reader {
 public:
  // Holds only a reference, so the bytes must outlive the reader; reading starts at byte 0.
  explicit Reader(const QByteArray& bytes) : b_(bytes) {}
  bool AtEnd() const { return pos_ >= b_.size(); }
  qsizetype Pos() const { return pos_; }

  // Takes the longest run of name characters and the single blank after it, leaving the position
  // on the value. An empty name is reported at its start; a missing blank is reported where the
  // blank was expected.
  QString Name() {
    const qsizetype start = pos_;
    while (pos_ < b_.size() && isNameChar(b_[pos_])) ++pos_;
    if (pos_ == start) fail<RuntimeException>(QStringLiteral("no property name"), start);
    QString name = QString::fromLatin1(b_.constData() + start, pos_ - start);
    if (pos_ >= b_.size())
      fail<OutOfBoundsException>(QStringLiteral("the record ends after the name ") + name, pos_);
    if (b_[pos_] != ' ')
      fail<RuntimeException>(QStringLiteral("no blank after the name ") + name, pos_);
    ++pos_;
    return name;
  }

  // Assembles width bytes least significant first: 34 12 with width 2 gives 0x1234.
  std::uint64_t Unsigned(int width, const QString& name) {
    need(width, name);
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= std::uint64_t(std::uint8_t(b_[pos_ + i])) << (8 * i);
    pos_ += width;
    return v;
  }

  QByteArray Bytes(std::uint64_t n, const QString& name) {
    need(n, name);
    QByteArray out = b_.mid(pos_, qsizetype(n));
    pos_ += qsizetype(n);
    return out;
  }

  template <class E>
  [[noreturn]] void fail(const QString& what, qsizetype at) const {
    throw E(QStringLiteral("Malformed design record: %1 (byte %2)").arg(what).arg(at));
  }

 private:
  // Compared as unsigned 64-bit, so a string count as large as 0xFFFFFFFF is refused before it
  // becomes a qsizetype. pos_ never passes the size, so the subtraction is never negative.
  void need(std::uint64_t n, const QString& name) const {
    if (n > std::uint64_t(b_.size() - pos_))
      fail<OutOfBoundsException>(QStringLiteral("the value of %1 runs past the end").arg(name),
                                 pos_);
  }
  const QByteArray& b_;
  qsizetype pos_ = 0;
};

}  // namespace

// Both checks run before the entry is stored, so a refused entry leaves the record unchanged; the
// duplicate test is a linear scan.
DesignRecord& DesignRecord::Add(DesignEntry entry) {
  if (!isName(entry.name))
    throw RuntimeException(QStringLiteral("Not a property name: \"%1\"").arg(entry.name));
  for (const auto& e : entries_)
    if (e.name == entry.name)
      throw RuntimeException(QStringLiteral("The record already holds ") + entry.name);
  entries_.push_back(std::move(entry));
  return *this;
}

// Each value's width comes only from its alternative, which is the width Decode expects for that
// declared type.
QByteArray DesignRecord::Encode() const {
  QByteArray out;
  for (const auto& e : entries_) {
    out.append(e.name.toLatin1());
    out.append(' ');
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            out.append(char(v ? 1 : 0));
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            putU32(out, std::uint32_t(v));
          } else if constexpr (std::is_same_v<T, TextUnit>) {
            out.append(char(int(v)));
          } else if constexpr (std::is_same_v<T, Color>) {
            // The top byte is always written as 0, the byte Decode insists on.
            putU32(out, v & 0xFFFFFF);
          } else if constexpr (std::is_same_v<T, float>) {
            putU32(out, std::bit_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, double>) {
            putU64(out, std::bit_cast<std::uint64_t>(v));
          } else {
            // The count is of UTF-8 bytes, not characters: "é" is written as 02 00 00 00 C3 A9.
            const QByteArray utf8 = v.toUtf8();
            putU32(out, std::uint32_t(utf8.size()));
            out.append(utf8);
          }
        },
        e.value);
  }
  return out;
}

// Applies nothing: entries come back in record order, and any throw discards everything read so
// far.
std::vector<DesignEntry> DesignRecord::Decode(const QByteArray& bytes,
                                              const PropertyTypeLookup& typeOf) {
  std::vector<DesignEntry> entries;
  QSet<QString> seen;
  Reader r(bytes);
  while (!r.AtEnd()) {
    // Kept so that a name error points at the start of its entry, not at where reading stopped.
    const qsizetype at = r.Pos();
    const QString name = r.Name();
    // Checked before the type lookup, so a repeated name is refused even for a known property.
    if (seen.contains(name)) r.fail<RuntimeException>(name + QStringLiteral(" named twice"), at);
    seen.insert(name);
    const std::optional<PropertyType> type = typeOf(name);
    if (!type) r.fail<UnsupportedOperationException>(QStringLiteral("no property ") + name, at);
    DesignValue value;
    switch (*type) {
      case PropertyType::Boolean: {
        const auto b = r.Unsigned(1, name);
        if (b > 1)
          r.fail<RuntimeException>(QStringLiteral("%1 is neither 0 nor 1").arg(name), r.Pos() - 1);
        value = bool(b);
        break;
      }
      // Read as unsigned and then reinterpreted: FE FF FF FF gives -2.
      case PropertyType::Int32: value = std::int32_t(std::uint32_t(r.Unsigned(4, name))); break;
      case PropertyType::TextUnit: {
        const auto u = r.Unsigned(1, name);
        // Values 0 through Millimeter are accepted; Pos() - 1 points back at the one byte just
        // read.
        if (u > std::uint64_t(TextUnit::Millimeter))
          r.fail<RuntimeException>(QStringLiteral("unknown text unit for ") + name, r.Pos() - 1);
        value = TextUnit(u);
        break;
      }
      case PropertyType::Color: {
        const auto c = r.Unsigned(4, name);
        // A nonzero high byte is refused, and the offset given is that byte, the last of the four.
        if (c > 0xFFFFFF)
          r.fail<RuntimeException>(QStringLiteral("the colour of %1 has a fourth byte").arg(name),
                                   r.Pos() - 1);
        value = Color(c);
        break;
      }
      case PropertyType::Single:
        value = std::bit_cast<float>(std::uint32_t(r.Unsigned(4, name)));
        break;
      case PropertyType::Double: value = std::bit_cast<double>(r.Unsigned(8, name)); break;
      case PropertyType::String: {
        const auto n = r.Unsigned(4, name);
        const QByteArray utf8 = r.Bytes(n, name);
        // A leading U+FEFF is part of the text, not a mark to drop.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom);
        QString text = decode(utf8);
        if (decode.hasError())
          r.fail<RuntimeException>(QStringLiteral("the text of %1 is not UTF-8").arg(name),
                                   r.Pos());
        value = std::move(text);
        break;
      }
    }
    entries.push_back({name, std::move(value)});
  }
  return entries;
}

}  // namespace fw
