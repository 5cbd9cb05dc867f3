#pragma once
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QVector>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Errors.h"

class QAction;
class QMenuBar;

namespace fw {

class MenuBar;
class MenuBarActions;
class MenuItem;

// The application object. No exception crosses Qt's event loop: every one
// that escapes an event handler (or start-up, through Guard) goes to the
// unhandled-error handler.
//
// It owns the menu bar (see MenuBar.h for how windows show it) and the menu
// handlers, bound by item name: choosing an item, with the mouse or by its
// shortcut, first runs onBeforeMenuCommand, then the handler bound to the
// item's name.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;
  static Application* Instance();
  // Starts reading the system's font configuration on a thread of its own,
  // to be called first thing in main(): the reading takes a good part of
  // start-up and needs no display, so it runs while the application connects
  // to one. The application's constructor waits for it to end.
  static void ReadFontConfigurationAhead();
  // Keeps the program from launching a session bus where none runs (no
  // address given, none at $XDG_RUNTIME_DIR/bus): libdbus would fork, from
  // whichever thread first asks for the bus, to run dbus-launch, and a child
  // forked while other threads allocate can hang before it runs anything,
  // left behind when the program ends. The program's own address for the
  // bus is then one that cannot be reached. To be called first thing in
  // main(), before any thread starts.
  static void KeepSessionBusFromLaunching();
  // Starts connecting to the session bus on a thread of its own, to be
  // called once the application exists: on X11 and Wayland the first
  // editable control brings up the accessibility bridge, which waits for
  // that connection. Where no bus runs there is nothing to connect to.
  // The application's destructor waits for it to end.
  static void ConnectSessionBusAhead();

  bool notify(QObject* receiver, QEvent* event) override;

  // Receives every error nothing else caught: its ClassName(), Message() and
  // Stack() (the call stack where it was made, one frame a line). An error
  // that is not one of the framework's kinds arrives as a RuntimeException
  // with its message. Without a handler the error is printed and the
  // program quits with a non-zero code.
  //
  // The handler never runs inside a paint: an error raised while painting
  // is handed over from the event loop once the paint is over. An error
  // raised while the handler runs (by what it shows or by an event its
  // modal loop delivers) is printed and dropped rather than handled again.
  std::function<void(const RuntimeException&)> onUnhandledException;
  // Runs f, handing any escaping error to the handler; false when one did.
  bool Guard(const std::function<void()>& f);
  // Hands the error to the handler (from inside a catch, so that an error
  // raised while painting keeps its kind until it is handed over).
  void Report(const std::exception& e);
  // Whether a paint event is being delivered.
  bool Painting() const { return paintDepth_ > 0; }

  // Deletes the object once no event is being delivered any more, for a
  // menu, button or control whose handler may still be running: a chosen
  // row's action that shows a dialog runs the dialog's loop while the
  // menu's own mouse handling waits below it, and Qt may delete an object
  // handed to deleteLater() from inside that loop. Whatever is left when
  // the application object goes is deleted then. Without an application
  // object of this class it falls back to deleteLater().
  static void DeleteWhenIdle(QObject* object);

  // Ends the event loop and every modal loop running inside it: Run()
  // returns exitCode, and a modal window or dialog shown after the quit
  // returns at once. A quit asked for before Run() makes Run() return at
  // once. While a quit is under way a later one keeps the first one's code.
  void Quit(int exitCode = 0);
  // Runs the event loop until Quit; its exit code.
  int Run();
  bool QuitRequested() const { return quitRequested_; }
  // Under test a quit ends nothing (no event loop could run after it): its
  // code is logged here instead.
  static QVector<int>& QuitLog();

  // The platform asks the program to quit (the session is ending, a quit
  // command of the system): every visible window is asked to close as if
  // the user closed it, so each runs its own close request. False when one
  // refused: the quit is off and the program runs on. While a dialog is up
  // the quit is refused at once, closing nothing.
  bool PlatformQuit();

  // ---- Menu bar
  // The application's one menu bar; set once at start-up, before windows
  // are made (windows made earlier take it up too). Null: none.
  void MenuBar(std::shared_ptr<fw::MenuBar> bar);
  std::shared_ptr<fw::MenuBar> MenuBar() const { return menuBar_; }
  // Binds a handler to every item of that name (also before the bar is
  // set); it replaces an earlier handler of the name, an empty function
  // unbinds. The handler's answer is the program's own: the framework does
  // nothing more either way.
  void BindMenuHandler(const QString& itemName, std::function<bool()> handler);
  bool HasMenuHandler(const QString& itemName) const;
  // Whether the first item of that name on the bar is enabled now (false
  // when there is none); see MenuItem for automatic enabling.
  bool MenuItemEnabled(const QString& itemName) const;
  // Runs before the handler of every chosen item (the program commits an
  // open edit here).
  std::function<void()> onBeforeMenuCommand;

  // ---- Test and framework entry points
  // Chooses the first item of that name as the user would: nothing happens
  // unless it and the menus holding it are visible and enabled and no dialog
  // is up (see ModalInput); then
  // onBeforeMenuCommand and the bound handler run, their errors going to the
  // unhandled-error handler. True when the item was chosen.
  bool ChooseMenuItem(const QString& itemName);
  // Presses a key combination ("Cmd+N", "Ctrl+Shift+X", "A") as the keyboard
  // would, into the control with the focus (or the active window): a
  // shortcut takes it first, otherwise the focused control gets the key.
  // True when a shortcut took it.
  bool PressKey(const QString& keys);
  // The Qt action that stands for the first item of that name, or null.
  QAction* MenuAction(const QString& itemName) const;
  // Puts the menu bar's menus on a window's Qt menu bar (Window does this).
  void FillMenuBar(QMenuBar* bar);

 private:
  bool itemEnabled(const MenuItem& item) const;
  void chooseItem(const std::shared_ptr<MenuItem>& item);
  void updateMenus(bool force);

  void handle(const std::exception& e);
  void handleLater(std::exception_ptr error);
  void postIdleDelete();
  void deleteIdle();

  bool quitRequested_ = false;
  int exitCode_ = 0;
  int paintDepth_ = 0;
  int deliveryDepth_ = 0;  // events being delivered on this object's thread
  bool idleDeletePosted_ = false;
  std::vector<QPointer<QObject>> deleteWhenIdle_;
  bool handling_ = false;
  std::shared_ptr<fw::MenuBar> menuBar_;
  std::unique_ptr<MenuBarActions> menuActions_;
  QHash<QString, std::function<bool()>> menuHandlers_;
  QPointer<QMenuBar> globalBar_;  // macOS: the bar of every window
};

}  // namespace fw
