#include "framework/Window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/ModalInput.h"
#include "framework/Picture.h"

namespace fw {

// Hands the Qt widgets' events to their window.
class WindowWidgets {
 public:
  static bool close(Window* w) { return w->closeRequested(false); }
  static void hidden(Window* w) { w->hidden(); }
  static void showing(Window* w) { w->makeMenuBar(); }
  static void resized(Window* w, QSize s) { w->contentResized(s.width(), s.height()); }
  static void areaResized(Window* w, QSize s) { w->areaResized(s); }
  static void paint(Window* w, QWidget* content) { w->paintContent(content); }
  static bool wheel(Window* w, QWheelEvent* e);
};

namespace {

class WindowFrame : public QMainWindow {
 public:
  explicit WindowFrame(Window* w) : window_(w) {}
  Window* FrameworkWindow() const { return window_; }
  void setVisible(bool visible) override {
    if (visible) WindowWidgets::showing(window_);
    QMainWindow::setVisible(visible);
  }

 protected:
  void closeEvent(QCloseEvent* e) override { e->setAccepted(WindowWidgets::close(window_)); }
  void hideEvent(QHideEvent* e) override {
    QMainWindow::hideEvent(e);
    if (!e->spontaneous()) WindowWidgets::hidden(window_);
  }

 private:
  Window* window_;
};

// The window's content area below the menu bar. It holds the area the
// controls lie on, which fills it and, when the window is smaller than the
// design (the area's minimum size), scrolls inside it; it takes no focus and
// no keys, and draws nothing of its own, so at the design's size or larger
// the window looks as without it.
class WindowScroller : public QScrollArea {
 public:
  explicit WindowScroller(Window* w) : window_(w) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
  }

 protected:
  // The window's content size (resizeEvent reports the viewport's),
  // reported once the area has taken its size from it.
  bool event(QEvent* e) override {
    const bool done = QScrollArea::event(e);
    if (e->type() == QEvent::Resize)
      WindowWidgets::resized(window_, static_cast<QResizeEvent*>(e)->size());
    return done;
  }
  // Shift and the wheel scroll sideways, a step a notch as downwards.
  void wheelEvent(QWheelEvent* e) override {
    if (!(e->modifiers() & Qt::ShiftModifier) || e->angleDelta().x() != 0) {
      QScrollArea::wheelEvent(e);
      return;
    }
    QWheelEvent sideways(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                         e->buttons(), e->modifiers() & ~Qt::ShiftModifier, e->phase(),
                         e->inverted(), e->source());
    QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
    e->setAccepted(sideways.isAccepted());
  }
  // Keys reach the window as before: none scrolls it.
  void keyPressEvent(QKeyEvent* e) override { e->ignore(); }

 private:
  Window* window_;
};

class WindowContent : public QWidget {
 public:
  explicit WindowContent(Window* w) : window_(w) {}

 protected:
  void paintEvent(QPaintEvent*) override { WindowWidgets::paint(window_, this); }
  void resizeEvent(QResizeEvent*) override { WindowWidgets::areaResized(window_, size()); }
  void wheelEvent(QWheelEvent* e) override { e->setAccepted(WindowWidgets::wheel(window_, e)); }

 private:
  Window* window_;
};

// Wheel steps in the framework's sense: positive scrolls down or right.
int steps(int angle) {
  if (angle == 0) return 0;
  const int s = -angle / 120;
  return s != 0 ? s : (angle > 0 ? -1 : 1);
}

std::vector<std::function<void()>>& implicitWindows() {
  static std::vector<std::function<void()>> discards;
  return discards;
}

}  // namespace

Window* Window::Of(const QWidget* widget) {
  const auto* frame = widget ? dynamic_cast<const WindowFrame*>(widget->window()) : nullptr;
  return frame ? frame->FrameworkWindow() : nullptr;
}

