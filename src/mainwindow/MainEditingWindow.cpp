/*
 * Sets up and tears down the main window and reaches its single instance. The constructor installs
 * this window's dimension-field layout as the value table's nested layout pass, and the destructor
 * removes it only if this window installed it. Instance and Existing go through
 * fw::ImplicitInstance; only Instance creates the window. Layout sets the backdrop and the
 * window's design values, and CreateControls makes the controls in six batches.
 */
#include "mainwindow/MainEditingWindow.h"

#include <algorithm>

#include "document/ValueWindow.h"
#include "framework/DesignRecord.h"
#include "framework/ImplicitInstance.h"
#include "mainwindow/resources/PictureCatalogue.h"

// The table's first use lays out this window's dimension fields, nested,
// unless a pass was handed in already (a test watching the pass does that).
MainEditingWindow::MainEditingWindow() {
  // When a pass is already set, it is left in place and handsNestedLayout_ stays false, so this
  // window's destructor will not clear a pass it does not own.
  if (ValueWindow::NestedLayout()) return;
  // The lambda captures this, so the destructor must clear it before the window goes away.
  ValueWindow::NestedLayout() = [this] { LabelLayoutTOValueWindow(); };
  handsNestedLayout_ = true;
}

MainEditingWindow::~MainEditingWindow() {
  if (handsNestedLayout_) ValueWindow::NestedLayout() = nullptr;
}

MainEditingWindow& MainEditingWindow::Instance() {
  return fw::ImplicitInstance<MainEditingWindow>::Get();
}

MainEditingWindow* MainEditingWindow::Existing() {
  return fw::ImplicitInstance<MainEditingWindow>::Existing();
}

// Values outside the int8 range are clamped, never wrapped: 200 gives 127, -300 gives -128, and 5
// stays 5.
std::int8_t MainEditingWindow::ClampInt8(long long v) {
  return static_cast<std::int8_t>(std::clamp<long long>(v, -128, 127));
}

void MainEditingWindow::Layout() {
  Backdrop(PictureCatalogue::MainBackground3());
  fw::_SetProperties(*this, fw::DesignRecord()
                                .Int("Width", 1920)
                                .Int("Height", 900)
                                .Int("MinWidth", 256)
                                .Int("MinHeight", 256)
                                .Int("MaxWidth", 1920)
                                .Int("MaxHeight", 1080)
                                .Int("Frame", 0)
                                .Text("Title", QStringLiteral("Quorvin Version 2.0"))
                                .Bool("CloseButton", true)
                                .Bool("Resizeable", true)
                                .Bool("MaximizeButton", true)
                                .Bool("MinimizeButton", true)
                                .Bool("FullScreenButton", true)
                                .Bool("Composite", false)
                                .Int("MacProcID", 0)
                                .Int("Placement", 2)
                                .Bool("Visible", true)
                                .Bool("LiveResize", true)
                                .Bool("FullScreen", false)
                                .Bool("MenuBarVisible", true)
                                .Bool("HasBackColor", false)
                                .Rgb("BackColor", 0x004080));
}

// The batches run in a fixed order, 0 to 5, which is the creation order listed for the accessors.
void MainEditingWindow::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
  _CreateControls5();
}
