#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QVector>
#include <functional>
#include <memory>

#include "framework/Color.h"

class QPainter;
class QPaintDevice;

namespace fw {

class CachedFont;
class Picture;

// Font units of a surface's text size.
enum class TextUnit { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

// Everything that decides how one drawing operation looks.
struct DrawState {
  Color foreColor = 0;
  double transparency = 0;  // 0 opaque to 100 invisible
  int penWidth = 1;
  int penHeight = 1;
  QString textFont = QStringLiteral("System");
  double textSize = 0;  // 0: the default size
  TextUnit textUnit = TextUnit::Default;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// The size in surface units that a text size stands for (0 gives the default).
double EffectiveTextSize(const DrawState& s);
constexpr double kDefaultTextSize = 12;

class Graphics;

// Where drawing lands: a painter on a widget, image or printer, or a log.
// Coordinates are the surface's own; clip is where drawing may land.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual double StringWidth(const DrawState& s, const QString& text) = 0;
  virtual int TextHeight(const DrawState& s) = 0;
  virtual int TextAscent(const DrawState& s) = 0;
  virtual void DrawText(const DrawState& s, const QRect& clip, const QPointF& origin,
                        const QString& text, double x, double y) = 0;
  virtual void DrawLine(const DrawState& s, const QRect& clip, const QPointF& origin, int x1,
                        int y1, int x2, int y2) = 0;
  virtual void FillRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                        int w, int h) = 0;
  virtual void DrawRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                        int w, int h) = 0;
  virtual void FillOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                        int w, int h) = 0;
  virtual void DrawOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                        int w, int h) = 0;
  virtual void DrawPicture(const DrawState& s, const QRect& clip, const QPointF& origin,
                           const Picture& pic, int x, int y, int w, int h) = 0;
  // Draws what draw draws on a w x h area from an image made once for key,
  // where the surface can do that without changing a pixel; false where it
  // cannot, and the caller then draws as usual.
  virtual bool DrawRemembered(const DrawState&, const QRect&, const QPointF&,
                              const QString& /*key*/, int /*w*/, int /*h*/,
                              const std::function<void(Graphics&)>& /*draw*/) {
    return false;
  }
};

// Draws with a QPainter, either one that is already painting (a widget's
// paint event, a printer page) or one opened on a device for each operation.
//
// A printer page is painted with a scaled painter whose drawing unit is
// devicePerUnit device pixels: its text is set in fonts made at the
// device's size and measured there, so that a text size and every text
// measure are in drawing units and as exact as the device can place them.
class PainterSurface : public Surface {
 public:
  explicit PainterSurface(QPainter* painter, double devicePerUnit = 1);
  explicit PainterSurface(QPaintDevice* device);
  ~PainterSurface() override;
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;
  double StringWidth(const DrawState& s, const QString& text) override;
  int TextHeight(const DrawState& s) override;
  int TextAscent(const DrawState& s) override;
  void DrawText(const DrawState& s, const QRect& clip, const QPointF& origin, const QString& text,
                double x, double y) override;
  void DrawLine(const DrawState& s, const QRect& clip, const QPointF& origin, int x1, int y1,
                int x2, int y2) override;
  void FillRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void DrawRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void FillOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void DrawOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void DrawPicture(const DrawState& s, const QRect& clip, const QPointF& origin, const Picture& pic,
                   int x, int y, int w, int h) override;
  bool DrawRemembered(const DrawState& s, const QRect& clip, const QPointF& origin,
                      const QString& key, int w, int h,
                      const std::function<void(Graphics&)>& draw) override;
  // Draws every colour as its grey, as a page printed in grayscale; pictures
  // keep theirs.
  void Grayscale(bool on) { gray_ = on; }

 private:
  template <class F>
  void paint(const DrawState& s, const QRect& clip, const QPointF& origin, F&& f);
  QPainter* direct(const QRect& clip, const QPointF& origin);
  void endDirect();
  QPaintDevice* metricsDevice() const;
  std::shared_ptr<const CachedFont> font(const DrawState& s) const;
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
  double devicePerUnit_ = 1;
  bool gray_ = false;
  // Painting straight on the painter handed in, its own state saved once
  // (see direct()): what is set on it now.
  bool direct_ = false;
  bool noDirect_ = false;
  QTransform base_;
  QRect clip_;
  QPointF origin_;
  bool textReady_ = false;
  bool textPen_ = false;
  QColor textColor_;
  std::shared_ptr<const CachedFont> textFont_;
  // The fonts asked for last while painting (the painter's device stays
  // the same).
  struct RecentFont {
    DrawState state;
    std::shared_ptr<const CachedFont> font;
  };
  mutable RecentFont recent_[4];
  mutable int nextRecent_ = 0;
};

// One logged drawing operation with the state it was drawn in. x, y, w, h
// (or x2, y2 for lines) are in the coordinates of the surface that drew it;
// originX/Y is that surface's origin on the root, clip the root area it was
// confined to.
struct DrawOp {
  enum Kind { String, Line, FillRect, Rect, FillOval, Oval, Picture };
  Kind kind;
  QString text;
  double x = 0, y = 0, w = 0, h = 0;  // lines: w, h hold x2, y2
  double originX = 0, originY = 0;
  QRect clip;
  DrawState state;
  double x2() const { return w; }
  double y2() const { return h; }
};

