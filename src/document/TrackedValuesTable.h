#pragma once
#include <QString>
#include <QStringList>

#include "framework/Listbox.h"

// Everything about a label but its texts: per label column the merge,
// divider-line, bold and colour flags of the four text lines, and in one row
// the document's settings. A grid of texts with one column per label column;
// numbers are kept as decimal text, flags as "0" and "1".
//
// Cells outside the table read as "" and writes there are ignored, so a
// command that reaches past the label's last column (or a row a Label File
// did not bring back) never ends the program.
class TrackedValuesTable : public fw::Listbox {
 public:
  // Label columns 0 to 48, the group gap column included.
  static constexpr int Columns = 49;

  // First rows of the row groups; a text line's flag row is its group's
  // first row plus the line index (Top 1 = 0, Bottom 1, Top 2, Bottom 2).
  static constexpr int TextRows = 0;
  static constexpr int MergedRows = 4;
  static constexpr int BayStyleCaptions = 8;
  static constexpr int BayStyleRow = 9;
  static constexpr int BorderRows = 10;
  static constexpr int BoldRows = 14;
  static constexpr int ItalicsRows = 18;
  static constexpr int ColorRows = 22;
  static constexpr int SpareRows = 26;
  // A new table's rows.
  static constexpr int InitialRowCount = 86;

  // Columns of the settings row.
  enum BayStyleColumn {
    HeightColumn = 0,
    WidthColumn = 1,
    PointsColumn = 2,
    GroupSpacingColumn = 3,
    FontColumn = 4,
    FontSizeColumn = 5,
    ClientNameColumn = 6,
    PatchbayNumberColumn = 7,
    NotesColumn = 8,
    CopyRowColumn = 14,
    CopyRowCountColumn = 15,
    CopyColumnCountColumn = 16,
    CopyFirstColumnColumn = 17,
    CopyStripColumn = 18,
  };

  explicit TrackedValuesTable(const QString& name = {});

  // "" outside the table.
  QString Cell(int row, int column) const override;
  // Ignored outside the table.
  void Cell(int row, int column, const QString& text) override;

  // Empties the table and gives it the rows of a new one: the captions of
  // the settings row and of two spare rows, every other cell empty. The
  // "0" flags are the open step's (WriteClearFlags).
  void FillInitialRows();
  // "0" in the merge, line and bold rows of every column, column by column.
  void WriteClearFlags();

  // The row captions of a new table, beside row k on line k.
  static QStringList RowCaptions();
  // The captions of the settings row's columns (row 8 of a new table).
  static QStringList BayStyleCaptionTexts();
};
