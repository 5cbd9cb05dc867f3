#pragma once
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

// The real main window with the commands' selection, table and files at
// hand.
class CellCommandWindowTest : public MainWindowFilesTest {
 protected:
  using T = TrackedValuesTable;

  // The one place where a test picks the current cell, as the user does: a
  // click on the cell. An editor the click opens on an already selected cell
  // is closed with Escape. A click cannot pick a cell a block covers (it
  // picks the block's first cell) nor one scrolled out of view: such a
  // selection is written as a click on it would record it. Strip 0 clears
  // the selection (no strip clicked yet).
  void Select(int strip, int row, int column) {
    GridSelection wanted;
    if (strip) {
      wanted.grid = QString::number(strip);
      wanted.mRow = row;
      wanted.mColumn = column;
      wanted.row = QString::number(row);
      wanted.column = QString::number(column);
      ListboxMergable* grid = Strip(strip);
      const QPoint centre = grid->CellRect(row, column).center();
      if (grid->Widget()->rect().contains(centre)) {
        QTest::mouseClick(grid->Widget(), Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
        if (fw::TextArea* editor = grid->ActiveCell(); editor && editor->Visible()) {
          QTest::keyClick(editor->Editor(), Qt::Key_Escape);
          QApplication::processEvents();
        }
      }
    }
    const GridSelection got = w().Selection();
    if (got.grid != wanted.grid || got.mRow != row || got.mColumn != column ||
        got.row != wanted.row || got.column != wanted.column || got.shift != 0)
      w().Selection(wanted);
  }

  T& Table() { return ValueWindow::Table(); }
  ListboxMergable* Strip(int s) { return s == 1 ? w().GridList() : w().GridList2(); }
  // A flag of a line: group is T::MergedRows, T::BorderRows or T::BoldRows.
  QString Flag(int group, int strip, int row, int column) {
    return Table().Cell(group + (strip == 1 ? 0 : 2) + row, column);
  }
  int Columns(int strip, int row, int column) {
    return Strip(strip)->CellInfo(row, column).Columns;
  }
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

  // The fields of a table row's line in a saved file: the four text lines
  // come first, then one line per table row.
  static QStringList FileTableRow(const QString& path, int row) {
    return FileLineFields(path, 4 + row);
  }
};
