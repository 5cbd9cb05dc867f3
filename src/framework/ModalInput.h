#pragma once
#include <vector>

class QEvent;
class QObject;

namespace fw {

class Window;

// While a dialog, a message box or a modal window of the program is up, the
// program's other windows take no input: no click, key, wheel or menu
// shortcut reaches them, and what arrives meanwhile is dropped, not run
// afterwards. No command starts either: the program's commands refuse while
// Active(). A running command waits for input only inside its dialogs (the
// program has one thread), so that is the only place another could start.
//
// Qt's own modality, for a dialog it shows, keeps the window system's
// clicks, keys, shortcuts and close requests from the other windows, with
// or without a window manager. It does not cover:
// - a dialog answered from a test's script, which is never shown: nothing
//   is modal, and the main window keeps its keys and menu shortcuts;
// - input handed straight to a widget (QCoreApplication::sendEvent, as
//   QTest's clicks and keys on a widget and Application::PressKey do): Qt
//   checks modality only where the window system's input enters a window;
// - what reaches the program other than as a window's input: a menu item
//   chosen through Application::ChooseMenuItem, a window's Close() called
//   from code, the session's end (Application::PlatformQuit) and
//   QEvent::Quit.
class ModalInput {
 public:
  // Held while a dialog is up. `owner` is the window shown modally, which
  // keeps its own input; a message box or a system dialog has none. A
  // scripted answer holds one while its input meanwhile is delivered
  // (ScriptedAnswers::Ask).
  class Scope {
   public:
    explicit Scope(const Window* owner = nullptr);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // Whether a dialog is up.
  static bool Active();
  // Whether this event for that receiver is input to drop now: input for a
  // framework window other than the one shown modally last. (Menu commands
  // check Active themselves.)
  static bool Drops(const QObject* receiver, const QEvent* event);

 private:
  static std::vector<const Window*>& levels();
};

}  // namespace fw
