#pragma once
// The references end as the program does with QUORVIN_EXIT_AT_FIRST_PAINT:
// once the first paint pass of the widget watched is over, they write
// "first-paint <ns>" (CLOCK_MONOTONIC) on standard output and exit at once.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

class ExitAtFirstPaint : public QObject {
 public:
  explicit ExitAtFirstPaint(QObject* watched) : QObject(watched) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // The rest of this paint pass ends before the next turn of the loop.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }
};

}  // namespace bench
