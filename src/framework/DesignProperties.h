#pragma once
#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DesignRecord.h"

namespace fw {

// The design properties of one object: each name with its declared type and
// what applying a value does. A later declaration of a name replaces an
// earlier one, so a subclass can redeclare what its base declared.
class PropertyTable {
 public:
  // With only, the table holds just the properties those entries name (the
  // others are declared and passed over): what applying one record needs.
  explicit PropertyTable(QHash<QString, DesignValue>* kept = nullptr,
                         const std::vector<DesignEntry>* only = nullptr);

  // Each setter is any callable taking the property's value.
  template <class Set>
  void Bool(QAnyStringView name, Set&& set) {
    typed<bool>(name, PropertyType::Boolean, std::forward<Set>(set));
  }
  template <class Set>
  void Int(QAnyStringView name, Set&& set) {
    typed<std::int32_t>(name, PropertyType::Int32, std::forward<Set>(set));
  }
  template <class Set>
  void Unit(QAnyStringView name, Set&& set) {
    typed<TextUnit>(name, PropertyType::TextUnit, std::forward<Set>(set));
  }
  template <class Set>
  void Rgb(QAnyStringView name, Set&& set) {
    typed<Color>(name, PropertyType::Color, std::forward<Set>(set));
  }
  template <class Set>
  void Single(QAnyStringView name, Set&& set) {
    typed<float>(name, PropertyType::Single, std::forward<Set>(set));
  }
  template <class Set>
  void Double(QAnyStringView name, Set&& set) {
    typed<double>(name, PropertyType::Double, std::forward<Set>(set));
  }
  template <class Set>
  void Text(QAnyStringView name, Set&& set) {
    typed<QString>(name, PropertyType::String, std::forward<Set>(set));
  }
  // A property a record may carry that has no effect on this object; its
  // value is kept so it can be read back.
  void Kept(QAnyStringView name, PropertyType type);

  std::optional<PropertyType> TypeOf(const QString& name) const;
  // The same for one of the entries the table was made for, or any other.
  std::optional<PropertyType> TypeOf(const DesignEntry& entry) const;
  // Applies one value; TypeMismatchException when its type is not the
  // declared one, UnsupportedOperationException for an unknown name.
  void Apply(const DesignEntry& entry) const;

 private:
  struct Slot {
    PropertyType type;
    std::function<void(const DesignValue&)> set;  // empty: not declared
  };
  // Where a declaration of name goes, or nullptr when the table passes it
  // over. A later declaration of a name lands on the same slot.
  Slot* slotFor(QAnyStringView name);
  const Slot* find(const QString& name) const;
  const Slot* find(const DesignEntry& entry) const;
  // Declares name when wanted, its setter taking the value as a T. Nothing
  // is built for a declaration that is passed over.
  template <class T, class Set>
  void typed(QAnyStringView name, PropertyType type, Set&& set) {
    if (Slot* slot = slotFor(name))
      *slot =
          Slot{type, [set = std::forward<Set>(set)](const DesignValue& v) { set(std::get<T>(v)); }};
  }
  // Without entries to keep to, every declaration by name; with them, one
  // slot for each entry, at the entry's position.
  QHash<QString, Slot> slots_;
  std::vector<Slot> chosen_;
  QHash<QString, DesignValue>* kept_;
  const std::vector<DesignEntry>* only_;
};

// An object that takes design values: a window or a control.
class Designable {
 public:
  virtual ~Designable() = default;
  // The last value applied to a property that has no effect here.
  std::optional<DesignValue> KeptValue(const QString& name) const;
  // The object's properties (built on each call); with only, just those
  // its entries name.
  PropertyTable Properties(const std::vector<DesignEntry>* only = nullptr);

 protected:
  // Subclasses call their base's declarations first, then add their own.
  virtual void DeclareProperties(PropertyTable& table) = 0;
  // Around the application of a whole record: a class whose setters each
  // redo the same costly work may hold it back until the end (never across
  // the return of _SetProperties). Calls nest.
  virtual void BeginApplyingRecord() {}
  virtual void EndApplyingRecord() {}
  // Inside a record being applied; false again in the outermost
  // EndApplyingRecord, where held work is done.
  bool ApplyingRecord() const { return applyingRecord_ > 0; }

 private:
  friend void _SetProperties(Designable& object, const QByteArray& record);
  friend void _SetProperties(Designable& object, const DesignRecord& record);
  // Reads the whole record with table, then applies it entry by entry.
  void applyRecord(const PropertyTable& table, const QByteArray& record);
  void applyEntries(const PropertyTable& table, const std::vector<DesignEntry>& entries);

  QHash<QString, DesignValue> kept_;
  int applyingRecord_ = 0;
};

// Applies a design record to an object, entry by entry in record order, each
// by the property's declared type in the object's class. The whole record is
// read first: a malformed one is refused (see DesignRecord::Decode) and
// changes nothing.
void _SetProperties(Designable& object, const QByteArray& record);
// The same for a record built in code; an entry whose type differs from the
// property's declared type is refused (TypeMismatchException) before
// anything is applied.
void _SetProperties(Designable& object, const DesignRecord& record);

}  // namespace fw
