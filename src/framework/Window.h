#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Color.h"
#include "framework/DesignProperties.h"
#include "framework/Errors.h"
#include "framework/Object.h"
#include "framework/Seams.h"
#include "framework/Timer.h"

class QEventLoop;
class QMenuBar;
class QScrollArea;

namespace fw {

class Control;
class Picture;

// A window: a registry of controls by name and the window's own events.
//
// Building (Construct): the Layout hook, then CreateControls, which creates
// the controls one by one (New, _AddControl, picture, _SetProperties, event
// hookups); then every control's Open in creation order, so all controls
// exist and carry their design values first, then the window's Open; then it
// is shown when Visible.
//
// Left, Top, Width and Height are the window's content area on the screen.
// A document window that shows the application's menu bar (not on macOS,
// where the bar is global) has the bar above that area: Left and Top are
// then where the bar begins, Width and Height still the content's size, and
// the controls keep their window coordinates.
class Window : public Object, public Designable {
 public:
  enum FrameStyle {
    FrameDocument = 0,
    FrameMovableModal = 1,
    FrameModalDialog = 2,
    FrameFloating = 3,
    FramePlainBox = 4,
    FrameShadowedBox = 5,
    FrameRounded = 6,
    FrameGlobalFloating = 7,
    FrameSheet = 8,
  };

  Window();
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes and builds a window of class W.
  template <class W, class... A>
  static std::unique_ptr<W> Create(A&&... args) {
    auto w = std::make_unique<W>(std::forward<A>(args)...);
    w->Construct();
    return w;
  }
  // Builds the window (once); an error in any step passes to the caller and
  // leaves the window incomplete.
  void Construct();
  bool Constructed() const { return constructed_; }

  // ---- Controls
  // A new control of class T that belongs to the window, placed on it.
  template <class T, class... A>
  T* New(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    adopt(std::move(c));
    return raw;
  }
  // A new timer of class T that belongs to the window: it stops when the
  // window closes and goes with the window.
  template <class T = Timer, class... A>
  T* NewTimer(A&&... args) {
    auto t = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = t.get();
    timers_.push_back(std::move(t));
    return raw;
  }
  // Registers a control under its name (RuntimeException when the name is
  // taken); the control takes that name.
  void _AddControl(const QString& name, Control* control);
  // The control registered under name, or null.
  Control* _ControlByName(const QString& name) const;
  // The control registered under name as class T: NilObjectException when
  // there is none, TypeMismatchException when it is of another class.
  template <class T>
  T* ControlAs(const QString& name) const {
    Control* c = _ControlByName(name);
    if (!c) throw NilObjectException(QStringLiteral("No control named ") + name);
    T* t = dynamic_cast<T*>(c);
    if (!t)
      throw TypeMismatchException(QStringLiteral("Control ") + name +
                                  QStringLiteral(" is of another class"));
    return t;
  }
  // The registered controls in registration order.
  const std::vector<Control*>& Controls() const { return registered_; }

  // ---- Properties
  QString Title() const;
  void Title(const QString& title);
  int Left() const { return left_; }
  void Left(int v) { SetBounds(v, top_, width_, height_); }
  int Top() const { return top_; }
  void Top(int v) { SetBounds(left_, v, width_, height_); }
  int Width() const { return width_; }
  void Width(int v) { SetBounds(left_, top_, v, height_); }
  int Height() const { return height_; }
  void Height(int v) { SetBounds(left_, top_, width_, v); }
  // Sizes are kept within the minimum and maximum.
  void SetBounds(int left, int top, int width, int height);
  int MinWidth() const { return minWidth_; }
  void MinWidth(int v);
  int MinHeight() const { return minHeight_; }
  void MinHeight(int v);
  int MaxWidth() const { return maxWidth_; }
  void MaxWidth(int v);
  int MaxHeight() const { return maxHeight_; }
  void MaxHeight(int v);
  int Frame() const { return frame_; }
  void Frame(int frame);
  bool Resizeable() const { return resizeable_; }
  void Resizeable(bool v);
  bool CloseButton() const { return closeButton_; }
  void CloseButton(bool v);
  bool MinimizeButton() const { return minimizeButton_; }
  void MinimizeButton(bool v);
  bool MaximizeButton() const { return maximizeButton_; }
  void MaximizeButton(bool v);
  // 0: where the system puts it; otherwise centred on the main screen when
  // first shown, unless code placed it.
  int Placement() const { return placement_; }
  void Placement(int v) { placement_ = v; }
  bool HasBackColor() const { return hasBackColor_; }
  void HasBackColor(bool v);
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);
  // Whether a document window shows the application's menu bar (on by
  // default; without effect on other frames and on macOS).
  bool MenuBarVisible() const { return menuBarVisible_; }
  void MenuBarVisible(bool v);
  // The picture drawn behind the controls, at the top-left corner.
  std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
  void Backdrop(std::shared_ptr<Picture> picture);

  // ---- Showing and closing
  bool Visible() const { return visible_; }
  void Visible(bool v);
  void Show() { Visible(true); }
  void Hide() { Visible(false); }
  // Runs `then` once, at the turn of the event loop after the window's
  // content area next paints: the rest of that paint pass (the controls on
  // it and the flush to the screen) is done by then.
  void AfterContentPaints(std::function<void()> then);

