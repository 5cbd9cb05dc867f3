#include "framework/FontCache.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Graphics.h"
#include "framework/TextStyle.h"

namespace fw {

namespace {

// The texts measured in one font are kept in two generations: the recent
// one takes every new text and every text found in the older one, and when
// it holds this many texts or characters it becomes the older one and the
// previous older one is forgotten. A text in use on every paint is then
// never lost, however many others a paint measures once, and long texts
// cannot take more than about twice the character limit.
constexpr qsizetype kMaxAdvances = 8192;
constexpr qsizetype kMaxAdvanceCharacters = 1 << 19;
// Families, sizes and styles in use at once are few; past this many the
// cache starts again.
constexpr std::size_t kMaxFonts = 64;

QFont makeFont(const DrawState& s, double dpi, double devicePerUnit) {
  QFont f;
  if (!IsSystemFontName(s.textFont)) f.setFamily(s.textFont);
  // A text size is in the surface's own units (pixels on screen).
  f.setPointSizeF(std::max(0.5, EffectiveTextSize(s) * devicePerUnit * 72.0 / dpi));
  if (devicePerUnit != 1) f.setHintingPreference(QFont::PreferNoHinting);
  f.setBold(s.bold);
  f.setItalic(s.italic);
  f.setUnderline(s.underline);
  return f;
}

struct Key {
  QString family;
  double size;
  double devicePerUnit;
  int dpi;  // the device's, as it reports it; -1 without a device
  bool bold, italic, underline;
  bool operator==(const Key&) const = default;
};

struct Entry {
  Key key;
  std::shared_ptr<const CachedFont> font;
};

// The fonts made on the GUI thread. It goes before the application's fonts
// do, and starts again empty when the application's default font changes.
class Cache {
 public:
  static Cache* ForThisThread() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    if (!instance_) {
      instance_ = new Cache;
      qAddPostRoutine(&Cache::Drop);
      app->installEventFilter(&instance_->watcher_);
    }
    return instance_;
  }

  std::shared_ptr<const CachedFont> Find(const Key& key) {
    if (last_ < entries_.size() && entries_[last_].key == key) return entries_[last_].font;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].key == key) {
        last_ = i;
        return entries_[i].font;
      }
    }
    return nullptr;
  }

  void Add(const Key& key, std::shared_ptr<const CachedFont> font) {
    if (entries_.size() >= kMaxFonts) entries_.clear();
    entries_.push_back({key, std::move(font)});
    last_ = entries_.size() - 1;
  }

 private:
  static void Drop() {
    delete instance_;
    instance_ = nullptr;
  }

  // Empties the cache when the application's default font changes.
  struct Watcher : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::ApplicationFontChange && instance_) instance_->entries_.clear();
      return false;
    }
  };

  static inline Cache* instance_ = nullptr;
  Watcher watcher_;
  std::vector<Entry> entries_;
  std::size_t last_ = 0;
};

// A device measure in whole surface units, rounded up; on a scaled page a
// measure that is whole up to the scaling's rounding noise stays whole.
int WholeUp(double device, double devicePerUnit) {
  if (devicePerUnit == 1) return int(std::ceil(device));
  return int(std::ceil(device / devicePerUnit - 1e-6));
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): QFont is shared, a copy is a count
CachedFont::CachedFont(QFont font, const QPaintDevice* device, double devicePerUnit)
    : font_(font),
      metrics_(font_, device),
      height_(WholeUp(metrics_.height(), devicePerUnit)),
      ascent_(WholeUp(metrics_.ascent(), devicePerUnit)) {}

double CachedFont::Advance(const QString& text) const {
  const auto it = recent_.constFind(text);
  if (it != recent_.cend()) return *it;
  const auto old = older_.constFind(text);
  double advance = 0;
  if (old != older_.cend()) {
    advance = *old;
  } else {
    advance = metrics_.horizontalAdvance(text);
    ++laidOut_;
  }
  if (recent_.size() >= kMaxAdvances || recentCharacters_ >= kMaxAdvanceCharacters) {
    older_ = std::move(recent_);
    recent_.clear();
    recentCharacters_ = 0;
  }
  recent_.insert(text, advance);
  recentCharacters_ += text.size();
  return advance;
}

std::shared_ptr<const CachedFont> FontFor(const DrawState& s, const QPaintDevice* device,
                                          double devicePerUnit) {
  const int deviceDpi = device ? device->logicalDpiY() : -1;
  const double dpi = deviceDpi > 0 ? deviceDpi : 72.0;
  Cache* cache = Cache::ForThisThread();
  if (!cache)
    return std::make_shared<const CachedFont>(makeFont(s, dpi, devicePerUnit), device,
                                              devicePerUnit);
  const Key key{s.textFont, EffectiveTextSize(s), devicePerUnit, deviceDpi, s.bold,
                s.italic,   s.underline};
  if (auto found = cache->Find(key)) return found;
  auto made =
      std::make_shared<const CachedFont>(makeFont(s, dpi, devicePerUnit), device, devicePerUnit);
  cache->Add(key, made);
  return made;
}

}  // namespace fw
