#pragma once
#include <memory>

#include "framework/Window.h"

namespace fw {

// The one window of class W reached through its class: made and built on
// first use, the same window on every later use. The slot is filled before
// the window is built, so code that reaches the window while it is being
// built (an Open handler) finds it rather than making a second one.
//
// Get<S>() makes it as S, a subclass of W, when none exists yet (a test's
// window that records what reaches it); the window there otherwise.
template <class W>
class ImplicitInstance {
 public:
  template <class S = W>
  static W& Get() {
    auto& s = slot();
    if (s) return *s;
    registerOnce();
    s = std::make_unique<S>();
    try {
      s->Construct();
    } catch (...) {
      s.reset();
      throw;
    }
    return *s;
  }
  // The window when it has been made, else null; makes nothing.
  static W* Existing() { return slot().get(); }
  // Deletes the window; the next Get makes a new one.
  static void Discard() { slot().reset(); }

 private:
  static void registerOnce() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Window::RegisterImplicit([] { Discard(); });
  }
  static std::unique_ptr<W>& slot() {
    static std::unique_ptr<W> s;
    return s;
  }
};

}  // namespace fw
