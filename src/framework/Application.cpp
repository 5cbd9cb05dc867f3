#include "framework/Application.h"

#include <QDBusConnection>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QSessionManager>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "framework/Keys.h"
#include "framework/MenuBar.h"
#include "framework/MenuBarActions.h"
#include "framework/ModalInput.h"
#include "framework/Seams.h"
#include "framework/Window.h"

// Qt's entry for a key press that may be a shortcut: the focused object may
// claim the key first, then the shortcuts are tried. Qt's own test library
// presses keys through it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace fw {

namespace {

std::thread& fontConfigurationReading() {
  static std::thread reading;
  return reading;
}

std::thread& sessionBusConnecting() {
  static std::thread connecting;
  return connecting;
}

bool& noSessionBus() {
  static bool none = false;
  return none;
}

}  // namespace

// Where Qt's fonts come from fontconfig: its first call reads the whole
// configuration and the font lists, and Qt's own first call then finds them
// read. fontconfig allows calls from any thread.
void Application::ReadFontConfigurationAhead() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (init && !fontConfigurationReading().joinable())
    fontConfigurationReading() = std::thread(init);
#endif
}

// libdbus looks for the session bus at the address in
// DBUS_SESSION_BUS_ADDRESS, then at the user's socket $XDG_RUNTIME_DIR/bus,
// and then launches one. It takes that path itself, not what a link there
// points to (lstat), so a link, even to a live socket, is no bus to it:
// nor to the program. An address of a kind libdbus does not know fails at
// once, before anything is forked.
void Application::KeepSessionBusFromLaunching() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  if (!runtime.isEmpty() && ::lstat((runtime + "/bus").constData(), &bus) == 0 &&
      S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid())
    return;
  noSessionBus() = true;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

void Application::ConnectSessionBusAhead() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (noSessionBus()) return;
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland")) return;
  if (!sessionBusConnecting().joinable())
    sessionBusConnecting() = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  if (fontConfigurationReading().joinable()) fontConfigurationReading().join();
#if QT_CONFIG(sessionmanager)
  // The session is ending: the windows are asked to close while the user
  // may still be asked; a refusal cancels the session's end.
  connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (!manager.allowsInteraction()) return;
    const bool closed = PlatformQuit();
    manager.release();
    if (!closed) manager.cancel();
  });
#endif
}

// The windows reached through their class go while their widgets still can,
// then the menus.
Application::~Application() {
  if (sessionBusConnecting().joinable()) sessionBusConnecting().join();
  deleteIdle();
  Window::DiscardImplicitWindows();
  menuActions_.reset();
  delete globalBar_.data();
  deleteIdle();  // what the windows' destructors handed over
}

Application* Application::Instance() {
  return dynamic_cast<Application*>(QCoreApplication::instance());
}

bool Application::notify(QObject* receiver, QEvent* event) {
  // Other threads deliver their own events through here too; only this
  // thread's deliveries hold handlers of the widgets.
  struct Delivery {
    Application* app;
    ~Delivery() {
      if (app && --app->deliveryDepth_ == 0) app->postIdleDelete();
    }
  } delivery{QThread::currentThread() == thread() ? this : nullptr};
  if (delivery.app) ++deliveryDepth_;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (!k->isAutoRepeat()) Keyboard::NoteKey(k->key(), event->type() == QEvent::KeyPress);
  }
  // Counted outside the try: an error caught below still knows it was
  // raised while painting.
  struct PaintDepth {
    int& depth;
    bool paint;
    ~PaintDepth() {
      if (paint) --depth;
    }
  } paintDepth{paintDepth_, event->type() == QEvent::Paint};
  if (paintDepth.paint) ++paintDepth_;
  // A window behind a dialog takes no input, and the program does not quit
  // from under a dialog (the quit is refused, as a window's close is).
  if (ModalInput::Drops(receiver, event)) return true;
  if (event->type() == QEvent::Quit && ModalInput::Active()) return true;
  try {
    // Comes before a key is looked up among the shortcuts.
    if (event->type() == QEvent::ShortcutOverride) updateMenus(false);
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Report(e);
  } catch (...) {
    Report(ForeignCurrent());
  }
  return false;
}

