#include "framework/Graphics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/FontCache.h"
#include "framework/Picture.h"

namespace fw {

double EffectiveTextSize(const DrawState& s) {
  const double size = s.textSize > 0 ? s.textSize : kDefaultTextSize;
  switch (s.textUnit) {
    case TextUnit::Inch: return size * 72.0;
    case TextUnit::Millimeter: return size * 72.0 / 25.4;
    default: return size;
  }
}

static QColor makeColor(const DrawState& s) {
  QColor c(Red(s.foreColor), Green(s.foreColor), Blue(s.foreColor));
  c.setAlphaF(float(std::clamp(1.0 - s.transparency / 100.0, 0.0, 1.0)));
  return c;
}

// ---- PainterSurface

// A text is laid out in the direction of its first strong character, so a
// right-to-left line starts at its right and a shortened one shows its
// ellipsis at its left; the text still starts at the x it is drawn at.
static Qt::LayoutDirection paragraphDirection(const QString& text) {
  return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

PainterSurface::PainterSurface(QPainter* painter, double devicePerUnit)
    : painter_(painter), devicePerUnit_(devicePerUnit > 0 ? devicePerUnit : 1) {}
PainterSurface::PainterSurface(QPaintDevice* device) : device_(device) {}

PainterSurface::~PainterSurface() { endDirect(); }

QPaintDevice* PainterSurface::metricsDevice() const {
  return painter_ ? painter_->device() : device_;
}

static bool sameFont(const DrawState& a, const DrawState& b) {
  return a.textSize == b.textSize && a.textUnit == b.textUnit && a.bold == b.bold &&
         a.italic == b.italic && a.underline == b.underline && a.textFont == b.textFont;
}

std::shared_ptr<const CachedFont> PainterSurface::font(const DrawState& s) const {
  if (!painter_) return FontFor(s, metricsDevice(), devicePerUnit_);
  for (const RecentFont& r : recent_)
    if (r.font && sameFont(r.state, s)) return r.font;
  RecentFont& r = recent_[nextRecent_];
  nextRecent_ = (nextRecent_ + 1) % 4;
  r.state = s;
  r.font = FontFor(s, metricsDevice(), devicePerUnit_);
  return r.font;
}

template <class F>
void PainterSurface::paint(const DrawState& s, const QRect& clip, const QPointF& origin, F&& f) {
  if (clip.isEmpty()) return;
  endDirect();
  QPainter own;
  QPainter* p = painter_;
  if (!p) {
    if (!own.begin(device_)) return;
    p = &own;
  }
  p->save();
  p->setClipRect(clip, Qt::IntersectClip);
  p->translate(origin);
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(Qt::NoPen);
  p->setBrush(Qt::NoBrush);
  QColor c = makeColor(s);
  if (gray_) {
    const int grey = qGray(c.rgb());
    c.setRgb(grey, grey, grey, c.alpha());
  }
  f(*p, c);
  p->restore();
}

// The painter handed in, set up for one operation as paint() sets it up,
// but without saving and restoring its state around every operation: the
// state is saved once, and only what changes from one operation to the
// next is set. Null where that does not apply (a painter of our own, a
// scaled or grey page, a painter that clips by itself): paint() then does
// it all.
QPainter* PainterSurface::direct(const QRect& clip, const QPointF& origin) {
  if (!painter_ || devicePerUnit_ != 1 || noDirect_ || gray_) return nullptr;
  QPainter& p = *painter_;
  if (!direct_) {
    if (!p.isActive() || p.hasClipping()) {
      noDirect_ = true;
      return nullptr;
    }
    p.save();
    direct_ = true;
    base_ = p.worldTransform();
    // What every operation of paint() starts from; brush and pen do not
    // take part in filling a rectangle with a colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    textReady_ = false;
    textPen_ = false;
    textFont_.reset();
    clip_ = QRect();
  }
  if (clip != clip_ || origin != origin_) {
    // The clip is given in the coordinates the painter came with.
    if (clip != clip_) {
      p.setWorldTransform(base_);
      p.setClipRect(clip, Qt::ReplaceClip);
      clip_ = clip;
    }
    QTransform t = base_;
    t.translate(origin.x(), origin.y());
    p.setWorldTransform(t);
    origin_ = origin;
  }
  return &p;
}

void PainterSurface::endDirect() {
  if (!direct_) return;
  direct_ = false;
  textFont_.reset();
  if (painter_->isActive()) painter_->restore();
}

double PainterSurface::StringWidth(const DrawState& s, const QString& text) {
  return font(s)->Advance(text) / devicePerUnit_;
}
int PainterSurface::TextHeight(const DrawState& s) { return font(s)->Height(); }
int PainterSurface::TextAscent(const DrawState& s) { return font(s)->Ascent(); }

void PainterSurface::DrawText(const DrawState& s, const QRect& clip, const QPointF& origin,
                              const QString& text, double x, double y) {
  if (clip.isEmpty()) return;
  if (QPainter* p = direct(clip, origin)) {
    if (!textReady_) {
      p->setRenderHint(QPainter::TextAntialiasing, true);
      textReady_ = true;
    }
    std::shared_ptr<const CachedFont> f = font(s);
    if (f != textFont_) {
      p->setFont(f->Font());
      textFont_ = std::move(f);
    }
    const QColor c = makeColor(s);
    if (!textPen_ || c != textColor_) {
      p->setPen(c);
      textPen_ = true;
      textColor_ = c;
    }
    const Qt::LayoutDirection direction = paragraphDirection(text);
    if (p->layoutDirection() != direction) p->setLayoutDirection(direction);
    p->drawText(QPointF(x, y), text);
    return;
  }
  paint(s, clip, origin, [&](QPainter& p, const QColor& c) {
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(FontFor(s, p.device(), devicePerUnit_)->Font());
    p.setPen(c);
    p.setLayoutDirection(paragraphDirection(text));
    if (devicePerUnit_ != 1) {
      // The font is already at the device's size: place it in device pixels.
      p.scale(1 / devicePerUnit_, 1 / devicePerUnit_);
      p.drawText(QPointF(x * devicePerUnit_, y * devicePerUnit_), text);
      return;
    }
    p.drawText(QPointF(x, y), text);
  });
}

void PainterSurface::DrawLine(const DrawState& s, const QRect& clip, const QPointF& origin, int x1,
                              int y1, int x2, int y2) {
  const auto line = [&](QPainter& p, const QColor& c) {
    const int pw = std::max(1, s.penWidth), ph = std::max(1, s.penHeight);
    if (x1 == x2 || y1 == y2) {  // both end points included
      p.fillRect(
          QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pw, std::abs(y2 - y1) + ph),
          c);
      return;
    }
    QPen pen(c, std::max(pw, ph), Qt::SolidLine, Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
    textPen_ = false;
  };
  if (clip.isEmpty()) return;
  if (QPainter* p = direct(clip, origin)) {
    line(*p, makeColor(s));
    return;
  }
  paint(s, clip, origin, line);
}

void PainterSurface::FillRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                              int y, int w, int h) {
  if (clip.isEmpty()) return;
  if (QPainter* p = direct(clip, origin)) {
    p->fillRect(QRect(x, y, w, h), makeColor(s));
    return;
  }
  paint(s, clip, origin, [&](QPainter& p, const QColor& c) { p.fillRect(QRect(x, y, w, h), c); });
}

void PainterSurface::DrawRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                              int y, int w, int h) {
  const auto frame = [&](QPainter& p, const QColor& c) {
    const int pw = std::max(1, s.penWidth), ph = std::max(1, s.penHeight);
    p.fillRect(QRect(x, y, w, ph), c);
    p.fillRect(QRect(x, y + h - ph, w, ph), c);
    p.fillRect(QRect(x, y, pw, h), c);
    p.fillRect(QRect(x + w - pw, y, pw, h), c);
  };
  if (clip.isEmpty()) return;
  if (QPainter* p = direct(clip, origin)) {
    frame(*p, makeColor(s));
    return;
  }
  paint(s, clip, origin, frame);
}

