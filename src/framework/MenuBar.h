#pragma once
#include <memory>

#include "framework/MenuItem.h"

namespace fw {

// The application's menu bar: a menu item whose items are the menus, left to
// right, each holding its items top to bottom.
//
// The application owns it (Application::MenuBar, set once at start-up before
// any window is made) and runs the handler bound to an item's name when the
// user chooses the item with the mouse or presses its shortcut
// (Application::BindMenuHandler). How it is shown:
// - macOS: one global bar at the top of the screen, for every window.
// - elsewhere: every document window (Window::FrameDocument) whose
//   MenuBarVisible is on shows the bar above its content area. The window's
//   client area grows by the bar's height, so the controls keep their window
//   coordinates and the window's Height stays the content's height.
// The shortcuts work while any window of the application has the keyboard
// focus, also a text field or a list box's in-cell editor, except for the
// editing keys that field answers itself (its own copy and paste, as the
// platform has them); they rest while no window shows the bar (all hidden)
// and while any dialog, message box or modal window is up (ModalInput).
//
// On macOS Qt moves an item whose text reads as a quit command ("Exit",
// "Quit") into the application menu, so the system's Quit runs that item.
class MenuBar : public MenuItem {
 public:
  MenuBar() = default;
  // The menu with the given name on the bar, or null.
  std::shared_ptr<MenuItem> Menu(const QString& name) const { return Child(name); }
};

}  // namespace fw
