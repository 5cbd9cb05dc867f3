#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "editing/GridSelection.h"
#include "mergegrid/ListboxMergable.h"

// A label strip of two text lines whose repaint requests a test can read.
class LoggingStrip : public ListboxMergable {
 public:
  explicit LoggingStrip(int columns, const QString& name = {}) : ListboxMergable(name) {
    ColumnCount(columns);
    AddRow();
    AddRow();
  }
  std::vector<std::pair<int, int>> repaints;

 protected:
  void RepaintCell(int row, int column) override {
    repaints.emplace_back(row, column);
    ListboxMergable::RepaintCell(row, column);
  }
};

using Cells = std::vector<std::pair<int, int>>;

// Every member of a selection, as text, in the order of GridSelection.
inline QStringList Members(const GridSelection& s) {
  return {s.grid,
          QString::number(s.mRow),
          QString::number(s.mColumn),
          s.row,
          s.column,
          QString::number(s.toRow),
          QString::number(s.toColumn),
          s.row1,
          s.column1,
          s.rowCurrent,
          QString::number(s.shift),
          QString::number(s.rowsSelected)};
}
