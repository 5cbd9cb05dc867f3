/*
 * Tests for the framework's menus: item texts and shortcut parsing, the shared bar that document
 * windows show, and enabling items by handler. They also cover choosing items through a hook and a
 * handler, routing shortcut keys, and keeping menus alive while a handler runs a nested loop.
 * MenuFixture puts a bar from makeBar on the application singleton before each test and clears it
 * and every handler afterwards, because that singleton outlives each test. The hook logs "before"
 * and handlers from bind log their item's name, so the log shows the order of calls. The last test
 * quits the application from inside a modal loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Listbox.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/Picture.h"
#include "framework/ProgressWheel.h"
#include "framework/Seams.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Window.h"
#include "support/WindowWait.h"

namespace {

using Log = std::vector<QString>;

// A bar built the way the program builds its own: named menus and items,
// automatic enabling on, shortcuts as "Cmd+" texts.
std::shared_ptr<fw::MenuBar> makeBar() {
  auto bar = std::make_shared<fw::MenuBar>();
  struct Entry {
    const char* menu;
    const char* name;
    const char* text;
    const char* shortcut;
  };
  const Entry entries[] = {
      {"FileMenu", "NewMenu", "New Label Project", "Cmd+N"},
      {"FileMenu", "SaveAsMenu", "Save As", ""},
      {"FileMenu", "FileExit", "Exit", "Cmd+Q"},
      {"EditMenu", "Merge", "Merge", "Cmd+F"},
      {"EditMenu", "Draw", "Draw", "Cmd+D"},
      {"EditMenu", "Erase", "Erase", "Cmd+E"},
      {"AboutMenu", "Help", "Help", "Cmd+H"},
  };
  // The menus are appended before the loop, because Menu(e.menu) finds only the bar's top-level
  // menus, as MenusAndItemsAreFoundByName checks.
  bar->Append(fw::MenuItem::Create("FileMenu", "&File"));
  bar->Append(fw::MenuItem::Create("EditMenu", "&Edit"));
  bar->Append(fw::MenuItem::Create("AboutMenu", "About"));
  for (const Entry& e : entries)
    bar->Menu(e.menu)->Append(fw::MenuItem::Create(e.name, e.text, e.shortcut));
  return bar;
}

struct MenuFixture : ::testing::Test {
  // The application is a single shared instance, so anything set on it here stays for later tests
  // unless TearDown resets it.
  fw::Application& app = *fw::Application::Instance();
  std::shared_ptr<fw::MenuBar> bar = makeBar();
  Log log;

  // The hook pushes "before", which lets tests check that it runs ahead of the handler and not at
  // all when an item cannot be chosen.
  void SetUp() override {
    app.MenuBar(bar);
    app.onBeforeMenuCommand = [this] { log.push_back("before"); };
  }
  // Unbinding every item makes all items disabled again under automatic enabling. "Licence" is not
  // in this list, so its test unbinds it itself.
  void TearDown() override {
    for (const char* name : {"NewMenu", "SaveAsMenu", "FileExit", "Merge", "Draw", "Erase", "Help"})
      app.BindMenuHandler(name, nullptr);
    app.onBeforeMenuCommand = nullptr;
    app.onUnhandledException = nullptr;
    app.MenuBar(nullptr);
  }
  // The handler captures name by value and logs it when the item is chosen; ChooseMenuItem returns
  // true even though it returns false.
  void bind(const QString& name) {
    app.BindMenuHandler(name, [this, name] {
      log.push_back(name);
      return false;
    });
  }
  // A hidden document window 400 x 300 with a text field at 20, 30.
  static std::unique_ptr<fw::Window> documentWindow(int frame = fw::Window::FrameDocument) {
    auto w = std::make_unique<fw::Window>();
    w->Visible(false);
    w->Frame(frame);
    w->SetBounds(100, 100, 400, 300);
    w->_AddControl("Field", w->New<fw::TextField>());
    w->_ControlByName("Field")->SetBounds(20, 30, 120, 22);
    w->Construct();
    return w;
  }
  static void showActive(fw::Window& w) {
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.TopWidget(), kWindowWaitMs));
    w.TopWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.TopWidget(), kWindowWaitMs));
  }
  // Texts come from the Qt actions, so access-key marks such as the '&' in "&File" are still
  // present.
  static QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << a->text();
    return out;
  }
};

}  // namespace

// A single '&' marks the next character as the access key and is dropped. "&&" stands for one
// literal '&'. So "&&Co &Edit" shows as "&Co Edit" with key E.
TEST(MenuItem, TextsShowWithoutAccessKeyMarks) {
  struct Case {
    QString text, shown;
    QChar key;
  } cases[] = {
      {"&File", "File", u'F'},
      {"About", "About", QChar()},
      {"Salt && Pepper", "Salt & Pepper", QChar()},
      {"Save &As", "Save As", u'A'},
      {"&&Co &Edit", "&Co Edit", u'E'},
  };
  for (const Case& c : cases) {
    fw::MenuItem item(c.text);
    EXPECT_EQ(item.DisplayText(), c.shown) << c.text.toStdString();
    EXPECT_EQ(item.AccessKey(), c.key) << c.text.toStdString();
  }
}

// "Cmd" reads as Ctrl and "Option" as Alt, and a lowercase key is uppercased. In "Cmd++" the
// second '+' is the key. A missing key, an unknown modifier or an unknown key name all give an
// empty sequence.
TEST(MenuItem, ShortcutTextsReadAsQtKeys) {
  const std::pair<QString, QString> cases[] = {
      {"Cmd+N", "Ctrl+N"},
      {"Cmd+f", "Ctrl+F"},
      {"Ctrl+Shift+S", "Ctrl+Shift+S"},
      {"Cmd+Option+X", "Ctrl+Alt+X"},
      {"Cmd++", "Ctrl++"},
      {"", ""},
      {"Cmd+", ""},
      {"Hyper+X", ""},
      {"Cmd+NoSuchKey", ""},
  };
  for (const auto& [text, portable] : cases)
    EXPECT_EQ(fw::MenuItem::ParseShortcut(text).toString(QKeySequence::PortableText), portable)
        << text.toStdString();
}

// Menu looks only at the bar's menus, so an item's name gives nullptr. An empty shortcut text
// gives an empty key sequence.
TEST_F(MenuFixture, MenusAndItemsAreFoundByName) {
  EXPECT_EQ(bar->Count(), 3);
  EXPECT_EQ(bar->Menu("EditMenu")->Item(1)->Name(), "Draw");
  EXPECT_EQ(bar->FindItem("Help")->Text(), "Help");
  EXPECT_EQ(bar->FindItem("SaveAsMenu")->Shortcut().toString(QKeySequence::PortableText), "");
  EXPECT_EQ(bar->FindItem("NewMenu")->Shortcut().toString(QKeySequence::PortableText), "Ctrl+N");
  EXPECT_TRUE(bar->FindItem("Help")->AutoEnabled());
  EXPECT_EQ(bar->Menu("Help"), nullptr);  // not a menu of the bar
  EXPECT_EQ(bar->FindItem("Nothing"), nullptr);
}

TEST_F(MenuFixture, DocumentWindowsShowTheBarAboveTheirContent) {
  // The bar is removed first so the window is built without one, and setting it again must reach
  // the existing window.
  app.MenuBar(nullptr);
  auto w = documentWindow();
  EXPECT_EQ(w->MenuBarWidget(), nullptr);
  app.MenuBar(bar);  // a window made before the bar takes it up too
  QMenuBar* qbar = w->MenuBarWidget();
  ASSERT_NE(qbar, nullptr);
  EXPECT_EQ(texts(qbar->actions()), (QStringList{"&File", "&Edit", "About"}));
  QMenu* file = qbar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(texts(file->actions()), (QStringList{"New Label Project", "Save As", "Exit"}));
  QStringList shortcuts;
  for (QAction* a : file->actions()) {
    shortcuts << a->shortcut().toString(QKeySequence::PortableText);
    // With an application-wide context the shortcuts work whichever window has the focus.
    EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut);
  }
  EXPECT_EQ(shortcuts, (QStringList{"Ctrl+N", "", "Ctrl+Q"}));

  // The content keeps its size and the controls their window coordinates.
  showActive(*w);
  // The bar's height is only known once the window has shown, so it is read after showActive.
  const int barHeight = qbar->height();
  EXPECT_GT(barHeight, 0);
  auto inFrame = [&w] {
    QWidget* content = w->ContentWidget();
    return QRect(content->mapTo(w->TopWidget(), QPoint(0, 0)), content->size());
  };
  // The content keeps the designed 400 x 300 and sits below the bar, and the top widget grows
  // instead. With a bar 24 high the top widget is 324 high, while Height() still gives 300.
  EXPECT_EQ(inFrame(), QRect(0, barHeight, 400, 300));
  EXPECT_EQ(w->TopWidget()->height(), 300 + barHeight);
  EXPECT_EQ(w->Height(), 300);
  EXPECT_EQ(w->_ControlByName("Field")->Widget()->geometry(), QRect(20, 30, 120, 22));
  // Hiding the bar removes its widget and moves the content back to 0, 0 without changing its
  // size.
  w->MenuBarVisible(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->MenuBarWidget(), nullptr);
  EXPECT_EQ(inFrame(), QRect(0, 0, 400, 300));
  EXPECT_EQ(w->Height(), 300);

  // Only document windows show it.
  EXPECT_EQ(documentWindow(fw::Window::FramePlainBox)->MenuBarWidget(), nullptr);
  EXPECT_EQ(documentWindow(fw::Window::FrameMovableModal)->MenuBarWidget(), nullptr);
}

// A window built and not shown yet has no bar to make or measure; it gets
// one as it shows, shown or maximised, above content of the design's size.
TEST_F(MenuFixture, AWindowMakesItsBarAsItShows) {
  // When maximised, the top widget's height comes from the screen, so only the shown case checks
  // 300 plus the bar.
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "shown");
    auto w = documentWindow();
    EXPECT_EQ(w->TopWidget()->menuWidget(), nullptr);
    if (maximised) w->Maximize();
    showActive(*w);
    auto* qbar = qobject_cast<QMenuBar*>(w->TopWidget()->menuWidget());
    ASSERT_NE(qbar, nullptr);
    EXPECT_EQ(texts(qbar->actions()), (QStringList{"&File", "&Edit", "About"}));
    EXPECT_GT(qbar->height(), 0);
    EXPECT_EQ(w->ContentWidget()->mapTo(w->TopWidget(), QPoint(0, 0)), QPoint(0, qbar->height()));
    EXPECT_EQ(w->TopWidget()->isMaximized(), maximised);
    if (!maximised) {
      EXPECT_EQ(w->TopWidget()->height(), 300 + qbar->height());
    }
  }
}

// With automatic enabling an item is enabled only while a handler is bound. A disabled item cannot
// be chosen and its hook does not run.
TEST_F(MenuFixture, AnItemWithoutHandlerIsDisabledAndChoosingRunsTheHookThenTheHandler) {
  EXPECT_FALSE(app.MenuItemEnabled("Merge"));
  EXPECT_FALSE(app.MenuAction("Merge")->isEnabled());
  EXPECT_FALSE(app.ChooseMenuItem("Merge"));
  EXPECT_TRUE(log.empty());

  bind("Merge");
  EXPECT_TRUE(app.MenuItemEnabled("Merge"));
  EXPECT_TRUE(app.MenuAction("Merge")->isEnabled());
  EXPECT_TRUE(app.ChooseMenuItem("Merge"));
  EXPECT_EQ(log, (Log{"before", "Merge"}));

  app.BindMenuHandler("Merge", nullptr);
  EXPECT_FALSE(app.MenuAction("Merge")->isEnabled());
  EXPECT_FALSE(app.ChooseMenuItem("Merge"));

  // Without automatic enabling the item's own flag decides.
  log.clear();
  // With automatic enabling off, the item's own Enabled flag decides. Choosing it without a
  // handler still runs the hook and returns true.
  bar->FindItem("SaveAsMenu")->AutoEnabled(false);
  EXPECT_TRUE(app.ChooseMenuItem("SaveAsMenu"));
  EXPECT_EQ(log, (Log{"before"}));
  bar->FindItem("SaveAsMenu")->Enabled(false);
  EXPECT_FALSE(app.MenuAction("SaveAsMenu")->isEnabled());
  EXPECT_FALSE(app.ChooseMenuItem("SaveAsMenu"));
  EXPECT_EQ(log, (Log{"before"}));
}

TEST_F(MenuFixture, ChoosingGoesThroughTheMenusAndHandsErrorsOn) {
  bind("Help");
  bind("Draw");
  log.clear();
  // The names of menus and unknown names cannot be chosen. A hidden or disabled menu blocks all
  // its items, and none of these runs the hook.
  EXPECT_FALSE(app.ChooseMenuItem("AboutMenu"));  // a menu opens, it is not chosen
  EXPECT_FALSE(app.ChooseMenuItem("Nothing"));
  bar->Menu("AboutMenu")->Visible(false);
  EXPECT_FALSE(app.ChooseMenuItem("Help"));
  bar->Menu("EditMenu")->Enabled(false);
  EXPECT_FALSE(app.ChooseMenuItem("Draw"));
  EXPECT_TRUE(log.empty());
  bar->Menu("EditMenu")->Enabled(true);

  QStringList errors;
  app.onUnhandledException = [&](const fw::RuntimeException& e) { errors << e.ClassName(); };
  // An exception from a handler does not change the result. It goes to onUnhandledException, which
  // gets its class name, after the hook has already run.
  app.BindMenuHandler("Draw", []() -> bool { throw fw::OutOfBoundsException("draw"); });
  EXPECT_TRUE(app.ChooseMenuItem("Draw"));
  EXPECT_EQ(log, (Log{"before"}));
  EXPECT_EQ(errors, QStringList{"OutOfBoundsException"});
}

TEST_F(MenuFixture, ShortcutsRunTheirHandlerWhileAFieldOrAnInCellEditorHasTheFocus) {
  bind("Merge");
  bind("Draw");
  auto w = documentWindow();
  auto* field = w->ControlAs<fw::TextField>("Field");
  auto* list = w->New<fw::Listbox>();
  list->SetBounds(20, 80, 200, 60);
  list->ColumnCount(2);
  list->AddRow("a", "b");
  showActive(*w);

  field->SetFocus();
  field->Text("abc");
  EXPECT_TRUE(app.PressKey("Cmd+F"));
  EXPECT_EQ(log, (Log{"before", "Merge"}));
  // The key of an item that has no handler is refused, because automatic enabling disables that
  // item.
  EXPECT_FALSE(app.PressKey("Cmd+E"));  // Erase has no handler: disabled
  // A key that matches no shortcut goes to the focused field as typed text, which here arrives as
  // a lowercase "x".
  EXPECT_FALSE(app.PressKey("X"));      // not a shortcut: typed into the field
  EXPECT_EQ(field->Text(), "abcx");
  EXPECT_EQ(log, (Log{"before", "Merge"}));

  // While the in-cell editor has the focus, Cmd+D still runs Draw and the cell keeps its text "b".
  list->EditCell(0, 1);
  ASSERT_TRUE(list->ActiveCell()->HasFocus());
  EXPECT_TRUE(app.PressKey("Cmd+D"));
  EXPECT_EQ(log, (Log{"before", "Merge", "before", "Draw"}));
  EXPECT_EQ(list->ActiveCell()->Text(), "b");

  // Also in a window that shows no bar, as long as one shows it.
  auto dialog = documentWindow(fw::Window::FrameMovableModal);
  showActive(*dialog);
  dialog->ControlAs<fw::TextField>("Field")->SetFocus();
  log.clear();
  EXPECT_TRUE(app.PressKey("Cmd+F"));
  EXPECT_EQ(log, (Log{"before", "Merge"}));
  // The key's modifier is let go again.
  EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
}

// The timer repeats every 300 ms, yet it fires once, because its handler closes the window.
// Closing turns the timer off and ends ShowModal.
TEST_F(MenuFixture, ABorderlessModalWindowClosedByItsOwnTimer) {
  fw::Window w;
  w.Visible(false);
  w.Frame(fw::Window::FramePlainBox);
  w.Resizeable(false);
  w.SetBounds(0, 0, 668, 348);
  auto* canvas = w.New<fw::Canvas>();
  w._AddControl("Canvas1", canvas);
  canvas->Backdrop(std::make_shared<fw::Picture>(668, 349));
  canvas->SetBounds(0, 0, 668, 349);
  canvas->Enabled(false);
  auto* wheel = w.New<fw::ProgressWheel>();
  w._AddControl("ProgressWheel1", wheel);
  wheel->InitialParent("Canvas1");
  wheel->SetBounds(326, 139, 16, 16);
  int fired = 0;
  fw::Timer* timer = w.NewTimer();
  timer->Period(300);
  timer->Mode(fw::Timer::ModeMultiple);
  timer->onAction = [&] {
    ++fired;
    w.Close();
  };
  w.Construct();

  // The progress wheel keeps turning during the modal loop, which the test checks through its step
  // count.
  w.ShowModal();  // returns when the timer has closed it
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(w.IsClosed());
  EXPECT_EQ(timer->Mode(), fw::Timer::ModeOff);
  EXPECT_GT(wheel->Step(), 0);  // it turned meanwhile
  EXPECT_TRUE(w.TopWidget()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w.MenuBarWidget(), nullptr);
  EXPECT_EQ(w.ContentWidget()->size(), QSize(668, 348));
}

namespace {

// A dialog's loop, run by a handler while the menu that called it waits
// below, with what the user does meanwhile; it ends by itself.
void runDialogLoop(const std::function<void()>& meanwhile = {}) {
  // Both timers belong to the loop object. The "meanwhile" call at 0 ms runs inside the loop, and
  // the quit at 10 ms ends it without any user action.
  QEventLoop dialog;
  if (meanwhile) QTimer::singleShot(0, &dialog, meanwhile);
  QTimer::singleShot(10, &dialog, &QEventLoop::quit);
  dialog.exec();
}

// Clicks the entry through the menu's window, as the windowing system does.
void clickEntry(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) {
      // The click goes to the menu's own window at the centre of the entry, so Qt handles it as it
      // would a real press. If no entry matches, the test fails.
      QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(a).center());
      return;
    }
  ADD_FAILURE() << "no entry " << text.toStdString();
}

}  // namespace

// The handler adds an item and shows a dialog; a key typed meanwhile is
// looked up among the shortcuts, which builds the menus anew while the old
// menu and its action still wait below the dialog.
TEST_F(MenuFixture, AMenuRebuiltWhileItsItemsHandlerShowsADialogOutlivesThatHandler) {
  // QPointers to the old About menu and the Help action show whether they are deleted. They must
  // survive the nested dialog loop and be gone only after events are processed.
  auto w = documentWindow();
  showActive(*w);
  QMenuBar* qbar = w->MenuBarWidget();
  ASSERT_NE(qbar, nullptr);
  QPointer<QMenu> about = qbar->actions().value(2)->menu();
  ASSERT_NE(about, nullptr);
  QPointer<QAction> help = app.MenuAction("Help");
  // Licence is bound before it is appended, so under automatic enabling it is enabled as soon as
  // it appears.
  bind("Licence");
  bool rebuilt = false;
  bool wholeAfterDialog = false;
  app.BindMenuHandler("Help", [&] {
    bar->Menu("AboutMenu")->Append(fw::MenuItem::Create("Licence", "Licence"));
    runDialogLoop([&] {
      QTest::keyClick(w->TopWidget()->windowHandle(), Qt::Key_A);
      // The key press inside the dialog loop causes a shortcut lookup, which rebuilds the menus.
      // Then the bar's third action holds a new QMenu.
      rebuilt = qbar->actions().value(2)->menu() != about.data();
    });
    wholeAfterDialog = !about.isNull() && !help.isNull();
    log.push_back("Help");
    return false;
  });
  // The menu pops up below the About entry of the bar, where it would open when clicked.
  about->popup(qbar->mapToGlobal(qbar->actionGeometry(qbar->actions().value(2)).bottomLeft()));
  ASSERT_TRUE(about->isVisible());
  clickEntry(about, "Help");
  EXPECT_EQ(log, (Log{"before", "Help"}));
  EXPECT_TRUE(rebuilt);
  EXPECT_TRUE(wholeAfterDialog);
  QCoreApplication::processEvents();
  // After the click has finished, processing events deletes the old menu and action.
  EXPECT_TRUE(about.isNull() && help.isNull()) << "the old menu stays after the click";
  EXPECT_EQ(texts(qbar->actions().value(2)->menu()->actions()), (QStringList{"Help", "Licence"}));
  app.BindMenuHandler("Licence", nullptr);
}

TEST(ContextualMenu, OutlivesAnEntrysHandlerThatShowsADialog) {
  QWidget host;
  host.resize(200, 100);
  host.show();
  auto base = fw::MenuItem::Create("Base", "");
  base->Append(fw::MenuItem::Create("Cut", "Cut"));
  base->Append(fw::MenuItem::Create("Paste", "Paste"));
  QPointer<QMenu> menu;
  Log chosen;
  bool wholeAfterDialog = false;
  // ShowContextualMenu returns with the menu open, so the active popup widget below is that menu.
  fw::ShowContextualMenu(*base, &host, QPoint(20, 20),
                         [&](const std::shared_ptr<fw::MenuItem>& item) {
                           chosen.push_back(item->Name());
                           runDialogLoop();
                           // The menu must still exist while the handler runs its own loop, and be
                           // deleted only after processEvents once the handler has returned.
                           wholeAfterDialog = !menu.isNull();
                         });
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  clickEntry(menu, "Paste");
  EXPECT_EQ(chosen, (Log{"Paste"}));
  EXPECT_TRUE(wholeAfterDialog);
  QCoreApplication::processEvents();
  EXPECT_TRUE(menu.isNull()) << "the menu stays after the click";
}

TEST(Application, QuitEndsTheEventLoopFromInsideAModalLoopWithItsCode) {
  auto& app = *fw::Application::Instance();
  // With seams off, Quit ends the real event loop.
  fw::Seams::Deactivate();  // quit for real
  fw::Window modal;
  modal.Visible(false);
  modal.Frame(fw::Window::FrameMovableModal);
  modal.Construct();
  Log log;
  // The outer call runs inside Run and opens the modal window. The inner one fires inside that
  // modal loop, so Quit(3) is called from within it.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      log.push_back("quit");
      app.Quit(3);
    });
    modal.ShowModal();
    log.push_back("modal returned");
    // After Quit, ShowModal returns at once instead of waiting, and Run then returns 3.
    modal.ShowModal();  // after the quit: returns at once
    log.push_back("second modal returned");
  });
  const int code = app.Run();
  // A Quit made before Run makes the next Run return at once with that code.
  app.Quit(5);  // before the loop runs: it returns at once
  const int early = app.Run();
  // Seams are switched on again before the checks, so later tests get them back. Any seam left
  // unanswered is reported as a failure.
  fw::Seams::Activate(
      [](const QString& what) { ADD_FAILURE() << "Unanswered " << what.toStdString(); });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(log, (Log{"quit", "modal returned", "second modal returned"}));
  EXPECT_EQ(early, 5);
}
