#pragma once
#include <QApplication>
#include <QVector>
#include <functional>

#include "framework/Errors.h"

namespace fw {

// The application object. No exception crosses Qt's event loop: every one
// that escapes an event handler (or start-up, through Guard) goes to the
// unhandled-error handler.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;
  static Application* Instance();

  bool notify(QObject* receiver, QEvent* event) override;

  // Receives every error nothing else caught. Without a handler the error
  // is printed and the program quits with a non-zero code.
  std::function<void(const RuntimeException&)> onUnhandledException;
  // Runs f, handing any escaping error to the handler; false when one did.
  bool Guard(const std::function<void()>& f);
  void Report(const std::exception& e);

  // Ends the event loop; exec() returns exitCode.
  void Quit(int exitCode = 0);
  // Under test a quit ends nothing (no event loop could run after it): its
  // code is logged here instead.
  static QVector<int>& QuitLog();
};

}  // namespace fw
