#include <memory>

#include "app/StartUp.h"
#include "framework/Application.h"
#include "framework/Window.h"

int main(int argc, char** argv) {
  fw::Application application(argc, argv);
  fw::Application::setApplicationName(QStringLiteral("Quorvin"));
  std::unique_ptr<App> app;
  // An error in start-up goes to the unhandled-error handler like any other;
  // without a window to run, the program then ends.
  if (!application.Guard([&] { app = StartQuorvin(application); })) return 1;
  const int status = application.exec();
  fw::Window::DiscardImplicitWindows();
  app.reset();
  return status;
}
