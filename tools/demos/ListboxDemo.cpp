// Renders a list box with cells, borders, a selected row and an open cell
// editor to a PNG, for looking at the real widget:
//   xvfb-run -a build/debug/tools/listbox_demo out.png
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "framework/Graphics.h"
#include "framework/Listbox.h"
#include "framework/TextArea.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // With no argument the picture goes to listbox.png in the working directory.
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("listbox.png");

  QWidget window;
  window.resize(460, 230);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, QColor(220, 220, 220));
  window.setPalette(pal);
  window.setAutoFillBackground(true);
  fw::Listbox list("demo");
  list.Host(&window);
  list.SetBounds(20, 20, 420, 190);
  list.HasHeading(true);
  list.ColumnCount(4);
  list.ColumnWidths("90,70,*,80");
  list.DefaultRowHeight(24);
  // Each "\r" ends a row and each "\t" separates cells, giving six lines of four fields to match
  // ColumnCount(4); the last field of each line is left empty for the Done checkbox column.
  list.InitialValue(
      "Name\tHeight\tNotes\tDone\r"
      "System Spacing\t7\tthe default\t\r"
      "Redco 96point\t5\tdivider left of notes\t\r"
      "Switchcraft (old)\t5\tbold, centred\t\r"
      "Video Bay\t8\tbeing edited\t\r"
      "Custom\t12.5\tdecimal aligned height\t");
  list.GridLinesHorizontal(fw::Listbox::BorderThin);
  list.GridLinesVertical(fw::Listbox::BorderDotted);
  list.ColumnType(3, fw::Listbox::TypeCheckbox);
  list.CellCheck(0, 3, true);
  list.CellState(2, 3, fw::Listbox::CheckIndeterminate);
  // ListCount() is read after InitialValue has filled the rows, so every row gets a thick left
  // border on column 2, and the borders join into one divider line.
  for (int r = 0; r < list.ListCount(); ++r) list.CellBorderLeft(r, 2, fw::Listbox::BorderThick);
  list.CellBorderBottom(1, 1, fw::Listbox::BorderDouble);
  list.CellBold(2, 2, true);
  list.CellAlignment(2, 2, fw::Listbox::AlignCenter);
  list.CellAlignment(4, 1, fw::Listbox::AlignDecimal);
  list.ColumnAlignment(1, fw::Listbox::AlignRight);
  // A handler paints one cell's background itself.
  list.onCellBackgroundPaint = [](fw::Graphics& g, int row, int column) {
    // Returning false leaves every other cell to the list's own painting; only row 0, column 1 is
    // filled yellow here.
    if (row != 0 || column != 1) return false;
    g.ForeColor(fw::RGB(252, 238, 33));
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
  };
  // The lambda captures list by reference, which is fine because list lives until main returns.
  list.onCellGotFocus = [&list](int, int) { list.ActiveCell()->BackColor(fw::RGB(222, 236, 255)); };
  list.ListIndex(1);

  window.show();
  // Exit code 1 if the window is never exposed, so no picture is taken of a window that was never
  // shown.
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  list.EditCell(3, 2);
  // ActiveCell() is read after EditCell, so it is the editor opened on row 3, column 2;
  // SelStart(5) puts the caret just after the five letters of "being".
  list.ActiveCell()->SelStart(5);
  // Events run for 100 ms so that the editor and the caret are painted before grab().
  QTest::qWait(100);
  // Exit code 0 only when the PNG was written.
  return window.grab().save(out) ? 0 : 1;
}
