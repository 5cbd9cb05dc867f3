/*
 * A drawing surface that passes every call on to the backend of the Graphics it wraps, so output
 * is unchanged. DrawText also appends a record of the text, its state, clip and baseline start
 * before passing the call on. Measurements are passed on too, so layout matches drawing on the
 * target alone. Texts() returns the records in drawing order; nothing in the class clears them.
 */
#pragma once
#include <QPointF>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "framework/Graphics.h"

namespace bench {

// A drawing surface that draws through another one and keeps every text it
// drew: what, where (in the root's coordinates) and in which style.
class TextLog : public fw::Surface {
 public:
  // One DrawText call, with its offsets already applied.
  struct Text {
    QString text;
    fw::DrawState state;
    QRect clip;
    QPointF at;  // the baseline's start
  };

  // Draws on target's surface, which it keeps alive.
  explicit TextLog(fw::Graphics target) : target_(std::move(target)) {}

  const std::vector<Text>& Texts() const { return texts_; }

  double StringWidth(const fw::DrawState& s, const QString& text) override {
    return inner()->StringWidth(s, text);
  }
  int TextHeight(const fw::DrawState& s) override { return inner()->TextHeight(s); }
  int TextAscent(const fw::DrawState& s) override { return inner()->TextAscent(s); }
  void DrawText(const fw::DrawState& s, const QRect& clip, const QPointF& origin,
                const QString& text, double x, double y) override {
    // at is origin plus the offsets: origin (10,20) with x 5 and y 12 gives (15,32).
    texts_.push_back({text, s, clip, origin + QPointF(x, y)});
    inner()->DrawText(s, clip, origin, text, x, y);
  }
  void DrawLine(const fw::DrawState& s, const QRect& clip, const QPointF& origin, int x1, int y1,
                int x2, int y2) override {
    inner()->DrawLine(s, clip, origin, x1, y1, x2, y2);
  }
  void FillRect(const fw::DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                int w, int h) override {
    inner()->FillRect(s, clip, origin, x, y, w, h);
  }
  void DrawRect(const fw::DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                int w, int h) override {
    inner()->DrawRect(s, clip, origin, x, y, w, h);
  }
  void FillOval(const fw::DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                int w, int h) override {
    inner()->FillOval(s, clip, origin, x, y, w, h);
  }
  void DrawOval(const fw::DrawState& s, const QRect& clip, const QPointF& origin, int x, int y,
                int w, int h) override {
    inner()->DrawOval(s, clip, origin, x, y, w, h);
  }
  void DrawPicture(const fw::DrawState& s, const QRect& clip, const QPointF& origin,
                   const fw::Picture& pic, int x, int y, int w, int h) override {
    inner()->DrawPicture(s, clip, origin, pic, x, y, w, h);
  }

 private:
  // Looked up on every call rather than stored, so it always follows what target_ holds.
  fw::Surface* inner() const { return target_.Backend(); }
  fw::Graphics target_;
  std::vector<Text> texts_;
};

}  // namespace bench
