// Printing from the real window, the print dialog answered through its
// seam with a recording page. "System Spacing" (7, 7, 48, 10) prints with
// ColumnWidth 25.9, GapWidth 37 and StartX 40.9: band k has its outline at
// y 80k - 13 and 80k + 12 from x 25 to 1000; the left piece's column c
// starts at 40.9 + 25.9c up to the gap column 24, the right piece shows
// columns 22 to 48 from x 40.9, and 48 starts at 725.4 in it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "RecordedPage.h"
#include "framework/PrintDialog.h"
#include "framework/PrinterSetup.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

namespace {

using T = TrackedValuesTable;

class PrintFiles : public MainWindowFilesTest {
 protected:
  T& Table() { return ValueWindow::Table(); }

  // Prints onto a fresh recording page.
  void Print() {
    page = std::make_shared<fw::RecordingSurface>();
    fw::PrintDialog::Script().Push(fw::Graphics(page, 1100, 850));
    w().PrintFiles();
  }

  static QString Golden(const char* name) {
    return QStringLiteral(QUORVIN_TEST_DIR "/golden/") + QLatin1String(name);
  }

  // The texts drawn below the header.
  QStringList LabelTexts() const {
    QStringList l;
    for (const auto& op : page->Ops(fw::DrawOp::String))
      if (op.state.textFont != QLatin1String("SystemFont") && !op.text.isEmpty()) l << op.text;
    return l;
  }

  // Everything of the document and its window that printing may touch, one
  // line a cell or field, for comparing before and after a print.
  QStringList Snapshot() {
    QStringList l;
    for (ListboxMergable* strip : {w().GridList(), w().GridList2()}) {
      l << QStringLiteral("%1: %2 columns, %3 rows, font '%4' %5")
               .arg(strip->Name())
               .arg(strip->ColumnCount())
               .arg(strip->ListCount())
               .arg(strip->TextFont())
               .arg(strip->TextSize());
      for (int r = 0; r < strip->ListCount(); ++r)
        for (int c = 0; c < strip->ColumnCount(); ++c) {
          const CellInfo info = strip->CellInfo(r, c);
          l << QStringLiteral("%1 %2,%3 '%4' block %5,%6 %7x%8 line %9 bold %10 align %11")
                   .arg(strip->Name())
                   .arg(r)
                   .arg(c)
                   .arg(strip->fw::Listbox::Cell(r, c))
                   .arg(info.TopRow)
                   .arg(info.LeftColumn)
                   .arg(info.Rows)
                   .arg(info.Columns)
                   .arg(strip->CellBorderLeft(r, c))
                   .arg(strip->CellBold(r, c))
                   .arg(strip->CellAlignment(r, c));
        }
    }
    l << Fields();
    l << w().TextClientName()->Text() << w().TextPatchbayNumber()->Text()
      << w().TextClientNotes()->Text() << w().CurrentFont()->Text() << w().FontSizeField()->Text();
    l << w().Title() << QString::number(w().FileIsDirty());
    for (int r = 0; r < Table().ListCount(); ++r)
      for (int c = 0; c < Table().ColumnCount(); ++c)
        l << QStringLiteral("table %1,%2 '%3'").arg(r).arg(c).arg(Table().Cell(r, c));
    return l;
  }