bool WindowWidgets::wheel(Window* w, QWheelEvent* e) {
  const QPoint p = e->position().toPoint();
  return w->Event_MouseWheel(p.x(), p.y(), steps(e->angleDelta().x()), steps(e->angleDelta().y()));
}

Window::Window() {
  topWidget_ = new WindowFrame(this);
  scroller_ = new WindowScroller(this);
  content_ = new WindowContent(this);
  scroller_->setWidget(content_);
  // The scroll area fills what it holds; the content paints as it always
  // did, over the window's own background.
  content_->setAutoFillBackground(false);
  topWidget_->setCentralWidget(scroller_);
  applyFlags();
  applyLimits();
  placeTopWidget();
  applyMenuBar();
  layOutHidden();
}

Window::~Window() {
  if (modalLoop_) modalLoop_->quit();
  timers_.clear();
  registered_.clear();
  byName_.clear();
  namesIndexed_ = ~std::uint64_t(0);
  while (!owned_.empty()) owned_.pop_back();  // later controls first: children before parents
  delete topWidget_.data();
}

void Window::Construct() {
  if (constructed_ || constructing_) return;
  constructing_ = true;
  Layout();
  // The area never gets smaller than the design: below it, it scrolls.
  content_->setMinimumSize(width_, height_);
  CreateControls();
  applyTabOrder();
  constructing_ = false;
  constructed_ = true;
  std::vector<Control*> all;
  for (const auto& c : owned_) all.push_back(c.get());
  for (Control* c : registered_)
    if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
  for (Control* c : all) c->Open();
  Event_Open();
  if (visible_ && !closed_) Visible(true);
}

// ---- Controls

void Window::adopt(std::unique_ptr<Control> control) {
  control->OwnerWindow(this);
  control->Host(content_);
  owned_.push_back(std::move(control));
}

void Window::_AddControl(const QString& name, Control* control) {
  if (!control) throw NilObjectException(QStringLiteral("No control to register as ") + name);
  if (_ControlByName(name))
    throw RuntimeException(QStringLiteral("A control named %1 is already registered").arg(name));
  control->Name(name);
  if (!control->OwnerWindow()) {
    control->OwnerWindow(this);
    if (!control->Parent()) control->Host(content_);
  }
  registered_.push_back(control);
  // Only this control's name changed since the look-up above.
  if (namesIndexed_ + 1 == Control::NameChanges()) {
    byName_.insert(name, control);
    namesIndexed_ = Control::NameChanges();
  }
}

Control* Window::_ControlByName(const QString& name) const {
  if (namesIndexed_ != Control::NameChanges()) {
    byName_.clear();
    for (Control* c : registered_)
      if (!byName_.contains(c->Name())) byName_.insert(c->Name(), c);
    namesIndexed_ = Control::NameChanges();
  }
  return byName_.value(name, nullptr);
}

