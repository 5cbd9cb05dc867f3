#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <set>
#include <vector>

#include "LabelStrips.h"
#include "editing/StripKeys.h"
#include "framework/Keys.h"

namespace {

namespace K = fw::Keys;

// A strip of 10 columns: texts in every cell of columns 0 to 2, and a pair
// at (0, 3)-(0, 4) holding "Mix". The selection is a range, so that the
// keys can be seen to leave it alone.
struct Keys : ::testing::Test {
  std::unique_ptr<LoggingStrip> strip;
  GridSelection s;
  int marks = 0;
  std::vector<std::pair<int, int>> edits;
  StripKeys::Actions actions{[this] { ++marks; },
                             [this](int r, int c) { edits.emplace_back(r, c); }};

  // A fresh strip and selection, nothing recorded yet.
  void Fresh(int row, int column) {
    strip = std::make_unique<LoggingStrip>(10);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) strip->Cell(r, c, QString("%1%2").arg(r).arg(c));
    strip->Cell(0, 3, "Mix");
    strip->MergeCells(0, 3, 1, 2);
    strip->repaints.clear();
    marks = 0;
    edits.clear();
    s = {};
    s.mRow = row;
    s.mColumn = column;
    s.grid = "1";
    s.row = "0";
    s.column = "1";
    s.row1 = "1";
    s.column1 = "2";
    s.toRow = 1;
    s.toColumn = 2;
    s.rowCurrent = "1";
    s.shift = 1;
    s.rowsSelected = 2;
  }
  // The cells repainted, each once.
  std::set<std::pair<int, int>> Repainted() const {
    return {strip->repaints.begin(), strip->repaints.end()};
  }
  QStringList Texts() const {
    QStringList l;
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 5; ++c) l << strip->fw::Listbox::Cell(r, c);
    return l;
  }
};

TEST_F(Keys, TheKeyTable) {
  const QStringList all = {"00", "01", "02", "Mix", "", "10", "11", "12", "", ""};
  auto without = [&](int i) {
    QStringList l = all;
    l[i] = "";
    return l;
  };
  struct Case {
    const char* what;
    QString key;
    int row, column;      // the current cell when the key arrives
    int toRow, toColumn;  // and after it
    QStringList texts;    // cells 0-4 of both lines afterwards
    int marks;
    std::vector<std::pair<int, int>> edits;
    std::set<std::pair<int, int>> repaints;
  } cases[] = {
      {"Backspace", K::Backspace, 1, 2, 1, 2, without(7), 1, {}, {{1, 2}}},
      {"Delete", K::Delete, 0, 1, 0, 1, without(1), 1, {}, {{0, 1}}},
      {"Backspace on an empty cell", K::Backspace, 1, 4, 1, 4, all, 1, {}, {{1, 4}}},
      {"Delete in a block's second cell",
       K::Delete,
       0,
       4,
       0,
       4,
       without(3),
       1,
       {},
       {{0, 3}, {0, 4}}},
      {"Return", K::Return, 1, 1, 1, 1, all, 0, {{1, 1}}, {{1, 1}}},
      {"a letter", "k", 0, 2, 0, 2, all, 0, {{0, 2}}, {{0, 2}}},
      {"a capital", "Z", 0, 2, 0, 2, all, 0, {{0, 2}}, {{0, 2}}},
      {"a digit", "7", 1, 0, 1, 0, all, 0, {{1, 0}}, {{1, 0}}},
      {"up", K::Up, 1, 2, 0, 2, all, 0, {}, {{0, 2}, {1, 2}}},
      {"up in row 0", K::Up, 0, 2, 0, 2, all, 0, {}, {{0, 2}}},
      {"down", K::Down, 0, 6, 1, 6, all, 0, {}, {{0, 6}, {1, 6}}},
      {"down in row 1", K::Down, 1, 6, 1, 6, all, 0, {}, {{1, 6}}},
      {"left", K::Left, 1, 1, 1, 0, all, 0, {}, {{1, 0}, {1, 1}}},
      {"left in column 0", K::Left, 1, 0, 1, 0, all, 0, {}, {{1, 0}}},
      {"right onto a pair's second column", K::Right, 0, 3, 0, 4, all, 0, {}, {{0, 3}, {0, 4}}},
      {"right in the last column", K::Right, 0, 9, 0, 9, all, 0, {}, {{0, 9}}},
      {"space", " ", 0, 1, 0, 1, all, 0, {}, {{0, 1}}},
      {"a letter outside A to Z", QString::fromUtf8("é"), 0, 1, 0, 1, all, 0, {}, {{0, 1}}},
      {"Tab", K::Tab, 0, 1, 0, 1, all, 0, {}, {{0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh(c.row, c.column);
    GridSelection expected = s;
    expected.mRow = c.toRow;
    expected.mColumn = c.toColumn;
    EXPECT_TRUE(StripKeys::KeyDown(*strip, s, c.key, actions));
    EXPECT_EQ(Members(s), Members(expected));
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(edits, c.edits);
    EXPECT_EQ(Repainted(), c.repaints);
  }
}

// A layout with fewer columns can leave the current cell past the strip:
// the keys then read, write and edit nothing there, and the arrows bring the
// cell back.
TEST_F(Keys, ACurrentCellPastTheStripIsNeitherReadNorWritten) {
  struct Case {
    QString key;
    int toColumn;
    Cells repaints;
  } cases[] = {{K::Backspace, 15, {}},  {K::Delete, 15, {}}, {K::Return, 15, {}},
               {"a", 15, {}},           {"4", 15, {}},       {K::Left, 14, {}},
               {K::Right, 9, {{0, 9}}}, {K::Up, 15, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.toStdString());
    Fresh(0, 15);
    const QStringList before = Texts();
    EXPECT_TRUE(StripKeys::KeyDown(*strip, s, c.key, actions));
    EXPECT_EQ(s.mRow, 0);
    EXPECT_EQ(s.mColumn, c.toColumn);
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(marks, 0);
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(strip->repaints, c.repaints);
  }
}

}  // namespace
