#include "app/App.h"

#include <cstdio>

#include "framework/Application.h"
#include "framework/MessageBox.h"

namespace {
App* running = nullptr;
}

App::App(fw::Application& application) : application_(application) {
  running = this;
  fw::MessageBox::Answered() = [this](int button) { MessageBoxHandler(button); };
  application_.onUnhandledException = [this](const fw::RuntimeException& e) {
    Event_UnhandledException(&e);
  };
}

App::~App() {
  application_.onUnhandledException = nullptr;
  fw::MessageBox::Answered() = nullptr;
  if (running == this) running = nullptr;
}

App* App::Instance() { return running; }

void App::Event_Open() {}

bool App::Event_UnhandledException(const fw::RuntimeException* error) {
  std::fprintf(stderr, "Unhandled %s: %s\n",
               error ? qPrintable(error->ClassName()) : "error",
               error ? qPrintable(error->Message()) : "");
  application_.Quit(1);
  return true;
}
