#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// What a document is, apart from the window it is shown in: the texts of the
// four label lines and the rows of the tracked-values table, every row with
// one text per label column. A merged pair's text sits in its left cell.
struct LabelDocument {
  // Label columns 0 to 48, the group gap column included.
  static constexpr int Columns = 49;
  // Top 1, Bottom 1 (first strip, rows 0 and 1), Top 2, Bottom 2.
  static constexpr int LineCount = 4;

  std::array<QStringList, LineCount> lines;
  QVector<QStringList> table;

  bool operator==(const LabelDocument&) const = default;
};
