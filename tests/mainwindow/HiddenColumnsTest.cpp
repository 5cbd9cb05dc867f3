// Columns that a layout with fewer points hides, on the real window: typed
// into, laid out with fewer and then more points, saved, opened, printed
// and pasted from, as the user does it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <vector>

#include "framework/FileDialogs.h"
#include "framework/Graphics.h"
#include "framework/PrintDialog.h"
#include "support/MainWindowFixture.h"

namespace {

using T = TrackedValuesTable;

const QStringList kSystemSpacing{"7", "7", "48", "10"};
const QStringList kTwentyFour{"7", "7", "24", "0"};
const QStringList kFortyEightNoGap{"7", "7", "48", "0"};

class HiddenColumns : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(files_.isValid());
    fw::FileDialogs::Script().Clear();
    fw::PrintDialog::Script().Clear();
  }
  void TearDown() override {
    EXPECT_TRUE(fw::FileDialogs::Script().Empty()) << "a scripted dialog was not shown";
    EXPECT_TRUE(fw::PrintDialog::Script().Empty()) << "a print dialog was not shown";
    fw::FileDialogs::Script().Clear();
    fw::PrintDialog::Script().Clear();
    fw::PrintDialog::Shown().clear();
    fw::PrintDialog::ShownLandscape().clear();
    MainWindowTest::TearDown();
  }

  T& Table() { return ValueWindow::Table(); }
  ListboxMergable* Strip(int s) { return s == 1 ? w().GridList() : w().GridList2(); }
  QString Own(int s, int row, int column) { return Strip(s)->fw::Listbox::Cell(row, column); }
  QString MergeFlag(int line, int column) { return Table().Cell(T::MergedRows + line, column); }

  void Click(int s, int row, int column) {
    QTest::mouseClick(Strip(s)->Widget(), Qt::LeftButton, Qt::NoModifier,
                      Strip(s)->CellRect(row, column).center());
    QApplication::processEvents();
  }
  // The editor showing on a strip, or null.
  fw::TextArea* OpenEditor(int s) {
    fw::TextArea* e = Strip(s)->ActiveCell();
    return e && e->Visible() ? e : nullptr;
  }
  // As the user types a label: a click on the cell, Return, the text, and
  // a click on the cell's other line, which ends the edit.
  void Enter(int s, int row, int column, const QString& text) {
    Click(s, row, column);
    QTest::keyClick(Strip(s)->Widget(), Qt::Key_Return);
    fw::TextArea* editor = OpenEditor(s);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->Editor(), text);
    Click(s, 1 - row, column);
    ASSERT_EQ(OpenEditor(s), nullptr);
    ASSERT_EQ(Own(s, row, column), text);
  }
  // The dimension fields typed, then Apply.
  void LayOut(const QStringList& dimensions) {
    TypeFields(dimensions);
    w().GreenCheckButton()->Push();
  }
  void VideoBay() {
    w().SystemBayCombo()->Choose(3);
    w().GreenCheckButton()->Push();
    ASSERT_EQ(Strip(1)->ColumnCount(), 24);
  }

  QString Path(const QString& name) { return files_.filePath(name); }
  void SaveTo(const QString& path) {
    fw::FileDialogs::Script().Push(path);
    w().SavingFiles();
  }
  void OpenFrom(const QString& path) {
    fw::FileDialogs::Script().Push(path);
    w().OpeningFiles();
  }
  // The fields of a saved file's first four lines, the label's texts.
  static std::vector<QStringList> SavedTexts(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    std::vector<QStringList> texts;
    for (int i = 0; i < 4 && i < lines.size(); ++i) texts.push_back(lines[i].split(','));
    return texts;
  }

  // Prints onto a fresh recording page.
  std::shared_ptr<fw::RecordingSurface> Print() {
    auto page = std::make_shared<fw::RecordingSurface>();
    fw::PrintDialog::Script().Push(fw::Graphics(page, 1100, 850));
    w().PrintFiles();
    return page;
  }

  // Texts typed on the columns 24 points hide: on the first strip's top
  // line, the second strip's bottom line, and a bold pair with a divider
  // line on the first strip's bottom line.
  void TypeHiddenLabels() {
    ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 5, "KEEP5"));
    ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 40, "KEEP40"));
    ASSERT_NO_FATAL_FAILURE(Enter(2, 1, 30, "KEEP30"));
    ASSERT_NO_FATAL_FAILURE(Enter(1, 1, 30, "PAIR"));
    Click(1, 1, 30);
    w().CenterMerge();
    w().Bold();
    w().Draw();
    ASSERT_EQ(Strip(1)->CellInfo(1, 31).LeftColumn, 30);
  }

  // A pair typed and merged at columns 23 and 24 of a 48-point label without
  // a gap column, then "Video Bay" applied: the strips end at column 23.
  void CutPair() {
    LayOut(kFortyEightNoGap);
    ASSERT_EQ(Strip(1)->ColumnCount(), 48);
    ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 23, "PAIR"));
    Click(1, 0, 23);
    w().CenterMerge();
    ASSERT_EQ(Strip(1)->CellInfo(0, 24).LeftColumn, 23);
    ASSERT_NO_FATAL_FAILURE(VideoBay());
  }

 private:
  QTemporaryDir files_;
};

}  // namespace

