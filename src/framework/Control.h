#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "framework/DesignProperties.h"
#include "framework/Object.h"

namespace fw {

class Window;

// Index of a control that belongs to no control set.
inline constexpr int kNoIndex = std::numeric_limits<int>::min();

// The base of every control: a Qt widget plus the framework's view of it.
// Positions are window coordinates, also for a control nested in another;
// focus changes go through the FocusManager and are synchronous.
class Control : public Object, public Designable {
 public:
  explicit Control(const QString& name = {});
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QString Name() const { return name_; }
  void Name(const QString& name) {
    if (name == name_) return;  // a design record naming it again
    name_ = name;
    ++nameChanges_;
  }
  // Counts the changes to controls' names, so that a window can tell
  // whether its index of names still holds.
  static std::uint64_t NameChanges() { return nameChanges_; }

  // The widget that hosts a top-level control (a window's content or, in
  // tests, a plain widget); window coordinates are measured from its
  // top-left corner.
  void Host(QWidget* host);
  // The control this one lies inside; its widget hosts ours.
  Control* Parent() const { return parent_; }
  void Parent(Control* parent);
  // Takes its place beside another control: in that control's container,
  // or on its host when it lies in none.
  void PlaceBeside(const Control& other);
  QWidget* Widget() const { return widget_; }
  QWidget* HostWidget() const;
  const std::vector<Control*>& Children() const { return children_; }
  // The window the control belongs to (null for a control made outside one).
  fw::Window* OwnerWindow() const { return window_; }
  void OwnerWindow(fw::Window* window) { window_ = window; }
  // The name of the control this one lies in, "" for the window; setting it
  // looks the control up in the owner window.
  QString InitialParent() const { return parent_ ? parent_->Name() : QString(); }
  void InitialParent(const QString& name);

  int Left() const { return left_; }
  void Left(int v) { SetBounds(v, top_, width_, height_); }
  int Top() const { return top_; }
  void Top(int v) { SetBounds(left_, v, width_, height_); }
  int Width() const { return width_; }
  void Width(int v) { SetBounds(left_, top_, v, height_); }
  int Height() const { return height_; }
  void Height(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  // Moves the control and everything inside it, which keep their places
  // relative to each other.
  void Offset(int dx, int dy);

  // Anchors: which edges of its container the control keeps its distance to
  // when the container is resized (both edges of an axis: it stretches).
  bool LockLeft() const { return lockLeft_; }
  void LockLeft(bool v) { lockLeft_ = v; }
  bool LockTop() const { return lockTop_; }
  void LockTop(bool v) { lockTop_ = v; }
  bool LockRight() const { return lockRight_; }
  void LockRight(bool v) { lockRight_ = v; }
  bool LockBottom() const { return lockBottom_; }
  void LockBottom(bool v) { lockBottom_ = v; }

  // The tooltip.
  QString HelpTag() const { return helpTag_; }
  void HelpTag(const QString& v);
  // Keyboard order among the controls of the same container; the window
  // applies it once its controls exist.
  int TabIndex() const { return tabIndex_; }
  void TabIndex(int v) { tabIndex_ = v; }
  bool TabStop() const { return tabStop_; }
  virtual void TabStop(bool v);
  // The index in a control set; the smallest Int32 for none.
  int Index() const { return index_; }
  void Index(int v) { index_ = v; }

  bool Visible() const { return visible_; }
  virtual void Visible(bool v);
  bool Enabled() const { return enabled_; }
  virtual void Enabled(bool v);

  // Gives this control the keyboard focus; the control that had it runs its
  // lost-focus steps before this returns.
  void SetFocus();
  bool HasFocus() const;
  // Scrolls the owner window, as little as needed, to bring the control
  // into sight (see Window::ScrollIntoView).
  void ScrollIntoView() const;
  // Asks for the whole control to be repainted.
  virtual void Refresh();

  // Raised once each by the window (or a test) in the described order.
  void Open();
  void Close();
  bool IsOpen() const { return opened_ && !closed_; }

  std::function<void()> onOpen;
  std::function<void()> onClose;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

 protected:
  // Subclasses make their widget in their constructor and hand it over.
  void SetWidget(QWidget* widget);
  virtual void Event_Open();
  virtual void Event_Close();
  virtual void Event_GotFocus();
  virtual void Event_LostFocus();
  // The Qt widget that takes the keyboard focus for this control.
  virtual QWidget* FocusWidget() const { return widget_; }
  void DeclareProperties(PropertyTable& table) override;
  // A control with a text style sets its font once per record.
  void BeginApplyingRecord() override;
  void EndApplyingRecord() override;

 private:
  friend class FocusManager;
  friend class Window;
  void placeWidget();
  QString name_;
  QPointer<QWidget> widget_;
  QPointer<QWidget> host_;
  Control* parent_ = nullptr;
  fw::Window* window_ = nullptr;
  static inline std::uint64_t nameChanges_ = 0;
  std::vector<Control*> children_;
  std::unique_ptr<QObject> focusWatcher_;
  int left_ = 0, top_ = 0, width_ = 100, height_ = 22;
  bool visible_ = true;
  bool enabled_ = true;
  bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
  QString helpTag_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  int index_ = kNoIndex;
  bool opened_ = false;
  bool closed_ = false;
};

// Keeps the one control that has the focus. Moving the focus runs the old
// control's lost-focus steps, then the new one's got-focus steps, before it
// returns, whether or not its window is active; Qt's later focus events for
// the same change are ignored.
class FocusManager {
 public:
  static Control* Current();
  static void SetFocus(Control* control);  // null: no control has the focus
  static void Forget(Control* control);    // a control going away
  // A Qt focus-in the user caused (a click, Tab).
  static void QtFocusIn(Control* control);

  // While a Hold lives (a control painting), focus changes are noted and the
  // last one is carried out when the outermost Hold ends, so a paint
  // handler cannot run focus steps inside the paint.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };
};

}  // namespace fw
