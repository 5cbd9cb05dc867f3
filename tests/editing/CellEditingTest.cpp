#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include "LabelStrips.h"
#include "editing/CellEditing.h"
#include "framework/Control.h"
#include "framework/TextArea.h"
#include "mergegrid/MergedLBEF.h"
#include "support/WindowWait.h"

namespace {

// Two strips of 10 columns on a shown host, each with its block editor
// made inside it as the window makes them: strip 1's single-line, strip 2's
// multi-line. Strip 2 holds "Old" at (1, 4) and a pair "Pair" at (0, 6).
struct Editing : ::testing::Test {
  QWidget host;
  LoggingStrip strip1{10, "GridList"}, strip2{10, "GridList2"};
  MergedLBEF editor1{"MergedLBEF1"}, editor2{"MergedLBEF2"};
  GridSelection s;

  void SetUp() override {
    host.resize(800, 300);
    int top = 20;
    for (auto [strip, editor] : {std::pair{&strip1, &editor1}, std::pair{&strip2, &editor2}}) {
      strip->Host(&host);
      editor->Host(&host);
      strip->SetBounds(10, top, 400, 50);
      strip->ColumnWidths("40,40,40,40,40,40,40,40,40,40");
      strip->DefaultRowHeight(24);
      strip->ScrollBarVertical(false);
      editor->Parent(strip);
      editor->MultiLine(editor == &editor2);
      editor->ScrollBarVertical(false);
      strip->Open();
      editor->Open();
      top += 100;
    }
    strip2.Cell(1, 4, "Old");
    strip2.Cell(0, 6, "Pair");
    strip2.MergeCells(0, 6, 1, 2);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, kWindowWaitMs));
  }
  void TearDown() override { fw::FocusManager::SetFocus(nullptr); }

  bool Edit(const QString& strip, int row, int column) {
    s.grid = strip;
    return CellEditing::EditCurrentCell(strip1, strip2, s, row, column);
  }
};

TEST_F(Editing, NoStripSelectedOrACellOutsideItOpensNothing) {
  struct Case {
    QString strip;
    int row, column;
  } cases[] = {{"", 1, 4},   {"0", 1, 4}, {"3", 1, 4},  {"two", 1, 4},
               {"2", 1, 10}, {"2", 2, 4}, {"2", -1, 4}, {"1", 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strip.toStdString() + " " + std::to_string(c.row) + "," +
                 std::to_string(c.column));
    s.mRow = 0;
    s.mColumn = 1;
    EXPECT_FALSE(Edit(c.strip, c.row, c.column));
    EXPECT_EQ(s.mRow, 0);
    EXPECT_EQ(s.mColumn, 1);
    EXPECT_EQ(strip2.CellType(1, 4), 0);
    EXPECT_FALSE(strip1.ActiveCell()->Visible());
    EXPECT_FALSE(strip2.ActiveCell()->Visible());
  }
}

TEST_F(Editing, APlainCellOpensSingleLineWithItsTextSelected) {
  EXPECT_TRUE(Edit("2", 1, 4));
  EXPECT_EQ(strip2.CellType(1, 4), fw::Listbox::TypeEditable);
  fw::TextArea* editor = strip2.ActiveCell();
  EXPECT_EQ(editor, strip2.fw::Listbox::ActiveCell());  // the list box's own
  EXPECT_TRUE(editor->Visible());
  EXPECT_FALSE(editor->MultiLine());
  EXPECT_EQ(editor->Text(), "Old");
  EXPECT_EQ(editor->SelText(), "Old");
  EXPECT_EQ(s.mRow, 1);
  EXPECT_EQ(s.mColumn, 4);
  EXPECT_EQ(s.grid, "2");
  EXPECT_FALSE(strip1.ActiveCell()->Visible());
}

TEST_F(Editing, ABlockOpensItsEditorWhichStaysSingleLine) {
  ASSERT_TRUE(editor2.MultiLine());
  EXPECT_TRUE(Edit("2", 0, 7));  // the pair's second cell
  EXPECT_EQ(strip2.ActiveCell(), &editor2);
  EXPECT_TRUE(editor2.Visible());
  EXPECT_FALSE(editor2.MultiLine());
  EXPECT_EQ(editor2.Text(), "Pair");
  EXPECT_EQ(editor2.SelText(), "Pair");
  EXPECT_EQ(strip2.fw::Listbox::CellType(0, 6), fw::Listbox::TypeEditable);
  // The cell given becomes the current cell, not the block's first.
  EXPECT_EQ(s.mColumn, 7);
  // The edit ends; the next one through the strip keeps the setting.
  fw::FocusManager::SetFocus(&strip2);
  EXPECT_FALSE(editor2.Visible());
  EXPECT_FALSE(editor2.MultiLine());
}

TEST_F(Editing, TheEndOfAnEditGivesTheCellType4) {
  CellEditing::EditEnded(strip2, 1, 4);
  EXPECT_EQ(strip2.CellType(1, 4), fw::Listbox::TypeEditableTextArea);
  CellEditing::EditEnded(strip2, 0, 6);
  EXPECT_EQ(strip2.fw::Listbox::CellType(0, 6), fw::Listbox::TypeEditableTextArea);
  // A cell the strip no longer has.
  CellEditing::EditEnded(strip2, 2, 4);
  CellEditing::EditEnded(strip2, 0, 10);
}

TEST_F(Editing, TheStartOfAnEditTellsWhetherItsTextChanged) {
  CellEditing::EditStart start;
  struct Case {
    const char* what;
    int endRow, endColumn;
    QString textAtEnd;
    bool changed;
  } cases[] = {
      {"changed", 1, 4, "New", true},
      {"kept", 1, 4, "Old", false},
      {"emptied", 1, 4, "", true},
      {"another cell ended", 1, 5, "New", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    strip2.Cell(1, 4, "Old");
    start.Opened(strip2, 1, 4);
    strip2.Cell(c.endRow, c.endColumn, c.textAtEnd);
    EXPECT_EQ(start.ChangedAtEnd(strip2, c.endRow, c.endColumn), c.changed);
    // Used up: a second end belongs to no edit that started.
    EXPECT_FALSE(start.ChangedAtEnd(strip2, c.endRow, c.endColumn));
  }
  // An edit of a pair's text on the bottom line reads the pair's text.
  strip1.Cell(1, 2, "A");
  strip1.MergeCells(1, 2, 1, 2);
  start.Opened(strip1, 1, 2);
  strip1.fw::Listbox::Cell(1, 2, "AB");
  EXPECT_TRUE(start.ChangedAtEnd(strip1, 1, 2));
}

}  // namespace