// Decision (docs/decisions.md): a layout with fewer points hides columns.
TEST_F(HiddenColumns, FewerPointsHideColumnsThatMorePointsShowAgainAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(TypeHiddenLabels());
  LayOut(kTwentyFour);
  EXPECT_TRUE(Shown().isEmpty());
  ASSERT_EQ(Strip(1)->ColumnCount(), 24);
  ASSERT_EQ(Strip(2)->ColumnCount(), 24);
  EXPECT_EQ(Own(1, 0, 5), "KEEP5");

  LayOut(kSystemSpacing);
  ASSERT_EQ(Strip(1)->ColumnCount(), 49);
  EXPECT_EQ(Own(1, 0, 40), "KEEP40");
  EXPECT_EQ(Own(2, 1, 30), "KEEP30");
  EXPECT_EQ(Strip(1)->CellAlignment(0, 40), fw::Listbox::AlignCenter);
  EXPECT_EQ(Strip(2)->CellAlignment(1, 30), fw::Listbox::AlignCenter);
  // The pair is whole, bold, with its line, and keeps its flags.
  const CellInfo pair = Strip(1)->CellInfo(1, 31);
  EXPECT_EQ(pair.LeftColumn, 30);
  EXPECT_EQ(pair.Columns, 2);
  EXPECT_EQ(Own(1, 1, 30), "PAIR");
  EXPECT_TRUE(Strip(1)->CellBold(1, 30));
  EXPECT_EQ(Strip(1)->CellBorderLeft(1, 30), fw::Listbox::BorderThick);
  EXPECT_EQ(MergeFlag(1, 30), "1");

  SaveTo(Path("keep.lbl"));
  const std::vector<QStringList> saved = SavedTexts(Path("keep.lbl"));
  ASSERT_EQ(saved.size(), 4u);
  for (const QStringList& line : saved) EXPECT_EQ(line.size(), 49);
  EXPECT_EQ(saved[0][5], "KEEP5");
  EXPECT_EQ(saved[0][40], "KEEP40");
  EXPECT_EQ(saved[1][30], "PAIR");
  EXPECT_EQ(saved[3][30], "KEEP30");
}

