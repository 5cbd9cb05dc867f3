#include <gtest/gtest.h>

#include <QWidget>
#include <map>

#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "framework/Text.h"
#include "listbox/ListHarness.h"

// Cells are painted on a recording surface at text size 10: a character is
// 6 px wide, a line 12 px high, the baseline 9 px below its top.

namespace {

struct PaintedCell : ::testing::Test {
  ListHarness list;
  std::shared_ptr<fw::RecordingSurface> rec = std::make_shared<fw::RecordingSurface>();
  void SetUp() override {
    list.ColumnCount(2);
    list.DefaultRowHeight(20);
  }
  fw::Graphics Cell(int width, int height) const {
    fw::Graphics g(rec, width, height);
    g.TextSize(10);
    return g;
  }
  // Paints one cell's background then its text; true when the list drew
  // the text itself.
  bool Paint(fw::Graphics& g, int row, int column) {
    list.Event_CellBackgroundPaint(g, row, column);
    return list.Event_CellTextPaint(g, row, column, 4, 13);
  }
  // The owner's placement for every text paint.
  void Place(int vertAlign, int vertOffset = 0) {
    list.onCellTextPaint = [=](fw::Graphics&, int, int, int, int, int& va, int& vo, int&) {
      va = vertAlign;
      vo = vertOffset;
      return false;
    };
  }
};

TEST_F(PaintedCell, TextContrastsWithTheBackgroundTheOwnerLeft) {
  struct Case {
    fw::Color ownerColour;  // 0: the owner leaves the list's colour
    fw::Color text;
  };
  list.AddRow("In 1");
  for (const Case& c : std::vector<Case>{
           {0, 0x000000},         // white row
           {0x202060, 0xFFFFFE},  // dark
           {0xFBB03B, 0x000000},  // the strips' orange
       }) {
    list.onCellBackgroundPaint = [&](fw::Graphics& g, int, int) {
      if (c.ownerColour == 0) return false;
      g.ForeColor(c.ownerColour);
      g.FillRect(0, 0, g.Width(), g.Height());
      return true;
    };
    rec->Clear();
    fw::Graphics g = Cell(60, 20);
    EXPECT_FALSE(Paint(g, 0, 0));      // one plain line: the framework draws it ...
    EXPECT_EQ(g.ForeColor(), c.text);  // ... in this colour
    EXPECT_EQ(list.TmpBkgColor(), c.ownerColour ? c.ownerColour : 0xFFFFFFu);
    const auto fills = rec->Ops(fw::DrawOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].state.foreColor, c.ownerColour ? c.ownerColour : 0xFFFFFFu);
  }
}

TEST_F(PaintedCell, WhatTheFrameworkMayDraw) {
  list.AddRow("In 1", "");
  list.AddRow("a" + fw::EndOfLine() + "b");
  list.ColumnAlignment(0, 4);
  fw::Graphics g = Cell(60, 20);
  EXPECT_TRUE(Paint(g, 0, 1));   // empty: nothing to draw
  EXPECT_FALSE(Paint(g, 0, 0));  // decimal under the default placement
  EXPECT_FALSE(Paint(g, 1, 0));  // also with a line ending
  EXPECT_TRUE(rec->Strings().isEmpty());
  list.WrapByDefault(false);
  list.ColumnAlignment(0, 0);
  EXPECT_TRUE(Paint(g, 1, 0));  // a line ending in a cell that doesn't wrap
  EXPECT_EQ(rec->Strings(), QStringList{"a" + QString(QChar(0x2026))});
}

TEST_F(PaintedCell, SuppressedTextPaintIsOneShot) {
  list.AddRow("In 1");
  Place(1);
  fw::Graphics g = Cell(60, 20);
  list.SupressTextPaint(true);
  EXPECT_TRUE(Paint(g, 0, 0));
  EXPECT_TRUE(rec->Strings().isEmpty());
  EXPECT_FALSE(list.SupressTextPaint());
  EXPECT_TRUE(Paint(g, 0, 0));
  EXPECT_EQ(rec->Strings(), QStringList{"In 1"});
}