// Keyboard order: the controls of a container by TabIndex (creation order
// among equals), each followed by the controls inside it.
void Window::applyTabOrder() {
  std::vector<Control*> all;
  for (const auto& c : owned_) all.push_back(c.get());
  for (Control* c : registered_)
    if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
  std::vector<QWidget*> order;
  std::function<void(Control*)> visit = [&](Control* container) {
    std::vector<Control*> kids;
    for (Control* c : all)
      if (c->Parent() == container) kids.push_back(c);
    std::stable_sort(kids.begin(), kids.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* c : kids) {
      QWidget* f = c->FocusWidget();
      if (f && (f->focusPolicy() & Qt::TabFocus)) order.push_back(f);
      visit(c);
    }
  };
  visit(nullptr);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// A container grew by dw x dh: each control inside it keeps its distance to
// the edges it is locked to, stretching when locked to both of an axis, and
// takes what lies inside it along.
void Window::anchor(Control* container, int dw, int dh) {
  if (dw == 0 && dh == 0) return;
  std::vector<Control*> kids;
  if (container) {
    kids = container->Children();
  } else {
    for (const auto& c : owned_)
      if (!c->Parent()) kids.push_back(c.get());
    for (Control* c : registered_)
      if (!c->Parent() && std::find(kids.begin(), kids.end(), c) == kids.end()) kids.push_back(c);
  }
  for (Control* c : kids) {
    int mx = 0, my = 0, gw = 0, gh = 0;
    if (c->LockRight()) (c->LockLeft() ? gw : mx) = dw;
    if (c->LockBottom()) (c->LockTop() ? gh : my) = dh;
    if (mx || my) c->Offset(mx, my);
    if (gw || gh) {
      c->SetBounds(c->Left(), c->Top(), c->Width() + gw, c->Height() + gh);
      anchor(c, gw, gh);
    }
  }
}

// ---- Properties

QString Window::Title() const { return topWidget_->windowTitle(); }
void Window::Title(const QString& title) { topWidget_->setWindowTitle(title); }

void Window::SetBounds(int left, int top, int width, int height) {
  if (left != left_ || top != top_) placedByCode_ = true;
  left_ = left;
  top_ = top;
  const int w = std::clamp(width, minWidth_, std::max(minWidth_, maxWidth_));
  const int h = std::clamp(height, minHeight_, std::max(minHeight_, maxHeight_));
  const bool resized = w != width_ || h != height_;
  width_ = w;
  height_ = h;
  if (!resizeable_) applyLimits();
  // Shown, the window lays itself out at once, the area and its controls
  // included.
  placeTopWidget();
  layOutHidden();
  if (resized && constructed_) Event_Resized();
}

// Resized by the user or the system: the area has taken its size already.
void Window::contentResized(int w, int h) {
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  if (constructed_) Event_Resized();
}

void Window::areaResized(QSize area) {
  const int dw = area.width() - areaWidth_, dh = area.height() - areaHeight_;
  areaWidth_ = area.width();
  areaHeight_ = area.height();
  if (constructed_) anchor(nullptr, dw, dh);
}

// Qt lays a hidden window out when it shows it, but the controls' places
// are the window's state before that: code sizes a window and reads or
// moves its controls before showing it. So the scroll area takes the
// window's size and lays itself out now, as it does when shown: each pass
// sizes the area for the sight and places the scroll bars that calls for.
// A pass that leaves the sight as it was ends it; the bars settle within
// four (the sight of the old size, then one bar, then the other).
void Window::layOutHidden() {
  if (topWidget_->isVisible()) return;
  scroller_->resize(width_, height_);
  for (int pass = 0; pass < 4; ++pass) {
    const QSize sight = scroller_->viewport()->size();
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroller_, &relayout);
    if (scroller_->viewport()->size() == sight) break;
  }
  // Hidden, the area hears of its new size only when shown.
  areaResized(content_->size());
}

QRect Window::VisibleArea() const {
  const QSize sight = scroller_->viewport()->size();
  return {scroller_->horizontalScrollBar()->value(), scroller_->verticalScrollBar()->value(),
          std::min(sight.width(), areaWidth_), std::min(sight.height(), areaHeight_)};
}

void Window::ScrollTo(int x, int y) {
  scroller_->horizontalScrollBar()->setValue(x);
  scroller_->verticalScrollBar()->setValue(y);
}

void Window::ScrollIntoView(const QRect& r) {
  // The far corner first, then the near one, so that a rectangle larger
  // than the sight keeps its left and top edges in it.
  scroller_->ensureVisible(r.x() + r.width(), r.y() + r.height(), 0, 0);
  scroller_->ensureVisible(r.x(), r.y(), 0, 0);
}

void Window::MinWidth(int v) {
  minWidth_ = v;
  applyLimits();
  SetBounds(left_, top_, width_, height_);
}
void Window::MinHeight(int v) {
  minHeight_ = v;
  applyLimits();
  SetBounds(left_, top_, width_, height_);
}
void Window::MaxWidth(int v) {
  maxWidth_ = v;
  applyLimits();
  SetBounds(left_, top_, width_, height_);
}
void Window::MaxHeight(int v) {
  maxHeight_ = v;
  applyLimits();
  SetBounds(left_, top_, width_, height_);
}

