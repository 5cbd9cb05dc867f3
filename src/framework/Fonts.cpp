/*
 * Lists the font families from the font database, sorted without regard to case, or returns a list
 * set through Override as given.
 */
#include "framework/Fonts.h"

#include <QFontDatabase>

namespace fw {

namespace {
std::optional<QStringList> fontOverride;
}

QStringList Fonts::Installed() {
  if (fontOverride) return *fontOverride;
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  return families;
}
// An empty optional goes back to the font database's list.
void Fonts::Override(std::optional<QStringList> fonts) { fontOverride = std::move(fonts); }

}  // namespace fw
