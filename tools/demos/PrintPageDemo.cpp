// Not a test: prints a small label onto a PDF page, as a printer would get
// it, and onto a PNG picture, for looking at the page.
//   print_page_demo out.pdf out.png
#include <QApplication>

#include "framework/Picture.h"
#include "framework/PrintDialog.h"
#include "framework/PrinterSetup.h"
#include "mergegrid/ListboxMergable.h"
#include "printing/PrintPage.h"

namespace {

// Holds two strips of two rows each and a 26-row table, all 49 columns wide; Print hands each
// strip, paired with the one shared table, to PrintPage::Draw.
struct Label {
  ListboxMergable strip1{"GridList"};
  ListboxMergable strip2{"GridList2"};
  fw::Listbox table{"GridlistMerged"};

  Label() {
    for (ListboxMergable* s : {&strip1, &strip2}) {
      // The fill loops below run only to column 47, so column 48 of each strip stays empty.
      s->ColumnCount(49);
      s->AddRow();
      s->AddRow();
    }
    table.ColumnCount(49);
    for (int r = 0; r < 26; ++r) table.AddRow();
    // The listed rows get "0" in all 49 columns; single cells are then set to "1" to "4" below.
    for (int r : {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17})
      for (int c = 0; c < 49; ++c) table.Cell(r, c, "0");
    for (int c = 0; c < 48; ++c) {
      strip1.Cell(0, c, QString::number(c + 1));
      strip1.Cell(1, c, c % 2 ? "R" : "L");
      // The second strip's numbers go on from the first's: column 0 shows 49 and column 47 shows
      // 96.
      strip2.Cell(0, c, QString::number(c + 49));
    }
    strip1.Cell(0, 2, "KICK");
    // The text is written into cell (0, 2) before that cell is merged with the arguments 1, 2.
    strip1.MergeCells(0, 2, 1, 2);
    table.Cell(4, 2, "1");
    table.Cell(14, 2, "1");
    // Column 24 is blanked in both strips.
    strip1.Cell(0, 24, "");
    strip1.Cell(1, 24, "");
    strip2.Cell(0, 24, "");
    for (int c : {0, 8, 16}) {
      table.Cell(10, c, "1");
      table.Cell(11, c, "1");
    }
    for (int c = 4; c < 8; ++c) table.Cell(22, c, "1");
    for (int c = 8; c < 12; ++c) table.Cell(22, c, "3");
    for (int c = 20; c < 30; ++c) table.Cell(22, c, "4");
    for (int c = 0; c < 6; ++c) table.Cell(24, c, "2");
    strip2.Cell(1, 30, "BUS A");
    strip2.MergeCells(1, 30, 1, 2);
    table.Cell(7, 30, "1");
    table.Cell(17, 30, "1");
  }

  void Print(fw::Graphics& g) {
    const PrintPageTexts texts{"Studio A", "3", "System Font", "10", {"7", "7", "48", "10"}};
    PrintPage::Draw(g, texts, 2, -2, PrintedStrip::ForPatchbayRow(0, strip1, table),
                    PrintedStrip::ForPatchbayRow(1, strip2, table));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  {
    fw::PrinterSetup setup;
    setup.Landscape(true);
    fw::Graphics page = fw::PrintDialog::PdfPage(argv[1], &setup, PrintUnitsPerMm);
    // A new Label is built for each output, so the PDF and the PNG are drawn from the same
    // content.
    Label().Print(page);
  }
  fw::Picture picture(1040, 560);
  fw::Graphics g = picture.Graphics();
  // The picture is filled white first, across its full 1040 by 560 size.
  g.ForeColor(fw::RGB(255, 255, 255));
  g.FillRect(0, 0, 1040, 560);
  Label().Print(g);
  // Only the PNG save decides the exit code; the PDF step never makes it non-zero.
  return picture.Save(argv[2]) ? 0 : 1;
}
