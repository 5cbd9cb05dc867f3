/*
 * Checks PatchPointStrips. Renumber rewrites a strip's single row of point numbers from a
 * LabelDimensions layout whose third text is the point count and fourth the spacing.
 * PaintBackground draws the backdrop picture in a cell and, in a numbered cell of row 0, a jack
 * circle. Each strip holds the full count: the smaller half goes left of a middle gap column and
 * the rest goes right, and strip 2 continues numbering after strip 1's count. Drawing goes to a
 * RecordingSurface so that each operation's position and colour can be compared.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "editing/PatchPointStrips.h"
#include "framework/Graphics.h"
#include "framework/Listbox.h"
#include "framework/Picture.h"

namespace {

// Gives the texts "from" to "to" inclusive, so numbers(1, 24) holds 24 entries.
QStringList numbers(int from, int to) {
  QStringList l;
  for (int n = from; n <= to; ++n) l << QString::number(n);
  return l;
}

// Reads row 0 across every column of the strip.
QStringList rowTexts(const fw::Listbox& strip) {
  QStringList l;
  for (int c = 0; c < strip.ColumnCount(); ++c) l << strip.Cell(0, c);
  return l;
}

}  // namespace

TEST(PatchPointStrips, NumbersRunAroundTheGapColumnAndOnFromTheFirstStrip) {
  struct Case {
    const char* what;
    LabelDimensions laidOut;
    int columns;
    QStringList strip1, strip2;
  } cases[] = {
      {"System Spacing",
       {"7", "7", "48", "10"},
       49,
       numbers(1, 24) + QStringList{""} + numbers(25, 48),
       numbers(49, 72) + QStringList{""} + numbers(73, 96)},
      {"Video Bay: spacing \"0\", no gap column",
       {"8", "12.2", "24", "0"},
       24,
       numbers(1, 24),
       numbers(25, 48)},
      {"empty spacing: the middle column stays empty",
       {"7", "7", "48", ""},
       49,
       numbers(1, 24) + QStringList{""} + numbers(25, 48),
       numbers(49, 72) + QStringList{""} + numbers(73, 96)},
      {"spacing 0.0 is not the text 0",
       {"7", "7", "20", "0.0"},
       21,
       numbers(1, 10) + QStringList{""} + numbers(11, 20),
       numbers(21, 30) + QStringList{""} + numbers(31, 40)},
      {"an odd count keeps the smaller group first",
       {"7", "7", "25", "5"},
       26,
       numbers(1, 12) + QStringList{""} + numbers(13, 25),
       numbers(26, 37) + QStringList{""} + numbers(38, 50)},
      {"no points", {"7", "7", "", "10"}, 3, {"", "", ""}, {"", "", ""}},
  };
  // Each run starts from a row holding "old"; ListCount must then be 1, so Renumber replaces the
  // row rather than adding one. With no point count, every column is left empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int strip : {1, 2}) {
      fw::Listbox list;
      list.ColumnCount(c.columns);
      list.AddRow("old");
      PatchPointStrips::Renumber(list, strip, c.laidOut);
      EXPECT_EQ(list.ListCount(), 1);
      EXPECT_EQ(rowTexts(list), strip == 1 ? c.strip1 : c.strip2);
    }
  }
}

// A count far larger than the strip, or exactly its 49 columns with spacing "0", fills columns 1
// to 49. Renumbering strip 2 afterwards leaves the column count at 49.
TEST(PatchPointStrips, NumberingStopsAtTheStripsLastColumn) {
  // Counts the layout never gets (it validates first) must neither hang nor
  // reach past the strip.
  for (const QString points : {"99999999999", "49"}) {
    fw::Listbox list;
    list.ColumnCount(49);
    PatchPointStrips::Renumber(list, 1, {"7", "1", points, "0"});
    EXPECT_EQ(rowTexts(list), numbers(1, 49)) << points.toStdString();
    PatchPointStrips::Renumber(list, 2, {"7", "1", points, "0"});
    EXPECT_EQ(list.ColumnCount(), 49);
  }
}

// Every column, the gap column included, is centred.
TEST(PatchPointStrips, PointColumnsAreCentred) {
  fw::Listbox list;
  list.ColumnCount(49);
  PatchPointStrips::Renumber(list, 1, {"7", "7", "48", "10"});
  for (int c = 0; c < 49; ++c) EXPECT_EQ(list.CellAlignment(0, c), fw::Listbox::AlignCenter) << c;
}

// circleLeft is half the cell width less half the 24-pixel circle, cut to a whole number: 35 gives
// 17.5 - 12 = 5.5, which becomes 5; 40 gives 8. Strip 1's picture sits at -75 for both tops tried.
// Strip 2's picture moves with the strip's top: top 350 gives -205 and top 352 gives -207.
TEST(PatchPointStrips, AJackIsACircleCentredInANumberedColumnOverThePicture) {
  struct Case {
    int strip;
    int stripTop;
    int cellWidth;
    int column;
    int pictureTop;
    int circleLeft;  // -1: no circle
  } cases[] = {
      {1, 235, 35, 0, -75, 5},    // 7 mm: half of 35 less 12, made whole
      {1, 240, 40, 0, -75, 8},    // 8 mm
      {1, 235, 50, 24, -75, -1},  // the gap column shows the picture alone
      {2, 350, 35, 3, -205, 5},   // 170 pixels above the cell plus 7 mm in pixels
      {2, 352, 35, 0, -207, 5},   // 7.5 mm
  };
  for (const auto& c : cases) {
    fw::Listbox list;
    list.Top(c.stripTop);
    list.ColumnCount(49);
    PatchPointStrips::Renumber(list, c.strip, {"7", "7", "48", "10"});
    auto rec = std::make_shared<fw::RecordingSurface>();
    fw::Graphics g(rec, c.cellWidth, 30);
    const fw::Picture backdrop(1920, 300);
    PatchPointStrips::PaintBackground(g, list, c.strip, 0, c.column, &backdrop);

    const auto pictures = rec->Ops(fw::DrawOp::Picture);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].x, 0);
    EXPECT_EQ(pictures[0].y, c.pictureTop);
    const auto fills = rec->Ops(fw::DrawOp::FillOval);
    const auto rings = rec->Ops(fw::DrawOp::Oval);
    if (c.circleLeft < 0) {
      EXPECT_TRUE(fills.isEmpty());
      EXPECT_TRUE(rings.isEmpty());
      continue;
    }
    ASSERT_EQ(fills.size(), 1);
    ASSERT_EQ(rings.size(), 1);
    // The black fill and the white ring share one 24 x 24 box at y 3, which centres it in the
    // 30-pixel-high surface since (30 - 24) / 2 = 3.
    for (const auto& op : {fills[0], rings[0]}) {
      EXPECT_EQ(op.x, c.circleLeft);
      EXPECT_EQ(op.y, 3);
      EXPECT_EQ(op.w, 24);
      EXPECT_EQ(op.h, 24);
    }
    EXPECT_EQ(fills[0].state.foreColor, fw::RGB(0, 0, 0));
    EXPECT_EQ(rings[0].state.foreColor, fw::RGB(255, 255, 255));
  }
}

// Row 1 is never numbered, so it gets the backdrop picture and no jack.
TEST(PatchPointStrips, RowsBelowTheNumberedRowGetThePictureOnly) {
  fw::Listbox list;
  list.ColumnCount(49);
  PatchPointStrips::Renumber(list, 1, {"7", "7", "48", "10"});
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 35, 30);
  const fw::Picture backdrop(1920, 300);
  PatchPointStrips::PaintBackground(g, list, 1, 1, 0, &backdrop);
  EXPECT_EQ(rec->Ops(fw::DrawOp::Picture).size(), 1);
  EXPECT_TRUE(rec->Ops(fw::DrawOp::FillOval).isEmpty());
}
