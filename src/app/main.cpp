#include "framework/Application.h"
#include "framework/Window.h"
#include "mainwindow/MainEditingWindow.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  fw::Application::setApplicationName(QStringLiteral("Quorvin"));
  // The main window is reached through its class, which makes and shows it.
  if (!app.Guard([] { MainEditingWindow::Instance(); })) return 1;
  const int code = app.exec();
  fw::Window::DiscardImplicitWindows();
  return code;
}