  std::shared_ptr<fw::RecordingSurface> page;
};

// A label with texts, merged pairs, bold, colours and divider lines, the
// last column's included, on both strips; its window and table as an open
// document has them.
class PrintedLabel : public PrintFiles {
 protected:
  void SetUp() override {
    PrintFiles::SetUp();
    ListboxMergable* s1 = w().GridList();
    ListboxMergable* s2 = w().GridList2();
    s1->Cell(0, 0, "IN 1");
    s1->Cell(1, 0, "OUT");
    Table().Cell(T::BoldRows, 0, "1");
    s1->Cell(0, 3, "KICK");  // merged with 4
    Table().Cell(T::MergedRows, 3, "1");
    s1->Cell(1, 5, "SN");
    Table().Cell(T::BoldRows + 1, 5, "1");
    Table().Cell(T::ColorRows, 5, "3");
    Table().Cell(T::ColorRows + 1, 5, "3");  // the bottom line's colour row: never printed
    Table().Cell(T::BorderRows, 7, "1");
    Table().Cell(T::BorderRows, 9, "1");
    Table().Cell(T::BorderRows + 1, 9, "1");
    Table().Cell(T::ColorRows, 23, "4");
    s1->Cell(0, 24, "G");
    Table().Cell(T::ColorRows, 24, "1");
    s1->Cell(1, 25, "BUS");  // merged with 26, just past the gap
    Table().Cell(T::MergedRows + 1, 25, "1");
    s1->Cell(0, 48, "LAST");
    Table().Cell(T::BorderRows, 48, "1");  // the label's last column
    Table().Cell(T::BorderRows + 1, 48, "1");
    Table().Cell(T::ColorRows, 48, "2");
    s2->Cell(0, 0, "R2");
    Table().Cell(T::ColorRows + 2, 0, "2");
    s2->Cell(1, 1, "B2");
    Table().Cell(T::BoldRows + 3, 1, "1");
    Table().Cell(T::BorderRows + 2, 2, "1");
    s2->Cell(0, 30, "MIX");  // merged with 31, bold
    Table().Cell(T::MergedRows + 2, 30, "1");
    Table().Cell(T::BoldRows + 2, 30, "1");
    Table().Cell(T::BorderRows + 3, 48, "1");  // the last column, bottom line
    const QStringList settings{"7",  "7",        "48", "10",   "DejaVu Sans",
                               "10", "Studio B", "12", "notes"};
    for (int c = 0; c < settings.size(); ++c) Table().Cell(T::BayStyleRow, c, settings[c]);
    w().ApplyAfterOpening();  // merges, lines, bold, fields and font from the table
    w().FileIsDirty(0);
    w().Title(QStringLiteral("label.lbl"));
  }
};

}  // namespace

TEST_F(PrintFiles, ACancelledDialogDrawsNothingAndChangesNothing) {
  w().GridList()->Cell(0, 3, "KICK");
  w().GridList()->MergeCells(0, 3, 1, 2);
  Table().Cell(T::MergedRows, 3, "1");
  TypeFields({"8", "6", "40", "5"});  // typed, not applied
  const QStringList before = Snapshot();
  fw::PrintDialog::Script().Push(std::nullopt);
  w().PrintFiles();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Fields(), QStringList({"8", "6", "40", "5"}));
  EXPECT_EQ(w().GridList()->CellInfo(0, 4).LeftColumn, 3);  // still merged
}

// Before any Page Setup the dialog gets no setup but opens in landscape,
// where the 1000-unit-wide page fits; afterwards it gets the window's.
TEST_F(PrintFiles, TheDialogOpensInLandscapeWithOrWithoutAPageSetup) {
  fw::PrintDialog::Script().Push(std::nullopt);
  w().PrintFiles();
  fw::PrinterSetup::Script().Push([](fw::PrinterSetup& s) {
    s.Landscape(false);  // the user picks portrait
    return true;
  });
  w().PageSetup();
  fw::PrintDialog::Script().Push(std::nullopt);
  w().PrintFiles();
  ASSERT_EQ(fw::PrintDialog::Shown().size(), 2);
  EXPECT_EQ(fw::PrintDialog::Shown()[0], nullptr);
  EXPECT_EQ(fw::PrintDialog::Shown()[1], w().PrinterSetup());
  EXPECT_NE(w().PrinterSetup(), nullptr);
  EXPECT_EQ(fw::PrintDialog::ShownLandscape(), QVector<bool>({true, true}));
}

TEST_F(PrintFiles, TheDefaultDocumentMatchesItsGoldenPage) {
  Print();
  RecordedPage::ExpectMatchesGolden(*page, Golden("print-default.txt"));
}

TEST_F(PrintedLabel, MatchesItsGoldenPage) {
  Print();
  RecordedPage::ExpectMatchesGolden(*page, Golden("print-label.txt"));
}

