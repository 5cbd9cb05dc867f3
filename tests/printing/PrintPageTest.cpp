// The printed page of a "System Spacing" label (height 7, width 7, 48
// points, group spacing 10): ColumnWidth 25.9, GapWidth 37, StartX 40.9,
// gap column 24. Band k has MidY 80k, TopY 80k - 13, BottomY 80k + 12; with
// text height 12 and the default offsets (2, -2) the top texts stand on
// TopY + 10 and the bottom texts on BottomY - 2. Left piece: column c
// starts at 40.9 + 25.9c up to the gap (24: 662.5), then 699.5, 725.4, ...
// Right piece: 22 at 40.9, 23 at 66.8, the gap at 92.7, 25 at 129.7, then
// 25.9 apart to 48 at 725.4.
#include <QStringList>
#include <tuple>

#include "PrintPageFixture.h"

namespace {

using Text = std::tuple<QString, int, int, bool>;  // text, left x, baseline, bold
using Fill = std::tuple<int, int, int, int, fw::Color>;
using Line = std::tuple<int, int, int, int>;

std::vector<Text> drawn(const std::vector<fw::DrawOp>& ops) {
  std::vector<Text> out;
  for (const auto& op : ops) out.emplace_back(op.text, int(op.x), int(op.y), op.state.bold);
  return out;
}
std::vector<Fill> fills(const std::vector<fw::DrawOp>& ops) {
  std::vector<Fill> out;
  for (const auto& op : ops)
    out.emplace_back(int(op.x), int(op.y), int(op.w), int(op.h), op.state.foreColor);
  return out;
}
std::vector<Line> lines(const std::vector<fw::DrawOp>& ops) {
  std::vector<Line> out;
  for (const auto& op : ops) out.emplace_back(int(op.x), int(op.y), int(op.x2()), int(op.y2()));
  return out;
}

constexpr fw::Color kYellow = fw::RGB(252, 238, 33);
constexpr fw::Color kOrange = fw::RGB(251, 176, 59);
constexpr fw::Color kGreen = fw::RGB(140, 198, 63);
constexpr fw::Color kBlue = fw::RGB(41, 171, 226);

// A label with a few texts, merged pairs, divider lines, bold and colours.
struct SystemSpacingLabel : PrintPageFixture {
  void SetUp() override {
    PrintPageFixture::SetUp();
    // Patchbay row 1.
    strip1.Cell(0, 0, "IN 1");
    strip1.Cell(1, 0, "OUT");
    table.Cell(14, 0, "1");  // top line bold
    table.Cell(18, 0, "1");  // italic: never printed
    table.Cell(23, 0, "2");  // the bottom line's colour row: never printed
    strip1.Cell(0, 3, "KICK");
    strip1.MergeCells(0, 3, 1, 2);
    table.Cell(4, 3, "1");
    strip1.Cell(1, 5, "SN");
    table.Cell(15, 5, "1");
    table.Cell(22, 5, "3");
    table.Cell(10, 7, "1");  // upper half only
    table.Cell(10, 9, "1");
    table.Cell(11, 9, "1");     // both halves
    strip1.Cell(0, 21, "AUX");  // 21-22: ends two columns before the gap
    strip1.MergeCells(0, 21, 1, 2);
    table.Cell(4, 21, "1");
    table.Cell(22, 23, "4");
    strip1.Cell(0, 24, "G");
    table.Cell(22, 24, "1");
    strip1.Cell(1, 25, "BUS");  // 25-26: just past the gap
    strip1.MergeCells(1, 25, 1, 2);
    table.Cell(5, 25, "1");
    strip1.Cell(1, 48, "LAST");
    table.Cell(10, 48, "1");  // the label's last column
    // Patchbay row 2.
    strip2.Cell(0, 0, "R2");
    table.Cell(24, 0, "2");
    strip2.Cell(1, 1, "B2");
    table.Cell(17, 1, "1");
    table.Cell(12, 2, "1");
  }
};

}  // namespace

