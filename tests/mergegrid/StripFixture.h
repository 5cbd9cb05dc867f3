#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <optional>
#include <vector>

#include "GridFixture.h"
#include "framework/Control.h"
#include "framework/Keys.h"
#include "framework/TextArea.h"
#include "mergegrid/MergedLBEF.h"
#include "support/WindowWait.h"

// A grid whose editing state and mouse hooks a test may reach.
class StripGrid : public TestGrid {
 public:
  using ListboxMergable::CustomEdit;
  using ListboxMergable::EditScrollBar;
  using ListboxMergable::Event_MouseDown;
  using ListboxMergable::Event_MouseWheel;
  using TestGrid::TestGrid;
};

// A label strip as the window lays it out: two rows of 48 columns, each 33
// pixels wide and 24 high, in a 1600 x 50 grid at (175, 190) with a frame,
// no grid lines and no scroll bar; its single-line editor made inside it the
// way the window makes it, and another control to take the focus.
//
// Worked geometry: the rows start 1 px in (the frame), so cell (r, c) lies
// at x = 1 + 33c, y = 1 + 24r in the grid, and at (176 + 33c, 191 + 24r)
// in the window.
struct Strip : ::testing::Test {
  QWidget host;
  StripGrid grid{2, 48};
  MergedLBEF editor{"MergedLBEF1"};
  fw::TextArea other{"other"};
  std::vector<QString> log;

  void SetUp() override {
    host.resize(1800, 400);
    grid.Host(&host);
    other.Host(&host);
    editor.Host(&host);
    grid.SetBounds(175, 190, 1600, 50);
    QStringList widths;
    for (int c = 0; c < 48; ++c) widths << "33";
    grid.ColumnWidths(widths.join(","));
    grid.DefaultRowHeight(24);
    grid.TextSize(10);
    grid.ScrollBarVertical(false);
    editor.Parent(&grid);
    editor.SetBounds(304, 198, 80, 22);
    editor.Border(false);
    other.SetBounds(10, 300, 100, 22);
    grid.Open();
    editor.Open();
  }
  void TearDown() override {
    fw::Keyboard::Override(std::nullopt);
    fw::Mouse::Override(std::nullopt);
    fw::FocusManager::SetFocus(nullptr);
  }

  void show() {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, kWindowWaitMs));
  }
  // Types text into the editor as the user would.
  void type(const QString& text) { QTest::keyClicks(editor.Editor(), text); }
  void key(int qtKey, const QString& text = {}) { editor.SimulateKey(qtKey, text); }
  void option(bool down) { fw::Keyboard::Override(fw::KeyboardState{down, false, false}); }

  // Every event the grid raises to its owner about cells, in order.
  void logEvents() {
    // Keys by code, control keys only: typed letters are reported too.
    grid.onCellKeyDown = [&](int r, int c, const QString& k) {
      const int code = k.isEmpty() ? 0 : k[0].unicode();
      if (code < 32) log.push_back(QString("key %1,%2 %3").arg(r).arg(c).arg(code));
      return false;
    };
    grid.onCellAction = [&](int r, int c) {
      log.push_back(QString("action %1,%2 '%3'").arg(r).arg(c).arg(grid.fw::Listbox::Cell(r, c)));
    };
    grid.onCellLostFocus = [&](int r, int c) {
      log.push_back(QString("lost %1,%2").arg(r).arg(c));
    };
    grid.onCellGotFocus = [&](int r, int c) { log.push_back(QString("got %1,%2").arg(r).arg(c)); };
  }
};
