/*
 * Tests a window subclass built the way the program builds its windows: Layout gives the window
 * its own design values, CreateControls makes, registers, configures and hooks up each control in
 * turn, and Window::Create runs both before the controls' and then the window's open events.
 * DemoWindow writes each hook it receives into log, so the tests can compare the order of calls.
 * The tests then check name and class lookups, window coordinates for nested controls, size
 * limits, close cancellation, modal showing, controls locked to edges with the scrolled area
 * behind them, steps deferred to the first paint, wheel steps, a single instance reached through
 * its class, and tab order.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "framework/BevelButton.h"
#include "framework/Connect.h"
#include "framework/ImplicitInstance.h"
#include "framework/Label.h"
#include "framework/Rectangle.h"
#include "framework/TextField.h"
#include "framework/Window.h"

namespace {

// A window built the way the program builds its windows: each control made,
// registered, given its design values and hooked up, one after the other.
class DemoWindow : public fw::Window {
 public:
  // One entry per hook in the order the hooks arrive; the tests compare the whole sequence, so a
  // new entry changes their expectations.
  std::vector<QString> log;
  int actions = 0;
  QString lastKey;

  // The count shows that Field is already inside Panel when Panel opens, because every control is
  // created and parented before any control opens.
  void Panel_Open() {
    log.push_back(QString("Panel Open, %1 inside").arg(panel()->Children().size()));
  }
  void Field_Open() { log.push_back("Field Open"); }
  // Returns false so the test can check that the handler's answer comes back through onKeyDown
  // unchanged.
  bool Field_KeyDown(fw::TextField* field, const QString& key) {
    lastKey = field->Name() + ":" + key;
    return false;
  }
  void Button_Action() { ++actions; }

 protected:
  // MinWidth/MaxWidth and MinHeight/MaxHeight are the limits KeepsItsSizeWithinItsLimits clamps
  // against. Visible false leaves the window hidden after Create, so each test shows it when it
  // needs to. MacProcID is read back through KeptValue.
  void Layout() override {
    log.push_back("Layout");
    fw::_SetProperties(*this, fw::DesignRecord()
                                  .Int("Width", 400)
                                  .Int("Height", 300)
                                  .Int("MinWidth", 200)
                                  .Int("MinHeight", 150)
                                  .Int("MaxWidth", 800)
                                  .Int("MaxHeight", 600)
                                  .Int("Frame", 0)
                                  .Text("Title", "Demo")
                                  .Bool("Visible", false)
                                  .Int("MacProcID", 0));
  }
  // Each control is registered with _AddControl before _ControlByName looks it up. Panel comes
  // before Field because Field's InitialParent names it. This order is also the order Controls()
  // reports.
  void CreateControls() override {
    log.push_back("CreateControls");
    _AddControl("Panel", New<fw::Rectangle>());
    fw::_SetProperties(*_ControlByName("Panel"), fw::DesignRecord()
                                                     .Text("InitialParent", "")
                                                     .Rgb("FillColor", fw::RGB(65, 107, 141))
                                                     .Int("Height", 100)
                                                     .Int("Width", 200)
                                                     .Int("Top", 30)
                                                     .Int("Left", 20)
                                                     .Text("Name", "Panel"));
    // From here on, Panel's open event calls Panel_Open on this window.
    fw::Connect(panel()->onOpen, this, &DemoWindow::Panel_Open);

    _AddControl("Field", New<fw::TextField>());
    // Left 50 and Top 60 are window coordinates; with the panel at 20,30 the field's widget sits
    // at 30,30 inside it.
    fw::_SetProperties(*_ControlByName("Field"), fw::DesignRecord()
                                                     .Text("InitialParent", "Panel")
                                                     .Int("Height", 22)
                                                     .Int("Width", 80)
                                                     .Int("Top", 60)
                                                     .Int("Left", 50)
                                                     .Text("Name", "Field"));
    fw::Connect(field()->onOpen, this, &DemoWindow::Field_Open);
    // This form passes the field itself to the handler, which is how Field_KeyDown gets the name
    // it records.
    fw::Connect(field(), &fw::TextField::onKeyDown, this, &DemoWindow::Field_KeyDown);

    _AddControl("Button", New<fw::BevelButton>());
    // The record gives no Name, yet names() still reports "Button": the name comes from
    // registration.
    fw::_SetProperties(
        *_ControlByName("Button"),
        fw::DesignRecord().Int("Left", 250).Int("Top", 30).Int("Width", 50).Int("Height", 40));
    fw::Connect(ControlAs<fw::BevelButton>("Button")->onAction, this, &DemoWindow::Button_Action);
  }
  void Event_Open() override { log.push_back("Window Open"); }
  void Event_Close() override { log.push_back("Window Close"); }

 public:
  // ControlAs throws TypeMismatchException for a control of another class and NilObjectException
  // for an unknown name.
  fw::Rectangle* panel() const { return ControlAs<fw::Rectangle>("Panel"); }
  fw::TextField* field() const { return ControlAs<fw::TextField>("Field"); }
  fw::BevelButton* button() const { return ControlAs<fw::BevelButton>("Button"); }
};

// Names in the order Controls() lists them.
std::vector<QString> names(const fw::Window& w) {
  std::vector<QString> out;
  for (auto* c : w.Controls()) out.push_back(c->Name());
  return out;
}

}  // namespace

TEST(Window, BuildsItsControlsInOrderAndOpensThemBeforeItself) {
  auto w = fw::Window::Create<DemoWindow>();
  // The controls open before the window, in the order they were created.
  EXPECT_EQ(w->log, (std::vector<QString>{"Layout", "CreateControls", "Panel Open, 1 inside",
                                          "Field Open", "Window Open"}));
  EXPECT_EQ(names(*w), (std::vector<QString>{"Panel", "Field", "Button"}));
  EXPECT_EQ(w->Title(), "Demo");
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(400, 300));
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(w->KeptValue("MacProcID"), fw::DesignValue(0));
}

TEST(Window, FindsControlsByNameAndClass) {
  auto w = fw::Window::Create<DemoWindow>();
  EXPECT_EQ(w->_ControlByName("Field"), w->field());
  EXPECT_EQ(w->_ControlByName("Nothing"), nullptr);
  // The name exists, but the control is a TextField, not a Label.
  EXPECT_THROW(w->ControlAs<fw::Label>("Field"), fw::TypeMismatchException);
  EXPECT_THROW(w->ControlAs<fw::Label>("Nothing"), fw::NilObjectException);
  fw::TextField stray;
  // A name already in use is refused, even for a control this window did not make.
  EXPECT_THROW(w->_AddControl("Field", &stray), fw::RuntimeException);
}

TEST(Window, ANestedControlKeepsWindowCoordinates) {
  auto w = fw::Window::Create<DemoWindow>();
  fw::TextField* f = w->field();
  EXPECT_EQ(f->Parent(), w->panel());
  EXPECT_EQ(f->InitialParent(), "Panel");
  // Left and Top stay in window coordinates even though the parent is the panel.
  EXPECT_EQ(QRect(f->Left(), f->Top(), f->Width(), f->Height()), QRect(50, 60, 80, 22));
  EXPECT_EQ(f->Widget()->parentWidget(), w->panel()->Widget());
  EXPECT_EQ(f->Widget()->mapTo(w->ContentWidget(), QPoint(0, 0)), QPoint(50, 60));
  w->panel()->Visible(false);
  // Hiding the panel hides the field inside it.
  EXPECT_FALSE(f->Widget()->isVisibleTo(w->ContentWidget()));
}

TEST(Window, HookedUpEventsReachTheWindowsMethods) {
  auto w = fw::Window::Create<DemoWindow>();
  w->button()->Push();
  EXPECT_EQ(w->actions, 1);
  EXPECT_FALSE(w->field()->onKeyDown("7"));
  EXPECT_EQ(w->lastKey, "Field:7");
}

TEST(Window, KeepsItsSizeWithinItsLimits) {
  auto w = fw::Window::Create<DemoWindow>();
  w->Width(100);
  w->Height(5000);
  // 100 is raised to MinWidth 200 and 5000 is cut to MaxHeight 600.
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(200, 600));
  w->MaxWidth(150);  // below the minimum: the minimum wins
  EXPECT_EQ(w->Width(), 200);
}

TEST(Window, CancelCloseAnsweredTrueRefusesTheClose) {
  // The close goes once through the framework and once through Qt's own close of the top widget;
  // both must ask onCancelClose.
  for (bool fromQt : {false, true}) {
    auto w = fw::Window::Create<DemoWindow>();
    w->Show();
    int asked = 0;
    bool refuse = true;
    w->onCancelClose = [&](bool) {
      ++asked;
      return refuse;
    };
    auto close = [&] { return fromQt ? w->TopWidget()->close() : w->Close(); };
    EXPECT_FALSE(close());
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(w->IsClosed());
    // A refused close sends no Event_Close.
    EXPECT_EQ(w->log.back(), "Window Open");
    refuse = false;
    EXPECT_TRUE(close());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(w->log.back(), "Window Close");
    // A completed close also closes the window's controls.
    EXPECT_FALSE(w->field()->IsOpen());
  }
}

TEST(Window, ShowModalReturnsWhenTheWindowIsHidden) {
  auto w = fw::Window::Create<DemoWindow>();
  bool wasModal = false;
  // Runs inside ShowModal's event loop; hiding the window is what lets ShowModal return.
  QTimer::singleShot(20, [&] {
    wasModal = w->IsModal() && w->TopWidget()->isVisible();
    w->Hide();
  });
  w->ShowModal();
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(w->IsModal());

  // The pushed step receives the window when ShowModal shows it, so this ShowModal returns without
  // waiting for events.
  fw::Window::ModalScript().Push([](fw::Window& shown) { shown.Close(); });
  w->ShowModal();
  EXPECT_TRUE(w->IsClosed());
}

TEST(Window, ControlsFollowTheEdgesTheyAreLockedTo) {
  auto w = fw::Window::Create<DemoWindow>();
  int resized = 0;
  w->onResized = [&] { ++resized; };
  fw::Rectangle* panel = w->panel();
  panel->LockLeft(false);
  panel->LockRight(true);  // moves with the right edge, taking the field along
  fw::BevelButton* button = w->button();
  button->LockRight(true);  // locked left and right: stretches
  button->LockTop(true);
  button->LockBottom(true);
  // The width grows by 100 and the height by 50. The panel, locked right only, moves from 20 to
  // 120 with width 200 kept. The button, locked on all four sides, stretches from 50x40 to 150x90
  // at 250,30.
  w->SetBounds(w->Left(), w->Top(), 500, 350);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()),
            QRect(120, 30, 200, 100));
  // The field moves with its parent to 150 in window coordinates, while its position inside the
  // panel stays 30,30.
  EXPECT_EQ(QPoint(w->field()->Left(), w->field()->Top()), QPoint(150, 60));
  EXPECT_EQ(w->field()->Widget()->pos(), QPoint(30, 30));
  EXPECT_EQ(QRect(button->Left(), button->Top(), button->Width(), button->Height()),
            QRect(250, 30, 150, 90));
}

TEST(Window, BelowItsDesignSizeTheControlsKeepTheirPlacesInAnAreaOfThatSize) {
  auto w = fw::Window::Create<DemoWindow>();
  fw::Rectangle* panel = w->panel();
  panel->LockLeft(false);
  panel->LockRight(true);
  w->SetBounds(w->Left(), w->Top(), 250, 200);
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(250, 200));
  // Below the design size, the area stays 400x300 and scrolls, so the right-locked panel keeps its
  // design place at 20,30.
  EXPECT_EQ(QSize(w->AreaWidth(), w->AreaHeight()), QSize(400, 300));
  EXPECT_EQ(w->ContentWidget()->size(), QSize(400, 300));
  EXPECT_EQ(QPoint(panel->Left(), panel->Top()), QPoint(20, 30));
  // Larger than the design again, the panel follows the edge from there.
  w->SetBounds(w->Left(), w->Top(), 500, 350);
  // Above the design size again, the area follows the window and the panel moves 100 to the right.
  EXPECT_EQ(QSize(w->AreaWidth(), w->AreaHeight()), QSize(500, 350));
  EXPECT_EQ(QPoint(panel->Left(), panel->Top()), QPoint(120, 30));
}

// Wider than the design but lower: only the vertical bar shows, and the area
// gives it its room rather than reach under it (which would call for a
// horizontal bar too). Hidden or shown, the area takes its size at once.
TEST(Window, WiderThanItsDesignButLowerOnlyTheVerticalBarShows) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    auto w = fw::Window::Create<DemoWindow>();
    const auto* scroller = w->TopWidget()->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    // The bar's width comes from its size hint; the bounds only check that the value is plausible.
    const int bar = scroller->verticalScrollBar()->sizeHint().width();
    ASSERT_GT(bar, 0);
    ASSERT_LT(bar, 80);
    fw::Rectangle* panel = w->panel();
    panel->LockLeft(false);
    panel->LockRight(true);
    if (shown) {
      w->Show();
      QCoreApplication::processEvents();
    }
    w->SetBounds(w->Left(), w->Top(), 480, 200);
    if (shown) QCoreApplication::processEvents();
    // The height of 200 is below the design's 300, so the area keeps 300 and a vertical bar
    // appears. The width of 480 leaves 480 - bar for the area, with no horizontal bar.
    EXPECT_EQ(QSize(w->AreaWidth(), w->AreaHeight()), QSize(480 - bar, 300));
    EXPECT_EQ(w->ContentWidget()->size(), QSize(480 - bar, 300));
    // The panel keeps its distance of 180 to the area's right edge.
    EXPECT_EQ(panel->Left(), 480 - bar - 180 - 200);
    if (shown) {
      EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
      EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
      w->ScrollTo(50, 50);
      // Horizontally there is nothing to scroll, so x stays 0; only y moves to 50.
      EXPECT_EQ(w->VisibleArea(), QRect(0, 50, 480 - bar, 200));
    }
  }
}

// As little scrolling as brings the rectangle into sight; one larger than
// the sight shows its top-left part.
TEST(Window, ScrollIntoViewScrollsAsLittleAsNeeded) {
  auto w = fw::Window::Create<DemoWindow>();
  w->Show();
  w->SetBounds(w->Left(), w->Top(), 250, 200);
  QCoreApplication::processEvents();
  // The 400x300 area is larger than the 250x200 window both ways, so both bars show and the sight
  // is smaller than the window.
  const QSize sight = w->VisibleArea().size();
  ASSERT_LT(sight.width(), 250);
  ASSERT_LT(sight.height(), 200);
  // Beyond the area's end, so the scroll stops at the farthest position possible.
  const QPoint end(5000, 5000);  // scrolled as far as the area goes
  // An edge given as any is not checked.
  const int any = -1;
  struct Case {
    const char* what;
    QPoint from;
    QRect r;
    int left, top, right, bottom;  // the sight's edges afterwards
  };
  // QRect's right and bottom are the last pixels inside it: 300 + 40 - 1 = 339 and 250 + 30 - 1 =
  // 279. A rectangle larger than the sight lines up with the sight's top-left corner.
  const Case cases[] = {
      {"in sight", QPoint(0, 0), QRect(10, 10, 20, 20), 0, 0, any, any},
      {"beyond the far edges", QPoint(0, 0), QRect(300, 250, 40, 30), any, any, 339, 279},
      {"across the far edges", QPoint(0, 0), QRect(200, 170, 40, 30), any, any, 239, 199},
      {"before the near edges", end, QRect(20, 30, 50, 40), 20, 30, any, any},
      {"larger, from the start", QPoint(0, 0), QRect(20, 30, 300, 250), 20, 30, any, any},
      {"larger, from the end", end, QRect(20, 30, 300, 250), 20, 30, any, any},
      {"wider only", QPoint(0, 0), QRect(20, 250, 300, 10), 20, any, any, 259},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->ScrollTo(c.from.x(), c.from.y());
    w->ScrollIntoView(c.r);
    const QRect now = w->VisibleArea();
    // Scrolling moves the sight but never changes its size.
    EXPECT_EQ(now.size(), sight);
    if (c.left != any) {
      EXPECT_EQ(now.left(), c.left);
    }
    if (c.top != any) {
      EXPECT_EQ(now.top(), c.top);
    }
    if (c.right != any) {
      EXPECT_EQ(now.right(), c.right);
    }
    if (c.bottom != any) {
      EXPECT_EQ(now.bottom(), c.bottom);
    }
  }
}

// A step that waits for the window's first paint runs once, after it.
TEST(Window, AStepRunsOnceAfterTheContentPaints) {
  auto w = fw::Window::Create<DemoWindow>();
  int runs = 0;
  w->AfterContentPaints([&runs] { ++runs; });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);  // hidden: nothing painted yet
  w->Show();
  // Waits up to 60 seconds for the first paint.
  EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 60000));
  EXPECT_EQ(runs, 1);
  // A later paint does not run the step again.
  w->ContentWidget()->repaint();
  QTest::qWait(20);
  EXPECT_EQ(runs, 1);
}

TEST(Window, ReportsTheMouseWheelInSteps) {
  auto w = fw::Window::Create<DemoWindow>();
  std::vector<int> got;
  w->onMouseWheel = [&](int x, int y, int dx, int dy) {
    got = {x, y, dx, dy};
    return true;
  };
  // An angle delta of -240 is two notches of 120 units, with negative y meaning the wheel turned
  // towards the user.
  QWheelEvent e(QPointF(10, 20), QPointF(10, 20), QPoint(), QPoint(0, -240), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w->ContentWidget(), &e);
  // The position is passed through unchanged; two notches towards the user give dy = 2, downwards.
  EXPECT_EQ(got, (std::vector<int>{10, 20, 0, 2}));  // wheel towards the user: down
  // The handler returned true, so the event counts as accepted.
  EXPECT_TRUE(e.isAccepted());
}

namespace {
class OnlyWindow : public fw::Window {
 public:
  // Static, so the count holds across every Get and Discard in the program's run.
  static inline int made = 0;
  OnlyWindow* seenWhileOpening = nullptr;
  OnlyWindow() { ++made; }

 protected:
  void Layout() override { Visible(false); }
  // Get called while the window is still opening must return the instance already being built;
  // made staying at 1 shows that it does.
  void Event_Open() override { seenWhileOpening = &fw::ImplicitInstance<OnlyWindow>::Get(); }
};
}  // namespace

TEST(Window, AWindowReachedThroughItsClassIsMadeOnce) {
  // No instance exists until the first Get.
  EXPECT_EQ(fw::ImplicitInstance<OnlyWindow>::Existing(), nullptr);
  OnlyWindow& first = fw::ImplicitInstance<OnlyWindow>::Get();
  first.Title("changed");
  OnlyWindow& second = fw::ImplicitInstance<OnlyWindow>::Get();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.seenWhileOpening, &first);
  EXPECT_EQ(second.Title(), "changed");
  EXPECT_EQ(OnlyWindow::made, 1);
  // After Discard, the next Get would build a second window and raise made to 2.
  fw::ImplicitInstance<OnlyWindow>::Discard();
  EXPECT_EQ(fw::ImplicitInstance<OnlyWindow>::Existing(), nullptr);
}

TEST(Window, TabOrderFollowsTabIndexWithinEachContainer) {
  fw::Window w;
  w.Visible(false);
  // Hooked up as a handler instead of an override; Construct runs it.
  w.onCreateControls = [&] {
    auto add = [&](const QString& name, int tabIndex, const QString& parent) {
      auto* c = w.New<fw::TextField>();
      w._AddControl(name, c);
      fw::_SetProperties(
          *c, fw::DesignRecord().Text("InitialParent", parent).Int("TabIndex", tabIndex));
    };
    // Added out of tab order on purpose, so that tab order cannot simply follow creation order.
    add("Third", 2, "");
    add("First", 0, "");
    w._AddControl("Box", w.New<fw::Rectangle>());
    // Box's TabIndex of 1 places its contents between First (0) and Third (2).
    fw::_SetProperties(*w._ControlByName("Box"), fw::DesignRecord().Int("TabIndex", 1));
    add("InBoxSecond", 1, "Box");
    add("InBoxFirst", 0, "Box");
  };
  w.Construct();
  std::vector<QString> order;
  QWidget* start = w._ControlByName("First")->Widget();
  QWidget* f = start;
  // Walks Qt's focus chain from First and keeps only registered controls that accept tab focus.
  // The cap of 10 stops the loop if the chain never returns to First.
  do {
    for (auto* c : w.Controls())
      if (c->Widget() == f && (f->focusPolicy() & Qt::TabFocus)) order.push_back(c->Name());
    f = f->nextInFocusChain();
  } while (f != start && order.size() < 10);
  // The rectangle takes no focus; the fields inside it come in its place.
  EXPECT_EQ(order, (std::vector<QString>{"First", "InBoxFirst", "InBoxSecond", "Third"}));
}
