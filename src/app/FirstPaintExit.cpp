#include "app/FirstPaintExit.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace FirstPaintExit {

namespace {

class Watcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The rest of this paint pass (the controls on the content area and
      // the flush to the screen) ends before the next turn of the loop.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

bool Requested() { return qEnvironmentVariableIsSet("QUORVIN_EXIT_AT_FIRST_PAINT"); }

void Arm(QObject* content) {
  if (content) content->installEventFilter(new Watcher(content));
}

}  // namespace FirstPaintExit