TEST_F(HiddenColumns, ALabelSavedWithHiddenColumnsKeepsThemThroughOpenWhileNewDropsThem) {
  ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 5, "KEEP5"));
  ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 40, "KEEP40"));
  LayOut(kTwentyFour);
  SaveTo(Path("short.lbl"));
  const std::vector<QStringList> saved = SavedTexts(Path("short.lbl"));
  ASSERT_EQ(saved.size(), 4u);
  ASSERT_EQ(saved[0].size(), 49);
  EXPECT_EQ(saved[0][40], "KEEP40");
  // The save keeps the layout and what it hides.
  EXPECT_EQ(Strip(1)->ColumnCount(), 24);
  EXPECT_EQ(Own(1, 0, 5), "KEEP5");

  // New replaces the hidden texts as it replaces the shown ones.
  w().NewFile();
  LayOut(kTwentyFour);
  LayOut(kSystemSpacing);
  EXPECT_EQ(Own(1, 0, 5), "");
  EXPECT_EQ(Own(1, 0, 40), "");

  // Open brings the file's, hidden again by its layout.
  fw::MessageBox::Script().Push(fw::MessageBox::No);  // the Apply above marked the document
  OpenFrom(Path("short.lbl"));
  ASSERT_EQ(Strip(1)->ColumnCount(), 24);
  EXPECT_EQ(Own(1, 0, 5), "KEEP5");
  LayOut(kSystemSpacing);
  EXPECT_EQ(Own(1, 0, 40), "KEEP40");
}

TEST_F(HiddenColumns, PasteReadsWhatHiddenColumnsKeepAndWritesOnlyShownOnes) {
  ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 40, "KEEP40"));
  Click(1, 0, 40);
  w().Copy();
  ASSERT_NO_FATAL_FAILURE(VideoBay());
  Click(1, 0, 2);
  w().Paste();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Own(1, 0, 2), "KEEP40");
  EXPECT_EQ(Strip(1)->ColumnCount(), 24);
  LayOut(kSystemSpacing);
  EXPECT_EQ(Own(1, 0, 40), "KEEP40");
}

// Decision (docs/decisions.md): a pair cut by the layout shows as its first cell.
TEST_F(HiddenColumns, APairCutByTheLayoutIsItsFirstCellUntilThePointsGrow) {
  ASSERT_NO_FATAL_FAILURE(CutPair());
  const CellInfo cut = Strip(1)->CellInfo(0, 23);
  EXPECT_EQ(cut.LeftColumn, 23);
  EXPECT_EQ(cut.Columns, 1);
  EXPECT_EQ(Own(1, 0, 23), "PAIR");
  EXPECT_EQ(Strip(1)->CellAlignment(0, 23), fw::Listbox::AlignCenter);
  EXPECT_EQ(MergeFlag(0, 23), "1");

  // Its editor opens on the one cell.
  Click(1, 0, 23);
  QTest::keyClick(Strip(1)->Widget(), Qt::Key_Return);
  fw::TextArea* editor = OpenEditor(1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Text(), "PAIR");
  QTest::keyClick(editor->Editor(), Qt::Key_Escape);

  // It prints as that one cell: Video Bay's right piece has column 23 from
  // x 646.96 to 692.1, so a text centred on the column starts before its
  // middle, 669.53 (centred on the pair, it would start after it).
  const auto page = Print();
  int printed = 0;
  for (const auto& op : page->Ops(fw::DrawOp::String)) {
    if (op.text != QLatin1String("PAIR")) continue;
    ++printed;
    EXPECT_GT(op.x, 646);
    EXPECT_LT(op.x, 669);
  }
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(Strip(1)->ColumnCount(), 24);
  EXPECT_EQ(Strip(1)->CellInfo(0, 23).Columns, 1);

  LayOut(kFortyEightNoGap);
  const CellInfo whole = Strip(1)->CellInfo(0, 24);
  EXPECT_EQ(whole.LeftColumn, 23);
  EXPECT_EQ(whole.Columns, 2);
  EXPECT_EQ(Own(1, 0, 23), "PAIR");
}

