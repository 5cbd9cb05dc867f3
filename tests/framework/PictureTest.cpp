// Pictures read from files: kept in bands when their columns repeat, and
// drawn exactly as the whole picture would be.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "framework/Graphics.h"
#include "framework/Picture.h"

namespace {

// 200 x 50: each row one colour (some rows half transparent), with a
// mark at x 100 to 109 that does not repeat.
QImage Backdrop() {
  QImage image(200, 50, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgba(20 + y, 200 - 2 * y, 90, y % 7 == 0 ? 128 : 255));
  for (int y = 10; y < 30; ++y)
    for (int x = 100; x < 110; ++x) image.setPixel(x, y, qRgba(255, 0, 0, 200));
  return image;
}

QImage Noise(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  quint32 v = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      v = v * 1103515245 + 12345;
      image.setPixel(x, y, 0xff000000 | (v >> 8));
    }
  return image;
}

// What a drawing surface shows after the picture is drawn at (x, y) within
// a clip of the surface, over a grey ground.
QImage DrawnOn(const fw::Picture& picture, QRect clip, int x, int y,
               QImage::Format format = QImage::Format_RGB32) {
  QImage surface(240, 90, format);
  surface.fill(qRgb(128, 128, 128));
  fw::Graphics g(std::make_shared<fw::PainterSurface>(&surface), 240, 90);
  fw::Graphics part = g.Clip(clip.x(), clip.y(), clip.width(), clip.height());
  part.DrawPicture(picture, x, y);
  return surface;
}

