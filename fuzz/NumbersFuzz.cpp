// The one number reading and the one whole-number conversion on any input:
// never undefined, saturating, and exact for whole values.
#include <QByteArray>
#include <QString>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "FuzzTarget.h"
#include "framework/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const double read = fw::readNumber(text);
  if (std::isnan(read)) std::abort();
  (void)fw::readWhole(text);

  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    const int w = fw::whole(x);
    if (std::isnan(x) && w != 0) std::abort();
    if (x == std::trunc(x) && x >= std::numeric_limits<int>::min() &&
        x <= std::numeric_limits<int>::max() && w != int(x))
      std::abort();
    if (x >= 2147483648.0 && w != std::numeric_limits<int>::max()) std::abort();
    if (x <= -2147483649.0 && w != std::numeric_limits<int>::min()) std::abort();
  }
  return 0;
}
