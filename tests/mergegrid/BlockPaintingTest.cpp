#include <QImage>
#include <QPainter>
#include <memory>

#include "StripFixture.h"
#include "framework/Errors.h"
#include "framework/Graphics.h"

namespace {

// Recorded drawing of the strip: the pair (1,4)-(1,5) lies at window x 133
// to 198 of the grid's surface, y 25 to 48; its text area starts 4 px in.
struct BlockPainting : Strip {
  std::shared_ptr<fw::RecordingSurface> rec = std::make_shared<fw::RecordingSurface>();
  void paint() {
    rec->Clear();
    fw::Graphics g(rec, grid.Width(), grid.Height());
    grid.Paint(g);
  }
  QVector<fw::DrawOp> strings(const QString& text) const {
    QVector<fw::DrawOp> out;
    for (const auto& op : rec->Ops(fw::DrawOp::String))
      if (op.text == text) out << op;
    return out;
  }
};

struct BackgroundCall {
  int row, column;
  bool selected;
  int width, height;
  double originX, originY;
  bool operator==(const BackgroundCall&) const = default;
};

TEST_F(BlockPainting, TheOwnerPaintsEveryCellOfABlockAsTheWholeBlock) {
  grid.MergeCells(1, 4, 1, 2);
  grid.MergeCells(0, 10, 2, 2);
  std::vector<BackgroundCall> pair, square;
  grid.onCellBackgroundPaint = [&](fw::Graphics& g, int r, int c, bool selected) {
    const BackgroundCall call{
        r, c, selected, g.Width(), g.Height(), g.Origin().x(), g.Origin().y()};
    if (r == 1 && (c == 4 || c == 5)) pair.push_back(call);
    if (c == 10 || c == 11) square.push_back(call);
    return false;
  };
  paint();
  const BackgroundCall anchor{1, 4, false, 66, 24, 133, 25};
  EXPECT_EQ(pair, (std::vector<BackgroundCall>{anchor, anchor}));
  // Only the lower row of the 2 x 2 block selected: all of it paints selected.
  grid.ListIndex(1);
  pair.clear();
  square.clear();
  paint();
  const BackgroundCall selectedAnchor{1, 4, true, 66, 24, 133, 25};
  EXPECT_EQ(pair, (std::vector<BackgroundCall>{selectedAnchor, selectedAnchor}));
  const BackgroundCall top{0, 10, true, 66, 48, 331, 1};
  EXPECT_EQ(square, (std::vector<BackgroundCall>{top, top, top, top}));
  EXPECT_TRUE(grid.BlockAt(0, 10)->isSelected);
  // Empty anchors: backgrounds only.
  EXPECT_TRUE(rec->Ops(fw::DrawOp::String).empty());
}

struct TextCase {
  const char* name;
  double textSize;
  int alignment;
  QString text;
  double x, y;  // where the text surface draws it
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class BlockText : public BlockPainting, public ::testing::WithParamInterface<TextCase> {};

// The text area is 60 px wide (66 less 4 before the text, 2 after) and 24
// high; recorded text is 0.6 of its size wide a character, 1.2 high with
// its baseline at 0.9.
TEST_P(BlockText, IsLaidOutOverTheWholeBlockAndEachCellDrawsItsPiece) {
  const TextCase& c = GetParam();
  grid.TextSize(c.textSize);
  grid.Cell(1, 4, c.text);
  grid.CellAlignment(1, 4, c.alignment);
  grid.MergeCells(1, 4, 1, 2);
  paint();
  const auto ops = strings(c.text);
  ASSERT_EQ(ops.size(), 2);
  for (const auto& op : ops) {
    EXPECT_EQ(op.originX, 137);
    EXPECT_EQ(op.originY, 25);
    EXPECT_EQ(op.x, c.x);
    EXPECT_EQ(op.y, c.y);
    EXPECT_EQ(op.state.foreColor, 0x000000u);  // against the white background
  }
  EXPECT_EQ(ops[0].clip, QRect(137, 25, 29, 24));  // the left cell's piece
  EXPECT_EQ(ops[1].clip, QRect(166, 25, 31, 24));  // the right cell's piece
}

INSTANTIATE_TEST_SUITE_P(Strip, BlockText,
                         ::testing::Values(
                             // Up to two lines high: laid out as one line of the usable 56 px.
                             TextCase{"centred, size 10", 10, 2, "Mix 1", 13, 15},
                             // Less than two lines high: drawn here over the 60 px, 17 px high
                             // text centred in 24 (3.5 taken as 3).
                             TextCase{"centred, size 14", 14, 2, "Mix", 17, 16},
                             TextCase{"right, size 14", 14, 3, "Mix", 34, 16},
                             // The point ends one pixel before the text area's right edge.
                             TextCase{"decimal", 10, 4, "12.5", 41, 15}));

TEST_F(BlockPainting, TheTextContrastsWithWhatTheOwnerLeft) {
  grid.Cell(1, 4, "Mix");
  grid.MergeCells(1, 4, 1, 2);
  const fw::Color navy = fw::RGB(0, 0, 128), yellow = fw::RGB(252, 238, 33);
  struct Case {
    const char* name;
    fw::Color colour;
    bool answer;
    int fills;  // fills in that colour over the pair
    fw::Color text;
  };
  const Case cases[] = {{"colour set, grid fills", yellow, false, 2, 0x000000},
                        {"colour set, answered true", navy, true, 0, fw::RGB(255, 255, 254)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.onCellBackgroundPaint = [&](fw::Graphics& g, int row, int column, bool) {
      if (row != 1) return false;
      if (column == 4) g.ForeColor(c.colour);
      return c.answer;
    };
    paint();
    int fills = 0;
    for (const auto& op : rec->Ops(fw::DrawOp::FillRect))
      if (op.state.foreColor == c.colour) ++fills;
    EXPECT_EQ(fills, c.fills);
    const auto ops = strings("Mix");
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[0].state.foreColor, c.text);
  }
}

TEST_F(BlockPainting, AlignmentCodesPaintingDoesNotKnowAreErrors) {
  grid.TextSize(14);  // one line, drawn by the grid itself
  grid.Cell(1, 4, "Mix");
  grid.MergeCells(1, 4, 1, 2);
  const QString prefix = "ListboxModule.ListboxMergable.CellBackgroundPaint: undefined value for ";
  struct Case {
    int alignment, vertAlign;
    QString message;
  };
  const Case cases[] = {{5, 0, prefix + "HorizAlign: 5"},
                        {2, 7, prefix + "VertAlign: 7"},
                        {4, 7, prefix + "VertAlign: 7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    grid.CellAlignment(1, 4, c.alignment);
    grid.onCellTextPaint = [&](fw::Graphics&, int, int, int, int, bool, int& vertAlign, int&,
                               int&) {
      vertAlign = c.vertAlign;
      return false;
    };
    try {
      paint();
      ADD_FAILURE() << "no error";
    } catch (const fw::OutOfBoundsException& e) {
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(e.ErrorNumber(), 0);
    }
  }
}

// The real drawing: a coloured pair with its text centred across the line
// between its two cells.
TEST_F(BlockPainting, APixelPictureShowsOneColouredLabelAcrossBothCells) {
  const fw::Color yellow = fw::RGB(252, 238, 33), blue = fw::RGB(41, 171, 226);
  grid.Cell(1, 4, "CENTRED");
  grid.CellAlignment(1, 4, 2);
  grid.CellBold(1, 4, true);
  grid.MergeCells(1, 4, 1, 2);
  // Coloured by the column the owner is told: the pair takes its anchor's.
  grid.onCellBackgroundPaint = [&](fw::Graphics& g, int, int column, bool) {
    g.ForeColor(column == 4 ? yellow : column == 5 ? blue : fw::RGB(255, 255, 255));
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
  };
  QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    fw::Graphics g(std::make_shared<fw::PainterSurface>(&p), grid.Width(), grid.Height());
    grid.Paint(g);
  }
  auto rgb = [](fw::Color c) { return qRgb(fw::Red(c), fw::Green(c), fw::Blue(c)); };
  EXPECT_EQ(image.pixel(135, 27), rgb(yellow));  // left cell, clear of the text
  EXPECT_EQ(image.pixel(196, 27), rgb(yellow));  // right cell, clear of the text
  EXPECT_EQ(image.pixel(180, 10), rgb(blue));    // column 5 outside the pair
  auto darkIn = [&](int x0, int x1) {
    int n = 0;
    for (int y = 25; y < 49; ++y)
      for (int x = x0; x < x1; ++x) n += qGray(image.pixel(x, y)) < 100;
    return n;
  };
  // The line between the cells lies at x 166: text on both sides of it.
  EXPECT_GT(darkIn(146, 166), 10);
  EXPECT_GT(darkIn(166, 186), 10);
}

}  // namespace
