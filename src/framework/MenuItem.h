#pragma once
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Object.h"
#include "framework/Tag.h"

class QKeySequence;
class QWidget;

namespace fw {

// One entry of a menu, or a menu holding entries; shared by reference.
// Contextual menus are built by the event handlers of a control on an empty
// base item and shown by the control; the application's menu bar (MenuBar)
// is a tree of these.
//
// Text: "&" marks the letter after it as the access key and is not shown;
// "&&" shows one "&". A text of "-" is a separator line.
//
// Keyboard shortcut: a text such as "Cmd+N" (empty for none). "Cmd" is the
// menu shortcut key: Command on macOS, Control elsewhere ("Ctrl" is read the
// same way); "Shift" and "Alt" (or "Option") may be added, and the key comes
// last. Only items of the application's menu bar answer their shortcuts.
//
// Automatic enabling (off unless set): an item of the menu bar that holds no
// items is then enabled exactly when the application has a handler bound to
// its name, so a user never meets an item that does nothing; its own Enabled
// flag is not consulted. A menu (an item holding items) and an item with
// automatic enabling off are enabled by their Enabled flag.
class MenuItem : public Object {
 public:
  explicit MenuItem(const QString& text = {}, const Tag& tag = {});
  // An item with a name, a text and a shortcut, automatic enabling on.
  static std::shared_ptr<MenuItem> Create(const QString& name, const QString& text,
                                          const QString& shortcut = {});

  // The key by which the item is found and by which handlers are bound.
  QString Name() const { return name_; }
  void Name(const QString& n);
  QString Text() const { return text_; }
  void Text(const QString& t);
  // The text as shown: without the access-key marks.
  QString DisplayText() const;
  // The access key (the letter after a single "&"), or a null QChar.
  QChar AccessKey() const;
  Tag ItemTag() const { return tag_; }
  void ItemTag(const Tag& t) { tag_ = t; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool e);
  bool AutoEnabled() const { return autoEnabled_; }
  void AutoEnabled(bool a);
  bool Visible() const { return visible_; }
  void Visible(bool v);
  bool Checked() const { return checked_; }
  void Checked(bool c);
  QString KeyboardShortcut() const { return shortcut_; }
  void KeyboardShortcut(const QString& s);
  // The shortcut as Qt reads keys; empty for none or a text it cannot read.
  QKeySequence Shortcut() const;
  static QKeySequence ParseShortcut(const QString& text);

  void Append(std::shared_ptr<MenuItem> item);
  int Count() const { return int(items_.size()); }
  // Out of bounds for an index outside 0 to Count() - 1.
  std::shared_ptr<MenuItem> Item(int index) const;
  // The item directly inside this one with the given name, or null.
  std::shared_ptr<MenuItem> Child(const QString& name) const;
  // The first item with the given name at any depth inside this one (a menu
  // before the items it holds), or null.
  std::shared_ptr<MenuItem> FindItem(const QString& name) const;

  // Bumped by every change to any item, so that what shows items can tell
  // when to bring itself up to date.
  static std::uint64_t Revision();

 private:
  QString name_;
  QString text_;
  QString shortcut_;
  Tag tag_;
  bool enabled_ = true;
  bool autoEnabled_ = false;
  bool visible_ = true;
  bool checked_ = false;
  std::vector<std::shared_ptr<MenuItem>> items_;
};

// Pops up the entries of base as a contextual menu at pos of the widget
// ("-" is a separator); chosen runs with the entry the user picks.
void ShowContextualMenu(const MenuItem& base, QWidget* widget, const QPoint& pos,
                        std::function<void(std::shared_ptr<MenuItem>)> chosen);

}  // namespace fw
