// Shows a label strip with merged, centred and coloured labels and its
// editor open over one of them, and saves a picture of it:
// merge_grid_demo [file.png]. Run it under a display (xvfb-run -a) to look
// at the real rendering.
#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "framework/Graphics.h"
#include "mergegrid/ListboxMergable.h"
#include "mergegrid/MergedLBEF.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "merge_grid_demo.png";

  QWidget window;
  window.resize(1640, 110);
  ListboxMergable strip("GridList");
  MergedLBEF editor("MergedLBEF1");
  strip.Host(&window);
  editor.Host(&window);
  strip.SetBounds(20, 30, 1600, 50);
  strip.ColumnCount(48);
  QStringList widths;
  for (int c = 0; c < 48; ++c) widths << "33";
  strip.ColumnWidths(widths.join(","));
  strip.DefaultRowHeight(24);
  strip.TextSize(10);
  strip.ScrollBarVertical(false);
  strip.AddRow();
  strip.AddRow();
  editor.Parent(&strip);
  editor.Border(false);

  for (int c = 0; c < 48; ++c) {
    strip.Cell(0, c, QString("In %1").arg(c + 1));
    strip.Cell(1, c, QString("Out %1").arg(c + 1));
  }
  strip.Cell(0, 4, "DRUMS");
  strip.Cell(1, 10, "KEYS 1-2");
  strip.CellAlignment(-1, -1, 2);
  strip.CellBold(0, 4, true);
  strip.MergeCells(0, 4, 1, 2);
  strip.MergeCells(1, 10, 1, 2);
  for (int c = 2; c < 48; c += 2) strip.CellBorderLeft(0, c, 2, 1, 4);

  // The label colours the window paints, by the column it is told.
  strip.onCellBackgroundPaint = [](fw::Graphics& g, int, int column, bool) {
    g.ForeColor(fw::RGB(255, 255, 255));
    g.FillRect(0, 0, g.Width(), g.Height());
    if (column == 4) g.ForeColor(fw::RGB(252, 238, 33));
    if (column == 10) g.ForeColor(fw::RGB(140, 198, 63));
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
  };

  window.show();
  window.activateWindow();
  strip.Open();
  editor.Open();
  strip.EditCell(1, 11);
  QTimer::singleShot(300, [&] {
    const bool saved = window.grab().save(file);
    QApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
