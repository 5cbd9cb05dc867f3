// The comparable window: a plain Qt main window of the program's size with
// about as much in it as the program shows at start: a File, Edit and About
// menu bar, a row of 25 tool buttons with icons, 6 line edits, 3 combo
// boxes, 8 labels and two tables of 2 x 49 cells holding text. It is
// started and ends as the bare window does.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ReferenceExit.h"

namespace {

// A small flat icon of its own for each button.
QIcon ButtonIcon(int n) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor::fromHsv((n * 37) % 360, 160, 220));
  p.setPen(QPen(Qt::darkGray, 1));
  if (n % 2) p.drawEllipse(QRectF(3, 3, 18, 18));
  else p.drawRoundedRect(QRectF(3, 3, 18, 18), 4, 4);
  return QIcon(pixmap);
}

QTableWidget* Strip(QWidget* parent) {
  auto* table = new QTableWidget(2, 49, parent);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 49; ++column)
      table->setItem(row, column,
                     new QTableWidgetItem(QStringLiteral("Label %1").arg(row * 49 + column + 1)));
  table->horizontalHeader()->setDefaultSectionSize(35);
  table->verticalHeader()->setDefaultSectionSize(17);
  table->setFixedHeight(60);
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  // As the program does: the bar stays in the window.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"File", "Edit", "About"}) window.menuBar()->addMenu(title);

  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  auto* tools = new QHBoxLayout;
  for (int n = 0; n < 25; ++n) {
    auto* button = new QToolButton;
    button->setIcon(ButtonIcon(n));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    tools->addWidget(button);
  }
  tools->addStretch();
  column->addLayout(tools);

  auto* fields = new QGridLayout;
  const char* captions[] = {
      "Client Project Name:", "Patchbay Number:",   "Height (mm)", "Width (mm)",
      "Points/Bay",           "Group Spacing (mm)", "Font",        "Font Size"};
  for (int n = 0; n < 8; ++n) fields->addWidget(new QLabel(QString::fromLatin1(captions[n])), 0, n);
  for (int n = 0; n < 6; ++n) fields->addWidget(new QLineEdit(QStringLiteral("7")), 1, n);
  for (int n = 0; n < 3; ++n) {
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("System Spacing"), QStringLiteral("Redco 96point"),
                     QStringLiteral("Switchcraft (old)"), QStringLiteral("Video Bay")});
    fields->addWidget(combo, 2, n);
  }
  column->addLayout(fields);

  QTableWidget* first = Strip(central);
  column->addWidget(first);
  column->addWidget(Strip(central));
  column->addStretch();
  new bench::ExitAtFirstPaint(first->viewport());

  window.setCentralWidget(central);
  window.resize(1920, 900);
  window.show();
  return app.exec();
}
