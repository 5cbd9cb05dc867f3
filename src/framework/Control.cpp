/*
 * Keeps each control's Qt widget parented and placed to match the framework's tree of controls,
 * and routes every focus change through one set of file-level variables. Bounds stay in window
 * coordinates and become coordinates relative to the widget's Qt parent whenever a control is
 * placed, reparented or moved. A watcher on each widget turns Qt focus-ins into FocusManager
 * calls, which run the focus steps at once or defer them while a Hold lives.
 */
#include "framework/Control.h"

#include <QEvent>
#include <algorithm>

#include "framework/TextStyle.h"
#include "framework/Window.h"

namespace fw {

namespace {

// Shared focus state: the focused control, a flag raised while lost-focus steps run, the depth of
// live Holds, and the last move asked for during a Hold; pendingMove tells a deferred move to null
// from no move.
Control* current = nullptr;
bool moving = false;
int holds = 0;
bool pendingMove = false;
Control* pending = nullptr;

// Reports the focus changes Qt makes (clicks, Tab) to the focus manager.
class FocusWatcher : public QObject {
 public:
  explicit FocusWatcher(Control* c) : control_(c) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // Returns false so the widget still gets its own focus event.
    if (e->type() == QEvent::FocusIn) FocusManager::QtFocusIn(control_);
    return false;
  }

 private:
  Control* control_;
};

}  // namespace

Control::Control(const QString& name) : name_(name) {}

Control::~Control() {
  FocusManager::Forget(this);
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Control* c : children_) c->parent_ = nullptr;
  // widget_ is a QPointer, so it is null when Qt has already deleted the widget; the watcher is
  // removed first.
  if (widget_) {
    widget_->removeEventFilter(focusWatcher_.get());
    delete widget_.data();
  }
}

void Control::SetWidget(QWidget* widget) {
  widget_ = widget;
  focusWatcher_ = std::make_unique<FocusWatcher>(this);
  widget_->installEventFilter(focusWatcher_.get());
  widget_->setAttribute(Qt::WA_MacShowFocusRect, false);
  placeWidget();
}

void Control::Host(QWidget* host) {
  host_ = host;
  placeWidget();
}

void Control::Parent(Control* parent) {
  // Returning early keeps the control from being listed twice among its parent's children.
  if (parent_ == parent) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  placeWidget();
}

void Control::PlaceBeside(const Control& other) {
  // The host is read before reparenting and used only when the new parent has no widget to host
  // ours.
  QWidget* host = other.HostWidget();
  Parent(other.Parent());
  if (!HostWidget()) Host(host);
}

QWidget* Control::HostWidget() const {
  if (parent_ && parent_->widget_) return parent_->widget_;
  return host_;
}

void Control::placeWidget() {
  if (!widget_) return;
  QWidget* host = HostWidget();
  // Qt hides a widget whose parent changes, so the stored visibility is applied again.
  if (host && widget_->parentWidget() != host) {
    widget_->setParent(host);
    widget_->setVisible(visible_);
  }
  // Window coordinates become relative to the nearest ancestor whose widget is our Qt parent: a
  // child at left 60 inside a container at left 50 gets x 10; with no such ancestor they stand as
  // they are.
  int x = left_, y = top_;
  for (Control* p = parent_; p; p = p->parent_) {
    if (p->widget_ && widget_->parentWidget() == p->widget_) {
      x -= p->left_;
      y -= p->top_;
      break;
    }
  }
  widget_->setGeometry(x, y, std::max(0, width_), std::max(0, height_));
  for (Control* c : children_) c->placeWidget();
}

void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  placeWidget();
}

void Control::Offset(int dx, int dy) {
  left_ += dx;
  top_ += dy;
  // Each child moves by the same amount and places itself against this control's already updated
  // position.
  for (Control* c : children_) c->Offset(dx, dy);
  placeWidget();
}

void Control::InitialParent(const QString& name) {
  if (name.isEmpty()) {
    Parent(nullptr);
    return;
  }
  Control* p = window_ ? window_->_ControlByName(name) : nullptr;
  // Throws when there is no owner window or it has no control of that name.
  if (!p)
    throw NilObjectException(QStringLiteral("No control named %1 to hold %2").arg(name, name_));
  Parent(p);
}

void Control::HelpTag(const QString& v) {
  helpTag_ = v;
  if (widget_) widget_->setToolTip(v);
}

void Control::TabStop(bool v) {
  tabStop_ = v;
  if (!widget_) return;
  QWidget* w = FocusWidget() ? FocusWidget() : widget_.data();
  const int p = w->focusPolicy();
  // Only the Tab bit is cleared or set; it is set back only on a widget that takes focus at all,
  // so a NoFocus widget never becomes reachable by Tab.
  if (!v) w->setFocusPolicy(Qt::FocusPolicy(p & ~Qt::TabFocus));
  else if (p != Qt::NoFocus) w->setFocusPolicy(Qt::FocusPolicy(p | Qt::TabFocus));
}

