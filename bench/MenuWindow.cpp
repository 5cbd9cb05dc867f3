// The least a window like the program's must show: a main window of the
// same size with a File, Edit and About menu bar and one line of text. It
// is started and ends as the bare window does; beside the bare window it
// tells what showing text and a menu bar costs before any of the
// program's own work.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "ReferenceExit.h"

int main(int argc, char** argv) {
  // As the program does: the bar stays in the window.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"File", "Edit", "About"}) window.menuBar()->addMenu(title);
  auto* text = new QLabel(QStringLiteral("Client Project Name:"));
  new bench::ExitAtFirstPaint(text);
  window.setCentralWidget(text);
  window.resize(1920, 900);
  window.show();
  return app.exec();
}