TEST_F(SystemSpacingLabel, HeaderCaptionsAndValues) {
  Print();
  const auto ops = rec->Ops(fw::DrawOp::String);
  ASSERT_GE(ops.size(), 4);
  const std::vector<Text> header = drawn({ops.begin(), ops.begin() + 4});
  EXPECT_EQ(header, (std::vector<Text>{{"Client Project Name:  ", 35, 40, false},
                                       {"Studio A", 135, 40, true},
                                       {"Patchbay Number: ", 35, 50, false},
                                       {"3", 135, 50, true}}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ops[i].state.textFont, "SystemFont");
    EXPECT_EQ(ops[i].state.textSize, 8.0);
    EXPECT_EQ(ops[i].state.textUnit, fw::TextUnit::Pixel);
    EXPECT_EQ(ops[i].state.foreColor, fw::RGB(0, 0, 0));
  }
}

TEST_F(SystemSpacingLabel, EmptyHeaderValuesAreStillDrawn) {
  texts.clientName.clear();
  texts.patchbayNumber.clear();
  Print();
  const QStringList all = rec->Strings();
  EXPECT_EQ(all.mid(0, 4), QStringList({"Client Project Name:  ", "", "Patchbay Number: ", ""}));
}

TEST_F(SystemSpacingLabel, TextsWithTheirBaselinesBoldAndMerges) {
  Print();
  EXPECT_EQ(drawn(Ops(fw::DrawOp::String, 1)),
            (std::vector<Text>{{"IN 1", 41, 77, true},
                               {"OUT", 44, 90, false},
                               {"KICK", 132, 77, false},  // centred on column 4's left edge
                               {"SN", 177, 90, true},     // centred by its regular width
                               {"AUX", 601, 77, false},
                               {"G", 678, 77, false},  // centred on the gap column
                               {"BUS", 716, 90, false}}));
  // The right piece starts two columns before the gap: "AUX" began at 21
  // and is gone, "G" and "BUS" print again, "LAST" only here.
  EXPECT_EQ(drawn(Ops(fw::DrawOp::String, 2)),
            (std::vector<Text>{
                {"G", 108, 157, false}, {"BUS", 146, 170, false}, {"LAST", 726, 170, false}}));
  // Patchbay row 2 reads its own bold rows: row 1's top bold flag at
  // column 0 leaves "R2" regular.
  EXPECT_EQ(drawn(Ops(fw::DrawOp::String, 3)),
            (std::vector<Text>{{"R2", 47, 237, false}, {"B2", 73, 250, true}}));
  EXPECT_TRUE(Ops(fw::DrawOp::String, 4).empty());
  EXPECT_TRUE(Ops(fw::DrawOp::String, 5).empty());
  for (const auto& op : Ops(fw::DrawOp::String)) {
    EXPECT_EQ(op.state.textFont, "System Font");
    EXPECT_EQ(op.state.textSize, 10.0);
    EXPECT_EQ(op.state.textUnit, fw::TextUnit::Pixel);
    EXPECT_EQ(op.state.foreColor, fw::RGB(0, 0, 0));
  }
}

// A file may set a pair's bold flag on its second column; the strip then
// shows the whole pair bold, and so must the page. A plain cell's
// neighbour's flag stays the neighbour's.
TEST_F(SystemSpacingLabel, APairBoldOnItsSecondColumnPrintsBold) {
  table.Cell(14, 4, "1");  // KICK: 3-4
  table.Cell(15, 1, "1");  // OUT at 0 is plain
  Print();
  const auto band1 = drawn(Ops(fw::DrawOp::String, 1));
  ASSERT_GE(band1.size(), 3);
  EXPECT_EQ(band1[1], Text("OUT", 44, 90, false));
  EXPECT_EQ(band1[2], Text("KICK", 132, 77, true));
}

// Any block the strip shows bold prints bold, whichever of its columns
// holds the flag (here a block of three on the bottom line).
TEST_F(SystemSpacingLabel, ABlockTheStripShowsBoldPrintsBold) {
  strip1.Cell(1, 11, "TRIO");
  strip1.MergeCells(1, 11, 1, 3);
  table.Cell(5, 11, "1");
  table.Cell(15, 13, "1");
  strip1.CellBold(1, 13, true);
  ASSERT_TRUE(strip1.CellBold(1, 11));
  Print();
  bool found = false;
  for (const auto& [text, x, y, bold] : drawn(Ops(fw::DrawOp::String, 1)))
    if (text == "TRIO") {
      found = true;
      EXPECT_TRUE(bold);
    }
  EXPECT_TRUE(found);
}

