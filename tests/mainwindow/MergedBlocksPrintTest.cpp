// Labels merged over two to five points, made as the user makes them (Merge
// on a cell, then on the block's last cell to take in one more point),
// printed from the real window onto a recording page: every label prints
// centred on its whole block as the strip shows it, in each band that
// prints it, and pairs and single labels stay where they always printed.
//
// The page is worked out here from the dimensions alone: ColumnWidth is the
// width x 3.7, the gap column is the group spacing x 3.7 wide (a column's
// width at spacing 0), every walk starts at ColumnWidth + 15. The left
// piece prints columns 0 to G + 4 from its start, the right piece G - 2 to
// the last, G being half the points; a label prints in a piece when its
// block's first column does.
#include <QStringList>
#include <cmath>
#include <vector>

#include "CellCommandFixture.h"
#include "framework/PrintDialog.h"

namespace {

struct Dimensions {
  double height;   // mm
  double width;    // mm
  int points;      // per row
  double spacing;  // mm
};

// One merged (or single) label and where it must print.
struct Printed {
  const char* name;
  int strip;    // 1 or 2
  int row;      // 0 top line, 1 bottom line
  int first;    // the block's first column as the strip shows it
  int columns;  // as the strip shows it
  QString text;
  bool bold = false;
  // Pairs and singles: the left x of the text as it printed before blocks
  // of three and more were centred, one per band that prints it; empty for
  // the wider blocks.
  std::vector<int> formerX = {};
};

class MergedBlocksPrint : public CellCommandWindowTest {
 protected:
  // Types the text into the first column and merges the block point by
  // point: Merge on the first cell, then on the block's last cell.
  void MakeBlock(int strip, int row, int first, int columns, const QString& text) {
    Strip(strip)->Cell(row, first, text);
    for (int c = first; c < first + columns - 1; ++c) {
      Select(strip, row, c);
      w().CenterMerge();
    }
    ASSERT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
    ASSERT_EQ(Strip(strip)->CellInfo(row, first).Columns, columns) << text.toStdString();
  }

  void Print() {
    page = std::make_shared<fw::RecordingSurface>();
    fw::PrintDialog::Script().Push(fw::Graphics(page, 1100, 850));
    w().PrintFiles();
  }

  // Checks every label against the page the dimensions give.
  void ExpectCentred(const Dimensions& d, const std::vector<Printed>& labels) {
    const double cw = d.width * 3.7;
    const double gw = d.spacing == 0 ? cw : d.spacing * 3.7;
    const double start = cw + 15;
    const int gap = d.points / 2;
    const auto width = [&](int c) { return c == gap ? gw : cw; };
    // Left edge of column c in a piece whose first column is `from`.
    const auto left = [&](int c, int from) {
      return start + (c - from) * cw + (c > gap ? gw - cw : 0);
    };
    for (const Printed& l : labels) {
      SCOPED_TRACE(l.name);
      const int last = l.first + l.columns - 1;
      // The bands of the label's strip: its left piece, then its right one.
      struct Piece {
        int band;
        int from, to;
      };
      const int band = l.strip == 1 ? 1 : 3;
      const Piece pieces[] = {{band, 0, gap + 4}, {band + 1, gap - 2, d.points}};
      std::vector<int> xs;
      for (const Piece& p : pieces) {
        const fw::DrawOp* op = Find(l.text, p.band);
        const bool prints = l.first >= p.from && l.first <= p.to;
        ASSERT_EQ(op != nullptr, prints) << "band " << p.band;
        if (!op) continue;
        const double centre = (left(l.first, p.from) + left(last, p.from) + width(last)) / 2;
        const double printedCentre = op->x + l.text.size() * 6.0 / 2;  // 6 units a character
        EXPECT_LT(std::abs(printedCentre - centre), 1.0)
            << "band " << p.band << ": centred on " << printedCentre << ", the block on " << centre;
        EXPECT_EQ(op->state.bold, l.bold) << "band " << p.band;
        // Text height 12, the print offsets at 2 and -2.
        const double half = d.height * 3.7 / 2;
        const double baseline = l.row == 0 ? std::trunc(p.band * 80 - half) + 12 - 2
                                           : std::trunc(p.band * 80 + half) - 2;
        EXPECT_EQ(op->y, baseline) << "band " << p.band;
        xs.push_back(int(op->x));
      }
      if (!l.formerX.empty()) {
        EXPECT_EQ(xs, l.formerX);
      }
    }
  }

