/*
 * Tests the list's editing, events and small helpers. In a single-line editor, Return inserts a
 * line ending and doesn't reach the owner. A cell's text has uniform line endings by the time the
 * owner hears it lost the focus. Check boxes move the text right, the owner's answers come back as
 * the event's result, and IsActive depends on the enabled state, the focus and CustomEdit. The
 * EditedList fixture hosts a 300 x 100 two-column list with one row and logs every key that
 * reaches onCellKeyDown.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "framework/Keys.h"
#include "framework/Text.h"
#include "framework/TextArea.h"
#include "listbox/ListHarness.h"
#include "support/WindowWait.h"

namespace {

struct EditedList : ::testing::Test {
  QWidget host;
  ListHarness list{"GridList"};
  std::vector<QString> reported;  // keys that reached the owner
  void SetUp() override {
    host.resize(400, 200);
    list.Host(&host);
    list.SetBounds(0, 0, 300, 100);
    list.ColumnCount(2);
    list.AddRow("ab", "x");
    // Returns false, so the owner doesn't claim the key, and the result only shows what the list
    // itself did.
    list.onCellKeyDown = [&](int, int, const QString& key) {
      reported.push_back(key);
      return false;
    };
  }
};

TEST_F(EditedList, ReturnStartsANewLineOnlyInASingleLineEditor) {
  struct Case {
    bool multiLine;
    bool reportedToOwner;
  };
  // The multi-line editor passes Return to the owner; the single-line editor keeps it.
  for (const Case& c : std::vector<Case>{{false, false}, {true, true}}) {
    reported.clear();
    list.EditCell(0, 0);
    fw::TextArea* editor = list.ActiveCell();
    ASSERT_TRUE(editor);
    editor->MultiLine(c.multiLine);
    editor->Text("ab");
    editor->SelStart(1);
    // True means the list handled the key itself and didn't report it.
    const bool handled = list.Event_CellKeyDown(0, 0, fw::Keys::Return);
    EXPECT_EQ(handled, !c.reportedToOwner);
    EXPECT_EQ(reported.size(), c.reportedToOwner ? 1u : 0u);
    if (!c.reportedToOwner) {
      // With the caret at 1, "ab" is split between a and b.
      EXPECT_EQ(editor->Text(), "a" + fw::EndOfLine() + "b");
      EXPECT_TRUE(editor->Visible());  // still editing
    }
  }
  // Any other key is the owner's, answer included.
  reported.clear();
  // This time the owner claims the key, so the test can check that its true answer comes back.
  list.onCellKeyDown = [&](int, int, const QString& key) {
    reported.push_back(key);
    return true;
  };
  EXPECT_TRUE(list.Event_CellKeyDown(0, 0, "q"));
  EXPECT_EQ(reported, std::vector<QString>{"q"});
}

TEST_F(EditedList, ReturnTypedByTheUserInASingleLineEditor) {
  list.EditCell(0, 0);
  fw::TextArea* editor = list.ActiveCell();
  editor->MultiLine(false);
  editor->Text("In1");
  editor->SelStart(2);
  // Sends Return through the editor's own key path rather than calling Event_CellKeyDown directly.
  editor->SimulateKey(Qt::Key_Return, "\r");
  EXPECT_EQ(editor->Text(), "In" + fw::EndOfLine() + "1");
  EXPECT_TRUE(reported.empty());
}

TEST_F(EditedList, TheOwnerSeesUniformLineEndingsWhenACellLosesTheFocus) {
  QString seen;
  list.onCellLostFocus = [&](int row, int column) { seen = list.Cell(row, column); };
  // CRLF, a lone CR and a lone LF must all reach the owner as fw::EndOfLine.
  for (const QString& typed : {QString("a\r\nb"), QString("a\rb"), QString("a\nb")}) {
    seen.clear();
    list.Cell(0, 1, typed);
    list.Event_CellLostFocus(0, 1);
    EXPECT_EQ(seen, "a" + fw::EndOfLine() + "b");
  }
}

TEST_F(EditedList, AnEditEndingWithMixedLineEndingsReachesTheOwnerUniform) {
  QString seen;
  list.onCellLostFocus = [&](int row, int column) { seen = list.Cell(row, column); };
  list.EditCell(0, 0);
  list.ActiveCell()->Text("a\r\nb");
  // Moving focus to the list takes it from the editor, which ends the edit. Both the owner and the
  // stored cell then see uniform endings.
  list.SetFocus();  // the editor loses the focus and the edit ends
  EXPECT_EQ(seen, "a" + fw::EndOfLine() + "b");
  EXPECT_EQ(list.Cell(0, 0), "a" + fw::EndOfLine() + "b");
}

TEST(ListboxClass, TextXOffset) {
  ListHarness list;
  list.ColumnCount(3);
  list.AddRow("a", "b", "c");
  list.CellType(0, 2, 2);
  // Plain text starts 4 px in. A check box cell type 2 pushes it to 24, whether set on the cell or
  // on its column.
  EXPECT_EQ(list.TextXOffset(0, 0), 4);
  EXPECT_EQ(list.TextXOffset(0, 1), 4);
  EXPECT_EQ(list.TextXOffset(0, 2), 24);  // a check box
  list.ColumnType(1, 2);
  EXPECT_EQ(list.TextXOffset(0, 1), 24);  // the column's check box
}

TEST(ListboxClass, EventsReachTheOwnerAndTheirAnswersCount) {
  ListHarness list;
  list.ColumnCount(2);
  list.AddRow("a", "b");
  std::vector<QString> log;
  bool answer = false;
  list.onKeyDown = [&](const QString& key) {
    log.push_back("key " + key);
    return answer;
  };
  list.onCellClick = [&](int row, int column, int x, int y) {
    log.push_back(QString("click %1 %2 %3 %4").arg(row).arg(column).arg(x).arg(y));
    return answer;
  };
  list.onOpen = [&] { log.push_back("open"); };
  // Opens before any event, so "open" comes first in the log.
  list.Open();
  EXPECT_FALSE(list.Event_KeyDown("k"));
  EXPECT_FALSE(list.Event_CellClick(0, 1, 5, 6));
  // Flipping the answer shows that each event returns what its callback returned.
  answer = true;
  EXPECT_TRUE(list.Event_KeyDown("j"));
  EXPECT_TRUE(list.Event_CellClick(0, 0, 1, 2));
  EXPECT_EQ(log,
            (std::vector<QString>{"open", "key k", "click 0 1 5 6", "key j", "click 0 0 1 2"}));
}

TEST(ListboxClass, IsActive) {
  QWidget host;
  host.show();
  host.activateWindow();
  // Waits until the window is active, since list.Active is asserted before any focus checks.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host, kWindowWaitMs));
  ListHarness list;
  ListHarness other;
  list.Host(&host);
  other.Host(&host);
  ASSERT_TRUE(list.Active());
  list.SetFocus();
  EXPECT_TRUE(list.IsActive());
  // Disabled, the list isn't active even though it holds the focus.
  list.Enabled(false);  // disabled, though it holds the focus
  EXPECT_FALSE(list.IsActive());
  list.Enabled(true);
  other.SetFocus();
  EXPECT_FALSE(list.IsActive());
  // With CustomEdit set, the list counts as active while the other list has the focus.
  list.CustomEdit(true);  // the subclass's editor has the focus
  EXPECT_TRUE(list.IsActive());
}

// Checks both flat and hierarchical lists. A row added with or without text has no RowInfo behind
// its real tag, and a row added without text has an empty first cell.
TEST(ListboxClass, AddRowMakesNoRecordOutsideAnExpansion) {
  for (bool tree : {false, true}) {
    ListHarness list;
    list.Hierarchical(tree);
    list.AddRow("a");
    list.AddRow();
    EXPECT_FALSE(list.RealRowTag(0).As<RowInfo>());
    EXPECT_FALSE(list.RealRowTag(1).As<RowInfo>());
    EXPECT_EQ(list.Cell(1, 0), "");
  }
}

TEST(ListboxClass, TheConstructorWithATextAddsOneRow) {
  ListHarness list("list", "first");
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.Cell(0, 0), "first");
}

}  // namespace