// Decision (docs/decisions.md): the right piece prints its last column's divider.
TEST_F(PrintedLabel, TheLastColumnsDividersPrintInTheRightPiece) {
  Print();
  // Band 2 (y 147 to 172) and band 4 (307 to 332): column 48 at x 725.
  QStringList lines;
  for (const auto& op : page->Ops(fw::DrawOp::Line))
    if (op.x == op.x2() && op.x == 725) lines << RecordedPage::Describe(op);
  EXPECT_EQ(lines, QStringList({"line  725 147 725 160 pen 1x1 #000000",
                                "line  725 172 725 160 pen 1x1 #000000",
                                "line  725 332 725 320 pen 1x1 #000000"}));
}

// The font name follows the table's, as applying it does; everything else
// is as it was before the print.
TEST_F(PrintedLabel, AfterThePrintTheDocumentAndWindowAreAsBefore) {
  ASSERT_EQ(w().GridList()->CellInfo(0, 4).LeftColumn, 3);
  ASSERT_EQ(w().GridList2()->CellBorderLeft(1, 48), fw::Listbox::BorderThick);
  const QStringList before = Snapshot();
  Print();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(LabelTexts().contains("KICK"));

  // A font name the table does not hold is replaced by the table's.
  w().CurrentFont()->Text(QStringLiteral("Courier"));
  Print();
  EXPECT_EQ(w().CurrentFont()->Text(), "DejaVu Sans");
  EXPECT_EQ(w().GridList()->TextFont(), "DejaVu Sans");
  for (const auto& op : page->Ops(fw::DrawOp::String))
    if (op.text == QLatin1String("KICK")) {
      EXPECT_EQ(op.state.textFont, "Courier");
    }
}

// The page uses the dimensions as typed; the print then puts back the
// stored ones, as Apply had left them.
TEST_F(PrintedLabel, TypedButUnappliedDimensionsArePrintedThenReplaced) {
  TypeFields({"8", "6", "40", "5"});
  Print();
  // Width 6: ColumnWidth 22.2, the outline from x 22; height 8: StripHeight
  // 29.6, TopY 65 (from 65.2), BottomY 94 (from 94.8).
  QStringList outline;
  for (const auto& op : page->Ops(fw::DrawOp::Line))
    if (op.y == op.y2() && op.y < 100) outline << RecordedPage::Describe(op);
  EXPECT_EQ(outline, QStringList({"line  22 65 1000 65 pen 1x1 #000000",
                                  "line  22 94 1000 94 pen 1x1 #000000"}));
  // 40 points: gap column 20; the right piece runs from 18 to 40, its
  // dividers to 40 as well, so column 48's are not printed.
  for (const auto& op : page->Ops(fw::DrawOp::Line))
    if (op.x == op.x2()) {
      EXPECT_LT(op.x, 600) << RecordedPage::Describe(op).toStdString();
    }
  EXPECT_FALSE(LabelTexts().contains("LAST"));
  EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "10"}));
  EXPECT_EQ(w().GridList()->ColumnCount(), 49);
}

// Whatever the points field holds, the walks read no column the strips or
// the table lack, and the print ends with the stored layout.
TEST_F(PrintedLabel, AnyTypedPointsCountPrintsWithinTheLabel) {
  const QStringList label{"IN 1", "OUT", "KICK", "SN", "G", "BUS", "LAST", "R2", "B2", "MIX"};
  for (const char* points : {"60", "100000", "1e300", "-5", "", "abc", "2"}) {
    SCOPED_TRACE(points);
    TypeFields({"7", "7", points, "10"});
    Print();
    for (const QString& text : LabelTexts())
      EXPECT_TRUE(label.contains(text)) << text.toStdString();
    EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "10"}));
    EXPECT_EQ(w().GridList()->fw::Listbox::Cell(0, 48), "LAST");
  }
}

// The text being typed when Print is chosen is part of the document before
// the page is drawn: an open in-cell edit prints and stays.
TEST_F(PrintedLabel, AnOpenCellEditIsPrintedAndKept) {
  ListboxMergable* strip = w().GridList2();
  strip->EditCell(1, 10);
  fw::TextArea* editor = strip->ActiveCell();
  ASSERT_NE(editor, nullptr);
  editor->Text(QStringLiteral("TAPE"));
  Print();
  EXPECT_TRUE(LabelTexts().contains("TAPE"));
  EXPECT_EQ(strip->fw::Listbox::Cell(1, 10), "TAPE");
  EXPECT_FALSE(editor->Visible());
}