void PainterSurface::FillOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                              int y, int w, int h) {
  paint(s, clip, origin, [&](QPainter& p, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(c);
    p.drawEllipse(QRectF(x, y, w, h));
  });
}

void PainterSurface::DrawOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                              int y, int w, int h) {
  paint(s, clip, origin, [&](QPainter& p, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const double pw = std::max(1, s.penWidth);
    p.setPen(QPen(c, pw));
    p.drawEllipse(QRectF(x + pw / 2, y + pw / 2, w - pw, h - pw));
  });
}

void PainterSurface::DrawPicture(const DrawState& s, const QRect& clip, const QPointF& origin,
                                 const Picture& pic, int x, int y, int w, int h) {
  paint(s, clip, origin, [&](QPainter& p, const QColor&) {
    p.setOpacity(std::clamp(1.0 - s.transparency / 100.0, 0.0, 1.0));
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (w == pic.Width() && h == pic.Height()) pic.Draw(p, x, y);
    else p.drawImage(QRect(x, y, w, h), pic.Image());
  });
}

namespace {

// The images PainterSurface::DrawRemembered keeps, by key, size and pixel
// format; a null image marks a drawing that does not cover its area. Used
// on the GUI thread only.
class RememberedDrawings {
 public:
  static RememberedDrawings* ForThisThread() {
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    static RememberedDrawings drawings;
    return &drawings;
  }
  const QImage* Find(const QString& key) const {
    const auto it = images_.constFind(key);
    return it == images_.cend() ? nullptr : &*it;
  }
  const QImage& Add(const QString& key, const QImage& image) {
    if (images_.size() >= 64) images_.clear();  // a few distinct drawings are all there is
    return *images_.insert(key, image);
  }

