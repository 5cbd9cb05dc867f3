/*
 * Reports the first screen's available size, or a test override wherever that is positive. With no
 * screen at all, both read -1 from an invalid QSize.
 */
#include "framework/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {

namespace {
int overrideWidth = 0;
int overrideHeight = 0;

QSize available() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return screens.isEmpty() ? QSize() : screens.first()->availableSize();
}
}  // namespace

int Screen::AvailableWidth() { return overrideWidth > 0 ? overrideWidth : available().width(); }
int Screen::AvailableHeight() { return overrideHeight > 0 ? overrideHeight : available().height(); }

void Screen::OverrideAvailableSize(int width, int height) {
  overrideWidth = width;
  overrideHeight = height;
}

}  // namespace fw
