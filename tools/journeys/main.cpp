// The program as main() starts it, driven through journeys a user takes: it
// comes up keeping its files in its own folder, then every dialog and
// message box is opened from every path there is to it (the menu bar, each
// row of each drop-down menu, the tool buttons, the shortcuts), each closed
// as a user closes the real dialog (Escape, or one of its buttons), then a
// print to a PDF file and one into a named pipe nobody reads, a save, a Save
// As by that file's name without its extension (the question whether to
// replace it answered No), an open of that file and the exit.
// scripts/memcheck runs it under valgrind's memcheck.
//
// The clicks and keys go in where the windowing system puts them (the
// window), so every menu, button and dialog handles them as it handles a
// user's. Exit code 0 when every journey went as a user expects, 3 when
// one did not (what went wrong is printed).
//
//   quorvin_journeys <folder for the saved and printed files>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "framework/Application.h"
#include "framework/BevelButton.h"
#include "framework/ProgramFolder.h"
#include "framework/Window.h"
#include "mainwindow/MainEditingWindow.h"
#include "mergegrid/ListboxMergable.h"

namespace {

// How a dialog that comes up is closed; `kind` is the class it must be.
struct Answer {
  enum How { Escape, Button, SaveAs, OpenFile, PrintToFile };
  const char* kind;
  How how = Escape;
  QString text;  // the button, or the file
};

// One journey: the user's actions in turn (each may wait, answering false
// until it can act, as for a menu still to open), and the dialogs that must
// come up meanwhile, in order, with how each is closed.
struct Journey {
  QString name;
  std::vector<std::function<bool()>> actions;
  std::vector<Answer> dialogs;
  std::function<QString()> check;  // after it: empty, or what is wrong
};

MainEditingWindow& window() { return MainEditingWindow::Instance(); }

QString plain(QString text) { return text.remove(u'&'); }

// Clicks the widget through its window, at `at` in its own coordinates (its
// centre when not given).
void click(QWidget* widget, QPoint at = QPoint(-1, -1)) {
  if (at == QPoint(-1, -1)) at = widget->rect().center();
  QWidget* top = widget->window();
  const QPoint p = widget->mapTo(top, at);
  QTest::mouseMove(top->windowHandle(), p);
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, p);
}

void key(QWidget* top, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
  QTest::keyClick(top->windowHandle(), k, mods);
}

QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Clicks the row of the open drop-down or menu-bar menu; false while no menu
// is open.
std::function<bool()> clickRow(const QString& text) {
  return [text] {
    QMenu* menu = openPopup();
    if (!menu || !menu->isVisible()) return false;
    for (QAction* a : menu->actions())
      if (plain(a->text()) == text) {
        click(menu, menu->actionGeometry(a).center());
        return true;
      }
    std::fprintf(stderr, "journeys: no row \"%s\" in the open menu\n", qPrintable(text));
    std::exit(3);
  };
}

// The main window active, no menu open, no dialog up: where a user starts.
bool ready() {
  QMainWindow* top = window().TopWidget();
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  if (!top->isVisible() || !top->windowHandle() || !top->windowHandle()->isExposed()) return false;
  if (QApplication::activeWindow() != top) {
    top->activateWindow();
    return false;
  }
  return true;
}

std::function<bool()> pushButton(fw::BevelButton* (MainEditingWindow::*button)() const) {
  return [button] {
    if (!ready()) return false;
    click((window().*button)()->Button());
    return true;
  };
}

std::function<bool()> shortcut(Qt::Key k) {
  return [k] {
    if (!ready()) return false;
    key(window().TopWidget(), k, Qt::ControlModifier);
    return true;
  };
}

// Opens the menu of the menu bar with that title.
std::function<bool()> openBarMenu(const QString& title) {
  return [title] {
    if (!ready()) return false;
    QMenuBar* bar = window().MenuBarWidget();
    for (QAction* a : bar->actions())
      if (plain(a->text()) == title) {
        click(bar, bar->actionGeometry(a).center());
        return true;
      }
    std::fprintf(stderr, "journeys: no menu \"%s\" on the menu bar\n", qPrintable(title));
    std::exit(3);
  };
}

std::vector<std::function<bool()>> dropDown(fw::BevelButton* (MainEditingWindow::*button)() const,
                                            const QString& row) {
  return {pushButton(button), clickRow(row)};
}

std::vector<std::function<bool()>> barItem(const QString& menu, const QString& item) {
  return {openBarMenu(menu), clickRow(item)};
}

