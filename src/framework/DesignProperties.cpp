/*
 * Maps design-record entries to setters through a table that each object fills in
 * DeclareProperties. Without a filter the table stores every declaration by name; given a record's
 * entries, it keeps only the declarations those entries name, in a vector parallel to them, so an
 * entry finds its slot by its position. Applying an entry checks its name and value type before
 * calling the setter.
 */
#include "framework/DesignProperties.h"

#include <functional>
#include <utility>

#include "framework/Errors.h"

namespace fw {

PropertyTable::PropertyTable(QHash<QString, DesignValue>* kept,
                             const std::vector<DesignEntry>* only)
    : kept_(kept), only_(only) {
  // One slot per entry, so entry i's declaration lands in slot i.
  if (only_) chosen_.resize(only_->size());
}

PropertyTable::Slot* PropertyTable::slotFor(QAnyStringView name) {
  // Without a filter, a later declaration of a name replaces an earlier one.
  if (!only_) return &slots_[name.toString()];
  for (std::size_t i = 0; i < only_->size(); ++i) {
    const QString& wanted = (*only_)[i].name;
    if (wanted.size() == name.size() && wanted.front() == name.front() &&
        QAnyStringView::equal(wanted, name))
      return &chosen_[i];
  }
  // A name the record does not use is not stored; the declaring call skips it.
  return nullptr;
}

const PropertyTable::Slot* PropertyTable::find(const QString& name) const {
  if (!only_) {
    auto it = slots_.constFind(name);
    return it == slots_.constEnd() ? nullptr : &*it;
  }
  for (std::size_t i = 0; i < only_->size(); ++i)
    if ((*only_)[i].name == name) return chosen_[i].set ? &chosen_[i] : nullptr;
  return nullptr;
}

void PropertyTable::Kept(QAnyStringView name, PropertyType type) {
  Slot* slot = slotFor(name);
  if (!slot) return;
  auto* kept = kept_;
  *slot = Slot{type, [kept, name = name.toString()](const DesignValue& v) {
                 if (kept) kept->insert(name, v);
               }};
}

// An entry of the record the table was made for is found by its place.
const PropertyTable::Slot* PropertyTable::find(const DesignEntry& entry) const {
  // std::greater_equal<> and std::less_equal<> give a total order over any pointers, so an entry
  // from another vector can be tested and falls outside.
  const auto within = [this](const DesignEntry* e) {
    return !only_->empty() && std::greater_equal<>{}(e, &only_->front()) &&
           std::less_equal<>{}(e, &only_->back());
  };
  if (only_ && within(&entry)) {
    // The slot index is the entry's distance from the front: the third entry reads slot 2.
    const Slot& slot = chosen_[std::size_t(&entry - &only_->front())];
    return slot.set ? &slot : nullptr;
  }
  return find(entry.name);
}

std::optional<PropertyType> PropertyTable::TypeOf(const DesignEntry& entry) const {
  const Slot* slot = find(entry);
  if (!slot) return std::nullopt;
  return slot->type;
}

std::optional<PropertyType> PropertyTable::TypeOf(const QString& name) const {
  const Slot* slot = find(name);
  if (!slot) return std::nullopt;
  return slot->type;
}

void PropertyTable::Apply(const DesignEntry& entry) const {
  const Slot* slot = find(entry);
  if (!slot) throw UnsupportedOperationException(QStringLiteral("No property ") + entry.name);
  if (slot->type != fw::TypeOf(entry.value))
    throw TypeMismatchException(QStringLiteral("Wrong type of value for ") + entry.name);
  slot->set(entry.value);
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
  // Decode asks the table for each name's declared type.
  applyEntries(
      table, DesignRecord::Decode(record, [&](const QString& name) { return table.TypeOf(name); }));
}

void Designable::applyEntries(const PropertyTable& table, const std::vector<DesignEntry>& entries) {
  ++applyingRecord_;
  BeginApplyingRecord();
  // A throwing entry leaves the earlier entries applied; the counter and the End call are undone
  // before rethrowing, so Begin and End stay paired.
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
  // Every entry is checked before any is applied, so a bad entry leaves the object untouched,
  // unlike the byte path.
  for (const auto& e : record.Entries()) {
    const auto type = table.TypeOf(e);
    if (!type) throw UnsupportedOperationException(QStringLiteral("No property ") + e.name);
    if (*type != TypeOf(e.value))
      throw TypeMismatchException(QStringLiteral("Wrong type of value for ") + e.name);
  }
  object.applyEntries(table, record.Entries());
}

}  // namespace fw
