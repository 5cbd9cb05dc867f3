#include "mainwindow/MainEditingWindow.h"

#include <algorithm>

#include "framework/DesignRecord.h"
#include "framework/ImplicitInstance.h"
#include "mainwindow/resources/PictureCatalogue.h"

MainEditingWindow::MainEditingWindow() = default;
MainEditingWindow::~MainEditingWindow() = default;

MainEditingWindow& MainEditingWindow::Instance() {
  return fw::ImplicitInstance<MainEditingWindow>::Get();
}

MainEditingWindow* MainEditingWindow::Existing() {
  return fw::ImplicitInstance<MainEditingWindow>::Existing();
}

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

void MainEditingWindow::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
  _CreateControls5();
}

// ---- Window events that need nothing of the other subsystems

void MainEditingWindow::Event_Close() {}

bool MainEditingWindow::Event_CancelClose(bool) {
  ExitProgram();
  return CancelClicked();
}

void MainEditingWindow::Event_Resized() {}

bool MainEditingWindow::Event_MouseWheel(int, int, int, int) { return false; }

// ---- Handlers the window answers by doing nothing

void MainEditingWindow::GridList_Open(ListboxMergable*) {}
void MainEditingWindow::GridList2_Open(ListboxMergable*) {}
void MainEditingWindow::ScrollBar1_ValueChanged(fw::ScrollBar*) {}
void MainEditingWindow::ScrollBar2_ValueChanged(fw::ScrollBar*) {}
bool MainEditingWindow::FontSizeField_KeyDown(fw::TextField*, const QString&) { return false; }