// Types a label into the third cell of the top strip, so that there are
// unsaved changes: Return opens the cell's editor, a click on another cell
// ends the edit.
std::function<bool()> typeALabel(const QString& text) {
  return [text] {
    if (!ready()) return false;
    ListboxMergable* strip = window().GridList();
    click(strip->Widget(), strip->CellRect(0, 2).center());
    QWidget* top = window().TopWidget();
    key(top, Qt::Key_Return);
    for (QChar c : text) QTest::keyClick(top->windowHandle(), c.toLatin1());
    click(strip->Widget(), strip->CellRect(0, 5).center());
    return true;
  };
}

QString labelShown() { return window().GridList()->Cell(0, 2); }

// Clicks the last cell of the top strip's first group, beside the gap.
bool clickBesideTheGap() {
  if (!ready()) return false;
  ListboxMergable* strip = window().GridList();
  click(strip->Widget(), strip->CellRect(0, window().GroupSpacingLocation() - 1).center());
  return true;
}

QAbstractButton* buttonOf(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled() && plain(b->text()) == text) return b;
  return nullptr;
}

// The program keeps its files in its own folder, which is writable here
// (beside the journeys, as beside the program in a build), also under
// valgrind, whose /proc/self/exe leads to valgrind itself: it neither falls
// back to the user's data folder nor makes one. Empty, or what is wrong.
QString ownFolderKept() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (fw::ProgramFolder::FellBack())
    return "the program left its own folder for " + fw::ProgramFolder::Path();
  if (QFileInfo::exists(data)) return "the user's data folder was made: " + data;
  if (fw::ProgramFolder::Path() != QCoreApplication::applicationDirPath())
    return "the program keeps its files in " + fw::ProgramFolder::Path();
  return {};
}

