#pragma once
#include "framework/Canvas.h"
#include "framework/ProgressWheel.h"
#include "framework/Timer.h"
#include "framework/Window.h"

// The window shown while the program starts: a 668 x 348 box without title
// bar filled by the picture Splash, with a spinning progress wheel. It
// places itself on the main screen when it opens and closes itself when its
// timer first fires; it answers no click or key.
class SplashScreen : public fw::Window {
 public:
  SplashScreen();

  // The splash window that is open, or a new one when none is.
  static SplashScreen& Instance();
  // The timer's period in milliseconds: 5000. Tests may shorten it before
  // the window is built.
  static int& Period();

  fw::Canvas* Canvas1() const;
  fw::ProgressWheel* ProgressWheel1() const;
  fw::Timer* Timer1() const { return timer1_; }

  // Closes the splash window.
  virtual void Timer1_Action(fw::Timer* timer);

 protected:
  void Layout() override;
  void CreateControls() override;
  virtual void _CreateControls0();
  // Centred on the main screen's available size, measured from the
  // screen's origin; a screen smaller than the window gives a negative
  // position, left as it is.
  void Event_Open() override;

 private:
  fw::Timer* timer1_ = nullptr;
};