void Application::DeleteWhenIdle(QObject* object) {
  if (!object) return;
  Application* app = Instance();
  if (!app || QThread::currentThread() != app->thread()) {
    object->deleteLater();
    return;
  }
  app->deleteWhenIdle_.emplace_back(object);
  if (app->deliveryDepth_ == 0) app->postIdleDelete();
}

// The deletion itself waits for the event loop: the code that delivered the
// outermost event (Qt's own, below the receiver) may still use the object.
void Application::postIdleDelete() {
  if (deleteWhenIdle_.empty() || idleDeletePosted_) return;
  idleDeletePosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        idleDeletePosted_ = false;
        // Run by an inner loop (a dialog's) while a handler waits below:
        // asked again once that handler's event has been delivered.
        if (deliveryDepth_ <= 1) deleteIdle();
      },
      Qt::QueuedConnection);
}

void Application::deleteIdle() {
  // Taken first: a destructor may hand over more.
  while (!deleteWhenIdle_.empty()) {
    auto objects = std::move(deleteWhenIdle_);
    deleteWhenIdle_.clear();
    for (const QPointer<QObject>& o : objects) delete o.data();
  }
}

bool Application::Guard(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Report(e);
  } catch (...) {
    Report(ForeignCurrent());
  }
  return false;
}

void Application::Report(const std::exception& e) {
  if (Painting()) {
    std::exception_ptr error = std::current_exception();
    if (!error) {
      const auto* known = dynamic_cast<const RuntimeException*>(&e);
      error = known ? std::make_exception_ptr(*known) : std::make_exception_ptr(Foreign(e));
    }
    handleLater(error);
    return;
  }
  handle(e);
}

void Application::handleLater(std::exception_ptr error) {
  QMetaObject::invokeMethod(
      this,
      [this, error = std::move(error)] {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          handle(e);
        } catch (...) {
          handle(ForeignCurrent());
        }
      },
      Qt::QueuedConnection);
}

void Application::handle(const std::exception& e) {
  const auto* known = dynamic_cast<const RuntimeException*>(&e);
  std::optional<ForeignException> wrapped;
  if (!known) wrapped = Foreign(e);
  const RuntimeException& err = known ? *known : *wrapped;
  if (handling_) {
    std::fprintf(stderr, "Unhandled %s while handling another: %s\n", qPrintable(err.ClassName()),
                 qPrintable(err.Message()));
    return;
  }
  if (onUnhandledException) {
    handling_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{handling_};
    // Copied: the handler may replace itself while it runs.
    const auto handler = onUnhandledException;
    try {
      handler(err);
    } catch (const std::exception& inner) {
      std::fprintf(stderr, "Unhandled error while handling another: %s\n", inner.what());
    } catch (...) {
      std::fprintf(stderr, "Unhandled error while handling another\n");
    }
    return;
  }
  std::fprintf(stderr, "Unhandled %s: %s\n", qPrintable(err.ClassName()),
               qPrintable(err.Message()));
  Quit(1);
}

void Application::Quit(int exitCode) {
  if (Seams::Active()) {
    QuitLog().push_back(exitCode);
    return;
  }
  if (!quitRequested_) exitCode_ = exitCode;
  quitRequested_ = true;
  // Tells every running loop, the nested ones of modal windows included, to
  // end; Qt then starts no new loop until the outermost one has returned.
  // With no loop running, Run() alone takes note.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(exitCode_);
}

bool Application::PlatformQuit() {
  if (ModalInput::Active()) return false;
  bool closed = true;
  Guard([&] {
    for (QWidget* w : topLevelWidgets()) {
      if (!w->isVisible() || !w->isWindow() || w->windowType() == Qt::Popup) continue;
      if (!w->close()) {
        closed = false;
        return;
      }
    }
  });
  return closed;
}

int Application::Run() {
  if (!quitRequested_) exec();
  quitRequested_ = false;
  return exitCode_;
}

QVector<int>& Application::QuitLog() {
  static QVector<int> log;
  return log;
}

// ---- Menu bar

