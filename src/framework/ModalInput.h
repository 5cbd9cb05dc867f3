#pragma once
#include <vector>

class QEvent;
class QObject;

namespace fw {

class Window;

// While a dialog, a message box or a modal window of the program is up, the
// program's other windows take no input: no click, key, wheel or menu
// shortcut reaches them, and what arrives meanwhile is dropped, not run
// afterwards. Qt's own modality is not enough: without a window manager the
// keys may still go to the window behind a dialog, and a dialog answered
// from a test's script is never shown at all.
class ModalInput {
 public:
  // Held while a dialog is up. `owner` is the window shown modally, which
  // keeps its own input; a message box or a system dialog has none.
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
