#include "app/StartUp.h"

#include <QMetaObject>
#include <QPointer>

#include "document/DocumentServices.h"
#include "document/ZelmoFileTypes.h"
#include "framework/Application.h"
#include "mainwindow/MainEditingWindow.h"

std::unique_ptr<App> StartQuorvin(fw::Application& application) {
  ZelmoFileTypes::Types();
  StartDocumentServices();
  auto app = std::make_unique<App>(application);
  // The menu bar is bound here, before the main window is made, once the
  // program has one.
  MainEditingWindow::Instance();
  QMetaObject::invokeMethod(
      &application, [raw = app.get()] { if (App::Instance() == raw) raw->Event_Open(); },
      Qt::QueuedConnection);
  return app;
}
