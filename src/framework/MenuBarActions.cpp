/*
 * Mirrors the application's MenuItem tree as Qt objects. build walks the tree depth first, making
 * a QMenu for each item that holds items and an application-wide QAction for each leaf, and
 * records every one in entries_ together with its parent. Update checks MenuItem's global revision
 * and the tree's shape against what was built: if only texts or states changed it refreshes them,
 * otherwise it discards and rebuilds every entry and refills each bar remembered in shownOn_. Fill
 * puts the top-level actions on a Qt menu bar. A triggered leaf passes its item to the Chooser.
 */
#include "framework/MenuBarActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "framework/Application.h"
#include "framework/MenuBar.h"

namespace fw {

MenuBarActions::MenuBarActions(std::shared_ptr<MenuBar> bar, EnabledTest enabled, Chooser chosen)
    : bar_(std::move(bar)), enabled_(std::move(enabled)), chosen_(std::move(chosen)) {}

// The bars are emptied first so they stop holding actions that are about to be deleted; nothing is
// mid-rebuild here, so deletion is immediate.
MenuBarActions::~MenuBarActions() {
  for (const auto& b : shownOn_)
    if (b) b->clear();
  discard(false);
}

// The items in order, each with the item it lies in.
std::vector<std::pair<const MenuItem*, const MenuItem*>> MenuBarActions::shape() const {
  std::vector<std::pair<const MenuItem*, const MenuItem*>> out;
  std::function<void(const MenuItem&)> walk = [&](const MenuItem& parent) {
    for (int i = 0; i < parent.Count(); ++i) {
      auto item = parent.Item(i);
      out.emplace_back(item.get(), &parent);
      walk(*item);
    }
  };
  walk(*bar_);
  return out;
}

void MenuBarActions::Update(bool force) {
  if (!built_) {
    build();
    return;
  }
  if (!force && revision_ == MenuItem::Revision()) return;
  const auto now = shape();
  bool same = now.size() == entries_.size();
  for (std::size_t i = 0; same && i < now.size(); ++i)
    same = now[i].first == entries_[i].item.get() && now[i].second == entries_[i].parent;
  // The same items under the same parents in the same order: only texts and states can differ, so
  // the existing Qt objects are kept.
  if (same) {
    refresh();
    return;
  }
  // Bars are emptied before the discard so they stop showing the old actions, and refilled from
  // the new entries once build has run.
  for (const auto& b : shownOn_)
    if (b) b->clear();
  discard(true);
  build();
  for (const auto& b : shownOn_)
    if (b) fillOne(b);
}

void MenuBarActions::build() {
  built_ = true;
  std::function<void(const MenuItem&, QMenu*)> add = [&](const MenuItem& parent, QMenu* into) {
    for (int i = 0; i < parent.Count(); ++i) {
      auto item = parent.Item(i);
      Entry e{item, &parent, nullptr, nullptr};
      if (item->Count() > 0) {
        e.menu = new QMenu;
        e.action = e.menu->menuAction();
        QObject::connect(e.menu, &QMenu::aboutToShow, this, [this] { Update(); });
      } else {
        e.action = new QAction(this);
        // The application context lets the shortcut fire in whichever window has the focus, and
        // one action per item keeps each shortcut to a single action.
        e.action->setShortcutContext(Qt::ApplicationShortcut);
        if (item->Text() == QLatin1String("-")) e.action->setSeparator(true);
        std::weak_ptr<MenuItem> weak = item;
        // The weak pointer keeps the action from holding a removed item alive; if the item is
        // gone, triggering does nothing.
        QObject::connect(e.action, &QAction::triggered, this, [this, weak] {
          if (auto chosenItem = weak.lock()) chosen_(chosenItem);
        });
      }
      entries_.push_back(e);
      if (into) into->addAction(e.action);
      // A nested menu's items go into its own QMenu. Top-level entries (into is null) are placed
      // on bars later by fillOne.
      if (e.menu) add(*item, e.menu);
    }
  };
  add(*bar_, nullptr);
  refresh();
}

void MenuBarActions::refresh() {
  revision_ = MenuItem::Revision();
  for (const Entry& e : entries_) {
    const MenuItem& item = *e.item;
    e.action->setText(item.Text());
    e.action->setVisible(item.Visible());
    if (e.menu) {
      e.menu->setTitle(item.Text());
      // A menu is enabled by its own flag, while a leaf's state comes from the EnabledTest the
      // owner supplied.
      e.action->setEnabled(item.Enabled());
      continue;
    }
    e.action->setShortcut(item.Shortcut());
    e.action->setEnabled(enabled_(item));
    e.action->setCheckable(item.Checked());
    e.action->setChecked(item.Checked());
  }
}

// While rebuilding, the old actions and menus may still be on the stack (a
// handler that added items, perhaps from inside a dialog it showed), so they
// go once no event is being delivered; their shortcuts go at once.
void MenuBarActions::discard(bool later) {
  for (Entry& e : entries_) {
    if (e.menu) {
      if (later) Application::DeleteWhenIdle(e.menu);
      else delete e.menu;
      continue;
    }
    // Clearing the shortcut and disabling the action now means a deferred action can neither fire
    // nor claim its key before it is deleted.
    e.action->setShortcut(QKeySequence());
    e.action->setEnabled(false);
    QObject::disconnect(e.action, nullptr, this, nullptr);
    e.action->setParent(nullptr);
    if (later) Application::DeleteWhenIdle(e.action);
    else delete e.action;
  }
  entries_.clear();
  built_ = false;
}

void MenuBarActions::Fill(QMenuBar* bar) {
  Update();
  bool known = false;
  // A bar already known is not added twice; null pointers to destroyed bars are pruned only when a
  // new bar is added.
  for (const auto& b : shownOn_) known = known || b == bar;
  if (!known) {
    std::erase_if(shownOn_, [](const QPointer<QMenuBar>& b) { return b.isNull(); });
    shownOn_.emplace_back(bar);
  }
  bar->clear();
  fillOne(bar);
}

void MenuBarActions::fillOne(QMenuBar* bar) {
  for (const Entry& e : entries_)
    if (e.parent == bar_.get()) bar->addAction(e.action);
}

QAction* MenuBarActions::ActionOf(const QString& name) const {
  for (const Entry& e : entries_)
    if (e.item->Name() == name) return e.action;
  return nullptr;
}

}  // namespace fw