class Driver : public QObject {
 public:
  Driver(std::vector<Journey> journeys, int stepTimeoutMs)
      : journeys_(std::move(journeys)), stepTimeoutMs_(stepTimeoutMs) {
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(50);
    clock_.start();
    watchdog_ = std::thread([this] { watch(); });
  }
  ~Driver() override {
    stopping_ = true;
    watchdog_.join();
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  bool Failed() const { return failed_; }
  std::size_t Taken() const { return Finished() ? journeys_.size() : current_; }
  std::size_t Count() const { return journeys_.size(); }
  // Every journey taken; the last one (the exit) ends with its action.
  bool Finished() const {
    return current_ >= journeys_.size() ||
           (current_ + 1 == journeys_.size() && action_ == journeys_.back().actions.size());
  }

 private:
  void fail(const QString& what) {
    const QString name = current_ < journeys_.size() ? journeys_[current_].name : QString();
    std::fprintf(stderr, "journeys: %s: %s\n", qPrintable(name), qPrintable(what));
    failed_ = true;
  }

  // A program held in a call that never returns (a file that waits for
  // a reader, say) runs no timer, so the step's own limit cannot end it:
  // this thread does.
  void watch() {
    QElapsedTimer since;
    since.start();
    for (qint64 seen = ticks_; !stopping_; std::this_thread::sleep_for(std::chrono::seconds(1))) {
      if (ticks_ != seen) {
        seen = ticks_;
        since.restart();
      } else if (since.elapsed() > stepTimeoutMs_) {
        std::fprintf(stderr, "journeys: the program stopped answering for %d s\n",
                     stepTimeoutMs_ / 1000);
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  }

  void tick() {
    ++ticks_;
    if (clock_.elapsed() > stepTimeoutMs_) {
      fail(QStringLiteral("no progress for %1 s").arg(stepTimeoutMs_ / 1000));
      std::fflush(stderr);
      std::_Exit(3);
    }
    // The splash first: it closes by itself.
    if (!MainEditingWindow::Existing()) return;
    // A dialog that came up is closed, even while the action that opened it
    // waits below (this runs from the dialog's own loop then).
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) answered_ = nullptr;  // closed: may come up again
    if (modal && modal->isVisible() && modal != answered_) {
      if (!modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
      answered_ = modal;
      clock_.restart();
      // From a timer of its own too: closing it may bring up another (a
      // question whether to replace a file) whose loop must see this timer.
      QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
        if (modal) answer(modal);
      });
      return;
    }
    if (acting_) return;
    if (current_ >= journeys_.size()) {
      timer_.stop();
      fw::Application::Instance()->Quit(failed_ ? 3 : 0);
      return;
    }
    Journey& j = journeys_[current_];
    if (action_ < j.actions.size()) {
      // Run from a timer of its own: a timer does not fire again while its
      // handler runs, and this one must, to answer the dialog the action may
      // open.
      acting_ = true;
      QTimer::singleShot(0, this, [this, &j] {
        const bool acted = j.actions[action_]();  // may run a dialog's loop
        acting_ = false;
        if (acted) {
          ++action_;
          clock_.restart();
        }
      });
      return;
    }
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    if (dialog_ < j.dialogs.size())
      fail(QStringLiteral("the %1 did not come up").arg(j.dialogs[dialog_].kind));
    if (j.check) {
      const QString wrong = j.check();
      if (!wrong.isEmpty()) fail(wrong);
    }
    std::fprintf(stderr, "journeys: %s: done\n", qPrintable(j.name));
    ++current_;
    action_ = 0;
    dialog_ = 0;
  }

  void answer(QWidget* modal) {
    Journey& j = journeys_[current_];
    const QString kind = QString::fromLatin1(modal->metaObject()->className());
    if (dialog_ >= j.dialogs.size()) {
      fail(QStringLiteral("an unexpected %1 (\"%2\") came up").arg(kind, modal->windowTitle()));
      closeAnyhow(modal);
      return;
    }
    const Answer a = j.dialogs[dialog_++];
    if (!modal->inherits(a.kind)) {
      fail(QStringLiteral("a %1 came up in place of the %2").arg(kind, a.kind));
      closeAnyhow(modal);
      return;
    }
    std::fprintf(stderr, "journeys: %s: %s \"%s\" came up\n", qPrintable(j.name), qPrintable(kind),
                 qPrintable(modal->windowTitle()));
    switch (a.how) {
      case Answer::Escape: key(modal, Qt::Key_Escape); return;
      case Answer::Button: pressButton(modal, a.text); return;
      case Answer::SaveAs:
      case Answer::OpenFile: {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) return fail(QStringLiteral("the file dialog has no name field"));
        click(edit);
        edit->setText(a.text);
        pressButton(modal,
                    a.how == Answer::SaveAs ? QStringLiteral("Save") : QStringLiteral("Open"));
        return;
      }
      case Answer::PrintToFile: {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!edit || !edit->isVisible())
          return fail(QStringLiteral("the print dialog offers no file to print to"));
        click(edit);
        edit->setText(a.text);
        pressButton(modal, QStringLiteral("Print"));
        return;
      }
    }
  }

  void pressButton(QWidget* modal, const QString& text) {
    if (QAbstractButton* b = buttonOf(modal, text)) return click(b);
    fail(QStringLiteral("no button \"%1\" on the %2").arg(text, modal->metaObject()->className()));
    closeAnyhow(modal);
  }

  // An unexpected dialog is closed all the same, so that the run goes on.
  static void closeAnyhow(QWidget* modal) {
    for (const char* text : {"Cancel", "OK", "Close"})
      if (QAbstractButton* b = buttonOf(modal, QString::fromLatin1(text))) return click(b);
    key(modal, Qt::Key_Escape);
  }

  std::vector<Journey> journeys_;
  int stepTimeoutMs_;
  QTimer timer_;
  QElapsedTimer clock_;
  QPointer<QWidget> answered_;
  std::size_t current_ = 0, action_ = 0, dialog_ = 0;
  bool acting_ = false, failed_ = false;
  std::atomic<qint64> ticks_{0};
  std::atomic<bool> stopping_{false};
  std::thread watchdog_;
};