  // The one drawing of text in band (k: y around 80 k).
  const fw::DrawOp* Find(const QString& text, int band) const {
    const fw::DrawOp* found = nullptr;
    for (const auto& op : page->Ops())
      if (op.kind == fw::DrawOp::String && op.text == text && int((op.y + 40) / 80) == band) {
        EXPECT_EQ(found, nullptr) << text.toStdString() << " twice in band " << band;
        found = &op;
      }
    return found;
  }

  std::shared_ptr<fw::RecordingSurface> page;
};

// "System Spacing": width 7, 48 points, spacing 10; gap column 24.
TEST_F(MergedBlocksPrint, BlocksOfEveryWidthOnBothStripsLinesAndPieces) {
  w().GridList()->Cell(0, 0, "ONE");
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 2, 2, "PAIR"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 5, 3, "TRIO"));
  Select(1, 0, 5);
  w().Bold();
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 9, 4, "Drum Overheads L R"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 14, 5, "FIVE"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 1, 1, 3, "LOW"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 1, 25, 2, "BUS"));
  // Past the left piece's last text column (28), and in the right group.
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 27, 3, "RIGHT"));
  Select(1, 0, 28);  // its middle point, reached with the arrow keys
  w().Bold();
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 31, 4, "KEYS"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 1, 44, 5, "END"));  // to the last column
  ASSERT_NO_FATAL_FAILURE(MakeBlock(2, 0, 2, 3, "TWO"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(2, 1, 35, 4, "TAPE"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(2, 1, 40, 2, "FX"));
  w().GridList2()->Cell(1, 46, "S");
  Print();
  ExpectCentred({7, 7, 48, 10}, {
                                    {"single", 1, 0, 0, 1, "ONE", false, {44}},
                                    {"pair", 1, 0, 2, 2, "PAIR", false, {106}},
                                    {"bold three", 1, 0, 5, 3, "TRIO", true},
                                    {"four", 1, 0, 9, 4, "Drum Overheads L R"},
                                    {"five", 1, 0, 14, 5, "FIVE"},
                                    {"bottom three", 1, 1, 1, 3, "LOW"},
                                    {"pair past the gap", 1, 1, 25, 2, "BUS", false, {716, 146}},
                                    {"bold three past the left piece", 1, 0, 27, 3, "RIGHT", true},
                                    {"right four", 1, 0, 31, 4, "KEYS"},
                                    {"five to the last column", 1, 1, 44, 5, "END"},
                                    {"strip 2 three", 2, 0, 2, 3, "TWO"},
                                    {"strip 2 right four", 2, 1, 35, 4, "TAPE"},
                                    {"strip 2 right pair", 2, 1, 40, 2, "FX", false, {538}},
                                    {"strip 2 right single", 2, 1, 46, 1, "S", false, {683}},
                                });
}

// Fewer points applied cut the blocks at the strip's end: each prints as
// the strip shows what is left of it.
TEST_F(MergedBlocksPrint, BlocksTheLayoutCutPrintAsTheStripShowsThem) {
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 45, 3, "CUT"));   // 45-47
  ASSERT_NO_FATAL_FAILURE(MakeBlock(2, 1, 44, 4, "CUT4"));  // 44-47
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 1, 38, 4, "WHOLE"));
  Apply({"7", "7", "46", "10"});  // columns 0 to 46, gap column 23
  ASSERT_TRUE(Shown().isEmpty());
  ASSERT_EQ(w().GridList()->CellInfo(0, 45).Columns, 2);
  ASSERT_EQ(w().GridList2()->CellInfo(1, 44).Columns, 3);
  Print();
  ExpectCentred({7, 7, 46, 10}, {
                                    {"three cut to a pair", 1, 0, 45, 2, "CUT", false, {690}},
                                    {"four cut to three", 2, 1, 44, 3, "CUT4"},
                                    {"four inside the label", 1, 1, 38, 4, "WHOLE"},
                                });
}