// The header shows the client fields as they stand, a focused one as typed.
TEST_F(PrintedLabel, TheHeaderShowsTheClientFieldsAsTyped) {
  w().TextClientName()->SetFocus();
  w().TextClientName()->Text(QStringLiteral("Studio C"));
  Print();
  const QStringList header = page->Strings().mid(0, 4);
  EXPECT_EQ(header, QStringList({"Client Project Name:  ", "Studio C", "Patchbay Number: ", "12"}));
}

// A client project name or patchbay number pasted with line breaks into its
// one-line field shows each break character there as a blank (CR LF as
// two); the header prints the fields as they show, while the document, and
// so the Label File, keeps the breaks.
// Decision (docs/decisions.md): the header prints the client fields as they show them.
TEST_F(PrintedLabel, TheHeaderShowsLineBreaksInTheClientFieldsAsTheFieldsDo) {
  const struct {
    QString pasted;
    QString shown;
  } cases[] = {
      {"Line one, \"q\"\nLine two\r\nthree", "Line one, \"q\" Line two  three"},
      {"\rStudio\r", " Studio "},
      {QStringLiteral("A\u2028B\u2029C"), "A B C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted.toStdString());
    for (fw::TextField* field : {w().TextClientName(), w().TextPatchbayNumber()}) {
      field->SetFocus();
      field->SelectAll();
      QGuiApplication::clipboard()->setText(c.pasted);
      field->LineEdit()->paste();
      ASSERT_EQ(field->Text(), c.pasted);
      ASSERT_EQ(field->LineEdit()->displayText(), c.shown);
    }
    Print();
    EXPECT_EQ(page->Strings().mid(0, 4),
              QStringList({"Client Project Name:  ", c.shown, "Patchbay Number: ", c.shown}));
    EXPECT_EQ(w().TextClientName()->Text(), c.pasted);
    EXPECT_EQ(w().TextPatchbayNumber()->Text(), c.pasted);
    EXPECT_EQ(Table().Cell(T::BayStyleRow, T::ClientNameColumn), c.pasted);
    EXPECT_EQ(Table().Cell(T::BayStyleRow, T::PatchbayNumberColumn), c.pasted);
  }
}

// Labels with line breaks, read from a Label File that quotes them, print
// with a blank for each break (CR LF one); the strip keeps the breaks, and
// a save after the print writes them as the file held them.
// Decision (docs/decisions.md): a label's line breaks print as one blank each.
TEST_F(PrintFiles, ALabelsLineBreaksPrintAsBlanksAndStayInTheDocument) {
  const QString path = Path("breaks.lbl");
  SaveTo(path);
  QByteArray bytes = FileBytes(path);
  ASSERT_EQ(bytes.left(bytes.indexOf('\n')), QByteArray(48, ','));
  // Top 1, columns 0 to 2.
  const QByteArray labels = QStringLiteral("\"In L\r\nOut R\",\"Mid\nSide\",A\u2028B").toUtf8();
  bytes.replace(0, 2, labels);
  PutFile(path, bytes);
  OpenFrom(path);
  ASSERT_TRUE(Shown().isEmpty());
  ListboxMergable* strip = w().GridList();
  ASSERT_EQ(strip->fw::Listbox::Cell(0, 0), "In L\r\nOut R");
  // The document as it saves before the print (a document read from a
  // file saves its 49 records).
  w().SavingFiles();
  const QByteArray before = FileBytes(path);
  ASSERT_TRUE(before.startsWith(labels + ','));

  Print();
  EXPECT_EQ(LabelTexts(), QStringList({"In L Out R", "Mid Side", "A B"}));
  EXPECT_EQ(strip->fw::Listbox::Cell(0, 0), "In L\r\nOut R");
  EXPECT_EQ(strip->fw::Listbox::Cell(0, 1), "Mid\nSide");
  EXPECT_EQ(strip->fw::Listbox::Cell(0, 2), QStringLiteral("A\u2028B"));
  w().SavingFiles();
  EXPECT_EQ(FileBytes(path), before);
}
