#pragma once
// The references end as the program does with QUORVIN_EXIT_AT_FIRST_PAINT:
// once the paint pass under way is over, they write "first-paint <ns>"
// (CLOCK_MONOTONIC) on standard output and exit at once.
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

inline void ExitAfterThisPaint() {
  QTimer::singleShot(0, [] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-paint %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    std::_Exit(0);
  });
}

}  // namespace bench
