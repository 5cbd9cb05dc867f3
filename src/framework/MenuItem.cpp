#include "framework/MenuItem.h"

#include <QMenu>
#include <QWidget>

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

void ShowContextualMenu(const MenuItem& base, QWidget* widget, const QPoint& pos,
                        std::function<void(std::shared_ptr<MenuItem>)> chosen) {
  auto* menu = new QMenu(widget);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (int i = 0; i < base.Count(); ++i) {
    auto item = base.Item(i);
    if (item->Text() == QLatin1String("-")) {
      menu->addSeparator();
      continue;
    }
    QAction* act = menu->addAction(item->Text());
    act->setEnabled(item->Enabled());
    QObject::connect(act, &QAction::triggered, widget, [chosen, item] { chosen(item); });
  }
  menu->popup(widget->mapToGlobal(pos));
}

}  // namespace fw
