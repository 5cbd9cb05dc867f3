/*
 * Tracks the modal levels open now as a stack, one entry per live Scope, and judges input events
 * against its top. Scopes must end in reverse order of their start, since each destructor pops the
 * last entry.
 */
#include "framework/ModalInput.h"

#include <QEvent>
#include <QWidget>

#include "framework/Window.h"

namespace fw {

std::vector<const Window*>& ModalInput::levels() {
  static std::vector<const Window*> open;
  return open;
}

ModalInput::Scope::Scope(const Window* owner) { levels().push_back(owner); }
ModalInput::Scope::~Scope() { levels().pop_back(); }

bool ModalInput::Active() { return !levels().empty(); }

namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop: return true;
    default: return false;
  }
}

}  // namespace

bool ModalInput::Drops(const QObject* receiver, const QEvent* event) {
  if (levels().empty() || !receiver || !receiver->isWidgetType() || !isInput(event->type()))
    return false;
  // The dialog's own widgets, and Qt's dialogs and pop-ups, are left to Qt.
  const Window* window = Window::Of(static_cast<const QWidget*>(receiver));
  // A null top, as a message box pushes, matches no window, so every framework window's input is
  // dropped; widgets of no framework window pass.
  return window && window != levels().back();
}

}  // namespace fw