TEST_F(PaintedCell, DecimalAlignmentLinesUpThePoints) {
  // Width 60, offset 0: the text up to its point ends at x 59.
  struct Case {
    QString text;
    double x;
  };
  const std::vector<Case> cases{{"1.5", 47}, {"12.25", 41}, {"123", 41}, {"0.125", 47}};
  for (const Case& c : cases) list.AddRow(c.text);
  list.ColumnAlignment(0, 4);
  Place(1);
  for (int row = 0; row < int(cases.size()); ++row) {
    rec->Clear();
    fw::Graphics g = Cell(60, 20);
    EXPECT_TRUE(Paint(g, row, 0));
    const auto strings = rec->Ops(fw::DrawOp::String);
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].text, cases[row].text);
    EXPECT_EQ(strings[0].x, cases[row].x) << cases[row].text.toStdString();
    EXPECT_EQ(strings[0].y, 9);
    // The two pixels at the right edge get the background back.
    const auto fills = rec->Ops(fw::DrawOp::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(QRectF(fills[1].x, fills[1].y, fills[1].w, fills[1].h), QRectF(58, 0, 2, 20));
    EXPECT_EQ(fills[1].state.foreColor, 0xFFFFFFu);
  }
}

TEST_F(PaintedCell, OneLinePlacedByTheOwner) {
  list.AddRow("abc");
  struct Case {
    int vertAlign, vertOffset, align, offset;
    double x, y;
  };
  for (const Case& c : std::vector<Case>{
           {1, 0, 0, 0, 4, 9},  // left: where the framework would start
           {3, 0, 1, 0, 4, 17},
           {0, 2, 2, 0, 19, 15},  // (60 - 18 - 4) div 2
           {1, 0, 3, 0, 38, 9},   // 60 - 18 - 4
           {1, 0, 3, -5, 33, 9},
       }) {
    Place(c.vertAlign, c.vertOffset);
    list.CellAlignment(0, 0, c.align);
    list.CellAlignmentOffset(0, 0, c.offset);
    rec->Clear();
    fw::Graphics g = Cell(60, 20);
    EXPECT_TRUE(Paint(g, 0, 0));
    const auto s = rec->Ops(fw::DrawOp::String);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(QPointF(s[0].x, s[0].y), QPointF(c.x, c.y)) << c.vertAlign << "/" << c.align;
  }
}

TEST_F(PaintedCell, UnknownVerticalAlignmentIsAnError) {
  list.AddRow("abc");
  Place(5);
  fw::Graphics g = Cell(60, 20);
  try {
    Paint(g, 0, 0);
    ADD_FAILURE() << "no error";
  } catch (const fw::OutOfBoundsException& e) {
    EXPECT_EQ(e.Message(),
              "ListboxModule.ListboxClass.CellTextPaint: undefined value for VertAlign: 5");
    EXPECT_EQ(e.ErrorNumber(), 0);
  }
}

TEST_F(PaintedCell, WrappedTextInATallCell) {
  list.AddRow("abc defgh");
  fw::Graphics g = Cell(40, 44);
  EXPECT_TRUE(Paint(g, 0, 0));
  EXPECT_EQ(rec->Strings(), QStringList({"abc ", "defgh"}));
  // Too low for two lines: left to the framework.
  list.onCellTextPaint = nullptr;
  fw::Graphics low = Cell(40, 24);
  rec->Clear();
  EXPECT_FALSE(Paint(low, 0, 0));
}

TEST(PaintedList, TheTextContrastsWithWhatTheOwnersBackgroundLeft) {
  QWidget host;
  ListHarness list;
  list.Host(&host);
  list.SetBounds(0, 0, 200, 80);
  list.Border(false);
  list.TextSize(10);
  list.DefaultRowHeight(20);
  list.AddRow("dark");
  list.AddRow("light");
  list.AddRow("plain");
  list.onCellBackgroundPaint = [](fw::Graphics& g, int row, int) {
    if (row > 1) return false;
    g.ForeColor(row == 0 ? 0x202060 : 0xFCEE21);
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
  };
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 200, 80);
  list.Paint(g);
  std::map<QString, fw::Color> colours;
  for (const auto& op : rec->Ops(fw::DrawOp::String)) colours[op.text] = op.state.foreColor;
  EXPECT_EQ(colours["dark"], 0xFFFFFEu);
  EXPECT_EQ(colours["light"], 0x000000u);
  EXPECT_EQ(colours["plain"], 0x000000u);
}

}  // namespace
