#include "framework/Application.h"

#include <QKeyEvent>
#include <cstdio>

#include "framework/Keys.h"
#include "framework/Seams.h"
#include "framework/Window.h"

namespace fw {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

// The windows reached through their class go while their widgets still can.
Application::~Application() { Window::DiscardImplicitWindows(); }

Application* Application::Instance() { return dynamic_cast<Application*>(QCoreApplication::instance()); }

bool Application::notify(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (!k->isAutoRepeat()) Keyboard::NoteKey(k->key(), event->type() == QEvent::KeyPress);
  }
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Report(e);
  } catch (...) {
    Report(RuntimeException(QStringLiteral("Unknown error")));
  }
  return false;
}

bool Application::Guard(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Report(e);
  } catch (...) {
    Report(RuntimeException(QStringLiteral("Unknown error")));
  }
  return false;
}

void Application::Report(const std::exception& e) {
  const auto* known = dynamic_cast<const RuntimeException*>(&e);
  const RuntimeException wrapped(QString::fromUtf8(e.what()));
  const RuntimeException& err = known ? *known : wrapped;
  if (onUnhandledException) {
    onUnhandledException(err);
    return;
  }
  std::fprintf(stderr, "Unhandled %s: %s\n", qPrintable(err.ClassName()), qPrintable(err.Message()));
  Quit(1);
}

void Application::Quit(int exitCode) {
  if (Seams::Active()) {
    QuitLog().push_back(exitCode);
    return;
  }
  QCoreApplication::exit(exitCode);
}

QVector<int>& Application::QuitLog() {
  static QVector<int> log;
  return log;
}

}  // namespace fw