void Window::applyLimits() {
  if (!resizeable_) {
    scroller_->setFixedSize(width_, height_);
    return;
  }
  scroller_->setMinimumSize(minWidth_, minHeight_);
  scroller_->setMaximumSize(std::max(minWidth_, maxWidth_), std::max(minHeight_, maxHeight_));
}

// The room the menu bar takes above the content, as the window's layout
// gives it.
int Window::extraHeight() const {
  QWidget* bar = topWidget_->menuWidget();
  if (!bar || bar->isHidden()) return 0;
  const int h = bar->hasHeightForWidth() ? bar->heightForWidth(width_) : bar->sizeHint().height();
  return std::clamp(h, bar->minimumHeight(), std::max(bar->minimumHeight(), bar->maximumHeight()));
}

void Window::placeTopWidget() {
  topWidget_->setGeometry(left_, top_, width_, height_ + extraHeight());
}

void Window::centreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect a = screen->availableGeometry();
  left_ = a.x() + (a.width() - width_) / 2;
  top_ = a.y() + (a.height() - height_) / 2;
  placeTopWidget();
}

void Window::Frame(int frame) {
  frame_ = frame;
  applyFlags();
  applyMenuBar();
}

void Window::MenuBarVisible(bool v) {
  menuBarVisible_ = v;
  applyMenuBar();
}

QMenuBar* Window::MenuBarWidget() const {
  const_cast<Window*>(this)->makeMenuBar();
  return qobject_cast<QMenuBar*>(topWidget_->menuWidget());
}

bool Window::menuBarWanted() const {
#ifdef Q_OS_MACOS
  return false;  // the application's one global bar
#else
  Application* app = Application::Instance();
  return app && app->MenuBar() && frame_ == FrameDocument && menuBarVisible_;
#endif
}

// The bar lies above the content widget, so content coordinates stay as
// they are; the frame grows by its height. A window makes its bar when it
// first shows (or something asks for the bar): the windows built at start-up
// and shown later, or never, are spared the bar's making (it reads the
// style's pictures) and measuring until then.
void Window::applyMenuBar() {
  QMenuBar* bar = qobject_cast<QMenuBar*>(topWidget_->menuWidget());
  if (!bar) {
    if (topWidget_->isVisible()) makeMenuBar();
    return;
  }
  if (menuBarWanted()) Application::Instance()->FillMenuBar(bar);
  else topWidget_->setMenuWidget(nullptr);  // deletes the old bar
  placeTopWidget();
}

void Window::makeMenuBar() {
  if (topWidget_->menuWidget() || !menuBarWanted()) return;
  // The bar is drawn in the window, where the layout expects it. This also
  // spares the question to the session bus for a global menu service, which
  // blocks start-up for tens of milliseconds.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  auto* bar = new QMenuBar(topWidget_);
  topWidget_->setMenuBar(bar);
  Application::Instance()->FillMenuBar(bar);
  placeTopWidget();
}

void Window::RefreshMenuBars() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* frame = dynamic_cast<WindowFrame*>(w)) frame->FrameworkWindow()->applyMenuBar();
}
void Window::Resizeable(bool v) {
  resizeable_ = v;
  applyLimits();
}
void Window::CloseButton(bool v) {
  closeButton_ = v;
  applyFlags();
}
void Window::MinimizeButton(bool v) {
  minimizeButton_ = v;
  applyFlags();
}
void Window::MaximizeButton(bool v) {
  maximizeButton_ = v;
  applyFlags();
}

