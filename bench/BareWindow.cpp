// The start-up reference: a bare Qt window of the main window's size,
// started as the program is, which ends at its first paint as the program
// does with QUORVIN_EXIT_AT_FIRST_PAINT set.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "ReferenceExit.h"

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  new bench::ExitAtFirstPaint(&window);
  window.resize(1920, 900);
  window.show();
  return app.exec();
}
