// A real print through Qt's printer into a PDF file, measured on the page
// rendered by poppler's pdftoppm (scripts/setup installs poppler-utils) at
// 254 dots per inch, 10 pixels a millimetre: the label prints true to scale
// on a landscape page, 3.7 drawing units a millimetre from the paper's
// corner.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <optional>
#include <vector>

#include "framework/PrintDialog.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

namespace {

using T = TrackedValuesTable;

constexpr double kPixelsPerMm = 10;
constexpr double kUnitsPerMm = 3.7;

int Pixel(double units) { return int(units / kUnitsPerMm * kPixelsPerMm); }

const QString kNotCreated = "The file could not be created!";

// While it lasts, the program's files cannot grow past the given size, as
// on a disk that is full there: a write beyond it fails (EFBIG) instead of
// ending the program.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*signal_)(int) = SIG_DFL;
};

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

// A print into a file that cannot be written whole says so and leaves no
// part of the page: an older file of that name keeps its bytes, and where
// there was no file none is left, nor a temporary one beside it. With room
// for it, the same print then replaces the older file.
// Decision (docs/decisions.md): a print into a file is written whole or not at all.
TEST_F(PrintToPdf, APrintThatCannotBeWrittenWholeSaysSoAndLeavesNoPartOfItself) {
  const QString pdf = Path("label.pdf");
  const QString folder = QFileInfo(pdf).path();
  const QByteArray older = "%PDF-1.4\nan older file of that name\n";
  // A path below a plain file: no file can be made there, not even by root.
  PutFile(Path("plain"), "x");
  const QString nowhere = Path("plain/label.pdf");
  const struct {
    const char* what;
    QString target;
    bool olderFile;
    bool fullDisk;
  } cases[] = {
      {"a full disk, over an older file", pdf, true, true},
      {"a full disk, no file before", pdf, false, true},
      {"a folder where no file can be made", nowhere, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(pdf);
    if (c.olderFile) PutFile(pdf, older);
    const QStringList entries = FolderEntries(folder);
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    fw::PrintDialog::PrintToFileScript().Push(c.target);
    {
      std::optional<FileSizeLimit> full;
      if (c.fullDisk) full.emplace(4096);  // far less than the page
      w().PrintFiles();
    }
    EXPECT_EQ(Shown(), QStringList{kNotCreated});
    EXPECT_EQ(FolderEntries(folder), entries);
    if (c.olderFile) {
      const QByteArray now = FileBytes(pdf);
      EXPECT_TRUE(now == older) << "the older file holds " << now.size() << " other bytes";
    }
    EXPECT_FALSE(QFileInfo::exists(nowhere));
  }

  fw::MessageBox::Log().clear();
  PutFile(pdf, older);
  fw::PrintDialog::PrintToFileScript().Push(pdf);
  w().PrintFiles();
  EXPECT_TRUE(Shown().isEmpty());
  const QByteArray printed = FileBytes(pdf);
  EXPECT_TRUE(printed.startsWith("%PDF-"));
  EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(FolderEntries(folder), QStringList({"label.pdf", "plain"}));
}