// The pixels an image stands for, whatever form it is kept in.
QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class PictureTest : public ::testing::Test {
 protected:
  QString Write(const QImage& image, const QString& name) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(PictureTest, ABandedPictureDrawsTheSamePixelsAsTheWholeOne) {
  const QImage original = Backdrop();
  const auto banded = fw::Picture::Load(Write(original, "backdrop.png"));
  ASSERT_NE(banded, nullptr);
  EXPECT_TRUE(banded->Banded());
  EXPECT_EQ(banded->Width(), 200);
  EXPECT_EQ(banded->Height(), 50);
  const fw::Picture whole(original);
  ASSERT_FALSE(whole.Banded());

  struct Case {
    QRect clip;
    int x, y;
  };
  const Case cases[] = {
      {{0, 0, 240, 90}, 10, 20},    // whole, on the surface
      {{37, 4, 50, 40}, 0, -7},     // a cell's clip cutting through bands
      {{95, 0, 20, 90}, -3, 5},     // around the mark
      {{150, 10, 90, 80}, -90, 0},  // the last, narrower band at the clip's edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip.x());
    EXPECT_EQ(DrawnOn(*banded, c.clip, c.x, c.y), DrawnOn(whole, c.clip, c.x, c.y));
  }
  // Put together again it is the picture that was read.
  EXPECT_EQ(banded->Image(), original);
}

// A picture without transparency is kept as plain colours, which are
// copied rather than blended, and draws the same pixels.
TEST_F(PictureTest, AnOpaquePictureIsKeptAsPlainColoursAndDrawsTheSame) {
  QImage opaque = Backdrop();
  for (int y = 0; y < opaque.height(); ++y)
    for (int x = 0; x < opaque.width(); ++x) opaque.setPixel(x, y, opaque.pixel(x, y) | 0xff000000);
  for (const QImage& image : {opaque, Noise(200, 50)}) {
    const auto read = fw::Picture::Load(Write(image, QStringLiteral("opaque.png")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Image().format(), QImage::Format_RGB32);
    const fw::Picture whole(image);
    // Runs of the same band are filled in one go: the same pixels on either
    // kind of window surface.
    for (const QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      EXPECT_EQ(DrawnOn(*read, {0, 0, 240, 90}, 10, 20, f),
                DrawnOn(whole, {0, 0, 240, 90}, 10, 20, f));
      EXPECT_EQ(DrawnOn(*read, {37, 4, 50, 40}, 0, -7, f),
                DrawnOn(whole, {37, 4, 50, 40}, 0, -7, f));
      EXPECT_EQ(DrawnOn(*read, {150, 10, 90, 80}, -90, 3, f),
                DrawnOn(whole, {150, 10, 90, 80}, -90, 3, f));
    }
  }
}

// Rounded corners: only the edge bands have transparency. They are blended,
// the opaque middle copied, and the whole draws and reads as it was.
TEST_F(PictureTest, APictureWithTransparentEdgesDrawsAsTheWholeOne) {
  QImage rounded(400, 50, QImage::Format_ARGB32);
  for (int y = 0; y < rounded.height(); ++y)
    for (int x = 0; x < rounded.width(); ++x)
      rounded.setPixel(x, y, qRgba(20 + y, 200 - 2 * y, 90, x < 6 || x >= 394 ? 96 : 255));
  const auto banded = fw::Picture::Load(Write(rounded, QStringLiteral("rounded.png")));
  ASSERT_NE(banded, nullptr);
  ASSERT_TRUE(banded->Banded());
  const fw::Picture whole(rounded);
  EXPECT_EQ(DrawnOn(*banded, {0, 0, 240, 90}, 10, 20), DrawnOn(whole, {0, 0, 240, 90}, 10, 20));
  EXPECT_EQ(DrawnOn(*banded, {150, 10, 90, 80}, -180, 0),
            DrawnOn(whole, {150, 10, 90, 80}, -180, 0));
  EXPECT_EQ(banded->Image(), rounded);
}

// A tall picture (a window's backdrop) draws row by row exactly as one
// drawing of the whole image by a painter would: no seam, no row twice or
// left out, wherever a clip or the picture's place cuts its rows.
TEST_F(PictureTest, ATallPictureDrawsAsOnePainterDrawingOfIt) {
  QImage tall(200, 230, QImage::Format_ARGB32);
  for (int y = 0; y < tall.height(); ++y)
    for (int x = 0; x < tall.width(); ++x)
      tall.setPixel(x, y, qRgba(y, 255 - y, (x * 7 + y) % 256, y % 5 == 0 ? 150 : 255));
  QImage opaque = tall.convertToFormat(QImage::Format_RGB32);
  // Columns that repeat, so that the picture is kept in bands.
  for (int y = 0; y < opaque.height(); ++y)
    for (int x = 0; x < opaque.width(); ++x) opaque.setPixel(x, y, qRgb(y, 255 - y, 40));
  for (int y = 100; y < 140; ++y) opaque.setPixel(70, y, qRgb(255, 255, 0));

  const auto painted = [](const QImage& image, QRect clip, int x, int y) {
    QImage surface(240, 260, QImage::Format_RGB32);
    surface.fill(qRgb(128, 128, 128));
    QPainter p(&surface);
    p.setClipRect(clip);
    p.drawImage(clip.x() + x, clip.y() + y, image);
    return surface;
  };
  const auto drawn = [](const fw::Picture& picture, QRect clip, int x, int y) {
    QImage surface(240, 260, QImage::Format_RGB32);
    surface.fill(qRgb(128, 128, 128));
    fw::Graphics g(std::make_shared<fw::PainterSurface>(&surface), 240, 260);
    g.Clip(clip.x(), clip.y(), clip.width(), clip.height()).DrawPicture(picture, x, y);
    return surface;
  };
  const auto banded = fw::Picture::Load(Write(opaque, QStringLiteral("tall.png")));
  ASSERT_NE(banded, nullptr);
  ASSERT_TRUE(banded->Banded());
  struct Case {
    QRect clip;
    int x, y;
  };
  const Case cases[] = {
      {{0, 0, 240, 260}, 5, 9},      // whole
      {{10, 31, 200, 97}, 0, -40},   // cut above and below
      {{0, 63, 240, 2}, 3, -1},      // two rows
      {{50, 0, 120, 260}, -30, 17},  // cut at the sides
      {{0, 250, 240, 10}, 0, 0},     // below the picture
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawn(fw::Picture(tall), c.clip, c.x, c.y), painted(tall, c.clip, c.x, c.y))
        << c.clip.y() << " " << c.y;
    EXPECT_EQ(drawn(*banded, c.clip, c.x, c.y), painted(opaque, c.clip, c.x, c.y))
        << c.clip.y() << " " << c.y;
  }
}

TEST_F(PictureTest, OnlyPicturesWhoseBandsRepeatAreKeptInBands) {
  struct Case {
    const char* what;
    QImage image;
    bool banded;
  };
  QImage rows(1920, 30, QImage::Format_ARGB32);
  for (int y = 0; y < rows.height(); ++y)
    for (int x = 0; x < rows.width(); ++x) rows.setPixel(x, y, qRgb(y, y, 255 - y));
  const Case cases[] = {
      {"varies only downward", rows, true},
      {"varies everywhere", Noise(400, 20), false},
      {"three bands wide: too narrow to cut", rows.copy(0, 0, 96, 30), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picture = fw::Picture::Load(Write(c.image, QStringLiteral("p.png")));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Banded(), c.banded);
    EXPECT_EQ(Premultiplied(picture->Image()), Premultiplied(c.image));
  }
}

// A picture written with a colour table reads as the true-colour picture.
TEST_F(PictureTest, APictureWithAColourTableReadsInTrueColour) {
  const QImage original = Backdrop().copy(0, 0, 60, 50);
  QList<QRgb> table;
  for (int y = 0; y < original.height(); ++y)
    for (int x = 0; x < original.width(); ++x)
      if (!table.contains(original.pixel(x, y))) table << original.pixel(x, y);
  const QImage indexed = original.convertToFormat(QImage::Format_Indexed8, table,
                                                  Qt::ThresholdDither | Qt::AvoidDither);
  const auto picture = fw::Picture::Load(Write(indexed, QStringLiteral("table.png")));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Image().format(), QImage::Format_ARGB32);
  EXPECT_EQ(picture->Image(), original);
}

