/*
 * Tests how a row's background and its text colour are chosen. ContrastingColor picks black or
 * near-white against a luminance threshold. BackgroundColor alternates BackColor and AltBackColor
 * by row parity and treats black as unset. A selected row takes the platform highlight, and
 * Event_CellBackgroundPaint shows the active highlight only while an editor is open.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "framework/Graphics.h"
#include "listbox/ListHarness.h"

namespace {

constexpr fw::Color kBlack = 0x000000;
// The light text colour is 0xFFFFFE, one step below pure white, so the expectations compare
// against this value and not 0xFFFFFF.
constexpr fw::Color kNearWhite = 0xFFFFFE;

TEST(RowBackground, ContrastingColorAroundItsThreshold) {
  struct Case {
    fw::Color background, text;
  };
  // Expectations follow 0.299 R + 0.587 G + 0.114 B: black only when the sum is above 128. Mid
  // grey 0x808080 sits just under 128 and gets near-white, while 0x818181 (129) gets black.
  for (const Case& c : std::vector<Case>{
           {0xFFFFFF, kBlack},
           {0x000000, kNearWhite},
           {0x808080, kNearWhite},  // 127.99...: not above 128
           {0x818181, kBlack},      // 129
           {0xFF0000, kNearWhite},  // 76.2
           {0x00FF00, kBlack},      // 149.7
           {0x0000FF, kNearWhite},  // 29.1
           {0xFCEE21, kBlack},      // the label strips' yellow
           {0x29ABE2, kBlack},      // and blue: 0.299*41 + 0.587*171 + 0.114*226 = 138.4
       })
    EXPECT_EQ(ListboxClass::ContrastingColor(c.background), c.text) << std::hex << c.background;
}

TEST(RowBackground, AlternatingRowColours) {
  struct Case {
    fw::Color back, alt;
    int row;
    fw::Color expected;
  };
  ListHarness list;
  // Odd rows take AltBackColor when it is set, and even rows take BackColor. A zero BackColor
  // falls back to white and a zero AltBackColor to BackColor, so {0xCCCCCC, 0xEEEEEE, 5} gives
  // 0xEEEEEE and {0, 0xEEEEEE, 0} gives white.
  for (const Case& c : std::vector<Case>{
           {0, 0, 0, 0xFFFFFF},  // black counts as not set
           {0, 0, 1, 0xFFFFFF},
           {0, 0xEEEEEE, 0, 0xFFFFFF},
           {0, 0xEEEEEE, 1, 0xEEEEEE},
           {0xCCCCCC, 0, 0, 0xCCCCCC},
           {0xCCCCCC, 0, 3, 0xCCCCCC},
           {0xCCCCCC, 0xEEEEEE, 2, 0xCCCCCC},
           {0xCCCCCC, 0xEEEEEE, 5, 0xEEEEEE},
       }) {
    list.BackColor(c.back);
    list.AltBackColor(c.alt);
    EXPECT_EQ(list.BackgroundColor(c.row, false, true), c.expected) << "row " << c.row;
  }
  // A selected row takes the platform's selection colour whatever is set.
  list.BackColor(0xCCCCCC);
  list.AltBackColor(0xEEEEEE);
  for (bool active : {true, false})
    for (int row : {0, 1})
      EXPECT_EQ(list.BackgroundColor(row, true, active), fw::Listbox::HighlightColor(active));
}

TEST(RowBackground, ASelectedRowShowsWhetherTheListIsInUse) {
  QWidget host;
  ListHarness list;
  list.Host(&host);
  list.SetBounds(0, 0, 200, 60);
  list.ColumnCount(2);
  list.AddRow("a", "b");
  list.AddRow("c", "d");
  list.Selected(0, true);
  // Paints one cell's background into a throwaway surface and returns the colour the event set. It
  // also checks that the event claims the paint and keeps the same colour in TmpBkgColor.
  auto paint = [&](int row) {
    fw::Graphics g(std::make_shared<fw::RecordingSurface>(), 50, 20);
    EXPECT_TRUE(list.Event_CellBackgroundPaint(g, row, 0));
    EXPECT_EQ(list.TmpBkgColor(), g.ForeColor());
    return g.ForeColor();
  };
  EXPECT_EQ(paint(0), fw::Listbox::HighlightColor(false));
  EXPECT_EQ(paint(1), 0xFFFFFFu);
  // Opening an editor on the list switches the selected row from the inactive to the active
  // highlight.
  list.EditCell(0, 1);  // an open editor counts as in use
  EXPECT_EQ(paint(0), fw::Listbox::HighlightColor(true));
  // Guards the two checks above: if both highlights were equal, they would not tell the states
  // apart.
  EXPECT_NE(fw::Listbox::HighlightColor(true), fw::Listbox::HighlightColor(false));
}

}  // namespace