 private:
  QHash<QString, QImage> images_;
};

}  // namespace

// The image is drawn twice, on black and on white: only when both come out
// the same does the drawing cover its area, so that copying the image gives
// what drawing on the window gives. It is made in the window image's own
// format and placed at whole pixels, where drawing is the same wherever it
// happens.
bool PainterSurface::DrawRemembered(const DrawState& s, const QRect& clip, const QPointF& origin,
                                    const QString& key, int w, int h,
                                    const std::function<void(Graphics&)>& draw) {
  if (clip.isEmpty()) return true;
  if (!painter_ || devicePerUnit_ != 1 || w <= 0 || h <= 0 || !painter_->isActive()) return false;
  if (origin.x() != std::floor(origin.x()) || origin.y() != std::floor(origin.y())) return false;
  RememberedDrawings* drawings = RememberedDrawings::ForThisThread();
  QPaintEngine* engine = painter_->paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!drawings || !device || device->devType() != QInternal::Image) return false;
  const auto* target = static_cast<const QImage*>(device);
  endDirect();
  const QTransform t = painter_->deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
      t.dy() != std::floor(t.dy()) || target->devicePixelRatio() != 1 || painter_->opacity() != 1 ||
      painter_->compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;

  const QString full =
      QStringLiteral("%1|%2x%3|%4").arg(key).arg(w).arg(h).arg(int(target->format()));
  const QImage* image = drawings->Find(full);
  if (!image) {
    const auto drawOn = [&](Qt::GlobalColor ground) {
      QImage made(w, h, target->format());
      made.fill(ground);
      QPainter p(&made);
      Graphics g(std::make_shared<PainterSurface>(&p), w, h);
      g.state_ = s;
      draw(g);
      return made;
    };
    QImage made = drawOn(Qt::black);
    if (made != drawOn(Qt::white)) made = QImage();
    image = &drawings->Add(full, made);
  }
  if (image->isNull()) return false;
  const QImage& drawn = *image;
  paint(s, clip, origin, [&](QPainter& p, const QColor&) { p.drawImage(QPoint(0, 0), drawn); });
  return true;
}

// ---- RecordingSurface

double RecordingSurface::StringWidth(const DrawState& s, const QString& text) {
  return double(text.size()) * EffectiveTextSize(s) * 0.6;
}
int RecordingSurface::TextHeight(const DrawState& s) {
  return int(std::lround(EffectiveTextSize(s) * 1.2));
}
int RecordingSurface::TextAscent(const DrawState& s) {
  return int(std::lround(EffectiveTextSize(s) * 0.9));
}

void RecordingSurface::log(DrawOp::Kind kind, const DrawState& s, const QRect& clip,
                           const QPointF& origin, double x, double y, double w, double h,
                           const QString& text) {
  DrawOp op;
  op.kind = kind;
  op.text = text;
  op.x = x;
  op.y = y;
  op.w = w;
  op.h = h;
  op.originX = origin.x();
  op.originY = origin.y();
  op.clip = clip;
  op.state = s;
  ops_.push_back(op);
}

