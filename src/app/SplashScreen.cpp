/*
 * Builds the splash window from design records and closes it with a timer. Instance hands out one
 * shared window through the implicit-instance slot and replaces a window that has already closed.
 * Layout sets the window's design values, and CreateControls adds the picture canvas, the progress
 * wheel placed on it and the repeating timer. Event_Open centres the window before the base open
 * handling runs. The timer's action closes whatever Instance returns.
 */
#include "app/SplashScreen.h"

#include "framework/DesignRecord.h"
#include "framework/ImplicitInstance.h"
#include "framework/Numbers.h"
#include "framework/Screen.h"
#include "mainwindow/resources/PictureCatalogue.h"

SplashScreen::SplashScreen() = default;

SplashScreen& SplashScreen::Instance() {
  using Slot = fw::ImplicitInstance<SplashScreen>;
  // A splash that has closed is gone: the next one is new.
  if (SplashScreen* existing = Slot::Existing(); existing && existing->IsClosed()) Slot::Discard();
  return static_cast<SplashScreen&>(Slot::Get());
}

int& SplashScreen::Period() {
  // A function-local static, so tests can change it through the returned reference; it is read
  // once for each window, when the timer is set up.
  static int period = 5000;
  return period;
}

// Looks the control up by its name on every call; no pointer is kept.
fw::Canvas* SplashScreen::Canvas1() const {
  return ControlAs<fw::Canvas>(QStringLiteral("Canvas1"));
}

fw::ProgressWheel* SplashScreen::ProgressWheel1() const {
  return ControlAs<fw::ProgressWheel>(QStringLiteral("ProgressWheel1"));
}

void SplashScreen::Layout() {
  // Plain box frame, no title, every window button off and not resizeable.
  fw::_SetProperties(*this, fw::DesignRecord()
                                .Int("Width", 668)
                                .Int("Height", 348)
                                .Int("Frame", FramePlainBox)
                                .Text("Title", QString())
                                .Bool("CloseButton", false)
                                .Bool("MinimizeButton", false)
                                .Bool("MaximizeButton", false)
                                .Bool("FullScreenButton", false)
                                .Bool("Resizeable", false)
                                .Int("Placement", 0)
                                .Bool("Visible", true)
                                .Bool("MenuBarVisible", true)
                                .Bool("HasBackColor", false)
                                .Bool("FullScreen", false));
}

// A single creation pass; the controls it adds are reached afterwards only by name.
void SplashScreen::CreateControls() { _CreateControls0(); }

void SplashScreen::_CreateControls0() {
  // Canvas1 must exist before the wheel is added, because the wheel's InitialParent names it.
  _AddControl(QStringLiteral("Canvas1"), New<fw::Canvas>());
  fw::Canvas* canvas = Canvas1();
  // The picture comes before the canvas's other design values.
  canvas->Backdrop(PictureCatalogue::Splash());
  fw::_SetProperties(*canvas, fw::DesignRecord()
                                  .Int("Left", 0)
                                  .Int("Top", 0)
                                  .Int("Width", 668)
                                  .Int("Height", 349)
                                  .Bool("Transparent", true)
                                  .Bool("EraseBackground", true)
                                  .Bool("DoubleBuffer", false)
                                  .Bool("Enabled", false)
                                  .Bool("AcceptFocus", false)
                                  .Bool("TabStop", false)
                                  .Bool("Visible", true)
                                  .Bool("LockLeft", true)
                                  .Bool("LockTop", true)
                                  .Text("Name", "Canvas1"));

  _AddControl(QStringLiteral("ProgressWheel1"), New<fw::ProgressWheel>());
  // The wheel is centred across the picture: 326 + 16 / 2 = 334, which is half of the 668 width.
  fw::_SetProperties(*ProgressWheel1(), fw::DesignRecord()
                                            .Text("InitialParent", "Canvas1")
                                            .Int("Left", 326)
                                            .Int("Top", 139)
                                            .Int("Width", 16)
                                            .Int("Height", 16)
                                            .Bool("Enabled", true)
                                            .Bool("Visible", true)
                                            .Bool("LockLeft", true)
                                            .Bool("LockTop", true)
                                            .Text("Name", "ProgressWheel1"));

  // Runs from now on; the window's close ends it, so it acts once.
  timer1_ = NewTimer();
  timer1_->onAction = [this] { Timer1_Action(timer1_); };
  // The period is read here, once, so changing Period later does not affect a window already
  // built.
  timer1_->Period(Period());
  timer1_->Mode(fw::Timer::ModeMultiple);
}

void SplashScreen::Event_Open() {
  // Example: with an available width of 1920, (1920 - 668) / 2.0 gives 626.0 before it becomes a
  // whole number.
  Left(fw::whole((fw::Screen::AvailableWidth() - Width()) / 2.0));
  Top(fw::whole((fw::Screen::AvailableHeight() - Height()) / 2.0));
  // The position is set first, then the base class's open handling runs.
  fw::Window::Event_Open();
}

void SplashScreen::Timer1_Action(fw::Timer*) { Instance().Close(); }