TEST_F(SystemSpacingLabel, PrintOffsetsMoveTheBaselines) {
  Print(5, 3);  // top texts 5 higher than TopY + 12, bottom texts 3 below BottomY
  const auto band1 = drawn(Ops(fw::DrawOp::String, 1));
  ASSERT_GE(band1.size(), 2);
  EXPECT_EQ(band1[0], Text("IN 1", 41, 67 + 12 - 5, true));
  EXPECT_EQ(band1[1], Text("OUT", 44, 92 + 3, false));
  EXPECT_EQ(drawn(Ops(fw::DrawOp::String, 4)), std::vector<Text>{});
  EXPECT_EQ(std::get<2>(drawn(Ops(fw::DrawOp::String, 2)).back()), 172 + 3);
}

TEST_F(SystemSpacingLabel, ColourFillsFromTheTopLinesColourRows) {
  Print();
  // One unit wider than the column, from two units above its top edge,
  // 30 (from 30.9) high; the gap column 38 wide.
  EXPECT_EQ(fills(Ops(fw::DrawOp::FillRect)), (std::vector<Fill>{{170, 65, 26, 30, kGreen},
                                                                 {636, 65, 26, 30, kBlue},
                                                                 {662, 65, 38, 30, kYellow},
                                                                 {66, 145, 26, 30, kBlue},
                                                                 {92, 145, 38, 30, kYellow},
                                                                 {40, 225, 26, 30, kOrange}}));
  for (const auto& op : Ops(fw::DrawOp::FillRect)) EXPECT_EQ(op.state.transparency, 0);
}

TEST_F(SystemSpacingLabel, OutlinesAndDividerLinesInBandOrder) {
  Print();
  EXPECT_EQ(lines(Ops(fw::DrawOp::Line)),
            (std::vector<Line>{{25, 67, 1000, 67},
                               {25, 92, 1000, 92},
                               {222, 67, 222, 80},
                               {274, 67, 274, 80},
                               {274, 92, 274, 80},
                               {25, 147, 1000, 147},
                               {25, 172, 1000, 172},
                               {725, 147, 725, 160},  // the last column's, as on screen
                               {25, 227, 1000, 227},
                               {25, 252, 1000, 252},
                               {92, 227, 92, 240},
                               {25, 307, 1000, 307},
                               {25, 332, 1000, 332},
                               {25, 387, 1000, 387},
                               {25, 412, 1000, 412},
                               {25, 467, 1000, 467},
                               {25, 492, 1000, 492}}));
  for (const auto& op : Ops(fw::DrawOp::Line)) {
    EXPECT_EQ(op.state.foreColor, fw::RGB(0, 0, 0));
    EXPECT_EQ(op.state.penWidth, 1);
    EXPECT_EQ(op.state.penHeight, 1);
  }
}

TEST_F(SystemSpacingLabel, ThePhasesOfABandComeInOrder) {
  Print();
  // Band 1: colours, outline, dividers, texts.
  QString kinds;
  for (const auto& op : rec->Ops()) {
    if (op.state.textFont == kHeaderFont) continue;
    const double y = op.kind == fw::DrawOp::FillRect ? op.y + 2 : op.y;
    if (Band(y) != 1) continue;
    const QChar k = op.kind == fw::DrawOp::FillRect ? 'C'
                    : op.kind == fw::DrawOp::Line   ? (op.x == op.x2() ? 'D' : 'O')
                                                    : 'T';
    if (!kinds.endsWith(k)) kinds += k;
  }
  EXPECT_EQ(kinds, "CODT");
}

TEST_F(SystemSpacingLabel, PrintingTakesThePrintedColumnsBlocksApart) {
  ASSERT_EQ(strip1.Cell(1, 26), "BUS");  // a covered cell answers from its block
  Print();
  EXPECT_EQ(strip1.Cell(1, 25), "BUS");
  EXPECT_EQ(strip1.Cell(1, 26), "");
  EXPECT_EQ(strip1.Cell(0, 3), "KICK");
  EXPECT_EQ(strip1.Cell(0, 21), "AUX");
  // The table is never written.
  EXPECT_EQ(table.Cell(4, 3), "1");
  EXPECT_EQ(table.Cell(5, 25), "1");
}

