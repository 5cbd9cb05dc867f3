#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

#include "framework/Object.h"

namespace fw {

// A small variant that holds any value or shared object and returns it
// unchanged; a default tag is nil.
class Tag {
 public:
  Tag() = default;
  Tag(bool v) : v_(v) {}
  Tag(int v) : v_(std::int64_t(v)) {}
  Tag(std::int64_t v) : v_(v) {}
  Tag(double v) : v_(v) {}
  Tag(const char* v) : v_(QString::fromUtf8(v)) {}
  Tag(const QString& v) : v_(v) {}
  template <class T>
  Tag(std::shared_ptr<T> obj) {
    if (obj) v_ = std::static_pointer_cast<Object>(std::move(obj));
  }

  bool IsNil() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
  bool IsDouble() const { return std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<QString>(v_); }
  bool IsObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }

  bool ToBool() const { return IsBool() ? std::get<bool>(v_) : false; }
  std::int64_t ToInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(v_);
    if (IsDouble()) return std::int64_t(std::get<double>(v_));
    return 0;
  }
  double ToDouble() const {
    if (IsDouble()) return std::get<double>(v_);
    if (IsInteger()) return double(std::get<std::int64_t>(v_));
    return 0;
  }
  QString ToString() const { return IsString() ? std::get<QString>(v_) : QString(); }
  std::shared_ptr<Object> ToObject() const {
    return IsObject() ? std::get<std::shared_ptr<Object>>(v_) : nullptr;
  }
  // The held object as T, or null when the tag holds something else.
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(ToObject());
  }

  // Objects compare by identity, values by value.
  bool operator==(const Tag& o) const { return v_ == o.v_; }

 private:
  std::variant<std::monostate, bool, std::int64_t, double, QString, std::shared_ptr<Object>> v_;
};

}  // namespace fw
