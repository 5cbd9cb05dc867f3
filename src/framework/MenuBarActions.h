#pragma once
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace fw {

class MenuBar;
class MenuItem;

// The Qt side of the application's menu bar (inside the framework only): one
// QMenu per menu and one QAction per item, shared by every Qt menu bar that
// shows them, so each shortcut exists once in the application. Brought up to
// date with the items before a menu opens and before a key is looked up as a
// shortcut.
class MenuBarActions : public QObject {
 public:
  using EnabledTest = std::function<bool(const MenuItem&)>;
  using Chooser = std::function<void(const std::shared_ptr<MenuItem>&)>;

  MenuBarActions(std::shared_ptr<MenuBar> bar, EnabledTest enabled, Chooser chosen);
  ~MenuBarActions() override;

  // Rebuilds when items were added, else refreshes texts, shortcuts and
  // states; only when an item changed since the last time, unless forced.
  void Update(bool force = false);
  // Puts the menus on a Qt menu bar, replacing what it showed.
  void Fill(QMenuBar* bar);
  // The action of the first item with that name (a menu's is its title's).
  QAction* ActionOf(const QString& name) const;

 private:
  struct Entry {
    std::shared_ptr<MenuItem> item;
    const MenuItem* parent;
    QAction* action;
    QMenu* menu;  // for an item holding items
  };
  std::vector<std::pair<const MenuItem*, const MenuItem*>> shape() const;
  void build();
  void discard(bool later);
  void refresh();
  void fillOne(QMenuBar* bar);

  std::shared_ptr<MenuBar> bar_;
  EnabledTest enabled_;
  Chooser chosen_;
  std::vector<Entry> entries_;
  std::vector<QPointer<QMenuBar>> shownOn_;
  std::uint64_t revision_ = 0;
  bool built_ = false;
};

}  // namespace fw
