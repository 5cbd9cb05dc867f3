#pragma once
#include <functional>
#include <utility>

namespace fw {

// Binds one event of a control to one method of a window:
//   Connect(button->onAction, this, &MyWindow::ToolButtonMerge_Action);
// The method takes the event's arguments and returns its answer.
template <class R, class... A, class W, class M>
void Connect(std::function<R(A...)>& event, W* window, M method) {
  event = [window, method](A... args) -> R {
    return std::invoke(method, window, std::forward<A>(args)...);
  };
}

// The same, handing the control that raised the event to the method first:
//   Connect(field, &fw::TextField::onKeyDown, this, &MyWindow::TextFieldWidth_KeyDown);
// where TextFieldWidth_KeyDown(fw::TextField* field, const QString& key) -> bool.
template <class S, class C, class R, class... A, class W, class M>
void Connect(S* control, std::function<R(A...)> C::*event, W* window, M method) {
  control->*event = [control, window, method](A... args) -> R {
    return std::invoke(method, window, control, std::forward<A>(args)...);
  };
}

}  // namespace fw
