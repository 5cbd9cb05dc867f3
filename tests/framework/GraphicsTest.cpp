#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "framework/FontCache.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

namespace {

struct Canvas {
  QImage image{60, 40, QImage::Format_RGB32};
  fw::Graphics g{std::make_shared<fw::PainterSurface>(&image), 60, 40};
  Canvas() { image.fill(Qt::white); }
  bool painted(int x, int y) const { return image.pixel(x, y) != qRgb(255, 255, 255); }
  // The area holding every painted pixel.
  QRect paintedArea() const {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (painted(x, y)) r |= QRect(x, y, 1, 1);
    return r;
  }
};

}  // namespace

// A page printed in grayscale into a file: every colour is drawn as its
// grey, on a plain painter and on a scaled one as a printer page has.
TEST(Graphics, AGrayscaleSurfaceDrawsEveryColourAsItsGrey) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.scale(scale, scale);
      auto surface = std::make_shared<fw::PainterSurface>(&painter, scale);
      surface->Grayscale(true);
      fw::Graphics g(surface, 40 / scale, 40 / scale);
      g.ForeColor(fw::RGB(255, 0, 0));
      g.FillRect(0, 0, 10, 10);
      g.ForeColor(fw::RGB(0, 128, 255));
      g.DrawLine(12, 0, 12, 15);
    }
    const int red = qGray(255, 0, 0), blue = qGray(0, 128, 255);
    EXPECT_EQ(image.pixel(5 * scale, 5 * scale), qRgb(red, red, red));
    EXPECT_EQ(image.pixel(12 * scale, 10 * scale), qRgb(blue, blue, blue));
  }
}

TEST(Graphics, ClipWithNegativeOriginStaysInsideItsParent) {
  Canvas c;
  fw::Graphics cell = c.g.Clip(10, 10, 12, 8);
  fw::Graphics block = cell.Clip(-6, -3, 40, 30);  // a block larger than its cell
  EXPECT_EQ(block.Width(), 40);
  EXPECT_EQ(block.Height(), 30);
  block.ForeColor(fw::RGB(255, 0, 0));
  block.FillRect(0, 0, 40, 30);
  EXPECT_EQ(c.paintedArea(), QRect(10, 10, 12, 8));
  EXPECT_EQ(c.image.pixel(10, 10), qRgb(255, 0, 0));

  // The block's origin lies at (-6, -3) of the cell: its (6, 3) is the cell's corner.
  Canvas d;
  fw::Graphics b2 = d.g.Clip(10, 10, 12, 8).Clip(-6, -3, 40, 30);
  b2.FillRect(6, 3, 1, 1);
  EXPECT_EQ(d.paintedArea(), QRect(10, 10, 1, 1));
}

TEST(Graphics, LinesIncludeBothEndPoints) {
  Canvas c;
  c.g.DrawLine(2, 3, 7, 3);
  EXPECT_EQ(c.paintedArea(), QRect(2, 3, 6, 1));
  Canvas d;
  d.g.DrawLine(5, 9, 5, 2);  // drawn upward
  EXPECT_EQ(d.paintedArea(), QRect(5, 2, 1, 8));
  Canvas e;
  e.g.DrawLine(4, 4, 4, 4);
  EXPECT_EQ(e.paintedArea(), QRect(4, 4, 1, 1));
}

TEST(Graphics, CondensedStringNeverDrawsPastWrapWidth) {
  Canvas c;
  c.g.TextSize(14);
  const QString text = "A designation far too long for its cell";
  ASSERT_GT(c.g.StringWidth(text), 30);
  c.g.DrawString(text, 5, 25, 30, true);
  const QRect area = c.paintedArea();
  ASSERT_TRUE(area.isValid());
  EXPECT_LE(area.right(), 5 + 30);

  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 100, 20);
  g.TextSize(10);  // 6 pixels a character
  g.DrawString("abcdefghij", 0, 9, 30, true);
  g.DrawString("abcde", 0, 9, 30, true);
  EXPECT_EQ(rec->Strings(), QStringList({QString("abcd") + QChar(0x2026), "abcde"}));
}