// Changed through Image(), a banded picture is kept whole and draws the change.
TEST_F(PictureTest, ABandedPictureChangedThroughItsImageDrawsTheChange) {
  const auto picture = fw::Picture::Load(Write(Backdrop(), QStringLiteral("b.png")));
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->Banded());
  picture->Image().setPixel(3, 3, qRgb(0, 0, 255));
  EXPECT_FALSE(picture->Banded());
  EXPECT_EQ(DrawnOn(*picture, {0, 0, 240, 90}, 0, 0).pixel(3, 3), qRgb(0, 0, 255));
  // Drawing on it works on the whole picture too.
  fw::Graphics g = picture->Graphics();
  g.ForeColor(fw::RGB(0, 255, 0));
  g.FillRect(150, 40, 1, 1);
  EXPECT_EQ(picture->Image().pixel(150, 40), qRgb(0, 255, 0));
}

// A picture still being read elsewhere asks for its reading only when it
// is first measured or drawn, once, and is then the picture read; a
// reading that gives none leaves it empty, and it draws nothing.
TEST_F(PictureTest, APictureReadElsewhereIsTakenWhenFirstAskedFor) {
  const auto read = fw::Picture::Load(Write(Backdrop(), QStringLiteral("later.png")));
  ASSERT_NE(read, nullptr);
  int asked = 0;
  const auto later = fw::Picture::Later([&] {
    ++asked;
    return read;
  });
  EXPECT_TRUE(later->Reading());
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(later->Width(), 200);
  EXPECT_FALSE(later->Reading());
  EXPECT_EQ(later->Height(), 50);
  EXPECT_TRUE(later->Banded());
  EXPECT_EQ(DrawnOn(*later, {0, 0, 240, 90}, 5, 7), DrawnOn(*read, {0, 0, 240, 90}, 5, 7));
  EXPECT_EQ(asked, 1);

  const auto empty = fw::Picture::Later([] { return std::shared_ptr<fw::Picture>(); });
  QImage ground(240, 90, QImage::Format_RGB32);
  ground.fill(qRgb(128, 128, 128));
  EXPECT_EQ(DrawnOn(*empty, {0, 0, 240, 90}, 0, 0), ground);
  EXPECT_EQ(empty->Width(), 0);
  EXPECT_TRUE(empty->Image().isNull());
}

}  // namespace