void RecordingSurface::DrawText(const DrawState& s, const QRect& clip, const QPointF& origin,
                                const QString& text, double x, double y) {
  log(DrawOp::String, s, clip, origin, x, y, StringWidth(s, text), TextHeight(s), text);
}
void RecordingSurface::DrawLine(const DrawState& s, const QRect& clip, const QPointF& origin,
                                int x1, int y1, int x2, int y2) {
  log(DrawOp::Line, s, clip, origin, x1, y1, x2, y2);
}
void RecordingSurface::FillRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                                int y, int w, int h) {
  log(DrawOp::FillRect, s, clip, origin, x, y, w, h);
}
void RecordingSurface::DrawRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                                int y, int w, int h) {
  log(DrawOp::Rect, s, clip, origin, x, y, w, h);
}
void RecordingSurface::FillOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                                int y, int w, int h) {
  log(DrawOp::FillOval, s, clip, origin, x, y, w, h);
}
void RecordingSurface::DrawOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x,
                                int y, int w, int h) {
  log(DrawOp::Oval, s, clip, origin, x, y, w, h);
}
void RecordingSurface::DrawPicture(const DrawState& s, const QRect& clip, const QPointF& origin,
                                   const Picture&, int x, int y, int w, int h) {
  log(DrawOp::Picture, s, clip, origin, x, y, w, h);
}

QVector<DrawOp> RecordingSurface::Ops(DrawOp::Kind kind) const {
  QVector<DrawOp> out;
  for (const auto& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

QStringList RecordingSurface::Strings() const {
  QStringList out;
  for (const auto& op : ops_)
    if (op.kind == DrawOp::String) out << op.text;
  return out;
}

// ---- Graphics

Graphics::Graphics(std::shared_ptr<Surface> surface, int width, int height)
    : surface_(std::move(surface)), width_(width), height_(height), clip_(0, 0, width, height) {}

int Graphics::TextHeight() const { return surface_->TextHeight(state_); }
int Graphics::TextAscent() const { return surface_->TextAscent(state_); }
double Graphics::StringWidth(const QString& text) const {
  return surface_->StringWidth(state_, text);
}

namespace {

// Whether a longer start of text, with the ellipsis after it, is never
// narrower than a shorter one: every character adds an advance of its own
// and nothing merges with or reshapes what stands before it, so every
// position is also a cluster boundary. Marks, format and control
// characters, surrogates and the scripts whose letters change shape with
// their neighbours can break that; so can the two half-width sound marks,
// which combine with the letter before them.
bool GrowsByItself(QChar c) {
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: break;
  }
  if (c.unicode() == 0xFF9E || c.unicode() == 0xFF9F) return false;
  switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic: return true;
    default: return false;
  }
}

// The ends of the grapheme clusters of a text, from its start. They are
// found in a window at the text's start that doubles when the walk reaches
// its end, so a walk that stops early never looks at the rest of a long
// text. A boundary inside the window is one of the whole text too: whether
// a cluster ends before a character depends only on what comes before it
// and on that character.
class ClusterEnds {
 public:
  explicit ClusterEnds(const QString& text) : text_(text) {}

  // The end of the next cluster; text.size() for the last; -1 after it.
  qsizetype Next() {
    if (at_ >= text_.size()) return -1;
    for (;;) {
      if (finder_) {
        finder_->setPosition(at_);
        const qsizetype end = finder_->toNextBoundary();
        if (end > at_ && (end < window_ || window_ == text_.size())) return at_ = end;
      }
      window_ = std::min(text_.size(), std::max<qsizetype>(64, 2 * window_));
      finder_.emplace(QTextBoundaryFinder::Grapheme, QStringView(text_).left(window_));
    }
  }

 private:
  const QString& text_;
  std::optional<QTextBoundaryFinder> finder_;
  qsizetype window_ = 0;
  qsizetype at_ = 0;
};

}  // namespace

