#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMainWindow>
#include <QWidget>
#include <memory>

#include "app/SplashScreen.h"
#include "framework/ImplicitInstance.h"
#include "framework/Picture.h"
#include "framework/Screen.h"
#include "mainwindow/resources/PictureCatalogue.h"

namespace {

// Counts the timer's firings before closing as the splash does.
class CountingSplash : public SplashScreen {
 public:
  int fired = 0;
  void Timer1_Action(fw::Timer* timer) override {
    ++fired;
    SplashScreen::Timer1_Action(timer);
  }
};

class Splash : public ::testing::Test {
 protected:
  void SetUp() override { fw::ImplicitInstance<SplashScreen>::Discard(); }
  void TearDown() override {
    fw::ImplicitInstance<SplashScreen>::Discard();
    SplashScreen::Period() = 5000;
    fw::Screen::OverrideAvailableSize(0, 0);
  }
};

}  // namespace

TEST_F(Splash, IsAPlainBoxFilledByItsPictureWithAWheelAndAFiveSecondTimer) {
  auto w = fw::Window::Create<SplashScreen>();
  EXPECT_EQ(w->Width(), 668);
  EXPECT_EQ(w->Height(), 348);
  EXPECT_EQ(w->Frame(), fw::Window::FramePlainBox);
  EXPECT_EQ(w->Title(), "");
  EXPECT_FALSE(w->CloseButton());
  EXPECT_FALSE(w->Resizeable());
  EXPECT_TRUE(w->TopWidget()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w->MenuBarWidget(), nullptr);

  fw::Canvas* canvas = w->Canvas1();
  EXPECT_EQ(QRect(canvas->Left(), canvas->Top(), canvas->Width(), canvas->Height()),
            QRect(0, 0, 668, 349));
  ASSERT_NE(canvas->Backdrop(), nullptr);
  EXPECT_EQ(canvas->Backdrop()->Image(), PictureCatalogue::Splash()->Image());
  EXPECT_FALSE(canvas->Enabled());
  fw::ProgressWheel* wheel = w->ProgressWheel1();
  EXPECT_EQ(wheel->Parent(), canvas);
  EXPECT_EQ(QRect(wheel->Left(), wheel->Top(), wheel->Width(), wheel->Height()),
            QRect(326, 139, 16, 16));
  EXPECT_TRUE(wheel->Visible());
  EXPECT_EQ(w->Timer1()->Period(), 5000);
  EXPECT_EQ(w->Timer1()->Mode(), fw::Timer::ModeMultiple);
}

TEST_F(Splash, StandsCentredFromTheScreensOriginWithoutClamping) {
  const struct {
    int width, height, left, top;
  } cases[] = {
      {1440, 852, 386, 252},
      {600, 300, -34, -24},  // smaller than the splash: not corrected
      {669, 349, 0, 0},      // half a pixel made whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    fw::Screen::OverrideAvailableSize(c.width, c.height);
    auto w = fw::Window::Create<SplashScreen>();
    EXPECT_EQ(w->Left(), c.left);
    EXPECT_EQ(w->Top(), c.top);
  }
}

TEST_F(Splash, ClosesItselfAtTheFirstFiringOfItsTimer) {
  SplashScreen::Period() = 60;
  // The timer may start as the splash is made: the clock starts before.
  QElapsedTimer clock;
  clock.start();
  auto& w = static_cast<CountingSplash&>(fw::ImplicitInstance<SplashScreen>::Get<CountingSplash>());
  ASSERT_EQ(&SplashScreen::Instance(), &w);
  EXPECT_EQ(w.Timer1()->Period(), 60);
  w.ShowModal();  // returns when the timer has closed it
  // Not before the period; the bound above only catches a timer that never
  // fires, far beyond what a loaded machine takes.
  EXPECT_GE(clock.elapsed(), 50);
  EXPECT_LT(clock.elapsed(), 60000);
  EXPECT_EQ(w.fired, 1);
  EXPECT_TRUE(w.IsClosed());
  EXPECT_EQ(w.Timer1()->Mode(), fw::Timer::ModeOff);
  // A closed splash is gone: reaching the class again makes a new one.
  EXPECT_NE(&SplashScreen::Instance(), static_cast<SplashScreen*>(&w));
}