TEST(Graphics, WrapsAtBlanksWithoutCondensing) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 100, 100);
  g.TextSize(10);
  g.DrawString("In 1 Out 2 Spare", 3, 9, 40);  // 40 px: six characters a line
  EXPECT_EQ(rec->Strings(), QStringList({"In 1", "Out 2", "Spare"}));
  ASSERT_EQ(rec->Ops().size(), 3);
  EXPECT_EQ(rec->Ops()[1].y, 21);  // one line height (12) further down
}

TEST(Graphics, RecordingLogsStateAndCoordinates) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 200, 100);
  g.TextFont("Helvetica");
  g.TextSize(10);
  g.Bold(true);
  g.ForeColor(fw::RGB(41, 171, 226));
  fw::Graphics cell = g.Clip(50, 20, 30, 18);
  EXPECT_EQ(cell.ForeColor(), fw::RGB(41, 171, 226));  // a clip starts with its parent's state
  cell.Bold(false);
  cell.DrawString("Kick", 2, 13);
  g.FillRect(1, 2, 3, 4);
  cell.DrawLine(0, 17, 29, 17);

  ASSERT_EQ(rec->Ops().size(), 3);
  const fw::DrawOp& s = rec->Ops()[0];
  EXPECT_EQ(s.kind, fw::DrawOp::String);
  EXPECT_EQ(s.text, "Kick");
  EXPECT_EQ(s.x, 2);
  EXPECT_EQ(s.y, 13);
  EXPECT_EQ(s.originX, 50);
  EXPECT_EQ(s.originY, 20);
  EXPECT_EQ(s.clip, QRect(50, 20, 30, 18));
  EXPECT_EQ(s.state.foreColor, fw::RGB(41, 171, 226));
  EXPECT_EQ(s.state.textFont, "Helvetica");
  EXPECT_EQ(s.state.textSize, 10);
  EXPECT_FALSE(s.state.bold);
  EXPECT_TRUE(rec->Ops()[1].state.bold);  // the parent kept its own state
  EXPECT_EQ(rec->Ops()[1].kind, fw::DrawOp::FillRect);
  EXPECT_EQ(rec->Ops()[2].kind, fw::DrawOp::Line);
  EXPECT_EQ(rec->Ops()[2].x2(), 29);

  // Fixed metrics: 0.6, 1.2 and 0.9 of the text size.
  EXPECT_DOUBLE_EQ(g.StringWidth("abc"), 18);
  EXPECT_EQ(g.TextHeight(), 12);
  EXPECT_EQ(g.TextAscent(), 9);
}

TEST(Graphics, ForeColorReadsBackTheLastColourSet) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 10, 10);
  EXPECT_EQ(g.ForeColor(), 0u);
  g.ForeColor(fw::RGB(252, 238, 33));
  EXPECT_EQ(g.ForeColor(), 0xFCEE21u);
  EXPECT_EQ(fw::Red(g.ForeColor()), 252);
  EXPECT_EQ(fw::Green(g.ForeColor()), 238);
  EXPECT_EQ(fw::Blue(g.ForeColor()), 33);
}

TEST(Graphics, PicturesCarryTheirOwnSurface) {
  fw::Picture pic(8, 6);
  {
    fw::Graphics g = pic.Graphics();
    g.ForeColor(fw::RGB(0, 0, 255));
    g.FillOval(0, 0, 8, 6);
  }
  EXPECT_EQ(pic.Image().pixelColor(4, 3), QColor(0, 0, 255));
  EXPECT_EQ(pic.Image().pixelColor(0, 0).alpha(), 0);
  Canvas c;
  c.g.DrawPicture(pic, 20, 10);
  EXPECT_EQ(c.image.pixel(24, 13), qRgb(0, 0, 255));
  EXPECT_FALSE(c.painted(20, 10));
}

