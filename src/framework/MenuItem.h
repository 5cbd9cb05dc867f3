#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "framework/Object.h"
#include "framework/Tag.h"

namespace fw {

// One entry of a menu, or a menu holding entries; shared by reference.
// Contextual menus are built by the event handlers of a control on an empty
// base item and shown by the control.
class MenuItem : public Object {
 public:
  explicit MenuItem(const QString& text = {}, const Tag& tag = {});

  QString Text() const { return text_; }
  void Text(const QString& t) { text_ = t; }
  Tag ItemTag() const { return tag_; }
  void ItemTag(const Tag& t) { tag_ = t; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool e) { enabled_ = e; }
  bool Checked() const { return checked_; }
  void Checked(bool c) { checked_ = c; }

  void Append(std::shared_ptr<MenuItem> item);
  int Count() const { return int(items_.size()); }
  // Out of bounds for an index outside 0 to Count() - 1.
  std::shared_ptr<MenuItem> Item(int index) const;

 private:
  QString text_;
  Tag tag_;
  bool enabled_ = true;
  bool checked_ = false;
  std::vector<std::shared_ptr<MenuItem>> items_;
};

}  // namespace fw