// Logs every operation instead of drawing, with fixed text metrics so that
// layouts can be checked exactly: a character is 0.6 of the text size wide,
// a line 1.2 of it high, the baseline 0.9 of it below the top (text size 10:
// 6, 12 and 9 pixels).
class RecordingSurface : public Surface {
 public:
  double StringWidth(const DrawState& s, const QString& text) override;
  int TextHeight(const DrawState& s) override;
  int TextAscent(const DrawState& s) override;
  void DrawText(const DrawState& s, const QRect& clip, const QPointF& origin, const QString& text,
                double x, double y) override;
  void DrawLine(const DrawState& s, const QRect& clip, const QPointF& origin, int x1, int y1,
                int x2, int y2) override;
  void FillRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void DrawRect(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void FillOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void DrawOval(const DrawState& s, const QRect& clip, const QPointF& origin, int x, int y, int w,
                int h) override;
  void DrawPicture(const DrawState& s, const QRect& clip, const QPointF& origin, const Picture& pic,
                   int x, int y, int w, int h) override;

  const QVector<DrawOp>& Ops() const { return ops_; }
  QVector<DrawOp> Ops(DrawOp::Kind kind) const;
  QStringList Strings() const;  // the texts drawn, in order
  void Clear() { ops_.clear(); }

 private:
  void log(DrawOp::Kind kind, const DrawState& s, const QRect& clip, const QPointF& origin,
           double x, double y, double w, double h, const QString& text = {});
  QVector<DrawOp> ops_;
};

// A drawing surface: state plus a window onto a Surface. Copies share the
// Surface and keep their own state.
class Graphics {
 public:
  Graphics(std::shared_ptr<Surface> surface, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  Color ForeColor() const { return state_.foreColor; }
  void ForeColor(Color c) { state_.foreColor = c; }
  double Transparency() const { return state_.transparency; }
  void Transparency(double t) { state_.transparency = t; }
  int PenWidth() const { return state_.penWidth; }
  void PenWidth(int w) { state_.penWidth = w; }
  int PenHeight() const { return state_.penHeight; }
  void PenHeight(int h) { state_.penHeight = h; }
  QString TextFont() const { return state_.textFont; }
  void TextFont(const QString& f) { state_.textFont = f; }
  double TextSize() const { return state_.textSize; }
  void TextSize(double s) { state_.textSize = s; }
  fw::TextUnit TextUnit() const { return state_.textUnit; }
  void TextUnit(fw::TextUnit u) { state_.textUnit = u; }
  bool Bold() const { return state_.bold; }
  void Bold(bool b) { state_.bold = b; }
  bool Italic() const { return state_.italic; }
  void Italic(bool b) { state_.italic = b; }
  bool Underline() const { return state_.underline; }
  void Underline(bool b) { state_.underline = b; }

  int TextHeight() const;
  int TextAscent() const;
  double StringWidth(const QString& text) const;

  // Draws text from x with its baseline at y. wrapWidth 0: one line, whole.
  // wrapWidth > 0 with condense: one line, shortened with an ellipsis to fit
  // wrapWidth. wrapWidth > 0 without condense: wrapped at blanks into lines
  // of at most wrapWidth.
  void DrawString(const QString& text, double x, double y, double wrapWidth = 0,
                  bool condense = false);
  // A line that includes both end points.
  void DrawLine(int x1, int y1, int x2, int y2);
  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);
  void FillOval(int x, int y, int w, int h);
  void DrawOval(int x, int y, int w, int h);
  void DrawPicture(const Picture& pic, int x, int y);
  void DrawPicture(const Picture& pic, int x, int y, int w, int h);
  // Runs draw on this surface; on a window the result may come from an image
  // drawn once for key and kept. key must name everything draw depends on,
  // and draw must cover the whole surface with opaque paint (where it does
  // not, it simply runs each time). The pixels are the same either way.
  void DrawRemembered(const QString& key, const std::function<void(Graphics&)>& draw);

  // A new surface whose origin is (x, y) of this one (negative allowed),
  // w x h large; drawing on it stays inside this surface. It starts with
  // this surface's state.
  Graphics Clip(int x, int y, int w, int h) const;

  const DrawState& State() const { return state_; }
  QPointF Origin() const { return origin_; }
  QRect ClipRect() const { return clip_; }
  Surface* Backend() const { return surface_.get(); }

 private:
  friend class PainterSurface;  // sets up the Graphics of a remembered drawing
  std::shared_ptr<Surface> surface_;
  DrawState state_;
  int width_;
  int height_;
  QPointF origin_;
  QRect clip_;
};

// Shortens text with a trailing ellipsis until it fits width, cutting only
// between grapheme clusters; "" when not even the ellipsis fits. Its cost
// follows width, not the length of text.
QString CondenseText(const Graphics& g, const QString& text, double width);

}  // namespace fw
