/*
 * Converts the label font size between the field's text, the size the strips draw and the size a
 * Label File stores; every read goes through readNumber.
 */
#include "editing/FontSize.h"

#include <QLocale>
#include <algorithm>

#include "framework/Numbers.h"

namespace FontSize {

namespace {
constexpr double kSmallestDrawn = 1;
constexpr double kLargestFromFile = 1000;
}  // namespace

double Stepped(const QString& fieldText, int step) { return fw::readNumber(fieldText) + step; }

QString Text(double size) {
  QString text = QString::number(size, 'f', QLocale::FloatingPointShortest);
  // A negative zero would print as "-0", so it is shown as "0".
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

double Drawn(double size) { return std::max(kSmallestDrawn, size); }

std::optional<double> FromFile(const QString& stored) {
  const double size = fw::readNumber(stored);
  if (size < kSmallestDrawn || size > kLargestFromFile) return std::nullopt;
  return size;
}

}  // namespace FontSize