std::vector<Journey> journeys(const QString& folder) {
  using W = MainEditingWindow;
  const QString saved = QDir(folder).filePath(QStringLiteral("journey.lbl"));
  const QString printed = QDir(folder).filePath(QStringLiteral("journey.pdf"));
  const Answer question{"QMessageBox", Answer::Button, QStringLiteral("Cancel")};
  const Answer fileDialog{"QFileDialog", Answer::Escape, {}};
  const Answer printDialog{"QPrintDialog", Answer::Escape, {}};
  const Answer pageSetup{"QPageSetupDialog", Answer::Button, QStringLiteral("Cancel")};
  const Answer userBays{"QMainWindow", Answer::Button, QStringLiteral("Cancel")};
  const Answer message{"QMessageBox", Answer::Escape, {}};
  auto dirty = [] {
    return window().FileIsDirty() == 1 ? QString()
                                       : QStringLiteral("the typed label is not unsaved");
  };
  std::vector<Journey> j;
  j.push_back({"the main window comes up", {ready}, {}, ownFolderKept});
  j.push_back({"a label typed", {typeALabel("Mic 1")}, {}, [dirty] {
                 return labelShown() == "Mic 1" ? dirty() : "the strip shows " + labelShown();
               }});

  // The drop-down rows of the File and Print buttons. Page Setup, then
  // Print by its shortcut, is the order that used to crash.
  j.push_back({"File button: New Project",
               dropDown(&W::ToolButtonFileOpen, "New Project"),
               {question},
               dirty});
  j.push_back({"File button: Open Project",
               dropDown(&W::ToolButtonFileOpen, "Open Project"),
               {question},
               dirty});
  j.push_back({"File button: Save Project",
               dropDown(&W::ToolButtonFileOpen, "Save Project"),
               {fileDialog},
               dirty});
  j.push_back({"File button: Save As Project",
               dropDown(&W::ToolButtonFileOpen, "Save As Project"),
               {fileDialog},
               dirty});
  j.push_back({"File button: Exit Program",
               dropDown(&W::ToolButtonFileOpen, "Exit Program"),
               {question},
               dirty});
  j.push_back(
      {"Print button: Page Setup", dropDown(&W::ToolButtonPrint, "Page Setup"), {pageSetup}, {}});
  j.push_back({"Ctrl+P after Page Setup", {shortcut(Qt::Key_P)}, {printDialog}, {}});
  j.push_back({"Print button: Print Label",
               dropDown(&W::ToolButtonPrint, "Print Label"),
               {printDialog},
               {}});
  j.push_back({"Print button: Print Adjustment",
               dropDown(&W::ToolButtonPrint, "Print Adjustment"),
               {},
               {}});

  // The menu bar.
  j.push_back(
      {"File menu: New Label Project", barItem("File", "New Label Project"), {question}, dirty});
  j.push_back({"File menu: Open", barItem("File", "Open"), {question}, dirty});
  j.push_back({"File menu: Save", barItem("File", "Save"), {fileDialog}, dirty});
  j.push_back({"File menu: Save As", barItem("File", "Save As"), {fileDialog}, dirty});
  j.push_back({"File menu: Print", barItem("File", "Print"), {printDialog}, {}});
  j.push_back({"File menu: Exit", barItem("File", "Exit"), {question}, dirty});
  for (const char* item : {"Copy", "Paste", "Merge", "Unmerge", "Draw", "Erase"})
    j.push_back({QStringLiteral("Edit menu: %1").arg(item), barItem("Edit", item), {}, {}});
  j.push_back({"About menu: Help", barItem("About", "Help"), {}, {}});

  // The shortcuts.
  j.push_back({"Ctrl+N", {shortcut(Qt::Key_N)}, {question}, dirty});
  j.push_back({"Ctrl+O", {shortcut(Qt::Key_O)}, {question}, dirty});
  j.push_back({"Ctrl+S", {shortcut(Qt::Key_S)}, {fileDialog}, dirty});
  j.push_back({"Ctrl+P", {shortcut(Qt::Key_P)}, {printDialog}, {}});
  j.push_back({"Ctrl+Q", {shortcut(Qt::Key_Q)}, {question}, dirty});
  for (Qt::Key k : {Qt::Key_C, Qt::Key_V, Qt::Key_F, Qt::Key_R, Qt::Key_D, Qt::Key_E, Qt::Key_H})
    j.push_back({QStringLiteral("Ctrl+%1").arg(QChar(k)), {shortcut(k)}, {}, {}});

  // The tool buttons; the patchbay buttons open the user's patchbays.
  j.push_back({"Edit button", {pushButton(&W::LabelSpacingEditButton2)}, {userBays}, {}});
  j.push_back({"Save button", {pushButton(&W::GreenSaveButton)}, {userBays}, {}});
  const std::pair<const char*, fw::BevelButton* (W::*)() const> tools[] = {
      {"Copy", &W::ToolButtonCopy},
      {"Paste", &W::ToolButtonPaste},
      {"Merge", &W::ToolButtonMerge},
      {"Unmerge", &W::ToolButtonUnmerge},
      {"Draw", &W::ToolButtonDraw},
      {"Erase", &W::ToolButtonErase},
      {"Bold", &W::ToolButtonBold},
      {"Font Bigger", &W::ToolButtonFontUp},
      {"Font Smaller", &W::ToolButtonFontDown},
      {"White", &W::ToolButtonWhite},
      {"Yellow", &W::ToolButtonYellow},
      {"Help", &W::ToolButtonHelp}};
  for (const auto& [name, b] : tools)
    j.push_back({QStringLiteral("%1 button").arg(name), {pushButton(b)}, {}, {}});

  // A merge across the gap between the groups is refused with a message, by
  // the menu bar (closed with Escape) and by the tool button (closed with
  // its OK).
  j.push_back({"the cell beside the gap", {clickBesideTheGap}, {}, {}});
  j.push_back({"Edit menu: Merge beside the gap", barItem("Edit", "Merge"), {message}, {}});
  j.push_back({"Merge button beside the gap",
               {pushButton(&W::ToolButtonMerge)},
               {{"QMessageBox", Answer::Button, QStringLiteral("OK")}},
               {}});

  // A print to a file, a save, the unsaved question answered No, an open.
  j.push_back({"Print to a PDF file",
               dropDown(&W::ToolButtonPrint, "Print Label"),
               {{"QPrintDialog", Answer::PrintToFile, printed}},
               [printed] {
                 return QFileInfo(printed).size() > 0 ? QString()
                                                      : QStringLiteral("no PDF was printed");
               }});
  // A print into a named pipe nobody reads fails at once, says so and
  // leaves the pipe a pipe, where the print dialog's own check of the file
  // waited for a reader for good.
  const QString pipe = QDir(folder).filePath(QStringLiteral("journey-pipe.pdf"));
  ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
  j.push_back({"Print into a named pipe nobody reads",
               dropDown(&W::ToolButtonPrint, "Print Label"),
               {{"QPrintDialog", Answer::PrintToFile, pipe},
                {"QMessageBox", Answer::Button, QStringLiteral("OK")}},
               [pipe] {
                 struct stat st {};
                 const bool aPipe =
                     ::lstat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
                 return aPipe ? QString() : QStringLiteral("the pipe is gone");
               }});
  j.push_back({"Save As to a file",
               barItem("File", "Save As"),
               {{"QFileDialog", Answer::SaveAs, saved}},
               [saved] {
                 if (!QFileInfo::exists(saved)) return QStringLiteral("nothing was saved");
                 return window().FileIsDirty() == 0 ? QString()
                                                    : QStringLiteral("still unsaved after saving");
               }});
  j.push_back({"another label typed", {typeALabel("Mic 2")}, {}, dirty});
  // The name typed without its extension, beside the file of that name:
  // the question whether to replace it comes up, and No saves nothing.
  j.push_back({"Save As by the name without .lbl, replacing answered No",
               barItem("File", "Save As"),
               {{"QFileDialog", Answer::SaveAs, QDir(folder).filePath(QStringLiteral("journey"))},
                {"QMessageBox", Answer::Button, QStringLiteral("No")}},
               [saved, folder, dirty] {
                 if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("journey"))))
                   return QStringLiteral("a file was saved by the name as typed");
                 QFile file(saved);
                 if (!file.open(QIODevice::ReadOnly) || file.readAll().contains("Mic 2"))
                   return QStringLiteral("journey.lbl was replaced");
                 return dirty();
               }});
  j.push_back({"Open, changes given up",
               dropDown(&W::ToolButtonFileOpen, "Open Project"),
               {{"QMessageBox", Answer::Button, QStringLiteral("No")},
                {"QFileDialog", Answer::OpenFile, saved}},
               [] {
                 if (labelShown() != "Mic 1") return "the opened file shows " + labelShown();
                 return window().FileIsDirty() == 0 ? QString()
                                                    : QStringLiteral("unsaved after opening");
               }});
  j.push_back({"Exit", barItem("File", "Exit"), {}, {}});
  return j;
}

}  // namespace

int main(int argc, char** argv) {
  fw::Application application(argc, argv);
  fw::Application::setApplicationName(QStringLiteral("Quorvin"));
  if (argc < 2) {
    std::fprintf(stderr, "usage: quorvin_journeys <folder for the saved and printed files>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  SplashScreen::Period() = 200;
  const int stepTimeout = qEnvironmentVariableIntValue("QUORVIN_JOURNEY_STEP_SECONDS");
  Driver driver(journeys(folder), 1000 * (stepTimeout > 0 ? stepTimeout : 120));
  std::unique_ptr<App> app;
  application.Guard([&] { app = StartQuorvin(application); });
  const int status = application.Run();
  fw::Window::DiscardImplicitWindows();
  app.reset();
  std::fprintf(stderr, "journeys: %zu of %zu taken\n", driver.Taken(), driver.Count());
  return status != 0 || driver.Failed() || !driver.Finished() ? 3 : 0;
}
