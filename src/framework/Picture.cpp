#include "framework/Picture.h"

#include <atomic>

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "framework/Graphics.h"

namespace fw {

namespace {

// The width of the bands a picture read from a file is cut into, and the
// narrowest picture worth cutting.
constexpr int kBand = 32;
constexpr int kFewestBands = 4;
// Qt's raster engine hands a fill or an image drawing of about a hundred
// spans or more (a span: a row, or the part of it in one piece of the clip)
// to its thread pool, in parts, and waits until they are done: a hand-over
// and two wake-ups each time, which cost more than drawing the rows here. A
// picture draws in slices this many rows high, which its painting thread
// draws itself unless the clip cuts each row into more than three pieces;
// the pixels are the same.
constexpr int kSliceRows = 32;

// Whether the painter puts the picture's pixels on whole device pixels, so
// that slices meet without a seam.
bool onWholePixels(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
         t.dy() == std::floor(t.dy());
}

bool sameBand(const QImage& image, int x1, int x2, int width) {
  const qsizetype bytes = qsizetype(width) * image.depth() / 8;
  const qsizetype offset1 = qsizetype(x1) * image.depth() / 8;
  const qsizetype offset2 = qsizetype(x2) * image.depth() / 8;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    if (std::memcmp(line + offset1, line + offset2, size_t(bytes)) != 0) return false;
  }
  return true;
}

size_t bandHash(const QImage& image, int x, int width) {
  const qsizetype bytes = qsizetype(width) * image.depth() / 8;
  const qsizetype offset = qsizetype(x) * image.depth() / 8;
  size_t h = 0;
  for (int y = 0; y < image.height(); ++y)
    h = qHashBits(image.constScanLine(y) + offset, size_t(bytes), h);
  return h;
}

// The form a picture read from a file is kept in. Where every pixel is
// opaque: plain colours, which a painter copies as they are, rather than
// blending (and, for a large picture, first converting) them on every
// drawing. Otherwise the true-colour form it is read in, so that it draws
// exactly as it always has.
QImage::Format drawingFormat(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_Indexed8:
      for (QRgb c : image.colorTable())
        if (qAlpha(c) != 255) return QImage::Format_ARGB32;
      return QImage::Format_RGB32;
    case QImage::Format_ARGB32:
      for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
          if (qAlpha(line[x]) != 255) return QImage::Format_ARGB32;
      }
      return QImage::Format_RGB32;
    default: return image.format();
  }
}

}  // namespace

quint64 Picture::NextSerial() {
  static std::atomic<quint64> next{1};
  return next++;
}

Picture::Picture(int width, int height)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied),
      width_(image_.width()),
      height_(image_.height()) {
  image_.fill(Qt::transparent);
}

Picture::Picture(QImage image)
    : image_(std::move(image)), width_(image_.width()), height_(image_.height()) {}

std::shared_ptr<Picture> Picture::Load(const QString& name) {
  QImage img(name.startsWith(':') || name.contains('/') ? name
                                                        : QStringLiteral(":/pictures/") + name);
  if (img.isNull()) return nullptr;
  auto picture = std::make_shared<Picture>(QImage());
  picture->width_ = img.width();
  picture->height_ = img.height();
  picture->keepBands(img);
  if (picture->bands_.empty()) picture->image_ = img.convertToFormat(drawingFormat(img));
  return picture;
}

std::shared_ptr<Picture> Picture::Later(std::function<std::shared_ptr<Picture>()> reading) {
  auto picture = std::make_shared<Picture>(QImage());
  picture->reading_ = std::move(reading);
  return picture;
}

void Picture::takeReading() const {
  const std::shared_ptr<Picture> read = std::exchange(reading_, nullptr)();
  if (!read) return;
  read->settle();
  image_ = read->image_;
  bands_ = read->bands_;
  bandAt_ = read->bandAt_;
  width_ = read->width_;
  height_ = read->height_;
}

// Cuts the picture into bands of kBand columns (the last one narrower) and
// keeps each distinct band once, when that saves at least half of them.
void Picture::keepBands(const QImage& image) {
  const int count = (image.width() + kBand - 1) / kBand;
  if (count < kFewestBands || image.depth() < 8 || image.depth() % 8 != 0) return;
  std::vector<int> at(size_t(count), -1);
  std::vector<int> firstX;  // where each distinct band first shows
  QMultiHash<size_t, int> byHash;
  for (int i = 0; i < count; ++i) {
    const int x = i * kBand, width = std::min(kBand, image.width() - x);
    // Most bands repeat the one before them; the others are looked up by
    // their contents.
    if (i > 0 && width == kBand && sameBand(image, x, x - kBand, width)) {
      at[size_t(i)] = at[size_t(i - 1)];
      continue;
    }
    const size_t h = bandHash(image, x, width);
    for (auto it = byHash.constFind(h); it != byHash.cend() && it.key() == h; ++it) {
      const int other = firstX[size_t(*it)];
      if (std::min(kBand, image.width() - other) == width && sameBand(image, x, other, width)) {
        at[size_t(i)] = *it;
        break;
      }
    }
    if (at[size_t(i)] < 0) {
      at[size_t(i)] = int(firstX.size());
      byHash.insert(h, int(firstX.size()));
      firstX.push_back(x);
    }
  }
  if (firstX.size() * 2 > size_t(count)) return;
  bands_.clear();
  // Each band in its own drawing form: the opaque middle of a picture with
  // rounded corners is copied, only its edges are blended.
  for (int x : firstX) {
    const QImage band = image.copy(x, 0, std::min(kBand, image.width() - x), image.height());
    bands_.push_back(band.convertToFormat(drawingFormat(band)));
  }
  bandAt_ = std::move(at);
}