// The rule: walk the starts of the text that end at a cluster boundary,
// shortest first. The first start wider than the room ends the walk, and
// the result is the longest start before it that fits with the ellipsis
// after it (nothing when not even the ellipsis does). A walk that reaches
// the end of the text without one gives the text itself. Only the starts up
// to about the room's width are ever measured, however long the text.
QString CondenseText(const Graphics& g, const QString& text, double width) {
  if (text.isEmpty()) return text;
  const QString ellipsis = QString(QChar(0x2026));
  const auto wider = [&](qsizetype n) { return g.StringWidth(text.left(n)) > width; };
  const auto fits = [&](qsizetype n) { return g.StringWidth(text.left(n) + ellipsis) <= width; };
  const auto shortened = [&](qsizetype n) { return n < 0 ? QString() : text.left(n) + ellipsis; };

  // Where every character grows the text, gallop over the starts to the
  // first one wider than the room, then halve for the longest that fits
  // with the ellipsis: no start at or past a wider one can. The first step
  // takes in a short label whole.
  qsizetype checked = 0;  // the characters known to grow the text by themselves
  qsizetype narrow = 0;   // a start no wider than the room
  for (qsizetype n = std::min<qsizetype>(text.size(), 16);; n = std::min(text.size(), 2 * n)) {
    for (; checked < n; ++checked)
      if (!GrowsByItself(text[checked])) break;
    if (checked < n) break;
    if (wider(n)) {
      qsizetype lo = 0, hi = n;  // lo - 1 fits (or is -1), hi does not
      while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (fits(mid)) lo = mid + 1;
        else hi = mid;
      }
      return shortened(lo - 1);
    }
    if (n == text.size()) return text;
    narrow = n;
  }

  // Otherwise walk cluster by cluster from the start (the starts no longer
  // than the narrow one found above are no wider than it), then back from
  // the first wider start to the longest one that fits with the ellipsis.
  std::vector<qsizetype> starts{0};
  ClusterEnds ends(text);
  for (qsizetype end = ends.Next(); end > 0; end = ends.Next()) {
    if (end > narrow && wider(end)) {
      for (auto n = starts.rbegin(); n != starts.rend(); ++n)
        if (fits(*n)) return shortened(*n);
      return QString();
    }
    starts.push_back(end);
  }
  return text;
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth,
                          bool condense) {
  if (wrapWidth <= 0) {
    surface_->DrawText(state_, clip_, origin_, text, x, y);
    return;
  }
  if (condense) {
    QString fitted = CondenseText(*this, text, wrapWidth);
    // What is left keeps the whole line's direction, even where its first
    // strong character was cut off.
    if (!fitted.isEmpty() && fitted.size() < text.size() && text.isRightToLeft() &&
        !fitted.isRightToLeft())
      fitted.prepend(QChar(0x200F));  // right-to-left mark
    if (!fitted.isEmpty()) surface_->DrawText(state_, clip_, origin_, fitted, x, y);
    return;
  }
  // Wrap at blanks; a word longer than the width stands on a line of its own.
  const double lineHeight = TextHeight();
  QString line;
  double baseline = y;
  for (const QString& word : text.split(' ')) {
    const QString candidate = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && StringWidth(candidate) > wrapWidth) {
      surface_->DrawText(state_, clip_, origin_, line, x, baseline);
      baseline += lineHeight;
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.isEmpty()) surface_->DrawText(state_, clip_, origin_, line, x, baseline);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  surface_->DrawLine(state_, clip_, origin_, x1, y1, x2, y2);
}
void Graphics::FillRect(int x, int y, int w, int h) {
  surface_->FillRect(state_, clip_, origin_, x, y, w, h);
}
void Graphics::DrawRect(int x, int y, int w, int h) {
  surface_->DrawRect(state_, clip_, origin_, x, y, w, h);
}
void Graphics::FillOval(int x, int y, int w, int h) {
  surface_->FillOval(state_, clip_, origin_, x, y, w, h);
}
void Graphics::DrawOval(int x, int y, int w, int h) {
  surface_->DrawOval(state_, clip_, origin_, x, y, w, h);
}
void Graphics::DrawPicture(const Picture& pic, int x, int y) {
  DrawPicture(pic, x, y, pic.Width(), pic.Height());
}
void Graphics::DrawPicture(const Picture& pic, int x, int y, int w, int h) {
  surface_->DrawPicture(state_, clip_, origin_, pic, x, y, w, h);
}

void Graphics::DrawRemembered(const QString& key, const std::function<void(Graphics&)>& draw) {
  if (!surface_->DrawRemembered(state_, clip_, origin_, key, width_, height_, draw)) draw(*this);
}

Graphics Graphics::Clip(int x, int y, int w, int h) const {
  Graphics g(*this);
  g.width_ = w;
  g.height_ = h;
  g.origin_ = origin_ + QPointF(x, y);
  const QRect area(int(std::floor(g.origin_.x())), int(std::floor(g.origin_.y())), std::max(0, w),
                   std::max(0, h));
  g.clip_ = clip_.intersected(area);
  return g;
}

}  // namespace fw
