#include <memory>

#include "app/StartUp.h"
#include "framework/Application.h"
#include "framework/Window.h"

int main(int argc, char** argv) {
  fw::Application::KeepSessionBusFromLaunching();
  fw::Application::ReadFontConfigurationAhead();
  fw::Application application(argc, argv);
  fw::Application::ConnectSessionBusAhead();
  fw::Application::setApplicationName(QStringLiteral("Quorvin"));
  std::unique_ptr<App> app;
  // An error in start-up goes to the unhandled-error handler like any other,
  // which ends the program: the loop then returns at once with its code.
  application.Guard([&] { app = StartQuorvin(application); });
  const int status = application.Run();
  fw::Window::DiscardImplicitWindows();
  app.reset();
  return status;
}