void Window::applyFlags() {
  Qt::WindowFlags f;
  bool titled = true;
  switch (frame_) {
    case FrameMovableModal:
    case FrameModalDialog:
    case FrameSheet: f = Qt::Dialog; break;
    case FrameFloating:
    case FrameGlobalFloating: f = Qt::Tool; break;
    case FramePlainBox:
    case FrameShadowedBox:
    case FrameRounded:
      f = Qt::Window | Qt::FramelessWindowHint;
      titled = false;
      break;
    default: f = Qt::Window; break;
  }
  if (titled) {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (closeButton_) f |= Qt::WindowCloseButtonHint;
    if (minimizeButton_ && frame_ == FrameDocument) f |= Qt::WindowMinimizeButtonHint;
    if (maximizeButton_ && frame_ == FrameDocument) f |= Qt::WindowMaximizeButtonHint;
  }
  if (topWidget_->windowFlags() == f) return;
  const bool shown = topWidget_->isVisible();
  topWidget_->setWindowFlags(f);
  if (shown) topWidget_->show();
}

void Window::HasBackColor(bool v) {
  hasBackColor_ = v;
  content_->update();
}
void Window::BackColor(Color c) {
  backColor_ = c;
  content_->update();
}
void Window::Backdrop(std::shared_ptr<Picture> picture) {
  backdrop_ = std::move(picture);
  content_->update();
}

void Window::paintContent(QWidget* content) {
  {
    QPainter p(content);
    if (hasBackColor_)
      p.fillRect(content->rect(), QColor(Red(backColor_), Green(backColor_), Blue(backColor_)));
    if (backdrop_) backdrop_->Draw(p, 0, 0);
  }
  for (auto& then : std::exchange(afterPaint_, {})) QTimer::singleShot(0, std::move(then));
}

void Window::AfterContentPaints(std::function<void()> then) {
  afterPaint_.push_back(std::move(then));
}

// ---- Showing and closing

void Window::Visible(bool v) {
  visible_ = v;
  if (constructing_) return;  // shown once built
  if (!constructed_) {
    if (v) Construct();
    return;
  }
  if (!v) {
    topWidget_->hide();
    return;
  }
  if (closed_) return;
  if (!shownOnce_) {
    shownOnce_ = true;
    // Placing a maximised window would restore it.
    const bool maximised = topWidget_->windowState() & Qt::WindowMaximized;
    if (placement_ != 0 && !placedByCode_ && !maximised) centreOnScreen();
  }
  topWidget_->show();
  topWidget_->raise();
}

void Window::hidden() {
  visible_ = false;
  if (modalLoop_) modalLoop_->quit();
}

ScriptedAnswers<std::function<void(Window&)>>& Window::ModalScript() {
  static ScriptedAnswers<std::function<void(Window&)>> script;
  return script;
}

void Window::ShowModal() {
  if (closed_) return;
  if (!constructed_) {
    const bool v = visible_;
    visible_ = false;  // built hidden, shown modally below
    Construct();
    visible_ = v;
  }
  if (topWidget_->isVisible()) topWidget_->hide();
  topWidget_->setWindowModality(Qt::ApplicationModal);
  const ModalInput::Scope modal(this);
  QEventLoop loop;
  QEventLoop* outer = modalLoop_;
  modalLoop_ = &loop;
  QTimer watchdog;
  if (Seams::Active()) {
    if (auto step = ModalScript().Ask(this))
      QTimer::singleShot(0, &loop, [this, s = *step] { s(*this); });
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      Seams::Unanswered(QStringLiteral("modal window \"%1\"").arg(Title()));
      Hide();
    });
    // A window its own timer will close gets that long besides.
    int ownTimers = 0;
    for (const auto& t : timers_)
      if (t->Mode() != Timer::ModeOff) ownTimers = std::max(ownTimers, t->Period());
    watchdog.start(5000 + ownTimers);
  }
  Visible(true);
  if (topWidget_->isVisible()) loop.exec();
  modalLoop_ = outer;
  if (!topWidget_->isVisible()) topWidget_->setWindowModality(Qt::NonModal);
}

