#include "framework/PopupMenu.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "framework/Errors.h"

namespace fw {

namespace {
QComboBox* combo(const PopupMenu* m) { return static_cast<QComboBox*>(m->Widget()); }
}  // namespace

PopupMenu::PopupMenu(const QString& name) : Control(name) {
  auto* w = new QComboBox;
  // A click opens the menu and leaves the keyboard focus where it was;
  // Tab still stops here.
  w->setFocusPolicy(Qt::TabFocus);
  SetWidget(w);
  // Raised for every choice, the same row included.
  QObject::connect(w, &QComboBox::activated, w, [this](int row) {
    index_ = row;
    raiseChange(true);
  });
}

QComboBox* PopupMenu::ComboBox() const { return combo(this); }

void PopupMenu::AddRow(const QString& text) {
  combo(this)->addItem(text);
  showIndex();  // Qt selects the first row added; the menu keeps its own
}
void PopupMenu::AddRows(const QStringList& texts) {
  for (const QString& t : texts) AddRow(t);
}

void PopupMenu::RemoveRow(int row) {
  if (row < 0 || row >= ListCount())
    throw OutOfBoundsException(QStringLiteral("PopupMenu.RemoveRow: no row %1").arg(row));
  if (row == index_) index_ = -1;
  else if (row < index_) --index_;
  combo(this)->removeItem(row);
  showIndex();
}

void PopupMenu::DeleteAllRows() {
  index_ = -1;
  const QSignalBlocker block(combo(this));
  combo(this)->clear();
}

int PopupMenu::ListCount() const { return combo(this)->count(); }

QString PopupMenu::List(int row) const {
  if (row < 0 || row >= ListCount())
    throw OutOfBoundsException(QStringLiteral("PopupMenu.List: no row %1").arg(row));
  return combo(this)->itemText(row);
}
void PopupMenu::List(int row, const QString& text) {
  if (row < 0 || row >= ListCount())
    throw OutOfBoundsException(QStringLiteral("PopupMenu.List: no row %1").arg(row));
  combo(this)->setItemText(row, text);
}

QString PopupMenu::Text() const { return index_ >= 0 ? combo(this)->itemText(index_) : QString(); }

void PopupMenu::ListIndex(int index) {
  if (index < -1 || index >= ListCount())
    throw OutOfBoundsException(QStringLiteral("PopupMenu.ListIndex: no row %1").arg(index));
  index_ = index;
  showIndex();
  raiseChange(false);
}

void PopupMenu::raiseChange(bool byUser) {
  struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{byUser_, byUser_};
  byUser_ = byUser;
  Event_Change();
}

void PopupMenu::Choose(int row) {
  if (row < 0 || row >= ListCount())
    throw OutOfBoundsException(QStringLiteral("PopupMenu: no row %1 to choose").arg(row));
  combo(this)->setCurrentIndex(row);
  emit combo(this)->activated(row);
}

void PopupMenu::showIndex() {
  const QSignalBlocker block(combo(this));
  combo(this)->setCurrentIndex(index_);
}

void PopupMenu::TextStyleChanged() { ShowStyleFont(combo(this)); }

void PopupMenu::Event_Change() {
  if (onChange) onChange();
}

void PopupMenu::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  DeclareTextStyle(t);
  // Rows separated by CR.
  t.Text("InitialValue", [this](const QString& v) {
    DeleteAllRows();
    if (!v.isEmpty()) AddRows(v.split(QLatin1Char('\r')));
  });
  // A design selection of a row the menu does not have (yet) selects none.
  t.Int("ListIndex", [this](int v) { ListIndex(v >= 0 && v < ListCount() ? v : -1); });
}

}  // namespace fw
