/*
 * Checks that errors thrown from sent events, posted events, timers and Application::Guard all
 * reach Application's onUnhandledException with their class name and message. It also checks that
 * framework errors carry a message, a number and the stack where they were made, and that Tag
 * gives back each value it holds. HandlerGuard installs a handler that records what it sees and
 * clears it on destruction, so later tests find no handler installed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "framework/Application.h"
#include "framework/Errors.h"
#include "framework/Tag.h"

namespace {

class Thrower : public QObject {
 public:
  // A User event throws a framework error and User + 1 throws a standard one; every other event
  // goes on to QObject.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User)
      throw fw::OutOfBoundsException("MergeCells: Merged Area too big");
    if (e->type() == QEvent::User + 1) throw std::runtime_error("plain");
    return QObject::event(e);
  }
};

struct HandlerGuard {
  std::vector<std::pair<QString, QString>> seen;  // class, message
  HandlerGuard() {
    fw::Application::Instance()->onUnhandledException = [this](const fw::RuntimeException& e) {
      seen.emplace_back(e.ClassName(), e.Message());
    };
  }
  ~HandlerGuard() { fw::Application::Instance()->onUnhandledException = nullptr; }
};

}  // namespace

// Outside the anonymous namespace so that its name shows in the stack.
void helperThatFails() { throw fw::NilObjectException("nil", 0); }

TEST(Application, ErrorsInEventHandlersReachTheHandler) {
  HandlerGuard guard;
  Thrower t;
  QEvent sent(QEvent::User);
  // sendEvent throws at once; the posted event and the zero-delay timer run only once events are
  // processed, giving the order send, post, timer.
  QCoreApplication::sendEvent(&t, &sent);  // delivered at once
  QCoreApplication::postEvent(&t, new QEvent(QEvent::Type(QEvent::User + 1)));
  QTimer::singleShot(0, [] { throw fw::TypeMismatchException("timer"); });
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();

  ASSERT_EQ(guard.seen.size(), 3u);
  EXPECT_EQ(guard.seen[0], std::make_pair(QString("OutOfBoundsException"),
                                          QString("MergeCells: Merged Area too big")));
  // An error the framework did not make keeps its own class name.
  EXPECT_EQ(guard.seen[1], std::make_pair(QString("std::runtime_error"), QString("plain")));
  EXPECT_EQ(guard.seen[2], std::make_pair(QString("TypeMismatchException"), QString("timer")));
}

TEST(Application, GuardHandsStartUpErrorsToTheHandler) {
  HandlerGuard guard;
  // Guard returns true when the callable finishes and false when it throws, after handing the
  // error to the handler.
  EXPECT_TRUE(fw::Application::Instance()->Guard([] {}));
  EXPECT_FALSE(fw::Application::Instance()->Guard(helperThatFails));
  ASSERT_EQ(guard.seen.size(), 1u);
  EXPECT_EQ(guard.seen[0].first, "NilObjectException");
}

TEST(Errors, CarryMessageNumberAndTheStackWhereMade) {
  try {
    helperThatFails();
    FAIL();
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message(), "nil");
    EXPECT_EQ(e.ErrorNumber(), 0);
    // The stack is read as text lines and must name the function that threw.
    EXPECT_TRUE(e.Stack().join('\n').contains("helperThatFails"))
        << e.Stack().join('\n').toStdString();
  }
}

TEST(Tag, ReturnsWhatItHoldsUnchanged) {
  struct Thing : fw::Object {
    int n = 5;
  };
  auto thing = std::make_shared<Thing>();
  fw::Tag nil, b(true), i(42), d(2.5), s(QString("x")), o(thing);
  EXPECT_TRUE(nil.IsNil());
  EXPECT_TRUE(b.ToBool());
  EXPECT_EQ(i.ToInteger(), 42);
  EXPECT_EQ(d.ToDouble(), 2.5);
  EXPECT_EQ(s.ToString(), "x");
  EXPECT_EQ(o.As<Thing>(), thing);
  // As gives nullptr when the Tag holds an integer rather than an object.
  EXPECT_EQ(i.As<Thing>(), nullptr);
  EXPECT_EQ(o, fw::Tag(thing));
  // Two Things with equal contents still make unequal Tags: only the same held object compares
  // equal.
  EXPECT_FALSE(o == fw::Tag(std::make_shared<Thing>()));
  EXPECT_TRUE(fw::Tag(std::shared_ptr<Thing>()).IsNil());
}