void Window::Maximize() {
  makeMenuBar();  // placed while the frame keeps its size; placing it later would restore it
  topWidget_->setWindowState((topWidget_->windowState() & ~Qt::WindowMinimized) |
                             Qt::WindowMaximized);
  if (visible_ && constructed_) topWidget_->showMaximized();
}

void Window::Minimize() {
  makeMenuBar();
  topWidget_->setWindowState(topWidget_->windowState() | Qt::WindowMinimized);
}

void Window::Restore() {
  topWidget_->setWindowState(topWidget_->windowState() &
                             ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

bool Window::closeRequested(bool appQuitting) {
  if (closed_) return true;
  if (closing_) return false;
  closing_ = true;
  bool refused = false;
  try {
    refused = Event_CancelClose(appQuitting);
  } catch (...) {
    closing_ = false;
    throw;
  }
  closing_ = false;
  if (refused) return false;
  closed_ = true;
  for (const auto& t : timers_) t->Mode(Timer::ModeOff);
  for (const auto& c : owned_) c->Close();
  Event_Close();
  return true;
}

bool Window::Close() {
  if (!closeRequested(false)) return false;
  visible_ = false;
  topWidget_->hide();
  return true;
}

// ---- Events

void Window::Layout() {
  if (onLayout) onLayout();
}
void Window::CreateControls() {
  if (onCreateControls) onCreateControls();
}
void Window::Event_Open() {
  if (onOpen) onOpen();
}
void Window::Event_Close() {
  if (onClose) onClose();
}
bool Window::Event_CancelClose(bool appQuitting) {
  return onCancelClose ? onCancelClose(appQuitting) : false;
}
void Window::Event_Resized() {
  if (onResized) onResized();
}
bool Window::Event_MouseWheel(int x, int y, int deltaX, int deltaY) {
  return onMouseWheel ? onMouseWheel(x, y, deltaX, deltaY) : false;
}

void Window::DeclareProperties(PropertyTable& t) {
  t.Int("Left", [this](int v) { Left(v); });
  t.Int("Top", [this](int v) { Top(v); });
  t.Int("Width", [this](int v) { Width(v); });
  t.Int("Height", [this](int v) { Height(v); });
  t.Int("MinWidth", [this](int v) { MinWidth(v); });
  t.Int("MinHeight", [this](int v) { MinHeight(v); });
  t.Int("MaxWidth", [this](int v) { MaxWidth(v); });
  t.Int("MaxHeight", [this](int v) { MaxHeight(v); });
  t.Int("Frame", [this](int v) { Frame(v); });
  t.Text("Title", [this](const QString& v) { Title(v); });
  t.Bool("CloseButton", [this](bool v) { CloseButton(v); });
  t.Bool("Resizeable", [this](bool v) { Resizeable(v); });
  t.Bool("MaximizeButton", [this](bool v) { MaximizeButton(v); });
  t.Bool("MinimizeButton", [this](bool v) { MinimizeButton(v); });
  t.Int("Placement", [this](int v) { Placement(v); });
  t.Bool("Visible", [this](bool v) { Visible(v); });
  t.Bool("HasBackColor", [this](bool v) { HasBackColor(v); });
  t.Rgb("BackColor", [this](Color v) { BackColor(v); });
  t.Kept("FullScreenButton", PropertyType::Boolean);
  t.Kept("Composite", PropertyType::Boolean);
  t.Kept("MacProcID", PropertyType::Int32);
  t.Kept("LiveResize", PropertyType::Boolean);
  t.Kept("FullScreen", PropertyType::Boolean);
  t.Bool("MenuBarVisible", [this](bool v) { MenuBarVisible(v); });
}

// ---- Implicit instances

void Window::RegisterImplicit(std::function<void()> discard) {
  implicitWindows().push_back(std::move(discard));
}

void Window::DiscardImplicitWindows() {
  for (auto& discard : implicitWindows()) discard();
}

}  // namespace fw
