#include "framework/DesignProperties.h"

#include <utility>

#include "framework/Errors.h"

namespace fw {

bool PropertyTable::wanted(QAnyStringView name) const {
  if (!only_) return true;
  for (const DesignEntry& e : *only_)
    if (e.name.size() == name.size() && QAnyStringView::equal(e.name, name)) return true;
  return false;
}

void PropertyTable::declare(QAnyStringView name, PropertyType type,
                            std::function<void(const DesignValue&)> set) {
  slots_.insert(name.toString(), Slot{type, std::move(set)});
}

// Each declaration a record does not name is passed over before anything is
// built for it.
template <class T, class Set>
void PropertyTable::typed(QAnyStringView name, PropertyType type, Set set) {
  if (!wanted(name)) return;
  declare(name, type, [set = std::move(set)](const DesignValue& v) { set(std::get<T>(v)); });
}

void PropertyTable::Bool(QAnyStringView name, std::function<void(bool)> set) {
  typed<bool>(name, PropertyType::Boolean, std::move(set));
}
void PropertyTable::Int(QAnyStringView name, std::function<void(std::int32_t)> set) {
  typed<std::int32_t>(name, PropertyType::Int32, std::move(set));
}
void PropertyTable::Unit(QAnyStringView name, std::function<void(TextUnit)> set) {
  typed<TextUnit>(name, PropertyType::TextUnit, std::move(set));
}
void PropertyTable::Rgb(QAnyStringView name, std::function<void(Color)> set) {
  typed<Color>(name, PropertyType::Color, std::move(set));
}
void PropertyTable::Single(QAnyStringView name, std::function<void(float)> set) {
  typed<float>(name, PropertyType::Single, std::move(set));
}
void PropertyTable::Double(QAnyStringView name, std::function<void(double)> set) {
  typed<double>(name, PropertyType::Double, std::move(set));
}
void PropertyTable::Text(QAnyStringView name, std::function<void(const QString&)> set) {
  typed<QString>(name, PropertyType::String, std::move(set));
}

void PropertyTable::Kept(QAnyStringView name, PropertyType type) {
  if (!wanted(name)) return;
  auto* kept = kept_;
  declare(name, type, [kept, name = name.toString()](const DesignValue& v) {
    if (kept) kept->insert(name, v);
  });
}

std::optional<PropertyType> PropertyTable::TypeOf(const QString& name) const {
  auto it = slots_.constFind(name);
  if (it == slots_.constEnd()) return std::nullopt;
  return it->type;
}

void PropertyTable::Apply(const DesignEntry& entry) const {
  auto it = slots_.constFind(entry.name);
  if (it == slots_.constEnd())
    throw UnsupportedOperationException(QStringLiteral("No property ") + entry.name);
  if (it->type != fw::TypeOf(entry.value))
    throw TypeMismatchException(QStringLiteral("Wrong type of value for ") + entry.name);
  it->set(entry.value);
}

std::optional<DesignValue> Designable::KeptValue(const QString& name) const {
  auto it = kept_.constFind(name);
  if (it == kept_.constEnd()) return std::nullopt;
  return *it;
}

PropertyTable Designable::Properties(const std::vector<DesignEntry>* only) {
  PropertyTable table(&kept_, only);
  DeclareProperties(table);
  return table;
}

void Designable::applyRecord(const PropertyTable& table, const QByteArray& record) {
  applyEntries(
      table, DesignRecord::Decode(record, [&](const QString& name) { return table.TypeOf(name); }));
}

void Designable::applyEntries(const PropertyTable& table, const std::vector<DesignEntry>& entries) {
  ++applyingRecord_;
  BeginApplyingRecord();
  try {
    for (const auto& e : entries) table.Apply(e);
  } catch (...) {
    --applyingRecord_;
    EndApplyingRecord();
    throw;
  }
  --applyingRecord_;
  EndApplyingRecord();
}

void _SetProperties(Designable& object, const QByteArray& record) {
  object.applyRecord(object.Properties(), record);
}

// A record built in code is well formed by construction (DesignRecord::Add
// checks its names), so its entries are applied as they stand, without the
// round trip through the bytes.
void _SetProperties(Designable& object, const DesignRecord& record) {
  const PropertyTable table = object.Properties(&record.Entries());
  for (const auto& e : record.Entries()) {
    const auto type = table.TypeOf(e.name);
    if (!type) throw UnsupportedOperationException(QStringLiteral("No property ") + e.name);
    if (*type != TypeOf(e.value))
      throw TypeMismatchException(QStringLiteral("Wrong type of value for ") + e.name);
  }
  object.applyEntries(table, record.Entries());
}

}  // namespace fw
