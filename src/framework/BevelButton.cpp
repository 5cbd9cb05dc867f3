/*
 * Implements a push, toggle or sticky button drawn by hand that can drop a menu of text rows.
 * BevelButton holds the settings and raises the events, while BevelWidget, the Qt widget it owns,
 * paints from those settings and routes mouse presses back. A press goes first to onMouseDown,
 * whose true answer swallows it. Otherwise a button with rows and a nonzero HasMenu opens its
 * menu, or else Qt's click runs and ends in onAction. Each setter stores its value and repaints.
 */
#include "framework/BevelButton.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "framework/Application.h"
#include "framework/Errors.h"
#include "framework/Picture.h"

namespace fw {

namespace {
QColor qcolor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }
}  // namespace

class BevelWidget : public QAbstractButton {
 public:
  // Hover makes Qt repaint on entering and leaving, so the hover shading below follows the mouse.
  explicit BevelWidget(BevelButton* b) : b_(b) { setAttribute(Qt::WA_Hover); }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) {
      const QPoint p = e->position().toPoint();
      // pressed() is false when the onMouseDown handler claimed the press; the event is then taken
      // and the button neither goes down nor clicks.
      if (!b_->pressed(p.x(), p.y())) return e->accept();
      if (b_->hasMenu_ != 0 && !b_->rows_.isEmpty()) {
        e->accept();
        b_->dropMenu();
        return;
      }
    }
    QAbstractButton::mousePressEvent(e);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel outline falls on whole pixels rather than blurring
    // across two.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // An open menu keeps the button drawn pressed until the menu hides.
    const bool down = isDown() || isChecked() || b_->menu_;
    const bool hover = underMouse() && isEnabled();
    if (b_->hasBackColor_) p.fillRect(rect(), qcolor(b_->backColor_));
    if (b_->bevel_ != BevelButton::BevelNone) {
      QLinearGradient g(0, 0, 0, height());
      g.setColorAt(0, down ? QColor(205, 205, 205) : QColor(252, 252, 252));
      g.setColorAt(1, down ? QColor(220, 220, 220) : QColor(228, 228, 228));
      QPainterPath path;
      path.addRoundedRect(r, 4, 4);
      p.fillPath(path, g);
      p.setPen(QColor(150, 150, 150));
      p.drawPath(path);
    } else if (down || hover) {
      QPainterPath path;
      path.addRoundedRect(r, 4, 4);
      p.fillPath(path, down ? QColor(0, 0, 0, 45) : QColor(255, 255, 255, 90));
    }
    int textLeft = 4;
    if (b_->icon_) {
      const QImage& img = b_->icon_->Image();
      // Centred by default: a 16-pixel icon on a 40-pixel button starts at 12; left alignment
      // starts at IconDX, and the caption then begins 2 pixels past the icon.
      int x = (width() - img.width()) / 2;
      if (b_->iconAlign_ == BevelButton::IconAlignLeft) x = b_->iconDX_;
      if (b_->iconAlign_ == BevelButton::IconAlignRight) x = width() - img.width() - b_->iconDX_;
      const int y = (height() - img.height()) / 2 + b_->iconDY_;
      if (!isEnabled()) p.setOpacity(0.4);
      p.drawImage(x, y, img);
      p.setOpacity(1);
      if (b_->iconAlign_ == BevelButton::IconAlignLeft) textLeft = x + img.width() + 2;
    }
    if (!b_->caption_.isEmpty()) {
      p.setFont(b_->StyleFont());
      p.setPen(isEnabled() ? qcolor(b_->textColor_) : QColor(150, 150, 150));
      const bool beside = b_->icon_ && b_->iconAlign_ == BevelButton::IconAlignLeft;
      const QRect tr = beside ? QRect(textLeft, 0, width() - textLeft, height()) : rect();
      p.drawText(tr, int((beside ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter),
                 b_->caption_);
    }
    if (b_->hasMenu_ != 0) {
      // A small triangle marks the drop-down menu.
      const qreal x = width() - 9, y = height() - 7;
      QPainterPath tri;
      tri.moveTo(x, y);
      tri.lineTo(x + 6, y);
      tri.lineTo(x + 3, y + 3.5);
      tri.closeSubpath();
      p.fillPath(tri, QColor(60, 60, 60));
    }
  }

 private:
  BevelButton* b_;
};

namespace {
// The cast holds because the constructor installs a BevelWidget as the control's widget.
BevelWidget* widget(const BevelButton* b) { return static_cast<BevelWidget*>(b->Widget()); }
}  // namespace

BevelButton::BevelButton(const QString& name) : Control(name) {
  auto* w = new BevelWidget(this);
  w->setFocusPolicy(Qt::TabFocus);
  SetWidget(w);
  QObject::connect(w, &QAbstractButton::clicked, w, [this] { clicked(); });
}

QAbstractButton* BevelButton::Button() const { return widget(this); }

