// A real print through Qt's printer into a PDF file, measured on the page
// rendered by poppler's pdftoppm (scripts/setup installs poppler-utils) at
// 254 dots per inch, 10 pixels a millimetre: the label prints true to scale
// on a landscape page, 3.7 drawing units a millimetre from the paper's
// corner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <optional>
#include <utility>
#include <vector>

#include "framework/OutputFile.h"
#include "framework/PrintDialog.h"
#include "support/MainWindowFixture.h"
#include "support/NamedPipe.h"
#include "support/TestFiles.h"

namespace {

using T = TrackedValuesTable;

constexpr double kPixelsPerMm = 10;
constexpr double kUnitsPerMm = 3.7;

int Pixel(double units) { return int(units / kUnitsPerMm * kPixelsPerMm); }

const QString kNotCreated = "The file could not be created!";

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

namespace {

// Where the largest stream of a PDF file lies: its first byte and its
// length. The PDF writer hands each stream's data over in one write.
std::pair<qsizetype, qsizetype> LargestStream(const QByteArray& pdf) {
  std::pair<qsizetype, qsizetype> largest{0, 0};
  for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
    if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
    const qsizetype start = at + 7, end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    if (end - start > largest.second) largest = {start, end - start};
  }
  return largest;
}

// Six letters in every cell of both strips, 1,176 different ones in all
// (Latin, Greek and Cyrillic, which the labels' font has): the font the
// page embeds is far larger than a write buffer.
void FillWithManyLetters(MainEditingWindow& w) {
  QVector<char32_t> letters;
  for (char32_t c = 0x100; c < 0x250; ++c) letters << c;
  for (char32_t c = 0x391; c < 0x3CA; ++c) letters << c;
  for (char32_t c = 0x400; c < 0x500; ++c) letters << c;
  int next = 0;
  for (ListboxMergable* strip : {w.GridList(), w.GridList2()})
    for (int row = 0; row < 2; ++row)
      for (int c = 0; c < TrackedValuesTable::Columns; ++c) {
        QString text;
        for (int i = 0; i < 6; ++i) text += QString::fromUcs4(&letters[next++ % letters.size()], 1);
        strip->Cell(row, c, text);
      }
}

}  // namespace

// A print into a file that cannot be written whole says so and leaves no
// part of the page: an older file of that name keeps its bytes, and where
// there was no file none is left, nor a temporary one beside it. With room
// for it, the same print then replaces the older file.
// Decision (docs/decisions.md): a print into a file is written whole or not at all.
TEST_F(PrintToPdf, APrintThatCannotBeWrittenWholeSaysSoAndLeavesNoPartOfItself) {
  const QString pdf = Path("label.pdf");
  const QString folder = QFileInfo(pdf).path();
  const QByteArray older = "%PDF-1.4\nan older file of that name\n";
  FillWithManyLetters(w());
  // The page printed with room for it: where its largest write lies.
  fw::PrintDialog::PrintToFileScript().Push(pdf);
  w().PrintFiles();
  ASSERT_TRUE(Shown().isEmpty());
  const auto [start, length] = LargestStream(FileBytes(pdf));
  ASSERT_GT(length, 2 * 16384) << "no write far larger than a buffer of 16 KiB";
  // A path below a plain file: no file can be made there, not even by root.
  PutFile(Path("plain"), "x");
  const QString nowhere = Path("plain/label.pdf");
  using Failure = fw::OutputFile::Failure;
  const struct {
    const char* what;
    QString target;
    bool olderFile;
    std::optional<rlim_t> room;  // what the disk takes
    Failure failure;
  } cases[] = {
      {"a full disk, over an older file", pdf, true, 4096, Failure::None},
      {"a full disk, no file before", pdf, false, 4096, Failure::None},
      // The system takes part of one write and answers with the count
      // alone, no error.
      {"a disk that fills up inside the page's largest write, over an older file", pdf, true,
       rlim_t(start + length / 2), Failure::None},
      {"a disk that fills up inside the page's largest write, no file before", pdf, false,
       rlim_t(start + length / 2), Failure::None},
      {"a folder where no file can be made", nowhere, false, std::nullopt, Failure::None},
      {"a finished page that cannot be moved into place", pdf, true, std::nullopt, Failure::Commit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(pdf);
    if (c.olderFile) PutFile(pdf, older);
    const QStringList entries = FolderEntries(folder);
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    fw::PrintDialog::PrintToFileScript().Push(c.target);
    fw::OutputFile::FailNext(c.failure, c.target);
    {
      std::optional<FileSizeLimit> full;
      if (c.room) full.emplace(*c.room);
      w().PrintFiles();
    }
    EXPECT_FALSE(fw::OutputFile::FailurePending());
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

// A print into a named pipe, named itself or through a link, goes into the
// pipe, which stays a pipe: its reader gets the whole page. With nobody
// reading, the print fails at once and says so.
TEST_F(PrintToPdf, APrintIntoANamedPipeGoesIntoItAndNeverReplacesIt) {
  const QString folder = QFileInfo(Path("pipe")).path();
  NamedPipe pipe(Path("pipe"));
  ASSERT_EQ(::symlink("pipe", QFile::encodeName(Path("link")).constData()), 0);
  for (const QString name : {"pipe", "link"}) {
    SCOPED_TRACE(name.toStdString());
    pipe.StartReading();
    fw::PrintDialog::PrintToFileScript().Push(Path(name));
    w().PrintFiles();
    EXPECT_TRUE(Shown().isEmpty());
    const QByteArray printed = pipe.Read();
    EXPECT_TRUE(printed.startsWith("%PDF-"));
    EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(pipe.StillAPipe());
    EXPECT_EQ(FolderEntries(folder), QStringList({"link", "pipe"}));
  }
  QElapsedTimer clock;
  clock.start();
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  fw::PrintDialog::PrintToFileScript().Push(Path("pipe"));
  w().PrintFiles();
  EXPECT_LT(clock.elapsed(), 60000);  // at once, not waiting for a reader
  EXPECT_EQ(Shown(), QStringList{kNotCreated});
  EXPECT_TRUE(pipe.StillAPipe());
  EXPECT_EQ(FolderEntries(folder), QStringList({"link", "pipe"}));
}
