#include "framework/MenuItem.h"

#include "framework/Errors.h"

namespace fw {

MenuItem::MenuItem(const QString& text, const Tag& tag) : text_(text), tag_(tag) {}

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
  if (!item) throw NilObjectException(QStringLiteral("MenuItem.Append: no item"));
  items_.push_back(std::move(item));
}

std::shared_ptr<MenuItem> MenuItem::Item(int index) const {
  if (index < 0 || index >= Count())
    throw OutOfBoundsException(QStringLiteral("MenuItem.Item: index %1").arg(index));
  return items_[std::size_t(index)];
}

}  // namespace fw
