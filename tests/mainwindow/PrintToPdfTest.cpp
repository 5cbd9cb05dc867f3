// A real print through Qt's printer into a PDF file, measured on the page
// rendered by poppler's pdftoppm (scripts/setup installs poppler-utils) at
// 254 dots per inch, 10 pixels a millimetre: the label prints true to scale
// on a landscape page, 3.7 drawing units a millimetre from the paper's
// corner.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <vector>

#include "framework/PrintDialog.h"
#include "support/MainWindowFixture.h"

namespace {

using T = TrackedValuesTable;

constexpr double kPixelsPerMm = 10;
constexpr double kUnitsPerMm = 3.7;

int Pixel(double units) { return int(units / kUnitsPerMm * kPixelsPerMm); }

class PrintToPdf : public MainWindowFilesTest {
 protected:
  // Prints the window's document into a PDF file, as the user choosing a
  // file in the print dialog, and renders its one page in grey.
  QImage PrintAndRender() {
    const QString pdf = Path("label.pdf");
    fw::PrintDialog::PrintToFileScript().Push(pdf);
    w().PrintFiles();
    const QString renderer = QStandardPaths::findExecutable("pdftoppm");
    if (renderer.isEmpty()) {
      ADD_FAILURE() << "pdftoppm is missing: scripts/setup installs poppler-utils";
      return {};
    }
    QProcess p;
    p.start(renderer, {"-r", "254", "-gray", "-png", "-singlefile", pdf, Path("page")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QImage page(Path("page.png"));
    EXPECT_FALSE(page.isNull());
    return page.convertToFormat(QImage::Format_Grayscale8);
  }

  static bool Dark(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 128; }

  // Middles of the dark runs across row y, in millimetres from the left.
  static std::vector<double> RunsAcross(const QImage& page, int y) {
    std::vector<double> middles;
    for (int x = 0; x < page.width(); ++x) {
      if (!Dark(page, x, y)) continue;
      const int start = x;
      while (x < page.width() && Dark(page, x, y)) ++x;
      middles.push_back((start + x - 1) / 2.0 / kPixelsPerMm);
    }
    return middles;
  }
};

}  // namespace

// "System Spacing" with a divider line at every column of both lines: the
// mean pitch over each piece's run of columns is 7 mm, each single column
// within a drawing unit of it, the gap column 10 mm; the strip outline is
// 7 mm high.
TEST_F(PrintToPdf, SystemSpacingPrintsTrueToScaleOnALandscapePage) {
  for (int c = 0; c < T::Columns; ++c)
    for (int row = T::BorderRows; row < T::BorderRows + 4; ++row)
      ValueWindow::Table().Cell(row, c, "1");
  const QImage page = PrintAndRender();
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(fw::PrintDialog::ShownLandscape(), QVector<bool>({true}));

  // Landscape, and wide enough for the outline's 1000 units (270.3 mm).
  EXPECT_GT(page.width(), page.height());
  EXPECT_GT(page.width(), Pixel(1001));
  EXPECT_TRUE(Dark(page, Pixel(999), Pixel(67.5)));

  const double unit = 1 / kUnitsPerMm;    // 0.27 mm
  const double pixel = 1 / kPixelsPerMm;  // the measure's own precision
  const auto expectPitch = [&](const std::vector<double>& x, std::size_t from, std::size_t to) {
    const double mean = (x[to] - x[from]) / double(to - from);
    EXPECT_NEAR(mean, 7.0, 0.05) << "columns " << from << " to " << to << " of the piece";
    for (std::size_t i = from; i < to; ++i)
      EXPECT_NEAR(x[i + 1] - x[i], 7.0, unit + pixel) << "column " << i << " of the piece";
  };
  // Band 1, upper half (y 67 to 80): the left piece's columns 0 to 27, the
  // gap column 24 before the 25th line.
  const std::vector<double> left = RunsAcross(page, Pixel(73.5));
  ASSERT_EQ(left.size(), 28u);
  EXPECT_NEAR(left[0], 40.9 / kUnitsPerMm, unit + pixel);  // 11.05 mm from the paper's edge
  expectPitch(left, 0, 24);
  expectPitch(left, 25, 27);
  EXPECT_NEAR(left[25] - left[24], 10.0, unit + pixel);
  // Band 2: the right piece's columns 22 to 48, the last one's line too.
  const std::vector<double> right = RunsAcross(page, Pixel(153.5));
  ASSERT_EQ(right.size(), 27u);
  expectPitch(right, 0, 2);
  expectPitch(right, 3, 26);
  EXPECT_NEAR(right[3] - right[2], 10.0, unit + pixel);
  // Band 4, lower half, the second strip the same.
  EXPECT_EQ(RunsAcross(page, Pixel(326.5)).size(), 27u);

  // The outline of band 1, right of the label where only it is drawn: from
  // the top of its upper line to the bottom of its lower one.
  const int x = Pixel(900);
  int top = -1, bottom = -1;
  for (int y = Pixel(55); y < Pixel(105); ++y)
    if (Dark(page, x, y)) {
      if (top < 0) top = y;
      bottom = y;
    }
  ASSERT_GE(top, 0);
  EXPECT_NEAR((bottom + 1 - top) / kPixelsPerMm, 7.0, unit + pixel);
  EXPECT_NEAR(top / kPixelsPerMm, 67 / kUnitsPerMm, unit + pixel);  // 18.1 mm from the top
}
