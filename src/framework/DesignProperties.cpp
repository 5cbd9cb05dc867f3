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
void PropertyTable::Bool(QAnyStringView name, std::function<void(bool)> set) {
  if (!wanted(name)) return;
  declare(name, PropertyType::Boolean,
          [set = std::move(set)](const DesignValue& v) { set(std::get<bool>(v)); });
}
void PropertyTable::Int(QAnyStringView name, std::function<void(std::int32_t)> set) {
  if (!wanted(name)) return;
  declare(name, PropertyType::Int32,
          [set = std::move(set)](const DesignValue& v) { set(std::get<std::int32_t>(v)); });
}
void PropertyTable::Unit(QAnyStringView name, std::function<void(TextUnit)> set) {
  if (!wanted(name)) return;
  declare(name, PropertyType::TextUnit,
          [set = std::move(set)](const DesignValue& v) { set(std::get<TextUnit>(v)); });
}
void PropertyTable::Rgb(QAnyStringView name, std::function<void(Color)> set) {
  if (!wanted(name)) return;
  declare(name, PropertyType::Color,
          [set = std::move(set)](const DesignValue& v) { set(std::get<Color>(v)); });
}
void PropertyTable::Single(QAnyStringView name, std::function<void(float)> set) {
  if (!wanted(name)) return;
  declare(name, PropertyType::Single,
          [set = std::move(set)](const DesignValue& v) { set(std::get<float>(v)); });
}
void PropertyTable::Double(QAnyStringView name, std::function<void(double)> set) {
  if (!wanted(name)) return;
  declare(name, PropertyType::Double,
          [set = std::move(set)](const DesignValue& v) { set(std::get<double>(v)); });
}
void PropertyTable::Text(QAnyStringView name, std::function<void(const QString&)> set) {
  if (!wanted(name)) return;
  declare(name, PropertyType::String,
          [set = std::move(set)](const DesignValue& v) { set(std::get<QString>(v)); });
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