// The file's name picks the format; JPEG has no transparency and gets white.
TEST(Graphics, PicturesSaveAsPngOrJpegByTheirName) {
  QTemporaryDir dir;
  fw::Picture pic(8, 8);
  pic.Graphics().FillRect(0, 0, 4, 8);  // left half black, right half transparent
  const struct {
    const char* file;
    QByteArray start;
    bool transparent;
  } cases[] = {
      {"a.png", "\x89PNG", true}, {"b.jpg", "\xFF\xD8", false}, {"c.JPEG", "\xFF\xD8", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = dir.filePath(c.file);
    ASSERT_TRUE(pic.Save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(8).startsWith(c.start));
    const auto back = fw::Picture::Load(path);
    ASSERT_NE(back, nullptr);
    EXPECT_LT(back->Image().pixelColor(1, 4).lightness(), 20);
    const QColor right = back->Image().pixelColor(6, 4);
    if (c.transparent) EXPECT_EQ(right.alpha(), 0);
    else EXPECT_GT(right.lightness(), 235);
  }
  EXPECT_FALSE(pic.Save(dir.filePath("no such folder/d.png")));
}

// A drawing kept for its key gives the same pixels as drawing it each time,
// wherever it lands; a drawing that leaves part of its area to what lies
// beneath is drawn each time; a log records the operations as drawn.
TEST(Graphics, RememberedDrawingsGiveThePixelsOfDrawingEachTime) {
  QImage backdrop(40, 60, QImage::Format_RGB32);
  for (int y = 0; y < backdrop.height(); ++y)
    for (int x = 0; x < backdrop.width(); ++x) backdrop.setPixel(x, y, qRgb(x * 6, y * 4, 90));
  const fw::Picture picture(backdrop);
  int runs = 0;
  const std::function<void(fw::Graphics&)> cell = [&](fw::Graphics& g) {
    ++runs;
    g.DrawPicture(picture, 0, -7);
    g.ForeColor(fw::RGB(0, 0, 0));
    g.FillOval(5, 3, 24, 24);
    g.ForeColor(fw::RGB(255, 255, 255));
    g.DrawOval(5, 3, 24, 24);
  };
  const std::function<void(fw::Graphics&)> ring =
      [&](fw::Graphics& g) {  // leaves its corners alone
        ++runs;
        g.ForeColor(fw::RGB(200, 0, 0));
        g.DrawOval(2, 2, 20, 20);
      };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const bool covering : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << "format " << format << (covering ? ", covering" : ", ring"));
      const auto& draw = covering ? cell : ring;
      const QString key = covering ? QStringLiteral("test cell") : QStringLiteral("test ring");
      QImage direct(200, 80, format), remembered(200, 80, format);
      direct.fill(qRgb(10, 200, 30));
      remembered.fill(qRgb(10, 200, 30));
      QPainter dp(&direct), rp(&remembered);
      fw::Graphics dg(std::make_shared<fw::PainterSurface>(&dp), 200, 80);
      fw::Graphics rg(std::make_shared<fw::PainterSurface>(&rp), 200, 80);
      runs = 0;
      for (int i = 0; i < 5; ++i) {
        // Cells 34 wide, one cut short by its parent's clip.
        fw::Graphics d = dg.Clip(i * 34 + 3, 11, 34, 30);
        fw::Graphics r = rg.Clip(i * 34 + 3, 11, 34, 30);
        if (i == 4) {
          d = dg.Clip(0, 0, 170, 35).Clip(i * 34 + 3, 11, 34, 30);
          r = rg.Clip(0, 0, 170, 35).Clip(i * 34 + 3, 11, 34, 30);
        }
        draw(d);
        r.DrawRemembered(key, draw);
      }
      dp.end();
      rp.end();
      EXPECT_EQ(direct, remembered);
      // Direct drawing ran 5 times; a kept drawing is made twice (on black
      // and on white), then only copied.
      EXPECT_EQ(runs, covering ? 5 + 2 : 5 + 2 + 5);
    }
  }

  auto log = std::make_shared<fw::RecordingSurface>();
  fw::Graphics lg(log, 100, 50);
  lg.Clip(10, 10, 34, 30).DrawRemembered(QStringLiteral("test cell"), cell);
  EXPECT_EQ(log->Ops(fw::DrawOp::FillOval).size(), 1);
  EXPECT_EQ(log->Ops(fw::DrawOp::Oval).size(), 1);
  EXPECT_EQ(log->Ops().size(), 3);
}

