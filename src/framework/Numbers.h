#pragma once
#include <QString>

namespace fw {

// The program's one conversion from a number to a whole number: a value
// within 1e-9 * max(1, |x|) of an integer is that integer (so accumulated
// 532.9999999999999 gives 533); otherwise it is truncated toward zero. The
// result saturates to the 32-bit range; NaN gives 0.
int whole(double x);

// The leading decimal number of a text, "." as the decimal point whatever
// the locale; empty or non-numeric text reads as 0.
double readNumber(const QString& text);

// readNumber followed by whole(): saturating, never undefined.
inline int readWhole(const QString& text) { return whole(readNumber(text)); }

}  // namespace fw