void Application::MenuBar(std::shared_ptr<fw::MenuBar> bar) {
  if (bar == menuBar_) return;
  menuActions_.reset();
  menuBar_ = std::move(bar);
  if (menuBar_) {
    menuActions_ = std::make_unique<MenuBarActions>(
        menuBar_, [this](const MenuItem& item) { return itemEnabled(item); },
        [this](const std::shared_ptr<MenuItem>& item) { chooseItem(item); });
    menuActions_->Update(true);
  }
#ifdef Q_OS_MACOS
  if (!globalBar_) globalBar_ = new QMenuBar(nullptr);
  FillMenuBar(globalBar_);
#endif
  Window::RefreshMenuBars();
}

void Application::BindMenuHandler(const QString& itemName, std::function<bool()> handler) {
  if (handler) menuHandlers_[itemName] = std::move(handler);
  else menuHandlers_.remove(itemName);
  updateMenus(true);
}

bool Application::HasMenuHandler(const QString& itemName) const {
  return menuHandlers_.contains(itemName);
}

bool Application::itemEnabled(const MenuItem& item) const {
  if (item.AutoEnabled() && item.Count() == 0) return HasMenuHandler(item.Name());
  return item.Enabled();
}

bool Application::MenuItemEnabled(const QString& itemName) const {
  auto item = menuBar_ ? menuBar_->FindItem(itemName) : nullptr;
  return item && itemEnabled(*item);
}

void Application::updateMenus(bool force) {
  if (menuActions_) menuActions_->Update(force);
}

void Application::FillMenuBar(QMenuBar* bar) {
  if (menuActions_) menuActions_->Fill(bar);
  else bar->clear();
}

QAction* Application::MenuAction(const QString& itemName) const {
  if (!menuActions_) return nullptr;
  menuActions_->Update();
  return menuActions_->ActionOf(itemName);
}

void Application::chooseItem(const std::shared_ptr<MenuItem>& item) {
  if (!item->Visible() || !itemEnabled(*item) || ModalInput::Active()) return;
  // Copies: the hook or the handler may bind others while they run.
  const auto before = onBeforeMenuCommand;
  const auto handler = menuHandlers_.value(item->Name());
  Guard([&] {
    if (before) before();
    if (handler) handler();
  });
}

bool Application::ChooseMenuItem(const QString& itemName) {
  if (!menuBar_ || ModalInput::Active()) return false;
  updateMenus(false);
  // The path from the bar down to the item: every menu on it must be open to
  // the user.
  std::vector<std::shared_ptr<MenuItem>> path;
  std::function<bool(const MenuItem&)> find = [&](const MenuItem& parent) {
    for (int i = 0; i < parent.Count(); ++i) {
      auto item = parent.Item(i);
      path.push_back(item);
      if (item->Name() == itemName || find(*item)) return true;
      path.pop_back();
    }
    return false;
  };
  if (!find(*menuBar_)) return false;
  const auto item = path.back();
  if (item->Count() > 0) return false;  // a menu opens, it is not chosen
  for (std::size_t i = 0; i + 1 < path.size(); ++i)
    if (!path[i]->Visible() || !path[i]->Enabled()) return false;
  if (!item->Visible() || !itemEnabled(*item)) return false;
  chooseItem(item);
  return true;
}

bool Application::PressKey(const QString& keys) {
  const QKeySequence seq = MenuItem::ParseShortcut(keys);
  if (seq.isEmpty())
    throw UnsupportedOperationException(QStringLiteral("PressKey: no such key: ") + keys);
  QWidget* target = focusWidget();
  if (!target) target = activeWindow();
  if (!target) return false;
  const int key = seq[0].key();
  const Qt::KeyboardModifiers mods = seq[0].keyboardModifiers();
  QString text;
  if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && key >= 0x20 &&
      key < 0x7f)
    text = (mods & Qt::ShiftModifier) ? QString(QChar(key)) : QString(QChar(key)).toLower();
  const bool taken = qt_sendShortcutOverrideEvent(target, 0, key, mods, text, false, 1);
  if (!taken) {
    QPointer<QWidget> alive = target;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    if (alive) sendEvent(alive, &release);
  }
  // The modifiers Qt noted for the press are let go again.
  QWidget* now = focusWidget() ? focusWidget() : activeWindow();
  if (now)
    qt_sendShortcutOverrideEvent(now, 0, Qt::Key_unknown, Qt::NoModifier, QString(), false, 1);
  return taken;
}

}  // namespace fw
