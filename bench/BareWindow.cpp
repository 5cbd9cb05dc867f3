// The start-up reference: a bare Qt window of the main window's size,
// started as the program is, which ends at its first paint as the program
// does with QUORVIN_EXIT_AT_FIRST_PAINT set.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (painted_) return;
    painted_ = true;
    QTimer::singleShot(0, [] {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::printf("first-paint %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
      std::fflush(stdout);
      std::_Exit(0);
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.resize(1920, 900);
  window.show();
  return app.exec();
}
