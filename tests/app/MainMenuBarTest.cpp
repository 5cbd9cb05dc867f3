/*
 * Checks the program's menu bar against one table, kItems, which lists every item in bar order
 * with its menu, name, text, shortcut and the command it should log. The structure tests build a
 * bare MainMenuBar and walk its menus and items alongside the table by position. The MenuCommands
 * tests start the application object with the bar and its handlers bound, over a recording window.
 * They then choose each item or press each shortcut and compare the window's log of calls. Outside
 * macOS a last test checks the bar's menu titles on the main window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <memory>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "framework/Application.h"
#include "support/RecordingWindow.h"

namespace {

// One row per item; the structure test pairs rows with items by position, so the table's order
// must match the bar's.
struct Item {
  const char* menu;
  const char* name;
  const char* text;
  const char* shortcut;
  const char* command;  // what the recording window logs after "Commit"
};

// The bar top to bottom, left to right.
const Item kItems[] = {
    {"FileMenu", "NewMenu", "New Label Project", "Cmd+N", "NewFile"},
    {"FileMenu", "OpenMenu", "Open", "Cmd+O", "OpeningFiles"},
    {"FileMenu", "SaveMenu", "Save", "Cmd+S", "SavingFiles"},
    {"FileMenu", "SaveAsMenu", "Save As", "", "SavingAsFiles"},
    {"FileMenu", "PrintMenu", "Print", "Cmd+P", "PrintFiles"},
    {"FileMenu", "FileExit", "Exit", "Cmd+Q", "ExitProgram"},
    {"EditMenu", "Copy", "Copy", "Cmd+C", "Copy"},
    {"EditMenu", "Paste", "Paste", "Cmd+V", "Paste"},
    {"EditMenu", "Merge", "Merge", "Cmd+F", "CenterMerge"},
    {"EditMenu", "Unmerge", "Unmerge", "Cmd+R", "UnCenterMerge"},
    {"EditMenu", "Draw", "Draw", "Cmd+D", "Draw"},
    {"EditMenu", "Erase", "Erase", "Cmd+E", "Erase"},
    {"AboutMenu", "Help", "Help", "Cmd+H", "Help"},
};

// The application object with its menu bar and handlers as start-up leaves
// them, over a main window that records the commands it is asked for.
class MenuCommands : public RecordingWindowTest {
 protected:
  // The App is made, given the bar and has its handlers bound before the recording window's own
  // setup runs; window_ is taken from it afterwards.
  void SetUp() override {
    app_ = std::make_unique<App>(*fw::Application::Instance());
    app_->MenuBar(std::make_shared<MainMenuBar>());
    app_->BindMenuHandlers();
    RecordingWindowTest::SetUp();
    window_ = &w();
  }
  // The reverse of SetUp: the window fixture is torn down first, then the application object is
  // released.
  void TearDown() override {
    RecordingWindowTest::TearDown();
    app_.reset();
  }

  std::unique_ptr<App> app_;
  RecordingWindow* window_ = nullptr;
};

}  // namespace

TEST(MainMenuBar, HoldsItsThreeMenusAndThirteenItemsInOrder) {
  MainMenuBar bar;
  const struct {
    const char* name;
    const char* text;
  } menus[] = {{"FileMenu", "&File"}, {"EditMenu", "&Edit"}, {"AboutMenu", "About"}};
  ASSERT_EQ(bar.Count(), 3);
  // next runs across all three menus, so each menu's items must continue the table where the
  // previous menu stopped. The final check on 13 catches items the bar lacks.
  int next = 0;
  for (int m = 0; m < 3; ++m) {
    auto menu = bar.Item(m);
    SCOPED_TRACE(menus[m].name);
    EXPECT_EQ(menu->Name(), menus[m].name);
    EXPECT_EQ(menu->Text(), menus[m].text);
    EXPECT_EQ(menu->KeyboardShortcut(), "");
    EXPECT_TRUE(menu->AutoEnabled());
    EXPECT_TRUE(menu->Visible());
    for (int i = 0; i < menu->Count(); ++i, ++next) {
      ASSERT_LT(next, 13);
      const Item& e = kItems[next];
      auto item = menu->Item(i);
      SCOPED_TRACE(e.name);
      EXPECT_EQ(QString(e.menu), menu->Name());
      EXPECT_EQ(item->Name(), e.name);
      EXPECT_EQ(item->Text(), e.text);
      EXPECT_EQ(item->KeyboardShortcut(), e.shortcut);
      EXPECT_TRUE(item->AutoEnabled());
      EXPECT_TRUE(item->Visible());
      EXPECT_FALSE(item->Checked());
      EXPECT_EQ(item->Count(), 0);
    }
  }
  EXPECT_EQ(next, 13);
  // The access keys as shown: File and Edit, none for About.
  EXPECT_EQ(bar.Menu("FileMenu")->AccessKey(), u'F');
  EXPECT_EQ(bar.Menu("EditMenu")->AccessKey(), u'E');
  // About's text has no ampersand, so its access key is a null character.
  EXPECT_TRUE(bar.Menu("AboutMenu")->AccessKey().isNull());
}

TEST(MainMenuBar, ShortcutsAreTheCommandKeyWithOneLetter) {
  MainMenuBar bar;
  for (const Item& e : kItems) {
    SCOPED_TRACE(e.name);
    const QKeySequence keys = bar.FindItem(e.name)->Shortcut();
    if (QString(e.shortcut).isEmpty()) {
      EXPECT_TRUE(keys.isEmpty());
      continue;
    }
    // Exactly one key combination, not a sequence of several.
    ASSERT_EQ(keys.count(), 1);
    // Qt's Ctrl is the Command key on macOS.
    EXPECT_EQ(keys[0].keyboardModifiers(), Qt::ControlModifier);
    // shortcut[4] is the letter after "Cmd+". For "Cmd+N", 'N' - 'A' is 13, and Key_A + 13 is
    // Key_N, because Qt's letter keys are consecutive.
    EXPECT_EQ(int(keys[0].key()), int(Qt::Key_A) + (e.shortcut[4] - 'A'));
  }
}

TEST_F(MenuCommands, EveryItemIsEnabledAndRunsTheCommitThenExactlyItsCommand) {
  fw::Application& app = *fw::Application::Instance();
  for (const Item& e : kItems) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(app.MenuItemEnabled(e.name));  // before any cell was clicked
    window_->calls.clear();
    EXPECT_TRUE(app.ChooseMenuItem(e.name));
    // Choosing an item logs exactly two calls, "Commit" first and then the item's command.
    EXPECT_EQ(window_->calls, QStringList({"Commit", e.command}));
  }
}

TEST_F(MenuCommands, EveryHandlerAnswersNotHandled) {
  for (const App::MenuBinding& b : App::MenuBindings()) {
    SCOPED_TRACE(b.itemName);
    window_->calls.clear();
    // Each handler is called through its member pointer on app_. It must return false and log only
    // its own command.
    EXPECT_FALSE((app_.get()->*b.handler)());
    EXPECT_EQ(window_->calls.size(), 1);  // the command alone: the commit is the bar's
  }
}

TEST_F(MenuCommands, EveryShortcutRunsTheCommitThenExactlyItsCommand) {
  ShowActive();
  window_->GridList()->SetFocus();  // a cell was clicked
  fw::Application& app = *fw::Application::Instance();
  for (const Item& e : kItems) {
    // Save As has no shortcut and is skipped.
    if (QString(e.shortcut).isEmpty()) continue;
    SCOPED_TRACE(e.shortcut);
    window_->calls.clear();
    EXPECT_TRUE(app.PressKey(e.shortcut));
    EXPECT_EQ(window_->calls, QStringList({"Commit", e.command}));
  }
  // Merge is F, Unmerge R; M and U are nothing.
  window_->calls.clear();
  EXPECT_FALSE(app.PressKey("Cmd+M"));
  EXPECT_FALSE(app.PressKey("Cmd+U"));
  EXPECT_TRUE(window_->calls.isEmpty());
}

TEST_F(MenuCommands, TheBarShowsOnTheMainWindow) {
#ifndef Q_OS_MACOS
  QMenuBar* bar = window_->MenuBarWidget();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"&File", "&Edit", "About"}));
#endif
}