void BevelButton::Icon(std::shared_ptr<Picture> picture) {
  icon_ = std::move(picture);
  Refresh();
}
void BevelButton::Caption(const QString& v) {
  caption_ = v;
  Refresh();
}
void BevelButton::Bevel(int v) {
  bevel_ = v;
  Refresh();
}
void BevelButton::IconAlign(int v) {
  iconAlign_ = v;
  Refresh();
}
void BevelButton::IconDX(int v) {
  iconDX_ = v;
  Refresh();
}
void BevelButton::IconDY(int v) {
  iconDY_ = v;
  Refresh();
}
void BevelButton::TextColor(Color c) {
  textColor_ = c;
  Refresh();
}
void BevelButton::HasBackColor(bool v) {
  hasBackColor_ = v;
  Refresh();
}
void BevelButton::BackColor(Color c) {
  backColor_ = c;
  Refresh();
}
void BevelButton::ButtonType(int v) {
  type_ = v;
  // Only the plain button type is uncheckable; the stored value is applied again after the
  // checkability changes.
  widget(this)->setCheckable(v != TypeButton);
  widget(this)->setChecked(value_);
}
void BevelButton::Value(bool v) {
  value_ = v;
  widget(this)->setChecked(v);
  Refresh();
}
void BevelButton::AcceptFocus(bool v) {
  acceptFocus_ = v;
  widget(this)->setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

void BevelButton::AddRow(const QString& text) { rows_.append(text); }
void BevelButton::DeleteAllRows() { rows_.clear(); }
QString BevelButton::Row(int row) const {
  if (row < 0 || row >= rows_.size())
    throw OutOfBoundsException(QStringLiteral("BevelButton.Row: no row %1").arg(row));
  return rows_[row];
}

bool BevelButton::pressed(int x, int y) { return !Event_MouseDown(x, y); }

void BevelButton::clicked() {
  // A sticky button that a click unchecked is checked again, so once down it stays down.
  if (type_ == TypeSticky && !widget(this)->isChecked()) widget(this)->setChecked(true);
  value_ = widget(this)->isChecked();
  Event_Action();
}

void BevelButton::dropMenu() {
  // Only one menu at a time: a second press while it is open does nothing.
  if (menu_) return;
  QMenu* menu = menu_ = new QMenu(widget(this));
  for (int i = 0; i < rows_.size(); ++i) {
    QAction* a = menu_->addAction(rows_[i]);
    // Each row's action records its index in menuValue_ before onAction runs.
    QObject::connect(a, &QAction::triggered, widget(this), [this, i] {
      menuValue_ = i;
      Event_Action();
    });
  }
  QObject::connect(menu, &QMenu::aboutToHide, widget(this), [this, menu] {
    // A chosen row's action runs after the menu hid, from inside the menu's
    // own mouse or key handling, and may show a dialog.
    Application::DeleteWhenIdle(menu);
    // Cleared at once so the button draws raised and the next press can open a fresh menu, while
    // the QMenu itself outlives any handler still on the stack.
    menu_ = nullptr;
    Refresh();
  });
  menu_->popup(widget(this)->mapToGlobal(QPoint(0, widget(this)->height())));
  Refresh();
}

QMenu* BevelButton::OpenMenu() const { return menu_; }

void BevelButton::Push() {
  if (!Enabled()) return;
  // Behaves like a press at the button's centre, so onMouseDown may cancel it as it would a click.
  if (!pressed(Width() / 2, Height() / 2)) return;
  if (hasMenu_ != 0 && !rows_.isEmpty()) dropMenu();
  else widget(this)->click();
}

void BevelButton::ChooseRow(int row) {
  if (row < 0 || row >= rows_.size())
    throw OutOfBoundsException(QStringLiteral("BevelButton: no row %1 to choose").arg(row));
  // The action is taken before the menu closes; closing hides it, which through aboutToHide nulls
  // menu_ and defers the deletion, so the action still exists to be triggered.
  QAction* action = menu_ ? menu_->actions().value(row) : nullptr;
  if (menu_) menu_->close();
  if (action) {
    action->trigger();
  } else {
    // With no open menu the row is chosen directly, with the same menuValue_ and onAction as a
    // menu choice.
    menuValue_ = row;
    Event_Action();
  }
}

void BevelButton::TextStyleChanged() { Refresh(); }

void BevelButton::Event_Action() {
  if (onAction) onAction();
}
bool BevelButton::Event_MouseDown(int x, int y) { return onMouseDown ? onMouseDown(x, y) : false; }

void BevelButton::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  DeclareTextStyle(t);
  t.Text("Caption", [this](const QString& v) { Caption(v); });
  t.Int("Bevel", [this](int v) { Bevel(v); });
  t.Int("ButtonType", [this](int v) { ButtonType(v); });
  t.Int("HasMenu", [this](int v) { HasMenu(v); });
  t.Int("IconAlign", [this](int v) { IconAlign(v); });
  t.Int("IconDX", [this](int v) { IconDX(v); });
  t.Int("IconDY", [this](int v) { IconDY(v); });
  t.Int("MenuValue", [this](int v) { MenuValue(v); });
  t.Bool("Value", [this](bool v) { Value(v); });
  t.Rgb("TextColor", [this](Color v) { TextColor(v); });
  t.Bool("HasBackColor", [this](bool v) { HasBackColor(v); });
  t.Rgb("BackColor", [this](Color v) { BackColor(v); });
  t.Bool("AcceptFocus", [this](bool v) { AcceptFocus(v); });
  // These three are declared by name and type only, with no setter here.
  t.Kept("CaptionAlign", PropertyType::Int32);
  t.Kept("CaptionDelta", PropertyType::Int32);
  t.Kept("CaptionPlacement", PropertyType::Int32);
}

}  // namespace fw
