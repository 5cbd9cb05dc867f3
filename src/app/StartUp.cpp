#include "app/StartUp.h"

#include <QMetaObject>

#include "app/MainMenuBar.h"
#include "document/DocumentServices.h"
#include "document/ZelmoFileTypes.h"
#include "framework/Application.h"
#include "mainwindow/MainEditingWindow.h"

std::unique_ptr<App> StartQuorvin(fw::Application& application) {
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
    MainEditingWindow::Instance();
  });
  QMetaObject::invokeMethod(
      &application, [raw = app.get()] { if (App::Instance() == raw) raw->Event_Open(); },
      Qt::QueuedConnection);
  return app;
}