TEST_F(HiddenColumns, UnmergeAndMergeAtACutPairStayWithinTheStrip) {
  ASSERT_NO_FATAL_FAILURE(CutPair());
  // Unmerge there clears the flag, as on any pair.
  Click(1, 0, 23);
  w().UnCenterMerge();
  EXPECT_EQ(MergeFlag(0, 23), "0");
  EXPECT_EQ(Own(1, 0, 23), "PAIR");

  // Merge at 22 takes column 23 as its neighbour and nothing beyond.
  ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 22, "LEFT"));
  Click(1, 0, 22);
  w().CenterMerge();
  EXPECT_TRUE(Shown().isEmpty());
  const CellInfo pair = Strip(1)->CellInfo(0, 23);
  EXPECT_EQ(pair.LeftColumn, 22);
  EXPECT_EQ(pair.Columns, 2);
  EXPECT_EQ(MergeFlag(0, 22), "1");

  LayOut(kFortyEightNoGap);
  EXPECT_EQ(Strip(1)->CellInfo(0, 23).Columns, 2);
  EXPECT_EQ(Strip(1)->CellInfo(0, 24).LeftColumn, 24);
  EXPECT_EQ(Strip(1)->CellInfo(0, 24).Columns, 1);
  EXPECT_EQ(Own(1, 0, 22), "LEFT");
}

// A block of three cut by a layout shows, in sight, what the table's merge
// flags make of it there, as a save or print applies them: cut at its third
// column it is the pair of its first two, cut at its second its first cell;
// each cell left in sight is centred, and the block is whole again when the
// points grow.
// Decision (docs/decisions.md): a cut block of three shows its part in sight.
TEST_F(HiddenColumns, ABlockOfThreeCutByTheLayoutShowsThePartInSightAsTheTableHasIt) {
  struct Case {
    QStringList dimensions;
    int columns;      // the strips' columns in that layout
    int pairColumns;  // what the block at 22 shows as
  };
  bool first = true;
  for (const Case& cut : {Case{kTwentyFour, 24, 2}, Case{{"7", "7", "23", "0"}, 23, 1}}) {
    SCOPED_TRACE(cut.columns);
    if (!first) fw::MessageBox::Script().Push(fw::MessageBox::No);  // the last layout's change
    first = false;
    w().NewFile();
    LayOut(kFortyEightNoGap);
    ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 22, "TRIO"));
    Click(1, 0, 22);
    w().CenterMerge();
    // A pair next to a pair, as a Label File can hold it: one block of three.
    Table().Cell(T::MergedRows, 23, "1");
    SaveTo(Path("trio.lbl"));
    OpenFrom(Path("trio.lbl"));
    ASSERT_EQ(Strip(1)->CellInfo(0, 24).LeftColumn, 22);
    ASSERT_EQ(Strip(1)->CellInfo(0, 24).Columns, 3);

    LayOut(cut.dimensions);
    ASSERT_EQ(Strip(1)->ColumnCount(), cut.columns);
    EXPECT_EQ(Strip(1)->CellInfo(0, 22).LeftColumn, 22);
    EXPECT_EQ(Strip(1)->CellInfo(0, 22).Columns, cut.pairColumns);
    EXPECT_EQ(Strip(1)->CellInfo(0, cut.columns - 1).LeftColumn,
              cut.pairColumns == 2 ? 22 : cut.columns - 1);
    EXPECT_EQ(Own(1, 0, 22), "TRIO");
    for (int c = 21; c < cut.columns; ++c)
      EXPECT_EQ(Strip(1)->CellAlignment(0, c), fw::Listbox::AlignCenter) << c;
    // What a save applies again changes nothing the strip shows.
    w().SavingFiles();
    EXPECT_EQ(Strip(1)->CellInfo(0, 22).Columns, cut.pairColumns);
    EXPECT_EQ(SavedTexts(Path("trio.lbl"))[0][22], "TRIO");

    LayOut(kFortyEightNoGap);
    EXPECT_EQ(Strip(1)->CellInfo(0, 23).LeftColumn, 22);
    EXPECT_EQ(Strip(1)->CellInfo(0, 24).LeftColumn, 22);
    EXPECT_EQ(Strip(1)->CellInfo(0, 22).Columns, 3);
    EXPECT_EQ(Own(1, 0, 22), "TRIO");
    EXPECT_EQ(Strip(1)->CellInfo(0, 25).LeftColumn, 25);
  }
}

