/*
 * Exercises fw::Control through Field, a minimal subclass whose widget is a QLineEdit. The tests
 * cover four behaviours: nested controls take bounds in window coordinates while their Qt widgets
 * get parent-relative geometry; focus changes raise their events synchronously and in order; a
 * lost-focus handler that moves the focus decides where it ends; and Open and Close each raise
 * their event only once.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "framework/Control.h"

namespace {

class Field : public fw::Control {
 public:
  explicit Field(const QString& name) : Control(name) { SetWidget(new QLineEdit); }
};

}  // namespace

TEST(Control, NestedControlsKeepWindowCoordinates) {
  QWidget host;
  host.resize(400, 300);
  Field outer("outer"), inner("inner");
  outer.Host(&host);
  outer.SetBounds(100, 50, 200, 150);
  inner.Parent(&outer);
  inner.SetBounds(120, 60, 40, 20);
  EXPECT_EQ(inner.Left(), 120);
  EXPECT_EQ(inner.Widget()->parentWidget(), outer.Widget());
  // Inner's window position 120,60 minus outer's 100,50 gives 20,10 inside outer's widget, while
  // Left() still reports 120.
  EXPECT_EQ(inner.Widget()->geometry(), QRect(20, 10, 40, 20));
  outer.Visible(false);
  EXPECT_FALSE(outer.Widget()->isVisibleTo(&host));
}

TEST(Control, FocusMovesSynchronouslyEvenInAnInactiveWindow) {
  QWidget host;  // never shown, so never active
  Field a("a"), b("b");
  a.Host(&host);
  b.Host(&host);
  std::vector<QString> log;
  a.onGotFocus = [&] { log.push_back("a got"); };
  a.onLostFocus = [&] { log.push_back("a lost"); };
  b.onGotFocus = [&] { log.push_back("b got"); };
  a.SetFocus();
  b.SetFocus();
  log.push_back("returned");
  EXPECT_EQ(log, (std::vector<QString>{"a got", "a lost", "b got", "returned"}));
  EXPECT_TRUE(b.HasFocus());
  EXPECT_FALSE(a.HasFocus());
  b.SetFocus();  // no change, no events
  EXPECT_EQ(log.size(), 4u);
}

TEST(Control, ALostFocusStepThatMovesTheFocusWins) {
  QWidget host;
  Field a("a"), b("b"), c("c");
  for (auto* f : {&a, &b, &c}) f->Host(&host);
  // This handler runs while the focus moves from a to b, and the test expects c, the handler's
  // target, to end up with the focus.
  a.onLostFocus = [&] { c.SetFocus(); };
  a.SetFocus();
  b.SetFocus();
  EXPECT_TRUE(c.HasFocus());
}

TEST(Control, OpenAndCloseAreRaisedOnce) {
  Field a("a");
  int opens = 0, closes = 0;
  a.onOpen = [&] { ++opens; };
  a.onClose = [&] { ++closes; };
  a.Open();
  a.Open();
  EXPECT_TRUE(a.IsOpen());
  a.SetFocus();
  a.Close();
  a.Close();
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(closes, 1);
  // Closing a focused control also takes its focus away.
  EXPECT_FALSE(a.HasFocus());
}
