#pragma once
#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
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
                         const std::vector<DesignEntry>* only = nullptr)
      : kept_(kept), only_(only) {}

  void Bool(QAnyStringView name, std::function<void(bool)> set);
  void Int(QAnyStringView name, std::function<void(std::int32_t)> set);
  void Unit(QAnyStringView name, std::function<void(TextUnit)> set);
  void Rgb(QAnyStringView name, std::function<void(Color)> set);
  void Single(QAnyStringView name, std::function<void(float)> set);
  void Double(QAnyStringView name, std::function<void(double)> set);
  void Text(QAnyStringView name, std::function<void(const QString&)> set);
  // A property a record may carry that has no effect on this object; its
  // value is kept so it can be read back.
  void Kept(QAnyStringView name, PropertyType type);

  std::optional<PropertyType> TypeOf(const QString& name) const;
  // Applies one value; TypeMismatchException when its type is not the
  // declared one, UnsupportedOperationException for an unknown name.
  void Apply(const DesignEntry& entry) const;

 private:
  struct Slot {
    PropertyType type;
    std::function<void(const DesignValue&)> set;
  };
  bool wanted(QAnyStringView name) const;
  // Declares name when wanted, its setter taking the value as a T.
  template <class T, class Set>
  void typed(QAnyStringView name, PropertyType type, Set set);
  void declare(QAnyStringView name, PropertyType type, std::function<void(const DesignValue&)> set);
  QHash<QString, Slot> slots_;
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
