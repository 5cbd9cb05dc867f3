// Not a test: the program started as main() starts it, then ended by an
// error raised the way its second argument names, for the crash tests to
// run as a child process. It answers every message box with OK and prints
// what it saw when the box showed, then the exit status.
//   crash_child <program folder> handler|splash|paint
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Errors.h"
#include "framework/ProgramFolder.h"
#include "framework/Window.h"
#include "mainwindow/MainEditingWindow.h"

int main(int argc, char** argv) {
  fw::Application application(argc, argv);
  fw::Application::setApplicationName(QStringLiteral("Quorvin"));
  if (argc < 3) return 2;
  fw::ProgramFolder::Override(QString::fromLocal8Bit(argv[1]));
  const QString how = QString::fromLocal8Bit(argv[2]);
  SplashScreen::Period() = 100;

  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    const MainEditingWindow* w = MainEditingWindow::Existing();
    std::printf("message: %s\n", qPrintable(box->text().replace('\n', "|")));
    std::printf("title: %s\n", qPrintable(box->windowTitle()));
    std::printf("main window: %s\n", !w ? "none" : w->Visible() ? "shown" : "hidden");
    std::printf("painting: %d\n", application.Painting() ? 1 : 0);
    std::fflush(stdout);
    box->button(QMessageBox::Ok)->click();
  });
  answer.start();

  if (how == "splash")
    QTimer::singleShot(
        0, [] { throw fw::NilObjectException(QStringLiteral("while the splash shows")); });
  std::unique_ptr<App> app;
  application.Guard([&] { app = StartQuorvin(application); });
  if (MainEditingWindow* w = MainEditingWindow::Existing()) {
    // Unsaved changes: the crash must not ask about them.
    w->TitleUnsavedChanges();
    if (how == "handler") {
      // A test-only command on a real button of the running window.
      w->ToolButtonHelp()->onAction = [] {
        throw fw::OutOfBoundsException(QStringLiteral("a test-only command"));
      };
      QTimer::singleShot(0, [w] { w->ToolButtonHelp()->Push(); });
    } else if (how == "paint") {
      auto* canvas = w->New<fw::Canvas>();
      w->_AddControl(QStringLiteral("Thrower"), canvas);
      canvas->SetBounds(10, 500, 50, 50);
      canvas->onPaint = [](fw::Graphics&) {
        throw fw::TypeMismatchException(QStringLiteral("while painting"));
      };
      QTimer::singleShot(0, [canvas] { canvas->Refresh(); });
    }
  }
  const int status = application.Run();
  std::printf("exit: %d\n", status);
  std::fflush(stdout);
  fw::Window::DiscardImplicitWindows();
  app.reset();
  return status;
}