// Every column of patchbay row 1 coloured, flagged with a divider line and
// named "c<column>" in its top line: the walks' columns and positions.
struct EveryColumn : PrintPageFixture {
  void Fill(int columns) {
    for (int c = 0; c < columns; ++c) {
      strip1.Cell(0, c, QStringLiteral("c%1").arg(c));
      table.Cell(22, c, "1");
      table.Cell(10, c, "1");
    }
  }
  static QStringList Names(int from, int to) {
    QStringList l;
    for (int c = from; c <= to; ++c) l << QStringLiteral("c%1").arg(c);
    return l;
  }
};

TEST_F(EveryColumn, SystemSpacingWalksAndPositions) {
  Fill(49);
  Print();
  const std::vector<int> left{40,  66,  92,  118, 144, 170, 196, 222, 248, 274, 299, 325, 351, 377,
                              403, 429, 455, 481, 507, 533, 558, 584, 610, 636, 662, 699, 725};
  const std::vector<int> right{40,  66,  92,  129, 155, 181, 207, 233, 259, 285, 311, 336, 362, 388,
                               414, 440, 466, 492, 518, 544, 570, 595, 621, 647, 673, 699, 725};
  // Colours: 0 to 26 and 22 to 48.
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 1), left);
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 2), right);
  // Dividers: 0 to 27, and 22 to the label's last column, 48.
  std::vector<int> leftDividers = left;
  leftDividers.push_back(751);
  EXPECT_EQ(Xs(fw::DrawOp::Line, 1), leftDividers);
  EXPECT_EQ(Xs(fw::DrawOp::Line, 2), right);
  // Texts: 0 to 28 and 22 to 48.
  EXPECT_EQ(Texts(1), Names(0, 28));
  EXPECT_EQ(Texts(2), Names(22, 48));
  // Both lines of every walked column are drawn, the empty ones too.
  EXPECT_EQ(Ops(fw::DrawOp::String, 1, true).size(), 2 * 29);
}

TEST_F(EveryColumn, OddPointCountsKeepTheWalksInStep) {
  texts.dimensions.points = "47";  // gap column 23
  Fill(49);
  Print();
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 1).size(), 26);  // 0 to 25
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 1)[23], 636);    // the gap, 38 wide
  EXPECT_EQ(int(Ops(fw::DrawOp::FillRect, 1)[23].w), 38);
  EXPECT_EQ(Xs(fw::DrawOp::Line, 1).size(), 27);  // 0 to 26
  EXPECT_EQ(Texts(1), Names(0, 27));
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 2).size(), 27);  // 21 to 47
  EXPECT_EQ(int(Ops(fw::DrawOp::FillRect, 2)[2].w), 38);
  EXPECT_EQ(Xs(fw::DrawOp::Line, 2).size(), 27);  // 21 to 47, the last column
  EXPECT_EQ(Texts(2), Names(21, 47));
  // c23 is centred on the gap column: 92.7 - 9 + 18.5.
  EXPECT_EQ(int(Ops(fw::DrawOp::String, 2)[2].x), 102);
}

TEST_F(EveryColumn, VideoBayHasNoGapColumn) {
  // Width 12.2: ColumnWidth 45.14, StartX 60.14; gap column 12 prints as an
  // ordinary column. The strips were laid out with 24 columns; table
  // column 24 keeps a colour and a line from an earlier layout, which hides
  // that column: neither prints.
  // Decision (docs/decisions.md): a column the layout hides is never printed.
  texts.dimensions = {"8", "12.2", "24", "0"};
  for (ListboxMergable* s : {&strip1, &strip2}) Columns(*s, 24);
  Fill(24);
  table.Cell(22, 24, "1");
  table.Cell(10, 24, "1");
  Print();
  const std::vector<int> xs{60,  105, 150, 195, 240, 285, 330, 376,
                            421, 466, 511, 556, 601, 646, 692};
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 1), xs);                                          // 0 to 14
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 2), std::vector<int>(xs.begin(), xs.end() - 1));  // 10 to 23
  for (const auto& op : Ops(fw::DrawOp::FillRect)) {
    EXPECT_EQ(int(op.w), 46);
    EXPECT_EQ(int(op.h), 34);  // from 34.6
  }
  EXPECT_EQ(int(Ops(fw::DrawOp::FillRect, 1)[0].y), 63);  // TopY 65 (from 65.2)
  EXPECT_EQ(Texts(1), Names(0, 16));
  EXPECT_EQ(Texts(2), Names(10, 23));  // the strips have no column 24
  // 10 to 23, the label's last column.
  const std::vector<int> dividers(xs.begin(), xs.end() - 1);
  EXPECT_EQ(Xs(fw::DrawOp::Line, 2), dividers);
}

