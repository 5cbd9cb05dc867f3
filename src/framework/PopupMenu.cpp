#include "framework/PopupMenu.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "framework/Errors.h"
#include "framework/TextFit.h"

namespace fw {

namespace {
QComboBox* combo(const PopupMenu* m) { return static_cast<QComboBox*>(m->Widget()); }

// The pointer comes to rest on a menu while the user scrolls the window past
// it: without the keyboard focus the wheel goes on to what lies under the
// menu and chooses nothing. A menu the keyboard reached steps through its
// rows with the wheel, as the arrow keys do.
class MenuBox : public QComboBox {
 protected:
  void wheelEvent(QWheelEvent* e) override {
    if (!hasFocus()) {
      e->ignore();
      return;
    }
    QComboBox::wheelEvent(e);
  }
};

// The width the closed menu shows its row in: the style's field, less the
// pixel it keeps at either side.
int rowRoom(const PopupMenu& m) {
  QComboBox* cb = combo(&m);
  QStyleOptionComboBox opt;
  opt.initFrom(cb);
  opt.rect = QRect(0, 0, m.Width(), m.Height());
  opt.frame = cb->hasFrame();
  opt.editable = cb->isEditable();
  return cb->style()
             ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb)
             .width() -
         2;
}

bool rowFits(const QFont& f, const QString& text, int room) {
  return QFontMetrics(f).horizontalAdvance(text) <= room;
}

// Shows the rows in the menu's style font, or as large as every row fits
// the closed menu where one does not.
void showFittingFont(const PopupMenu& m) {
  QComboBox* cb = combo(&m);
  const int room = rowRoom(m);
  QFont f = m.StyleFont();
  if (m.Width() > 0)
    f = LargestFittingFont(f, [&](const QFont& candidate) {
      for (int i = 0; i < cb->count(); ++i)
        if (!rowFits(candidate, cb->itemText(i), room)) return false;
      return true;
    });
  if (cb->font() != f) cb->setFont(f);
}

// After a row is added or changed: the font shown stays unless that row
// does not fit it.
void fitRow(const PopupMenu& m, const QString& text) {
  QComboBox* cb = combo(&m);
  if (m.Width() > 0 && !rowFits(cb->font(), text, rowRoom(m))) showFittingFont(m);
}
}  // namespace

PopupMenu::PopupMenu(const QString& name) : Control(name) {
  auto* w = new MenuBox;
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
  fitRow(*this, text);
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
  showFittingFont(*this);
  showIndex();
}

void PopupMenu::DeleteAllRows() {
  index_ = -1;
  const QSignalBlocker block(combo(this));
  combo(this)->clear();
  showFittingFont(*this);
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
  showFittingFont(*this);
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

void PopupMenu::SetBounds(int left, int top, int width, int height) {
  const bool widened = width != Width();
  Control::SetBounds(left, top, width, height);
  if (widened) showFittingFont(*this);
}

void PopupMenu::TextStyleChanged() { showFittingFont(*this); }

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
