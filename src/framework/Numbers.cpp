/*
 * Scans number text by hand so the accepted syntax stays fixed.
 */
#include "framework/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace fw {

int whole(double x) {
  if (std::isnan(x)) return 0;
  const double nearest = std::round(x);
  const double tolerance = 1e-9 * std::max(1.0, std::fabs(x));
  // Example: 532.9999999999999 lies within 5.3e-7 of 533 and gives 533; 2.7 is 0.3 away and
  // truncates to 2, -2.7 to -2.
  const double v = std::fabs(x - nearest) <= tolerance ? nearest : std::trunc(x);
  if (v >= double(INT_MAX)) return INT_MAX;
  if (v <= double(INT_MIN)) return INT_MIN;
  return int(v);
}

double readNumber(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const qsizetype digitsStart = i;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
  qsizetype digits = i - digitsStart;
  if (i < n && text[i] == '.') {
    ++i;
    const qsizetype fracStart = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
    digits += i - fracStart;
  }
  // A lone sign or "." reads as 0.
  if (digits == 0) return 0;
  // An exponent counts only when digits follow it.
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    qsizetype j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    const qsizetype expStart = j;
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j;
    if (j > expStart) i = j;
  }
  bool ok = false;
  const double v = text.mid(start, i - start).toDouble(&ok);  // QString::toDouble is locale-free
  // A failed conversion that still yields infinity is kept, so whole() saturates it; any other
  // failure reads as 0.
  return ok ? v : (std::isinf(v) ? v : 0.0);
}

}  // namespace fw
