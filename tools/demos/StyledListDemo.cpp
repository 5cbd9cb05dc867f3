// Shows a styled list with wrapped, aligned and coloured cells and saves a
// picture of it: styled_list_demo [file.png]. Run it under a display
// (xvfb-run -a) to look at the real rendering.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "framework/Graphics.h"
#include "framework/Text.h"
#include "listbox/ListboxClass.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "styled_list_demo.png";

  QWidget window;
  window.resize(560, 300);
  ListboxClass list("demo");
  list.Host(&window);
  list.SetBounds(10, 10, 540, 280);
  list.ColumnCount(4);
  list.ColumnWidths("150,130,130,110");
  list.DefaultRowHeight(46);
  list.TextSize(12);
  list.HasHeading(true);
  list.Heading(0, "Wrapped");
  list.Heading(1, "Centred, top");
  list.Heading(2, "Right, bottom");
  list.Heading(3, "Decimal");
  list.GridLinesHorizontal(3);
  list.GridLinesVertical(3);
  list.AltBackColor(0xEEEEEE);

  const QString nl = fw::EndOfLine();
  list.AddRow("Microphone inputs from the stage box", "Tie" + nl + "Lines", "Out 1-2", "1.5");
  list.AddRow("Drum-overheads left and right", "Returns", "Insert sends", "12.25");
  list.AddRow("Spare", "Aux" + nl + "Sends" + nl + "Pre-fader", "Desk", "123");
  list.AddRow("Line 4 and a very long designation", "FX", "Tape", "0.125");
  list.CellAlignment(-1, 1, 2);
  list.CellAlignment(-1, 2, 3);
  list.CellAlignment(-1, 3, 4);
  list.CellAlignmentOffset(-1, 3, -50);  // the points 50 px left of the edge
  list.CellBold(1, -1, true);
  list.CellBorderLeft(0, 2, -1, 1, 4);
  list.Selected(2, true);

  // The strips' label colours, painted by the owner; the text contrasts.
  const fw::Color palette[] = {0xFCEE21, 0xFBB03B, 0x8CC63F, 0x29ABE2};
  list.onCellBackgroundPaint = [&](fw::Graphics& g, int row, int column) {
    if (row >= list.ListCount() || list.Selected(row) || column != 0) return false;
    g.ForeColor(palette[row % 4]);
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
  };
  list.onCellTextPaint = [](fw::Graphics&, int, int column, int, int, int& vertAlign, int&, int&) {
    if (column == 1 || column == 3) vertAlign = 1;
    if (column == 2) vertAlign = 3;
    return false;
  };

  window.show();
  window.activateWindow();
  list.Open();
  list.SetFocus();
  QTimer::singleShot(300, [&] {
    const bool saved = window.grab().save(file);
    QApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
