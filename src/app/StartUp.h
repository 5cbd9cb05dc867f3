#pragma once
#include <memory>

#include "app/App.h"

namespace fw {
class Application;
}

// The program's start-up on a running framework application, up to the
// event loop, in this order: the document file types, the document's
// services, the application object with its menu bar and menu handlers, the
// application's open event (the splash screen, shown modally until it
// closes itself), then the main window as the default window (built, opened
// and laid out). An error in any step after the application object is made
// goes to its crash report.
std::unique_ptr<App> StartQuorvin(fw::Application& application);
