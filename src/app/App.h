#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Errors.h"

namespace fw {
class Application;
}
class MainMenuBar;

// The program's application object, beside the framework's: it carries the
// menu bar and the menu commands, keeps the code of the button that closed
// the last message box, and answers the application's open and
// unhandled-error events. There is one while the program runs, reached from
// anywhere through Instance().
class App {
 public:
  // Attaches to the running framework application: every error that nothing
  // catches and every message box's answer come here from now on.
  explicit App(fw::Application& application);
  virtual ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The application object, or null before it is made.
  static App* Instance();
  fw::Application& Application() const { return application_; }

  // Does nothing of its own.
  void Constructor() {}

  // The application's one menu bar, shown by the main window; null until
  // start-up gives it one.
  std::shared_ptr<MainMenuBar> MenuBar() const { return menuBar_; }
  void MenuBar(std::shared_ptr<MainMenuBar> bar);

  // The menu item names and their handlers, in the order start-up binds
  // them.
  struct MenuBinding {
    const char* itemName;
    bool (App::*handler)();
  };
  static const std::vector<MenuBinding>& MenuBindings();
  // Binds every item name to this object's handler, and commits the text
  // being typed in the main window before any of them runs.
  void BindMenuHandlers();

  // The button that closed the last message box: 1 OK, 2 Cancel, 6 Yes,
  // 7 No; 0 before the first box.
  std::int32_t MessageBoxHandler() const { return messageBoxHandler_; }
  void MessageBoxHandler(std::int32_t code) { messageBoxHandler_ = code; }

  // The application's open event: shows the splash screen modally and
  // returns when it has closed itself.
  virtual void Event_Open();
  // An error nothing caught ends the program: the crash report "Error File"
  // in the program's folder (written whole or not at all), the main window
  // hidden, the shut-down message, then the quit with CrashExitCode. Without
  // an error object it quits at once. The quit does not close the main
  // window, so no unsaved-changes question is asked about a document the
  // error may have left half changed. An error raised while the report is
  // under way (or after it) is not reported again. True: dealt with.
  virtual bool Event_UnhandledException(const fw::RuntimeException* error);
  // The exit code of a program ended by an error: never 0, so that scripts
  // and the desktop do not take a crash for success.
  static constexpr int CrashExitCode = 1;

  // One handler per menu item: each runs one command of the main window and
  // answers false (not handled).
  virtual bool _OpenMenu_Action();
  virtual bool _SaveMenu_Action();
  virtual bool _SaveAsMenu_Action();
  virtual bool _PrintMenu_Action();
  virtual bool _Copy_Action();
  virtual bool _Paste_Action();
  virtual bool _NewMenu_Action();
  virtual bool _FileExit_Action();
  virtual bool _Draw_Action();
  virtual bool _Erase_Action();
  virtual bool _Merge_Action();
  virtual bool _Unmerge_Action();
  virtual bool _Help_Action();

 private:
  fw::Application& application_;
  std::shared_ptr<MainMenuBar> menuBar_;
  bool handlersBound_ = false;
  bool crashed_ = false;
  std::int32_t messageBoxHandler_ = 0;
};