void Control::BeginApplyingRecord() {
  // Only a control that is also a TextStyle holds and releases its style around a record.
  if (auto* style = dynamic_cast<TextStyle*>(this)) style->HoldTextStyle();
}

void Control::EndApplyingRecord() {
  if (auto* style = dynamic_cast<TextStyle*>(this)) style->ReleaseTextStyle();
}

void Control::DeclareProperties(PropertyTable& t) {
  t.Int("Left", [this](int v) { Left(v); });
  t.Int("Top", [this](int v) { Top(v); });
  t.Int("Width", [this](int v) { Width(v); });
  t.Int("Height", [this](int v) { Height(v); });
  t.Bool("Visible", [this](bool v) { Visible(v); });
  t.Bool("Enabled", [this](bool v) { Enabled(v); });
  t.Text("Name", [this](const QString& v) { Name(v); });
  t.Int("Index", [this](int v) { Index(v); });
  t.Text("InitialParent", [this](const QString& v) { InitialParent(v); });
  t.Text("HelpTag", [this](const QString& v) { HelpTag(v); });
  t.Int("TabIndex", [this](int v) { TabIndex(v); });
  t.Bool("TabStop", [this](bool v) { TabStop(v); });
  t.Bool("LockLeft", [this](bool v) { LockLeft(v); });
  t.Bool("LockTop", [this](bool v) { LockTop(v); });
  t.Bool("LockRight", [this](bool v) { LockRight(v); });
  t.Bool("LockBottom", [this](bool v) { LockBottom(v); });
  t.Kept("TabPanelIndex", PropertyType::Int32);
  t.Kept("AutoDeactivate", PropertyType::Boolean);
  t.Kept("DataField", PropertyType::String);
  t.Kept("DataSource", PropertyType::String);
  t.Kept("UseFocusRing", PropertyType::Boolean);
}

void Control::Visible(bool v) {
  visible_ = v;
  if (widget_) widget_->setVisible(v);
}

void Control::Enabled(bool v) {
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
}

void Control::SetFocus() { FocusManager::SetFocus(this); }
bool Control::HasFocus() const { return FocusManager::Current() == this; }

void Control::ScrollIntoView() const {
  // A control made inside another (a list's cell editor) knows its window
  // through its container.
  for (const Control* c = this; c; c = c->parent_)
    if (c->window_) return c->window_->ScrollIntoView(QRect(left_, top_, width_, height_));
}

void Control::Refresh() {
  if (widget_) widget_->update();
}

void Control::Open() {
  if (opened_) return;
  opened_ = true;
  Event_Open();
}

void Control::Close() {
  if (closed_) return;
  closed_ = true;
  // The focus is dropped before the close steps run, so a closed control does not keep it.
  if (HasFocus()) FocusManager::SetFocus(nullptr);
  Event_Close();
}

void Control::Event_Open() {
  if (onOpen) onOpen();
}
void Control::Event_Close() {
  if (onClose) onClose();
}
void Control::Event_GotFocus() {
  if (onGotFocus) onGotFocus();
}
void Control::Event_LostFocus() {
  if (onLostFocus) onLostFocus();
}

// ---- FocusManager

Control* FocusManager::Current() { return current; }

void FocusManager::SetFocus(Control* control) {
  // While a Hold lives, only the last target asked for is remembered.
  if (holds > 0) {
    pendingMove = true;
    pending = control;
    return;
  }
  if (control == current) {
    // Asking again for the current control only reasserts Qt's focus, with no focus events.
    if (control && control->FocusWidget()) control->FocusWidget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  Control* old = current;
  current = control;
  // The flag makes QtFocusIn ignore the Qt focus changes that the old control's lost-focus steps
  // cause.
  moving = true;
  if (old) old->Event_LostFocus();
  moving = false;
  // A lost-focus step may itself have moved the focus on; that move wins.
  if (current != control) return;
  // Qt's focus is set before the got-focus steps; the focus-in it causes finds the control already
  // current and is ignored.
  if (control && control->FocusWidget()) control->FocusWidget()->setFocus(Qt::OtherFocusReason);
  if (control) control->Event_GotFocus();
}

void FocusManager::Forget(Control* control) {
  if (current == control) current = nullptr;
  // A pending move to a control going away becomes a move to null, so the focus is cleared when
  // the Hold ends.
  if (pendingMove && pending == control) pending = nullptr;
}

void FocusManager::QtFocusIn(Control* control) {
  if (moving || control == current) return;
  SetFocus(control);
}

FocusManager::Hold::Hold() { ++holds; }

FocusManager::Hold::~Hold() {
  // Only the outermost Hold carries out the noted move; the pending state is cleared first, so a
  // Hold taken during the focus steps starts empty.
  if (--holds > 0 || !pendingMove) return;
  pendingMove = false;
  Control* target = pending;
  pending = nullptr;
  SetFocus(target);
}

}  // namespace fw