  // ---- Scrolling, when the window is smaller than its design
  // The area the controls lie in: the window's size, at least the design's
  // (the size the window had when its Layout hook ended).
  int AreaWidth() const { return areaWidth_; }
  int AreaHeight() const { return areaHeight_; }
  // The part of the area in sight, in window coordinates.
  QRect VisibleArea() const;
  // Scrolls the area so that its point (x, y) is at the top-left corner of
  // the sight, as far as the area reaches.
  void ScrollTo(int x, int y);
  // Scrolls as little as needed to bring the rectangle (window coordinates)
  // into sight; one larger than the sight shows its top-left part.
  void ScrollIntoView(const QRect& r);

  // Shows the window modally and returns when it is hidden (or closed),
  // running the event loop meanwhile.
  void ShowModal();
  bool IsModal() const { return modalLoop_ != nullptr; }
  void Maximize();
  void Minimize();
  void Restore();
  // Asks to close: CancelClose answered true refuses and the window stays.
  // Otherwise the controls' and the window's Close events run and the window
  // is hidden for good. True when it closed.
  bool Close();
  bool IsClosed() const { return closed_; }

  // ---- Events for the owner
  std::function<void()> onLayout;
  std::function<void()> onCreateControls;
  std::function<void()> onOpen;
  std::function<void()> onClose;
  std::function<bool(bool appQuitting)> onCancelClose;
  std::function<void()> onResized;
  std::function<bool(int x, int y, int deltaX, int deltaY)> onMouseWheel;

  // The Qt widgets: the top-level window and the content area the controls
  // lie on (window coordinates are measured from its top-left corner; it
  // scrolls inside the window when the window is smaller than the design).
  QMainWindow* TopWidget() const { return topWidget_; }
  QWidget* ContentWidget() const { return content_; }
  // The Qt menu bar the window shows, or null.
  QMenuBar* MenuBarWidget() const;
  // The window whose Qt window holds the widget, or null (a Qt dialog, a
  // pop-up).
  static Window* Of(const QWidget* widget);
  // Every window takes up the application's menu bar again (after it was
  // set or replaced).
  static void RefreshMenuBars();

  // Under test, a window shown modally runs the next scripted step (which is
  // expected to hide it). A modal window nobody hides within a few seconds is
  // reported as unanswered and hidden, so a test never hangs.
  static ScriptedAnswers<std::function<void(Window&)>>& ModalScript();

  // Deletes the windows made through ImplicitInstance (at the end of the run).
  static void DiscardImplicitWindows();
  static void RegisterImplicit(std::function<void()> discard);

 protected:
  // Construction hooks, raised once each by Construct.
  virtual void Layout();
  virtual void CreateControls();

  virtual void Event_Open();
  virtual void Event_Close();
  // True keeps the window open.
  virtual bool Event_CancelClose(bool appQuitting);
  virtual void Event_Resized();
  // Steps: positive deltaY scrolls down, positive deltaX right. True: handled.
  virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

  void DeclareProperties(PropertyTable& table) override;

 private:
  friend class WindowWidgets;
  void adopt(std::unique_ptr<Control> control);
  void applyFlags();
  void applyLimits();
  void applyMenuBar();
  bool menuBarWanted() const;
  void makeMenuBar();
  void placeTopWidget();
  int extraHeight() const;
  void centreOnScreen();
  void applyTabOrder();
  void anchor(Control* container, int dw, int dh);
  bool closeRequested(bool appQuitting);  // CancelClose, then the Close events
  void contentResized(int w, int h);
  void areaResized(QSize area);
  void layOutHidden();
  void hidden();
  void paintContent(QWidget* content);

  QPointer<QMainWindow> topWidget_;
  QPointer<QScrollArea> scroller_;
  QPointer<QWidget> content_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> registered_;
  // The first registered control of each name, as of NameChanges() ==
  // namesIndexed_.
  mutable QHash<QString, Control*> byName_;
  mutable std::uint64_t namesIndexed_ = ~std::uint64_t(0);
  std::vector<std::unique_ptr<Timer>> timers_;
  std::shared_ptr<Picture> backdrop_;
  int left_ = 0, top_ = 0, width_ = 300, height_ = 300;
  int areaWidth_ = 300, areaHeight_ = 300;
  int minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
  int frame_ = FrameDocument;
  bool resizeable_ = true, closeButton_ = true, minimizeButton_ = true, maximizeButton_ = true;
  int placement_ = 0;
  bool placedByCode_ = false;
  bool shownOnce_ = false;
  bool hasBackColor_ = false;
  Color backColor_ = 0xFFFFFF;
  bool visible_ = true;
  bool menuBarVisible_ = true;
  bool constructed_ = false;
  bool constructing_ = false;
  bool closed_ = false;
  bool closing_ = false;
  QEventLoop* modalLoop_ = nullptr;
  std::vector<std::function<void()>> afterPaint_;
};

}  // namespace fw
