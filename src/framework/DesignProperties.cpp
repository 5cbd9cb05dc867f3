#include "framework/DesignProperties.h"

#include <utility>

#include "framework/Errors.h"

namespace fw {

void PropertyTable::declare(const QString& name, PropertyType type,
                            std::function<void(const DesignValue&)> set) {
  slots_.insert(name, Slot{type, std::move(set)});
}

void PropertyTable::Bool(const QString& name, std::function<void(bool)> set) {
  declare(name, PropertyType::Boolean,
          [set = std::move(set)](const DesignValue& v) { set(std::get<bool>(v)); });
}
void PropertyTable::Int(const QString& name, std::function<void(std::int32_t)> set) {
  declare(name, PropertyType::Int32,
          [set = std::move(set)](const DesignValue& v) { set(std::get<std::int32_t>(v)); });
}
void PropertyTable::Unit(const QString& name, std::function<void(TextUnit)> set) {
  declare(name, PropertyType::TextUnit,
          [set = std::move(set)](const DesignValue& v) { set(std::get<TextUnit>(v)); });
}
void PropertyTable::Rgb(const QString& name, std::function<void(Color)> set) {
  declare(name, PropertyType::Color,
          [set = std::move(set)](const DesignValue& v) { set(std::get<Color>(v)); });
}
void PropertyTable::Single(const QString& name, std::function<void(float)> set) {
  declare(name, PropertyType::Single,
          [set = std::move(set)](const DesignValue& v) { set(std::get<float>(v)); });
}
void PropertyTable::Double(const QString& name, std::function<void(double)> set) {
  declare(name, PropertyType::Double,
          [set = std::move(set)](const DesignValue& v) { set(std::get<double>(v)); });
}
void PropertyTable::Text(const QString& name, std::function<void(const QString&)> set) {
  declare(name, PropertyType::String,
          [set = std::move(set)](const DesignValue& v) { set(std::get<QString>(v)); });
}

void PropertyTable::Kept(const QString& name, PropertyType type) {
  auto* kept = kept_;
  declare(name, type, [kept, name](const DesignValue& v) {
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

PropertyTable Designable::Properties() {
  PropertyTable table(&kept_);
  DeclareProperties(table);
  return table;
}

void Designable::applyRecord(const PropertyTable& table, const QByteArray& record) {
  const auto entries =
      DesignRecord::Decode(record, [&](const QString& name) { return table.TypeOf(name); });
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

void _SetProperties(Designable& object, const DesignRecord& record) {
  const PropertyTable table = object.Properties();
  for (const auto& e : record.Entries()) {
    const auto type = table.TypeOf(e.name);
    if (!type) throw UnsupportedOperationException(QStringLiteral("No property ") + e.name);
    if (*type != TypeOf(e.value))
      throw TypeMismatchException(QStringLiteral("Wrong type of value for ") + e.name);
  }
  object.applyRecord(table, record.Encode());
}

}  // namespace fw
