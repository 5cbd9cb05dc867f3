#pragma once
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "framework/FileDialogs.h"
#include "support/MainWindowFixture.h"

// The real main window with the commands' selection, table and files at
// hand.
class CellCommandWindowTest : public MainWindowTest {
 protected:
  using T = TrackedValuesTable;

  void SetUp() override {
    MainWindowTest::SetUp();
    fw::FileDialogs::Script().Clear();
  }
  void TearDown() override {
    EXPECT_TRUE(fw::FileDialogs::Script().Empty()) << "a scripted dialog was not shown";
    fw::FileDialogs::Script().Clear();
    MainWindowTest::TearDown();
  }

  // The one place where a test picks the current cell: what a plain click
  // on (row, column) of strip 1 or 2 records. Strip 0 clears the selection
  // (no strip clicked yet).
  void Select(int strip, int row, int column) {
    GridSelection s;
    s.grid = strip ? QString::number(strip) : QString();
    s.mRow = row;
    s.mColumn = column;
    s.row = QString::number(row);
    s.column = QString::number(column);
    w().Selection(s);
  }

  T& Table() { return ValueWindow::Table(); }
  ListboxMergable* Strip(int s) { return s == 1 ? w().GridList() : w().GridList2(); }
  // A flag of a line: group is T::MergedRows, T::BorderRows or T::BoldRows.
  QString Flag(int group, int strip, int row, int column) {
    return Table().Cell(group + (strip == 1 ? 0 : 2) + row, column);
  }
  int Columns(int strip, int row, int column) { return Strip(strip)->CellInfo(row, column).Columns; }
  bool Lined(int strip, int row, int column) {
    return Strip(strip)->CellBorderLeft(row, column) == fw::Listbox::BorderThick;
  }
  QString OwnText(int strip, int row, int column) {
    return Strip(strip)->fw::Listbox::Cell(row, column);
  }
  // Apply with these dimensions.
  void Apply(const QStringList& fields) {
    TypeFields(fields);
    w().LabelLayoutTOValueWindow();
  }
  void MarkSaved() {
    w().FileIsDirty(0);
    w().Title("Quorvin Version 2.0");
  }

  QString Path(const QString& name) { return files_.filePath(name); }
  // Save As, the dialog answered with path.
  void SaveTo(const QString& path) {
    fw::FileDialogs::Script().Push(path);
    w().SavingAsFiles();
  }
  void OpenFrom(const QString& path) {
    fw::FileDialogs::Script().Push(path);
    w().OpeningFiles();
  }
  // The fields of one line of a saved file: the four text lines come first,
  // then one line per table row.
  static QStringList FileLine(const QString& path, int line) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = f.readAll().split('\n');
    return line < lines.size() ? QString::fromUtf8(lines[line]).split(',') : QStringList{};
  }
  static QStringList FileTableRow(const QString& path, int row) { return FileLine(path, 4 + row); }

 private:
  QTemporaryDir files_;
};
