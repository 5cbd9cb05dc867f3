/*
 * Tests the list's hierarchical mode. Folders expand through onExpandRow, which the fixture
 * answers by adding children from a map, and each row's RowInfo then holds Indent, NodeType,
 * IsLastChild and a ConnectionList of one connector code per level. Also covered: ExpandFully and
 * CollapseAll, the option-click and key shortcuts, InhibitConnector's guards, and a flat list
 * where tree calls do nothing. The last tests cover the grey connector lines DrawHierLines draws
 * from a record.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "listbox/ListHarness.h"

namespace {

// Snapshot of a row record's tree fields, compared by value. NodeOf gives indent -1 with no
// connections when a row has no RowInfo.
struct Node {
  int indent;
  std::vector<std::uint8_t> connections;
  bool isLastChild;
  bool operator==(const Node&) const = default;
};

void PrintTo(const Node& n, std::ostream* os) {
  *os << "{indent " << n.indent << ", [";
  for (auto c : n.connections) *os << int(c) << ' ';
  *os << "], last " << n.isLastChild << '}';
}

// The expand handler looks up the expanded row's column-0 text in children, so a folder's children
// depend only on its label. Each test fills the map before expanding.
struct TreeList : ::testing::Test {
  ListHarness list;
  // Children each expansion adds, by the expanded row's text; a leading
  // "+" makes a folder, a trailing "!" inhibits the connector.
  std::map<QString, QStringList> children;
  void SetUp() override {
    list.Hierarchical(true);
    list.onExpandRow = [&](int row) {
      // c is a copy, so chop and the "+" check leave the map's lists untouched for later
      // expansions.
      for (QString c : children[list.Cell(row, 0)]) {
        const bool inhibit = c.endsWith('!');
        if (inhibit) c.chop(1);
        if (c.startsWith('+')) list.AddFolder(c.mid(1));
        else list.AddRow(c);
        // LastIndex is the row just added. InhibitConnector has to be called here, inside
        // onExpandRow, or it throws (see InhibitConnectorMisuse).
        if (inhibit) list.InhibitConnector(list.LastIndex());
      }
    };
  }
  std::shared_ptr<RowInfo> Rec(int row) const { return list.RealRowTag(row).As<RowInfo>(); }
  Node NodeOf(int row) const {
    auto r = Rec(row);
    return r ? Node{r->Indent, r->ConnectionList, r->IsLastChild} : Node{-1, {}, false};
  }
  std::vector<Node> Nodes(int from, int to) const {
    std::vector<Node> out;
    for (int r = from; r <= to; ++r) out.push_back(NodeOf(r));
    return out;
  }
};

TEST_F(TreeList, ExpandingAFolderSettlesItsChildrensConnections) {
  struct Case {
    QStringList kids;
    std::vector<Node> nodes;
    bool hasChildren;
  };
  // Codes as the expectations show them: 0 for a child with a drawn sibling below, 1 for the last
  // drawn child, 2 for no connector. With "c!", c gets 2 and b becomes the last child with 1. If
  // every child is inhibited, the folder reports no children.
  for (const Case& c : std::vector<Case>{
           {{"a", "b", "c"}, {{1, {0}, false}, {1, {0}, false}, {1, {1}, true}}, true},
           // An inhibited last child: the one above gets the half line.
           {{"a", "b", "c!"}, {{1, {0}, false}, {1, {1}, true}, {1, {2}, true}}, true},
           {{"a!", "b!"}, {{1, {2}, true}, {1, {2}, true}}, false},
           {{}, {}, false},
       }) {
    // Each case starts from an empty list, so the folder is always row 0 and its children are rows
    // 1 onwards.
    list.DeleteAllRows();
    children["F"] = c.kids;
    list.AddFolder("F");
    list.Expanded(0, true);
    EXPECT_EQ(Nodes(1, list.ListCount() - 1), c.nodes) << c.kids.join(",").toStdString();
    EXPECT_EQ(Rec(0)->HasChildren, c.hasChildren);
    EXPECT_EQ(Rec(0)->NodeType, 1);
    EXPECT_TRUE(list.ParentStack().empty());
  }
}

TEST_F(TreeList, AGrandchildRepeatsItsParentsConnections) {
  children["F"] = {"+G", "+H"};
  children["G"] = {"x"};
  children["H"] = {"y"};
  list.AddFolder("F");
  // H is expanded before G so that x is inserted between existing rows. The codes must then be
  // right for rows added in the middle.
  list.Expanded(0, true);  // F, G, H
  list.Expanded(2, true);  // F, G, H, y: H is the last child
  list.Expanded(1, true);  // F, G, x, H, y
  EXPECT_EQ(list.Cell(2, 0), "x");
  // x's level-1 code is 0 because H still follows G under F. y's is 2 because H is F's last child,
  // so nothing continues past it at level 1.
  EXPECT_EQ(NodeOf(2), (Node{2, {0, 1}, true}));
  EXPECT_EQ(NodeOf(4), (Node{2, {2, 1}, true}));
}

TEST_F(TreeList, ExpandFullyOpensEveryDescendantAndCollapseAllClosesTheTop) {
  children["F"] = {"+G", "a"};
  children["G"] = {"+H"};
  children["H"] = {"z"};
  children["K"] = {"k"};
  list.AddFolder("F");
  list.AddFolder("K");
  // With -1, every folder at every depth is opened, including G and H, which exist only after F
  // opens. The order shows each folder's children placed directly below it.
  list.ExpandFully(-1);
  EXPECT_FALSE(list.ExpandAll());
  QStringList shown;
  for (int r = 0; r < list.ListCount(); ++r) shown << list.Cell(r, 0);
  EXPECT_EQ(shown, QStringList({"F", "G", "H", "z", "a", "K", "k"}));

  // Only the two top-level folders remain, so nested folders are closed as well.
  list.CollapseAll();
  EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(TreeList, AnOptionClickInColumnZeroExpandsEverything) {
  list.AddFolder("F");
  // The first field of KeyboardState is the option key (see Step below), so clicks here count as
  // option-clicks.
  fw::Keyboard::Override(fw::KeyboardState{true, false, false});
  // Column 1 leaves ExpandAll off; only column 0 sets it, and any key press clears it again.
  list.Event_CellClick(0, 1, 0, 0);
  EXPECT_FALSE(list.ExpandAll());
  list.Event_CellClick(0, 0, 0, 0);
  EXPECT_TRUE(list.ExpandAll());
  list.Event_KeyDown("a");
  EXPECT_FALSE(list.ExpandAll());
  fw::Keyboard::Override(std::nullopt);
}

TEST_F(TreeList, FolderKeys) {
  children["F"] = {"+G", "a"};
  children["G"] = {"b"};
  list.AddFolder("F");
  list.AddRow("plain");
  struct Step {
    bool option, shift;
    QString key;
    int row;
    bool answer;
    int rowsAfter;
  };
  // Space toggles the folder; option+Down opens one level and option+Up closes it;
  // option+shift+Down opens fully, adding b. Other option keys are taken with no effect; plain "x"
  // and space on a non-folder row return false.
  for (const Step& s : std::vector<Step>{
           {false, false, " ", 0, true, 4},  // F, G, a, plain
           {false, false, " ", 0, true, 2},
           {true, false, fw::Keys::Down, 0, true, 4},
           {true, false, fw::Keys::Up, 0, true, 2},
           {true, true, fw::Keys::Down, 0, true, 5},  // F, G, b, a, plain
           {true, false, "x", 0, true, 5},            // taken, nothing done
           {false, false, "x", 0, false, 5},
           {false, false, " ", 4, false, 5},  // not a folder
       }) {
    fw::Keyboard::Override(fw::KeyboardState{s.option, s.shift, false});
    EXPECT_EQ(list.HierarchicalKeyDownHandler(s.key, s.row), s.answer) << s.key.toStdString();
    EXPECT_EQ(list.ListCount(), s.rowsAfter) << s.key.toStdString();
  }
  // Clears the override so later tests see the real keyboard.
  fw::Keyboard::Override(std::nullopt);

  // Keys the owner leaves reach the folder of the one selected row.
  list.ListIndex(0);
  bool ownerAnswer = true;
  // The owner's handler is asked first. Answering true keeps the five rows, while false lets the
  // key reach the selected folder, which space collapses to two rows.
  list.onKeyDown = [&](const QString&) { return ownerAnswer; };
  EXPECT_TRUE(list.Event_KeyDown(" "));
  EXPECT_EQ(list.ListCount(), 5);
  ownerAnswer = false;
  EXPECT_TRUE(list.Event_KeyDown(" "));
  EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(TreeList, InhibitConnectorMisuse) {
  // Returns the exception's class and message, or "none" when the call does not throw.
  auto message = [&](int row) -> QString {
    try {
      list.InhibitConnector(row);
    } catch (const fw::RuntimeException& e) {
      return e.ClassName() + ": " + e.Message();
    }
    return "none";
  };
  list.AddFolder("F");
  EXPECT_EQ(message(0),
            "UnsupportedOperationException: InhibitConnector May only be called from the "
            "ExpandRow Event");
  QString inside;
  // Inside the expand event, calling it on the folder itself (level 0) fails with a different
  // error than outside it.
  list.onExpandRow = [&](int row) { inside = message(row); };
  list.Expanded(0, true);
  EXPECT_EQ(
      inside,
      "OutOfBoundsException: InhibitConnector is valid only for rows with an ident Level > 0");
}

// Without Hierarchical(true), AddFolder makes a plain row with no record. Folder flags do not
// stick, the expand callback never runs, and tree calls neither throw nor change rows. Inserts
// with a level add rows but no records.
TEST(FlatList, TreeOperationsStayIdle) {
  ListHarness list;
  list.onExpandRow = [&](int) { ADD_FAILURE() << "expanded"; };
  list.AddFolder("F");
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_FALSE(list.RowIsFolder(0));
  EXPECT_FALSE(list.RealRowTag(0).As<RowInfo>());
  list.RowIsFolder(0, true);
  EXPECT_FALSE(list.RowIsFolder(0));
  list.ExpandFully(-1);
  list.CollapseAll();
  list.InhibitConnector(0);
  EXPECT_FALSE(list.ExpandAll());
  list.InsertRow(0, "r", 1);
  list.InsertFolder(0, "f", 1);
  EXPECT_EQ(list.ListCount(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_FALSE(list.RealRowTag(r).As<RowInfo>());
}

TEST_F(TreeList, InsertedRowsGetTheirLevel) {
  list.AddFolder("F");
  // Later inserts at row 1 push this row down to row 3; it was inserted at level 0 and has no
  // record.
  list.InsertRow(1, "plain top", 0);  // no level to note: no record
  list.InsertRow(1, "r", 2);
  list.InsertFolder(1, "f", 1);
  EXPECT_FALSE(Rec(3));
  // Level-2 row r gets NodeType 0, folder f at level 1 gets NodeType 1, and neither has
  // connections until a parent expands.
  EXPECT_EQ(Rec(2)->Indent, 2);
  EXPECT_EQ(Rec(2)->NodeType, 0);
  EXPECT_EQ(Rec(1)->Indent, 1);
  EXPECT_EQ(Rec(1)->NodeType, 1);
  EXPECT_TRUE(Rec(1)->ConnectionList.empty());
}

struct NodeLines : ::testing::Test {
  ListHarness list;
  std::shared_ptr<fw::RecordingSurface> rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g{rec, 100, 20};
  void SetUp() override {
    // Rows are 20 px high, so horizontal connectors run at y 10.
    list.DefaultRowHeight(20);  // mid 10
    list.AddRow("a");
  }
  std::vector<std::array<double, 4>> Lines() const {
    std::vector<std::array<double, 4>> out;
    for (const auto& op : rec->Ops(fw::DrawOp::Line)) {
      // Every connector line must be drawn in 0xA2A2A2.
      EXPECT_EQ(op.state.foreColor, 0xA2A2A2u);
      out.push_back({op.x, op.y, op.x2(), op.y2()});
    }
    return out;
  }
};

TEST_F(NodeLines, LevelTwoRow) {
  struct Case {
    int nodeType;
    bool inhibited;
    std::vector<std::array<double, 4>> lines;
  };
  // Level centres sit 12 px apart (x 9 and 21). Code 0 at level 1 draws a full-height line from 0
  // to 19, and code 1 at level 2 draws a line down to the middle plus a stub to the text. The stub
  // ends at 33 for node types 0 and 2 and at 29 for a folder, and an inhibited row has no stub.
  for (const Case& c : std::vector<Case>{
           {0, false, {{9, 0, 9, 19}, {21, 0, 21, 10}, {21, 10, 33, 10}}},
           {2, false, {{9, 0, 9, 19}, {21, 0, 21, 10}, {21, 10, 33, 10}}},
           {1, false, {{9, 0, 9, 19}, {21, 0, 21, 10}, {21, 10, 29, 10}}},
           {0, true, {{9, 0, 9, 19}, {21, 0, 21, 10}}},
       }) {
    auto r = list.GetAssignRowTagSubclass(0);
    r->Indent = 2;
    r->ConnectionList = {0, 1};
    r->NodeType = c.nodeType;
    r->InhibitParentConnection = c.inhibited;
    // Clears the recorder so each case sees only its own lines.
    rec->Clear();
    list.DrawHierLines(g, 0);
    EXPECT_EQ(Lines(), c.lines) << "node type " << c.nodeType;
  }
}

TEST_F(NodeLines, UnknownCodesAreErrors) {
  auto r = list.GetAssignRowTagSubclass(0);
  r->Indent = 1;
  auto message = [&] {
    try {
      list.DrawHierLines(g, 0);
    } catch (const fw::OutOfBoundsException& e) {
      EXPECT_EQ(e.ErrorNumber(), 0);
      return e.Message();
    }
    return QString("none");
  };
  r->ConnectionList = {3};
  EXPECT_EQ(message(), "DrawHierLines: Unknown Connection Type: 3");
  r->ConnectionList = {1};
  r->NodeType = 7;
  EXPECT_EQ(message(), "DrawHierLines: Unknown Node Type: 7");
}

}  // namespace
