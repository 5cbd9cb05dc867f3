#pragma once
#include <QString>
#include <optional>

#include "framework/Color.h"

// The colours of the label columns' colour codes, the same on screen and in
// print: "1" yellow, "2" orange, "3" green, "4" blue. Any other code ("0",
// empty, anything else) means no colour.
namespace LabelPalette {

inline std::optional<fw::Color> ColourOf(const QString& code) {
  if (code == QLatin1String("1")) return fw::RGB(252, 238, 33);
  if (code == QLatin1String("2")) return fw::RGB(251, 176, 59);
  if (code == QLatin1String("3")) return fw::RGB(140, 198, 63);
  if (code == QLatin1String("4")) return fw::RGB(41, 171, 226);
  return std::nullopt;
}

}  // namespace LabelPalette