// A block of three made with Merge twice, cut by a layout of 20 points and
// shown again by 48: the points that grow show the block whole, and a text
// typed into it, in either layout, is the block's, saved at its first column
// and never under the block.
TEST_F(HiddenColumns, TextTypedIntoACutBlockOfThreeIsTheBlocksInEitherLayout) {
  const QStringList twenty{"7", "7", "20", "10"};
  // Types over the text of the cell a click at `column` opens, then Save.
  const auto typeOver = [this](int column, const QString& text) {
    Click(1, 0, column);
    QTest::keyClick(Strip(1)->Widget(), Qt::Key_Return);
    fw::TextArea* editor = OpenEditor(1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor->Editor(), text);
    Click(1, 1, column);
    ASSERT_EQ(OpenEditor(1), nullptr);
    if (w().TheFile()) w().SavingFiles();
    else SaveTo(Path("block.lbl"));
  };
  ASSERT_NO_FATAL_FAILURE(Enter(1, 0, 19, "BLK"));
  Click(1, 0, 19);
  w().CenterMerge();
  QTest::keyClick(Strip(1)->Widget(), Qt::Key_Right);
  w().CenterMerge();
  ASSERT_EQ(Strip(1)->CellInfo(0, 21).LeftColumn, 19);
  ASSERT_EQ(Strip(1)->CellInfo(0, 19).Columns, 3);

  // Twenty points end the strip at column 20: the block shows as the pair
  // of columns 19 and 20, and a click on 20 opens the block's text.
  LayOut(twenty);
  ASSERT_EQ(Strip(1)->ColumnCount(), 21);
  EXPECT_EQ(Strip(1)->CellInfo(0, 20).LeftColumn, 19);
  ASSERT_NO_FATAL_FAILURE(typeOver(20, "MID"));
  std::vector<QStringList> saved = SavedTexts(Path("block.lbl"));
  EXPECT_EQ(saved[0][19], "MID");
  EXPECT_EQ(saved[0][20], "");
  EXPECT_EQ(Own(1, 0, 19), "MID");
  EXPECT_EQ(Strip(1)->CellInfo(0, 20).LeftColumn, 19);

  // Forty-eight points show the block of three whole at once.
  LayOut(kSystemSpacing);
  for (int c : {19, 20, 21}) EXPECT_EQ(Strip(1)->CellInfo(0, c).LeftColumn, 19) << c;
  EXPECT_EQ(Strip(1)->CellInfo(0, 19).Columns, 3);
  EXPECT_EQ(Strip(1)->CellInfo(0, 22).LeftColumn, 22);
  EXPECT_EQ(Own(1, 0, 19), "MID");
  EXPECT_EQ(MergeFlag(0, 19), "1");
  EXPECT_EQ(MergeFlag(0, 20), "1");

  ASSERT_NO_FATAL_FAILURE(typeOver(20, "NEW"));
  saved = SavedTexts(Path("block.lbl"));
  EXPECT_EQ(saved[0][19], "NEW");
  EXPECT_EQ(saved[0][20], "");
  EXPECT_EQ(saved[0][21], "");
  EXPECT_EQ(Own(1, 0, 19), "NEW");
  EXPECT_EQ(Strip(1)->CellInfo(0, 19).Columns, 3);
  // And the page prints what the strip shows, once.
  const auto page = Print();
  QStringList printed;
  for (const auto& op : page->Ops(fw::DrawOp::String))
    if (op.text == QLatin1String("NEW") || op.text == QLatin1String("MID")) printed << op.text;
  EXPECT_EQ(printed, QStringList{"NEW"});
}
