#include "editing/PatchPointStrips.h"

#include "document/LabelLayout.h"
#include "framework/Graphics.h"
#include "framework/Listbox.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"

namespace PatchPointStrips {

void Renumber(fw::Listbox& strip, int stripNumber, const LabelDimensions& laidOut) {
  strip.DeleteAllRows();
  strip.AddRow();

  const double points = fw::readNumber(laidOut.points);
  const double half = points / 2;
  const bool gapColumn = laidOut.groupSpacing != QLatin1String("0");
  // An odd count puts the gap column at the lower half, as the layout does.
  const int secondGroup = fw::whole(half + 1);
  // 64 bits: the point count saturates to the 32-bit range.
  const qint64 firstNumber = stripNumber == 2 ? qint64(fw::whole(points)) + 1 : 1;

  const int lastColumn = strip.ColumnCount() - 1;
  for (int c = 0; c <= lastColumn && c <= points; ++c) {
    qint64 number = 0;  // none
    if (!gapColumn) number = c + 1 <= points ? c + 1 : 0;
    else if (c + 1 <= half) number = c + 1;
    else if (c >= secondGroup) number = c;
    if (number > 0) strip.Cell(0, c, QString::number(firstNumber - 1 + number));
    strip.CellAlignment(0, c, fw::Listbox::AlignCenter);
  }
}

void PaintBackground(fw::Graphics& g, const fw::Listbox& strip, int stripNumber, int row,
                     int column, const fw::Picture* backdrop) {
  // Strip 2's picture stays put while the label height moves the strip: its
  // top is 170 pixels above the cell plus the label's height in pixels,
  // which the strip's top holds (label height + 315).
  const int pictureTop = stripNumber == 2 ? -170 - (strip.Top() - 315) : -75;
  // Rows below the one row are painted too; they hold no points.
  const bool point =
      row < strip.ListCount() && column < strip.ColumnCount() && !strip.Cell(row, column).isEmpty();
  const int x = fw::whole(g.Width() / 2.0 - 12);  // a 24-pixel circle centred in the column
  const auto draw = [&](fw::Graphics& on) {
    if (backdrop) on.DrawPicture(*backdrop, 0, pictureTop);
    if (!point) return;
    on.ForeColor(fw::RGB(0, 0, 0));
    on.FillOval(x, 3, 24, 24);
    on.ForeColor(fw::RGB(255, 255, 255));
    on.DrawOval(x, 3, 24, 24);
  };
  // Every cell of a strip looks the same under its number: drawn once, then
  // copied (antialiased circles are slow to draw one by one).
  if (!backdrop || !backdrop->Unchanged()) return draw(g);
  g.DrawRemembered(QStringLiteral("patch point %1 %2 %3")
                       .arg(backdrop->Serial())
                       .arg(pictureTop)
                       .arg(point ? x : -1),
                   draw);
}

}  // namespace PatchPointStrips