const QImage& Picture::Image() const {
  settle();
  if (image_.isNull() && !bands_.empty()) {
    // Opaque bands in plain colours have the same bytes as in true colour.
    QImage::Format format = QImage::Format_RGB32;
    for (const QImage& band : bands_)
      if (band.hasAlphaChannel()) format = band.format();
    image_ = QImage(width_, height_, format);
    for (size_t i = 0; i < bandAt_.size(); ++i) {
      const QImage& band = bands_[size_t(bandAt_[i])];
      const int x = int(i) * kBand;
      const qsizetype offset = qsizetype(x) * band.depth() / 8;
      const size_t bytes = size_t(band.width()) * size_t(band.depth() / 8);
      for (int y = 0; y < height_; ++y)
        std::memcpy(image_.scanLine(y) + offset, band.constScanLine(y), bytes);
    }
  }
  return image_;
}

QImage& Picture::Image() {
  // The caller may change the picture: from now on it is kept whole.
  static_cast<const Picture&>(*this).Image();
  handedOut_ = true;
  bands_.clear();
  bandAt_.clear();
  return image_;
}

void Picture::Draw(QPainter& painter, int x, int y) const {
  settle();
  const bool unscaled = onWholePixels(painter);
  const bool clipped = painter.hasClipping();
  const QRectF clip = clipped ? painter.clipBoundingRect() : QRectF();
  // On whole pixels: the rows the clip reaches, slice by slice.
  int rowFrom = 0, rowTo = height_;
  if (clipped) {
    rowFrom = std::clamp(int(std::floor(clip.top())) - y, 0, height_);
    rowTo = std::clamp(int(std::ceil(clip.bottom())) - y, rowFrom, height_);
  }
  const auto eachSlice = [&](const auto& draw) {
    for (int top = rowFrom; top < rowTo; top += kSliceRows)
      draw(top, std::min(kSliceRows, rowTo - top));
  };
  if (bands_.empty()) {
    if (!unscaled) {
      painter.drawImage(QRect(x, y, width_, height_), image_);
      return;
    }
    eachSlice([&](int top, int rows) {
      painter.drawImage(QPoint(x, y + top), image_, QRect(0, top, width_, rows));
    });
    return;
  }
  int from = 0, to = int(bandAt_.size());
  if (clipped) {
    from = std::max(from, int(std::floor((clip.left() - x) / kBand)) - 1);
    to = std::min(to, int(std::ceil((clip.right() - x) / kBand)) + 1);
  }
  for (int i = from; i < to;) {
    const QImage& band = bands_[size_t(bandAt_[size_t(i)])];
    const int left = x + i * kBand;
    // A run of the same opaque band is one tiled fill: the same pixels,
    // copied, in one call instead of one per band. (A narrower last band is
    // never the same band as a full one.)
    int end = i + 1;
    if (!band.hasAlphaChannel() && band.width() == kBand && unscaled)
      while (end < to && bandAt_[size_t(end)] == bandAt_[size_t(i)]) ++end;
    if (!unscaled) {
      painter.drawImage(QPoint(left, y), band);
    } else if (end - i > 1) {
      const QPoint origin = painter.brushOrigin();
      painter.setBrushOrigin(left, y);
      const QBrush tiles(band);
      eachSlice([&](int top, int rows) {
        painter.fillRect(QRect(left, y + top, (end - i) * kBand, rows), tiles);
      });
      painter.setBrushOrigin(origin);
    } else {
      eachSlice([&](int top, int rows) {
        painter.drawImage(QPoint(left, y + top), band, QRect(0, top, band.width(), rows));
      });
    }
    i = end;
  }
}

bool Picture::Save(const QString& path) const {
  settle();
  const QString lower = path.toLower();
  if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))) {
    // JPEG has no transparency: what is transparent comes out white, not black.
    QImage opaque(QSize(width_, height_), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter p(&opaque);
    p.drawImage(0, 0, Image());
    p.end();
    return opaque.save(path, "JPEG", 92);
  }
  return Image().save(path, "PNG");
}

Graphics Picture::Graphics() {
  return fw::Graphics(std::make_shared<PainterSurface>(&Image()), Width(), Height());
}

}  // namespace fw