TEST_F(EveryColumn, TypedPointCountsNeverReadPastTheLastColumn) {
  Fill(49);
  texts.dimensions.points = "60";  // typed, not applied
  Print();
  EXPECT_EQ(Texts(1), Names(0, 34));
  EXPECT_EQ(Texts(2), Names(28, 48));
  EXPECT_EQ(Xs(fw::DrawOp::FillRect, 2).size(), 21);  // 28 to 48

  rec->Clear();
  texts.dimensions.points = "100000";
  Print();
  EXPECT_EQ(Texts(1), Names(0, 48));
  EXPECT_TRUE(Texts(2).isEmpty());

  rec->Clear();
  texts.dimensions.points = "";  // 0: the first column is the gap column
  Print();
  EXPECT_EQ(Texts(1), Names(0, 4));
  EXPECT_EQ(int(Ops(fw::DrawOp::FillRect, 1)[0].w), 38);
}

// Only the text "1" is a merge: any other flag (a hand-made file may hold
// one) prints the text once, centred on its own column.
// Decision (docs/decisions.md): a flag counts only when exactly "1".
TEST_F(PrintPageFixture, AMergeFlagOtherThanOneIsASingleColumn) {
  const struct {
    const char* flag;
    int x;  // column 11 starts at 325.8 and is 25.9 wide; "X" is 6 wide
  } cases[] = {{"1", 348}, {"0", 335}, {"", 335}, {"2", 335}, {"1 ", 335}, {"true", 335}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    rec = std::make_shared<fw::RecordingSurface>();
    strip1.Cell(0, 11, "X");
    table.Cell(4, 11, c.flag);
    Print();
    EXPECT_EQ(drawn(Ops(fw::DrawOp::String, 1)), (std::vector<Text>{{"X", c.x, 77, false}}));
  }
}

// A label typed with Return, Option+Return or read from a Label File's
// quoted line break prints on its one line with a blank for each break
// (CR LF is one), centred by the width of what is printed; the strip keeps
// the breaks. Another control character is no break and prints as it is.
// Decision (docs/decisions.md): a label's line breaks print as one blank each.
TEST_F(PrintPageFixture, ALabelsLineBreaksPrintAsOneBlankEach) {
  const struct {
    QString label;
    QString printed;
    int x;  // column 11's centre 338.75, less half of 6 units a character
  } cases[] = {
      {"In L\nOut R", "In L Out R", 308},
      {"In L\rOut R", "In L Out R", 308},
      {"In L\r\nOut R", "In L Out R", 308},
      {QStringLiteral("In L\u2028Out R"), "In L Out R", 308},
      {QStringLiteral("In L\u2029Out R"), "In L Out R", 308},
      {"A\n\nB", "A  B", 326},
      {"A\r\n\r\nB", "A  B", 326},
      {"A\n\rB", "A  B", 326},  // LF then CR: two breaks
      {"\r\nA\r", " A ", 329},
      {"A\tB", "A\tB", 329},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.label.toStdString()));
    rec = std::make_shared<fw::RecordingSurface>();
    strip1.Cell(0, 11, c.label);
    strip1.Cell(1, 11, c.label);
    Print();
    EXPECT_EQ(drawn(Ops(fw::DrawOp::String, 1)),
              (std::vector<Text>{{c.printed, c.x, 77, false}, {c.printed, c.x, 90, false}}));
    EXPECT_EQ(strip1.Cell(0, 11), c.label);
    EXPECT_EQ(strip1.Cell(1, 11), c.label);
  }
}