namespace {

// One line drawn on a white image through each kind of painter surface the
// program uses: the painter of a window's paint event, an image painted
// operation by operation, and a printer page scaled to two device pixels a
// unit (drawn here at twice the size).
enum class Painted { WindowPainter, OwnPainter, ScaledPage };

QImage drawLine(Painted how, const QString& text, double x, double wrapWidth, bool condense) {
  const int scale = how == Painted::ScaledPage ? 2 : 1;
  QImage image(260 * scale, 40 * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::shared_ptr<fw::PainterSurface> surface;
  QPainter painter;
  if (how == Painted::OwnPainter) {
    surface = std::make_shared<fw::PainterSurface>(&image);
  } else {
    painter.begin(&image);
    // A window's painter comes with its widget's left-to-right direction;
    // what the surface draws must not depend on it.
    painter.setLayoutDirection(Qt::LeftToRight);
    if (how == Painted::ScaledPage) painter.scale(scale, scale);
    surface = std::make_shared<fw::PainterSurface>(&painter, scale);
  }
  {
    fw::Graphics g(surface, 260, 40);
    g.TextSize(16);
    g.DrawString(text, x, 28, wrapWidth, condense);
  }
  surface.reset();
  if (painter.isActive()) painter.end();
  return image;
}

// Whether the columns from x on, as wide as an ellipsis, hold the ellipsis.
bool ellipsisAt(Painted how, const QImage& line, int x) {
  const QImage alone = drawLine(how, QString(QChar(0x2026)), x, 0, false);
  const int scale = how == Painted::ScaledPage ? 2 : 1;
  int first = alone.width(), last = -1;  // the ellipsis's inked columns
  for (int cx = 0; cx < alone.width(); ++cx)
    for (int cy = 0; cy < alone.height(); ++cy)
      if (alone.pixel(cx, cy) != qRgb(255, 255, 255)) {
        first = std::min(first, cx);
        last = std::max(last, cx);
      }
  if (last < 0 || first < x * scale) return false;
  // Up to the ellipsis's last column, where the next letter may begin to blend in.
  return line.copy(0, 0, last, line.height()) == alone.copy(0, 0, last, alone.height());
}

}  // namespace

// A line whose first strong character is right-to-left reads from the
// right, starting at the x it is drawn at; shortened at its logical end, it
// shows the ellipsis at its left, on the screen and on the printed page.
TEST(Graphics, RightToLeftLinesShowTheirEllipsisAtTheirLeft) {
  const QString hebrew = QString::fromUtf8("שלום עולם ומלואו");
  const struct {
    const char* name;
    QString text;
  } lines[] = {
      {"Hebrew", hebrew},
      // The first strong character decides, not the first character.
      {"digits first", "12 " + hebrew},
      // Cut before its first strong character, the line stays right-to-left.
      {"cut in the digits", "123456789012 " + hebrew},
  };
  for (Painted how : {Painted::WindowPainter, Painted::OwnPainter, Painted::ScaledPage}) {
    for (const auto& l : lines) {
      SCOPED_TRACE(l.name);
      SCOPED_TRACE(int(how));
      const QImage shortened = drawLine(how, l.text, 7, 60, true);
      EXPECT_TRUE(ellipsisAt(how, shortened, 7));
      // Nothing drawn left of the line's x.
      const int scale = how == Painted::ScaledPage ? 2 : 1;
      QImage left(7 * scale - 1, shortened.height(), QImage::Format_RGB32);
      left.fill(Qt::white);
      EXPECT_EQ(shortened.copy(0, 0, left.width(), left.height()), left);
    }
  }
}

TEST(Graphics, LeftToRightLinesDrawAsAPlainPainterDrawsThem) {
  const QString hebrew = QString::fromUtf8("שלום");
  for (const QString& text : {QString("A designation far too long"), "Kick 1 " + hebrew}) {
    SCOPED_TRACE(text.toStdString());
    QImage expected(260, 40, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      fw::Graphics measure(std::make_shared<fw::PainterSurface>(&expected), 260, 40);
      measure.TextSize(16);
      const QString fitted = fw::CondenseText(measure, text, 80);
      ASSERT_TRUE(fitted.endsWith(QChar(0x2026)));
      QPainter p(&expected);
      p.setFont(fw::FontFor(measure.State(), &expected, 1)->Font());
      p.setRenderHint(QPainter::TextAntialiasing, true);
      p.setPen(Qt::black);
      p.drawText(QPointF(7, 28), fitted);
    }
    const QImage drawn = drawLine(Painted::WindowPainter, text, 7, 80, true);
    EXPECT_EQ(drawn, expected);
    EXPECT_FALSE(ellipsisAt(Painted::WindowPainter, drawn, 7));
  }
}
