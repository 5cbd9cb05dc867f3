#include "app/StartUp.h"

#include "app/FirstPaintExit.h"
#include "app/MainMenuBar.h"
#include "document/DocumentServices.h"
#include "document/ZelmoFileTypes.h"
#include "framework/Application.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/resources/PictureCatalogue.h"

std::unique_ptr<App> StartQuorvin(fw::Application& application) {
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
    if (FirstPaintExit::Requested()) FirstPaintExit::Arm(window.ContentWidget());
  });
  return app;
}
