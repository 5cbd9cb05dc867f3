#pragma once
#include <cstdint>

#include "framework/Errors.h"

namespace fw {
class Application;
}

// The program's application object, beside the framework's: it keeps the
// code of the button that closed the last message box, and answers the
// application's open and unhandled-error events. There is one while the
// program runs, reached from anywhere through Instance().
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

  // The button that closed the last message box: 1 OK, 2 Cancel, 6 Yes,
  // 7 No; 0 before the first box.
  std::int32_t MessageBoxHandler() const { return messageBoxHandler_; }
  void MessageBoxHandler(std::int32_t code) { messageBoxHandler_ = code; }

  // The application's open event, raised once the event loop runs. The
  // splash screen is shown from here once the program has one.
  virtual void Event_Open();
  // An error nothing caught. Until the program writes its crash report the
  // error is printed and the program ends with a non-zero code. True: dealt
  // with.
  virtual bool Event_UnhandledException(const fw::RuntimeException* error);

 private:
  fw::Application& application_;
  std::int32_t messageBoxHandler_ = 0;
};