// "Video Bay": width 12.2, 24 points, spacing 0; the gap column 12 is an
// ordinary column, and blocks may take it in.
TEST_F(MergedBlocksPrint, BlocksOverTheGapColumnAtSpacingZero) {
  Apply({"8", "12.2", "24", "0"});
  ASSERT_TRUE(Shown().isEmpty());
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 11, 3, "OVER"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 1, 12, 2, "GP"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(2, 0, 10, 4, "WIDE"));
  Print();
  ExpectCentred({8, 12.2, 24, 0}, {
                                      {"three over the gap", 1, 0, 11, 3, "OVER"},
                                      {"pair from the gap", 1, 1, 12, 2, "GP", false, {640, 189}},
                                      {"four over the gap", 2, 0, 10, 4, "WIDE"},
                                  });
}

// A Label File can merge over the gap column at any spacing; the strip
// shows such a block over the gap's width, and so does the page.
TEST_F(MergedBlocksPrint, BlocksOverTheGapColumnFromALabelFile) {
  ListboxMergable* s1 = w().GridList();
  ListboxMergable* s2 = w().GridList2();
  s1->Cell(0, 23, "GAP");  // 23-25
  Table().Cell(T::MergedRows, 23, "1");
  Table().Cell(T::MergedRows, 24, "1");
  s1->Cell(1, 24, "G2");  // 24-25
  Table().Cell(T::MergedRows + 1, 24, "1");
  s2->Cell(0, 22, "G4");  // 22-25
  for (int c : {22, 23, 24}) Table().Cell(T::MergedRows + 2, c, "1");
  s2->Cell(1, 23, "TO");  // 23-24: a pair that ends on the gap column
  Table().Cell(T::MergedRows + 3, 23, "1");
  const QString path = Path("gap.lbl");
  SaveTo(path);
  OpenFrom(path);
  ASSERT_TRUE(Shown().isEmpty());
  ASSERT_EQ(s1->CellInfo(0, 23).Columns, 3);
  ASSERT_EQ(s1->CellInfo(1, 24).Columns, 2);
  ASSERT_EQ(s2->CellInfo(0, 22).Columns, 4);
  ASSERT_EQ(s2->CellInfo(1, 23).Columns, 2);
  Print();
  ExpectCentred({7, 7, 48, 10}, {
                                    {"three over the gap", 1, 0, 23, 3, "GAP"},
                                    {"pair from the gap", 1, 1, 24, 2, "G2", false, {687, 118}},
                                    {"four over the gap", 2, 0, 22, 4, "G4"},
                                    {"pair onto the gap", 2, 1, 23, 2, "TO"},
                                });
}

// The print leaves the strips' blocks and the document as they were.
TEST_F(MergedBlocksPrint, ThePrintKeepsTheBlocksAndTheFile) {
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 5, 3, "TRIO"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(1, 0, 26, 4, "KEYS"));
  ASSERT_NO_FATAL_FAILURE(MakeBlock(2, 1, 16, 5, "FIVE"));
  const QString path = Path("blocks.lbl");
  SaveTo(path);
  const QByteArray saved = FileBytes(path);
  Print();
  EXPECT_EQ(w().GridList()->CellInfo(0, 6).LeftColumn, 5);
  EXPECT_EQ(w().GridList()->CellInfo(0, 5).Columns, 3);
  EXPECT_EQ(w().GridList()->CellInfo(0, 26).Columns, 4);
  EXPECT_EQ(w().GridList2()->CellInfo(1, 16).Columns, 5);
  EXPECT_EQ(w().GridList2()->Cell(1, 20), "FIVE");
  w().SavingFiles();
  EXPECT_EQ(FileBytes(path), saved);
}

}  // namespace
