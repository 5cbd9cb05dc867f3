#include "app/StartUp.h"

#include <QThread>
#include <QThreadPool>

#include "app/FirstPaintExit.h"
#include "app/MainMenuBar.h"
#include "document/DocumentServices.h"
#include "document/ZelmoFileTypes.h"
#include "framework/Application.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/resources/PictureCatalogue.h"

namespace {

// Qt's painter splits large fills and picture drawings among the threads of
// its shared pool, one per core. Until the main window has painted, the
// drawings are many and small, and starting those threads and handing the
// pieces over costs more than it saves (about a tenth of the time to the
// first painted window): one helper thread does until then.
void OnePaintThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

// All of them again once the window's content has painted.
void AllPaintThreadsAfterFirstPaint(fw::Window& window) {
  window.AfterContentPaints(
      [] { QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount()); });
}

}  // namespace

std::unique_ptr<App> StartQuorvin(fw::Application& application) {
  OnePaintThread();
  PictureCatalogue::ReadAhead();
  ZelmoFileTypes::Types();
  StartDocumentServices();
  auto app = std::make_unique<App>(application);
  // From here on an error goes to the application object's handler, which
  // must outlive it: the object is handed back whatever happens.
  application.Guard([&] {
    app->Constructor();
    app->MenuBar(std::make_shared<MainMenuBar>());
    // Every item is bound before the main window is made.
    app->BindMenuHandlers();
    // The splash comes first, alone, and the main window after it has
    // closed, so that a message of the window's start-up tasks (a missing
    // user.bay) shows after the splash rather than under or over it.
    if (!FirstPaintExit::Requested()) app->Event_Open();
    // An error during the splash ended the program: no window follows.
    if (application.QuitRequested()) return;
    MainEditingWindow& window = MainEditingWindow::Instance();
    if (FirstPaintExit::Requested()) FirstPaintExit::Arm(window);
    AllPaintThreadsAfterFirstPaint(window);
  });
  return app;
}
