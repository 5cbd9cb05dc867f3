#include "app/FirstPaintExit.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include "framework/Application.h"
#include "framework/Window.h"

namespace {

class FirstPaintWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      watched->removeEventFilter(this);
      // Queued, so the paint (and the rest of its pass) reaches the screen first.
      QMetaObject::invokeMethod(
          fw::Application::Instance(), [] { fw::Application::Instance()->Quit(0); },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

bool ExitAfterFirstPaint() {
  const QByteArray value = qgetenv("QUORVIN_EXIT_AFTER_FIRST_PAINT");
  return !value.isEmpty() && value != "0";
}

void QuitAfterFirstPaint(fw::Window& window) {
  if (QObject* content = window.ContentWidget())
    content->installEventFilter(new FirstPaintWatch(content));
}
