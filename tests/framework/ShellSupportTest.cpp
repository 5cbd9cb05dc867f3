/*
 * Tests the framework's shell behaviour through the one shared fw::Application instance: which of
 * a focused text control or the menu bar handles a shortcut, NUL stripping of pasted and set text,
 * a popup menu's user-or-code flag, subclass creation in ImplicitInstance, a platform quit that
 * asks windows to close, and the routing of unhandled errors. The Shortcuts fixture builds an Edit
 * menu whose handlers append to log, and unbinds them and the bar in TearDown. Tests that change
 * application hooks, such as the error handler or the seams, restore them before they end, because
 * every test shares the instance.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Errors.h"
#include "framework/ImplicitInstance.h"
#include "framework/MenuBar.h"
#include "framework/PopupMenu.h"
#include "framework/Seams.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Window.h"
#include "support/WindowWait.h"

namespace {

// A window 400 x 300 with a text field and a text area, shown and active,
// under a menu bar whose every item logs its name.
class Shortcuts : public ::testing::Test {
 protected:
  fw::Application& app = *fw::Application::Instance();
  std::shared_ptr<fw::MenuBar> bar = std::make_shared<fw::MenuBar>();
  QStringList log;
  const QStringList keys{"C", "V", "F", "R", "D", "E", "H", "X"};

  void SetUp() override {
    bar->Append(fw::MenuItem::Create("EditMenu", "&Edit"));
    for (const QString& k : keys) {
      bar->Menu("EditMenu")->Append(fw::MenuItem::Create(k, k, "Cmd+" + k));
      // k is captured by value, so each handler logs the name of its own item.
      app.BindMenuHandler(k, [this, k] {
        log << k;
        return false;
      });
    }
    app.MenuBar(bar);
    window.Visible(false);
    window.SetBounds(100, 100, 400, 300);
    window._AddControl("Field", field = window.New<fw::TextField>());
    field->SetBounds(10, 10, 150, 22);
    window._AddControl("Area", area = window.New<fw::TextArea>());
    area->SetBounds(10, 50, 150, 40);
    window.Construct();
    window.Show();
    // Setup waits for the window to be exposed and then active before any key is pressed at a
    // focused control; kWindowWaitMs bounds each wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.TopWidget(), kWindowWaitMs));
    window.TopWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.TopWidget(), kWindowWaitMs));
  }
  void TearDown() override {
    // The handlers capture this, so they are unbound with nullptr, and the bar is cleared, before
    // the fixture is destroyed.
    for (const QString& k : keys) app.BindMenuHandler(k, nullptr);
    app.MenuBar(nullptr);
  }

  fw::Window window;
  fw::TextField* field = nullptr;
  fw::TextArea* area = nullptr;
};

// RecordingThing is a subclass for ImplicitInstance to make in place of Thing; the dynamic_cast in
// that test tells which of the two a slot holds.
class Thing : public fw::Window {};
class RecordingThing : public Thing {
 public:
  bool recording = true;
};

}  // namespace

// While a field has the keyboard its own copy and paste win when they have
// text to act on; otherwise, and for every other shortcut, the menu command.
TEST_F(Shortcuts, AFieldKeepsItsCopyAndPasteOnlyForTextItCanActOn) {
  // Each row sets the selection and the clipboard, then presses key. For example {false, true,
  // Cmd+V} puts the caret at 2 in "hello" with "clip" on the clipboard: the field pastes, giving
  // "heclipllo", and no menu item runs.
  const struct {
    bool selected;
    bool clipboardText;
    QString key;
    QString command;  // "" for the field's own
    QString text;     // the field's text afterwards
  } cases[] = {
      {true, true, "Cmd+C", "", "hello"},      {false, true, "Cmd+C", "C", "hello"},
      {true, false, "Cmd+X", "", ""},          {false, false, "Cmd+X", "X", "hello"},
      {false, true, "Cmd+V", "", "heclipllo"}, {true, true, "Cmd+V", "", "clip"},
      {false, false, "Cmd+V", "V", "hello"},   {true, false, "Cmd+V", "V", "hello"},
      {true, true, "Cmd+F", "F", "hello"},     {true, true, "Cmd+R", "R", "hello"},
      {true, true, "Cmd+D", "D", "hello"},     {true, true, "Cmd+E", "E", "hello"},
      {true, true, "Cmd+H", "H", "hello"},
  };
  // The same table runs on the field (0) and the area (1); the area selects with SelStart and
  // SelLength instead of SelectAll.
  for (int control = 0; control < 2; ++control) {
    for (const auto& c : cases) {
      SCOPED_TRACE((control ? "area " : "field ") + c.key.toStdString() +
                   (c.selected ? " selected" : "") + (c.clipboardText ? " clipboard" : ""));
      if (c.clipboardText) QGuiApplication::clipboard()->setText("clip");
      else QGuiApplication::clipboard()->clear();
      if (control == 0) {
        field->SetFocus();
        field->Text("hello");
        if (c.selected) field->SelectAll();
        else field->SelStart(2);
      } else {
        area->SetFocus();
        area->Text("hello");
        area->SelStart(c.selected ? 0 : 2);
        area->SelLength(c.selected ? 5 : 0);
      }
      log.clear();
      // PressKey returns true exactly when a menu command ran, and the next check confirms which
      // one ran.
      EXPECT_EQ(app.PressKey(c.key), !c.command.isEmpty());
      EXPECT_EQ(log, c.command.isEmpty() ? QStringList() : QStringList{c.command});
      EXPECT_EQ(control ? area->Text() : field->Text(), c.text);
    }
  }
}

// A NUL never enters a field or a text area: pasted, or set from code, the
// text arrives without it and with every other character.
TEST_F(Shortcuts, PastedAndSetTextsDropTheirNulCharacters) {
  // The explicit length of 5 keeps the embedded NUL that a C string would stop at; a second NUL
  // and the separator U+2028 are then appended.
  const QString withNul = QString::fromUtf8("a\0b\tc", 5) + QChar(0) + QChar(0x2028);
  const QString clean = QStringLiteral("ab\tc") + QChar(0x2028);
  QGuiApplication::clipboard()->setText(withNul);
  QString changed;
  field->onTextChange = [&] { changed = field->Text(); };
  field->SetFocus();
  field->Text("<>");
  field->SelStart(1);
  EXPECT_FALSE(app.PressKey("Cmd+V"));
  EXPECT_EQ(field->Text(), "<" + clean + ">");
  EXPECT_EQ(changed, field->Text());
  field->Text(withNul);
  EXPECT_EQ(field->Text(), clean);

  area->SetFocus();
  area->Text("<>");
  area->SelStart(1);
  EXPECT_FALSE(app.PressKey("Cmd+V"));
  // The area gives its own line separators back as line feeds.
  const QString areaClean = QString(clean).replace(QChar(0x2028), QLatin1Char('\n'));
  EXPECT_EQ(area->Text(), "<" + areaClean + ">");
  area->Text(withNul);
  EXPECT_EQ(area->Text(), areaClean);
  // SelText replaces the selection, so this checks the third way text enters the area, not only
  // the whole Text.
  area->SelText(withNul);
  EXPECT_FALSE(area->Text().contains(QChar(0)));
  EXPECT_EQ(log, QStringList());
}

// With ReadOnly set the field does not paste, so Cmd+V reaches the menu's V item and the text
// stays "hello".
TEST_F(Shortcuts, AReadOnlyFieldLeavesPasteToTheMenu) {
  QGuiApplication::clipboard()->setText("clip");
  field->ReadOnly(true);
  field->Text("hello");
  field->SetFocus();
  EXPECT_TRUE(app.PressKey("Cmd+V"));
  EXPECT_EQ(log, QStringList{"V"});
  EXPECT_EQ(field->Text(), "hello");
}

TEST(PopupMenu, TellsAChoiceByTheUserFromAnIndexSetByCode) {
  fw::PopupMenu menu;
  menu.AddRows({"a", "b"});
  QStringList seen;
  menu.onChange = [&] {
    seen << QString("%1 %2").arg(menu.ListIndex()).arg(menu.ChosenByUser() ? "user" : "code");
    // An index set from inside the user's change counts as code.
    if (menu.ChosenByUser() && menu.ListIndex() == 1) menu.ListIndex(0);
  };
  // Trace: ListIndex(0) logs "0 code"; Choose(1) logs "1 user", and that handler's ListIndex(0)
  // logs "0 code"; ListIndex(-1) logs "-1 code".
  menu.ListIndex(0);
  menu.Choose(1);
  menu.ListIndex(-1);
  EXPECT_EQ(seen, QStringList({"0 code", "1 user", "0 code", "-1 code"}));
  EXPECT_FALSE(menu.ChosenByUser());
}

TEST(ImplicitInstance, CanBeMadeAsASubclass) {
  using Slot = fw::ImplicitInstance<Thing>;
  // The first Get names the class to create, and later Gets, with or without a type, return that
  // same object.
  Thing& made = Slot::Get<RecordingThing>();
  ASSERT_NE(dynamic_cast<RecordingThing*>(&made), nullptr);
  EXPECT_EQ(&Slot::Get(), &made);  // the same one through the class
  EXPECT_EQ(&Slot::Get<RecordingThing>(), &made);
  // After Discard, a plain Get makes an ordinary Thing; the last Discard leaves the slot empty for
  // any later test.
  Slot::Discard();
  EXPECT_EQ(dynamic_cast<RecordingThing*>(&Slot::Get()), nullptr);
  Slot::Discard();
}

TEST(Application, APlatformQuitAsksEveryVisibleWindowToCloseAndStopsAtARefusal) {
  auto& app = *fw::Application::Instance();
  QStringList asked;
  std::vector<std::unique_ptr<fw::Window>> windows;
  bool refuse = true;
  // "hidden" is constructed but not visible, so the quit must neither ask it nor close it.
  for (const char* name : {"one", "two", "hidden"}) {
    auto w = std::make_unique<fw::Window>();
    w->Visible(QString(name) != "hidden");
    w->Title(name);
    w->onCancelClose = [&asked, &refuse, name](bool) {
      asked << name;
      return refuse && QString(name) == "two";
    };
    w->Construct();
    windows.push_back(std::move(w));
  }
  // With "two" refusing, PlatformQuit returns false and window two stays visible and open.
  EXPECT_FALSE(app.PlatformQuit());
  EXPECT_TRUE(asked.contains("two"));
  EXPECT_TRUE(windows[1]->Visible());
  EXPECT_FALSE(windows[1]->IsClosed());

  refuse = false;
  asked.clear();
  EXPECT_TRUE(app.PlatformQuit());
  EXPECT_TRUE(windows[0]->IsClosed());
  EXPECT_TRUE(windows[1]->IsClosed());
  EXPECT_FALSE(windows[2]->IsClosed());
  EXPECT_FALSE(asked.contains("hidden"));
}

namespace {

// Keeps what reached the unhandled-error handler, and whether a paint was
// under way then.
struct Errors {
  fw::Application& app = *fw::Application::Instance();
  QStringList seen;
  std::function<void()> whileHandling;
  Errors() {
    app.onUnhandledException = [this](const fw::RuntimeException& e) {
      // Painting() is read when the handler runs, so the suffix shows whether the error was
      // delivered while a paint was still under way.
      seen << e.ClassName() + (app.Painting() ? " while painting" : "");
      if (whileHandling) whileHandling();
    };
  }
  ~Errors() { app.onUnhandledException = nullptr; }
};

}  // namespace

TEST(Application, AnErrorRaisedWhilePaintingIsHandedOverAfterThePaint) {
  Errors errors;
  fw::Window w;
  w.Visible(false);
  w.SetBounds(100, 100, 200, 100);
  auto* canvas = w.New<fw::Canvas>();
  w._AddControl("Canvas", canvas);
  canvas->SetBounds(0, 0, 100, 50);
  int paints = 0;
  bool fail = false;
  canvas->onPaint = [&](fw::Graphics&) {
    ++paints;
    if (fail) {
      fail = false;
      throw fw::TypeMismatchException("paint");
    }
  };
  w.Construct();
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.TopWidget(), kWindowWaitMs));
  QCoreApplication::processEvents();
  paints = 0;
  errors.seen.clear();
  fail = true;
  // repaint paints synchronously and the paint throws, yet seen stays empty until the following
  // processEvents delivers the error with no " while painting" suffix.
  canvas->Widget()->repaint();  // painted before it returns
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(errors.seen.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.seen, QStringList{"TypeMismatchException"});  // its kind kept
}

TEST(Application, AnErrorRaisedWhileTheHandlerRunsIsNotHandledAgain) {
  Errors errors;
  errors.whileHandling = [&] {
    // What the handler shows raises another error, and another.
    errors.app.Guard([] { throw fw::NilObjectException("second"); });
    QTimer::singleShot(0, [] { throw fw::NilObjectException("third"); });
    QCoreApplication::processEvents();
  };
  QTimer::singleShot(0, [] { throw fw::OutOfBoundsException("first"); });
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.seen, QStringList{"OutOfBoundsException"});
  // Once it has returned, the next error is handled as usual.
  errors.whileHandling = nullptr;
  EXPECT_FALSE(errors.app.Guard([] { throw fw::NilObjectException("later"); }));
  EXPECT_EQ(errors.seen, QStringList({"OutOfBoundsException", "NilObjectException"}));
}

TEST(Application, WhileAQuitIsUnderWayALaterQuitKeepsTheFirstCode) {
  auto& app = *fw::Application::Instance();
  // With the seams deactivated, Quit really ends Run; they are reactivated with the
  // unanswered-dialog failure reporter before the check.
  fw::Seams::Deactivate();  // quit for real
  QTimer::singleShot(0, [&] {
    app.Quit(1);
    app.Quit(0);  // code that goes on after the first quit
  });
  // Both Quit calls run before Run returns, and Run returns 1, the code of the first.
  const int code = app.Run();
  fw::Seams::Activate(
      [](const QString& what) { ADD_FAILURE() << "Unanswered " << what.toStdString(); });
  EXPECT_EQ(code, 1);
}
