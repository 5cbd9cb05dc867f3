#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <memory>

class QPaintDevice;

namespace fw {

struct DrawState;

// A font as a surface draws it, with its measures: made once for each
// family, size, style and device resolution, and kept while the program
// runs (forgotten when the application's default font changes, since every
// font starts from it).
class CachedFont {
 public:
  CachedFont(QFont font, const QPaintDevice* device, double devicePerUnit);

  const QFont& Font() const { return font_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  // In whole surface units, rounded up.
  int Height() const { return height_; }
  int Ascent() const { return ascent_; }
  // The advance of text in device pixels; a text measured lately is not
  // laid out again.
  double Advance(const QString& text) const;
  // How many texts Advance has laid out so far.
  std::size_t LaidOut() const { return laidOut_; }

 private:
  QFont font_;
  QFontMetricsF metrics_;
  int height_;
  int ascent_;
  mutable QHash<QString, double> recent_;
  mutable QHash<QString, double> older_;
  mutable qsizetype recentCharacters_ = 0;
  mutable std::size_t laidOut_ = 0;
};

// The font a state stands for on device (device pixels per surface unit
// devicePerUnit). devicePerUnit other than 1 makes the font at the device's
// size and unhinted, for a scaled page.
std::shared_ptr<const CachedFont> FontFor(const DrawState& s, const QPaintDevice* device,
                                          double devicePerUnit);

}  // namespace fw
