/*
 * Links the program's App to the framework application. The constructor records this object as the
 * running one and routes message-box answers and uncaught errors to it. BindMenuHandlers binds
 * each name in a fixed table to a call of its member handler on this object, and adds a hook that
 * commits pending edits before any command runs. The destructor removes each hook it installed and
 * detaches the menu bar only if the application still holds this one. An uncaught error writes the
 * crash report, hides the main window, shows the message and quits. Each menu handler delegates to
 * the main window.
 */
#include "app/App.h"

#include <QDir>

#include "app/CrashReport.h"
#include "app/MainMenuBar.h"
#include "app/SplashScreen.h"
#include "framework/Application.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "framework/Text.h"
#include "mainwindow/MainEditingWindow.h"

namespace {
// The most recently built App; the destructor clears it only if it still points at that object.
App* running = nullptr;
}

App::App(fw::Application& application) : application_(application) {
  running = this;
  // Both lambdas capture this, so the destructor resets them.
  fw::MessageBox::Answered() = [this](int button) { MessageBoxHandler(button); };
  application_.onUnhandledException = [this](const fw::RuntimeException& e) {
    Event_UnhandledException(&e);
  };
}

App::~App() {
  // Only undone if BindMenuHandlers ran; each name is rebound to null.
  if (handlersBound_) {
    for (const MenuBinding& b : MenuBindings())
      application_.BindMenuHandler(QString::fromLatin1(b.itemName), nullptr);
    application_.onBeforeMenuCommand = nullptr;
  }
  // Left alone if the application's bar was replaced since, so another owner's bar is not cleared.
  if (menuBar_ && application_.MenuBar() == std::static_pointer_cast<fw::MenuBar>(menuBar_))
    application_.MenuBar(nullptr);
  application_.onUnhandledException = nullptr;
  fw::MessageBox::Answered() = nullptr;
  if (running == this) running = nullptr;
}

App* App::Instance() { return running; }

void App::MenuBar(std::shared_ptr<MainMenuBar> bar) {
  menuBar_ = std::move(bar);
  application_.MenuBar(menuBar_);
}

const std::vector<App::MenuBinding>& App::MenuBindings() {
  // Built once, on the first call.
  static const std::vector<MenuBinding> bindings{
      {"OpenMenu", &App::_OpenMenu_Action},
      {"SaveMenu", &App::_SaveMenu_Action},
      {"SaveAsMenu", &App::_SaveAsMenu_Action},
      {"PrintMenu", &App::_PrintMenu_Action},
      {"Copy", &App::_Copy_Action},
      {"Paste", &App::_Paste_Action},
      {"NewMenu", &App::_NewMenu_Action},
      {"FileExit", &App::_FileExit_Action},
      {"Draw", &App::_Draw_Action},
      {"Erase", &App::_Erase_Action},
      {"Merge", &App::_Merge_Action},
      {"Unmerge", &App::_Unmerge_Action},
      {"Help", &App::_Help_Action},
  };
  return bindings;
}

void App::BindMenuHandlers() {
  for (const MenuBinding& b : MenuBindings())
    application_.BindMenuHandler(QString::fromLatin1(b.itemName),
                                 [this, handler = b.handler] { return (this->*handler)(); });
  // A shortcut pressed while typing acts on the text typed so far.
  application_.onBeforeMenuCommand = [] {
    if (MainEditingWindow* w = MainEditingWindow::Existing()) w->CommitPendingEdits();
  };
  handlersBound_ = true;
}

void App::Event_Open() { SplashScreen::Instance().ShowModal(); }

bool App::Event_UnhandledException(const fw::RuntimeException* error) {
  // Set before any reporting work, so an error raised by the report itself returns here at once.
  if (crashed_) return true;  // the program is already ending
  crashed_ = true;
  if (!error) {
    application_.Quit(CrashExitCode);
    return true;
  }
  const QString eol = fw::EndOfLine();
  const bool written =
      CrashReport::Write(fw::ProgramFolder::File(CrashReport::FileName()),
                         CrashReport::Text(error->ClassName(), error->Stack(), eol));
  // A window not made yet (an error early in start-up) is not made only to
  // be hidden.
  if (MainEditingWindow* w = MainEditingWindow::Existing()) w->Hide();
  // Empty unless the program folder fell back to another place; that place is then shown in native
  // form.
  const QString elsewhere = fw::ProgramFolder::FellBack()
                                ? QDir::toNativeSeparators(fw::ProgramFolder::Path())
                                : QString();
  // The box's answer is stored like any other box's.
  MessageBoxHandler(fw::MessageBox::Show(
      CrashReport::Message(written, eol, elsewhere, fw::ProgramFolder::NameUnreadable()), 48));
  application_.Quit(CrashExitCode);
  return true;
}

// ---- Menu commands: the main window does all the work.

bool App::_OpenMenu_Action() {
  MainEditingWindow::Instance().OpeningFiles();
  return false;
}
bool App::_SaveMenu_Action() {
  MainEditingWindow::Instance().SavingFiles();
  return false;
}
bool App::_SaveAsMenu_Action() {
  MainEditingWindow::Instance().SavingAsFiles();
  return false;
}
bool App::_PrintMenu_Action() {
  MainEditingWindow::Instance().PrintFiles();
  return false;
}
bool App::_Copy_Action() {
  MainEditingWindow::Instance().Copy();
  return false;
}
bool App::_Paste_Action() {
  MainEditingWindow::Instance().Paste();
  return false;
}
bool App::_NewMenu_Action() {
  MainEditingWindow::Instance().NewFile();
  return false;
}
bool App::_FileExit_Action() {
  MainEditingWindow::Instance().ExitProgram();
  return false;
}
bool App::_Draw_Action() {
  MainEditingWindow::Instance().Draw();
  return false;
}
bool App::_Erase_Action() {
  MainEditingWindow::Instance().Erase();
  return false;
}
bool App::_Merge_Action() {
  MainEditingWindow::Instance().CenterMerge();
  return false;
}
bool App::_Unmerge_Action() {
  MainEditingWindow::Instance().UnCenterMerge();
  return false;
}
bool App::_Help_Action() {
  MainEditingWindow::Instance().Help();
  return false;
}
