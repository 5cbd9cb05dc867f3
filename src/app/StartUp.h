#pragma once
#include <memory>

#include "app/App.h"

namespace fw {
class Application;
}

// The program's start-up on a running framework application, up to the
// event loop, in this order: the document file types, the document's
// services, the application object, the main window as the default window
// (built, opened and laid out). The application's open event follows once
// the event loop runs.
std::unique_ptr<App> StartQuorvin(fw::Application& application);
