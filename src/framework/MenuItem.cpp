/*
 * Holds a menu item's name, text, shortcut, flags and child items, and counts every change to any
 * item in one process-wide revision number that the menu bar actions poll. Setters go through
 * change, which bumps the revision only when the value actually differs; Append always bumps it.
 * Shortcut text is read into a Qt key sequence here, and a contextual menu can be popped up from
 * an item's children.
 */
#include "framework/MenuItem.h"

#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <memory>
#include <utility>

#include "framework/Errors.h"

namespace fw {

namespace {
std::uint64_t revision = 0;

template <class T>
void change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  ++revision;
}
}  // namespace

MenuItem::MenuItem(const QString& text, const Tag& tag) : text_(text), tag_(tag) {}

std::shared_ptr<MenuItem> MenuItem::Create(const QString& name, const QString& text,
                                           const QString& shortcut) {
  // Create turns automatic enabling on, unlike the constructor, and it assigns the fields
  // directly, so no revision is counted.
  auto item = std::make_shared<MenuItem>(text);
  item->name_ = name;
  item->shortcut_ = shortcut;
  item->autoEnabled_ = true;
  return item;
}

std::uint64_t MenuItem::Revision() { return revision; }

void MenuItem::Name(const QString& n) { change(name_, n); }
void MenuItem::Text(const QString& t) { change(text_, t); }
void MenuItem::Enabled(bool e) { change(enabled_, e); }
void MenuItem::AutoEnabled(bool a) { change(autoEnabled_, a); }
void MenuItem::Visible(bool v) { change(visible_, v); }
void MenuItem::Checked(bool c) { change(checked_, c); }
void MenuItem::KeyboardShortcut(const QString& s) { change(shortcut_, s); }

// For example, "Save &As" gives "Save As" and "A&&B" gives "A&B". A lone "&" at the very end is
// kept as is.
QString MenuItem::DisplayText() const {
  QString out;
  for (int i = 0; i < text_.size(); ++i) {
    if (text_[i] == u'&' && i + 1 < text_.size()) ++i;  // "&x" shows x, "&&" shows &
    out += text_[i];
  }
  return out;
}

// Skips "&&" pairs, so "R&&D &Tools" gives 'T'. A trailing "&" yields the null QChar.
QChar MenuItem::AccessKey() const {
  for (int i = 0; i + 1 < text_.size(); ++i) {
    if (text_[i] != u'&') continue;
    if (text_[i + 1] != u'&') return text_[i + 1];
    ++i;
  }
  return {};
}

QKeySequence MenuItem::Shortcut() const { return ParseShortcut(shortcut_); }

// "Cmd" becomes Qt's Ctrl, which Qt itself maps to the Command key on macOS.
QKeySequence MenuItem::ParseShortcut(const QString& text) {
  // For example, "Cmd+Shift+N" splits into Cmd, Shift and N and becomes "Ctrl+Shift+N". "Cmd++"
  // splits into Cmd, "" and "", and is turned into Cmd and "+".
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  QStringList parts = t.split(u'+');
  if (t.endsWith(QLatin1String("++"))) {  // the plus key itself
    parts.removeLast();
    parts.last() = QStringLiteral("+");
  }
  QString key = parts.takeLast().trimmed();
  // A text ending in a single "+", such as "Cmd+", has no key and so gives no shortcut.
  if (key.isEmpty()) return {};
  QStringList portable;
  for (const QString& raw : parts) {
    const QString m = raw.trimmed().toLower();
    if (m == QLatin1String("cmd") || m == QLatin1String("command") || m == QLatin1String("ctrl") ||
        m == QLatin1String("control"))
      portable << QStringLiteral("Ctrl");
    else if (m == QLatin1String("shift")) portable << QStringLiteral("Shift");
    else if (m == QLatin1String("alt") || m == QLatin1String("option"))
      portable << QStringLiteral("Alt");
    else return {};
  }
  // A single character is upper-cased, so "cmd+n" reads as Ctrl+N.
  if (key.size() == 1) key = key.toUpper();
  portable << key;
  const QKeySequence seq =
      QKeySequence::fromString(portable.join(u'+'), QKeySequence::PortableText);
  // Only a single-chord sequence with a key Qt recognises is accepted; a key name Qt cannot read
  // gives Key_unknown and so no shortcut.
  if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown) return {};
  return seq;
}

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
  // A null item throws NilObjectException, and nothing is appended or counted.
  if (!item) throw NilObjectException(QStringLiteral("MenuItem.Append: no item"));
  items_.push_back(std::move(item));
  ++revision;
}

std::shared_ptr<MenuItem> MenuItem::Item(int index) const {
  if (index < 0 || index >= Count())
    throw OutOfBoundsException(QStringLiteral("MenuItem.Item: index %1").arg(index));
  return items_[std::size_t(index)];
}

std::shared_ptr<MenuItem> MenuItem::Child(const QString& name) const {
  for (const auto& item : items_)
    if (item->Name() == name) return item;
  return nullptr;
}

// Depth first, so a matching menu is returned before anything inside it, and an earlier sibling's
// descendants are searched before a later sibling.
std::shared_ptr<MenuItem> MenuItem::FindItem(const QString& name) const {
  for (const auto& item : items_) {
    if (item->Name() == name) return item;
    if (auto inner = item->FindItem(name)) return inner;
  }
  return nullptr;
}

void ShowContextualMenu(const MenuItem& base, QWidget* widget, const QPoint& pos,
                        std::function<void(std::shared_ptr<MenuItem>)> chosen) {
  // The menu is parented to the widget and deleted when it closes, so it lasts only while it is
  // shown; popup does not block.
  auto* menu = new QMenu(widget);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // One handler for all the entries, shared rather than copied into each.
  const auto handler = std::make_shared<decltype(chosen)>(std::move(chosen));
  for (int i = 0; i < base.Count(); ++i) {
    auto item = base.Item(i);
    // Separators get no action, so they can never call the handler.
    if (item->Text() == QLatin1String("-")) {
      menu->addSeparator();
      continue;
    }
    QAction* act = menu->addAction(item->Text());
    act->setEnabled(item->Enabled());
    act->setVisible(item->Visible());
    // The widget is the connection's context, so the handler is no longer called once the widget
    // is destroyed.
    QObject::connect(act, &QAction::triggered, widget, [handler, item] { (*handler)(item); });
  }
  menu->popup(widget->mapToGlobal(pos));
}

}  // namespace fw
