#include <QWidget>

#include "framework/Application.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  fw::Application::setApplicationName(QStringLiteral("Quorvin"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Quorvin Version 2.0"));
  window.resize(1920, 900);
  window.show();
  return app.exec();
}
