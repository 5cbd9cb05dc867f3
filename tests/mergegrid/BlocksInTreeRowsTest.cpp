#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GridFixture.h"
#include "framework/Errors.h"

namespace {

using Blocks = std::vector<std::shared_ptr<MergedCells>>;

class TreeGrid : public TestGrid {
 public:
  using ListboxMergable::Event_CompareRows;
  using TestGrid::TestGrid;
};

// A tree grid of five columns. Each row carries its name in column 4, which
// no block covers, so the rows can be followed as they move; the owner's
// ExpandRow adds the rows named in `children`.
struct Tree : ::testing::Test {
  TreeGrid g{0, 5};
  QStringList children;
  std::function<void(int row)> duringExpansion = [](int) {};

  void SetUp() override {
    g.Hierarchical(true);
    g.SelectionType(1);
    g.onExpandRow = [&](int row) {
      duringExpansion(row);
      for (const QString& name : children) add(name);
    };
  }
  void add(const QString& name) {
    g.AddRow(name);
    g.fw::Listbox::Cell(g.LastIndex(), 4, name);
  }
  void folder(const QString& name) {
    g.AddFolder(name);
    g.fw::Listbox::Cell(g.LastIndex(), 4, name);
  }
  void expand(int row, const QStringList& names) {
    children = names;
    g.Expanded(row, true);
  }
  // Each row's name and depth: "F/0 a/1 ...".
  std::string shape() const {
    QStringList rows;
    for (int r = 0; r < g.ListCount(); ++r)
      rows << QString("%1/%2").arg(g.fw::Listbox::Cell(r, 4)).arg(g.RowDepth(r));
    return rows.join(' ').toStdString();
  }
  int top(const std::shared_ptr<MergedCells>& b) const { return b->TopRow; }
};

TEST_F(Tree, CollapsingAFolderMovesTheBlocksBelowItsChildrenUp) {
  folder("F");
  expand(0, {"a", "b", "c"});
  add("x");
  add("y");
  g.fw::Listbox::Cell(5, 2, "q");
  auto p = Merge(g, 4, 0, 2, 2);  // x and y
  auto q = Merge(g, 5, 2, 1, 2);  // y
  auto inChild = Merge(g, 2, 0, 1, 2);
  g.Selected(2, true);
  g.Selected(5, true);
  ASSERT_EQ(g.SelectedBlocks, (Blocks{inChild, p, q}));

  g.Expanded(0, false);

  EXPECT_EQ(shape(), "F/0 x/0 y/0");
  EXPECT_EQ(top(p), 1);
  EXPECT_EQ(top(q), 2);
  // Read through their anchors, the blocks are where their rows are.
  EXPECT_EQ(g.Cell(2, 1), "x");
  EXPECT_EQ(g.Cell(2, 3), "q");
  // The block of the child that went is no longer shown selected, although
  // its old row number now names a selected row.
  EXPECT_EQ(g.SelectedBlocks, (Blocks{p, q}));
}

// A folder whose row starts a block reaching two rows below it (a, b), with
// other children after them and top-level rows x and y below.
struct FolderBlock : Tree {
  std::shared_ptr<MergedCells> k, x, y;
  void build(const QStringList& others, bool below) {
    folder("F");
    expand(0, QStringList{"a", "b"} + others);
    k = Merge(g, 0, 0, 3, 2);
    g.fw::Listbox::CellBold(2, 4, true);
    if (!below) return;
    add("x");
    add("y");
    const int xr = g.ListCount() - 2;
    g.fw::Listbox::Cell(xr, 2, "x2");
    x = Merge(g, xr, 2, 1, 2);
    y = Merge(g, xr + 1, 0, 1, 2);
  }
  // The block's rows, as they are kept.
  void expectBlockRowsKept(const std::shared_ptr<RowInfo>& a, const std::shared_ptr<RowInfo>& b) {
    EXPECT_EQ(top(k), 0);
    EXPECT_EQ(k->Rows, 3);
    for (auto [r, c] : Cells{{0, 0}, {1, 0}, {2, 1}}) EXPECT_EQ(g.BlockAt(r, c), k);
    EXPECT_EQ(g.RealRowTag(1).As<RowInfo>(), a);
    EXPECT_EQ(g.RealRowTag(2).As<RowInfo>(), b);
    EXPECT_EQ(a->Indent, 0);
    EXPECT_TRUE(a->ConnectionList.empty());
    EXPECT_TRUE(g.fw::Listbox::CellBold(2, 4));
  }
};

TEST_F(FolderBlock, WithoutOtherChildrenTheBlockRowsStayAtTheFoldersLevel) {
  build({}, true);
  auto a = g.RealRowTag(1).As<RowInfo>(), b = g.RealRowTag(2).As<RowInfo>();
  g.Selected(2, true);

  g.Expanded(0, false);

  EXPECT_EQ(shape(), "F/0 a/0 b/0 x/0 y/0");
  expectBlockRowsKept(a, b);
  EXPECT_FALSE(g.Selected(1));
  EXPECT_TRUE(g.Selected(2));
  EXPECT_EQ(top(x), 3);
  EXPECT_EQ(g.Cell(3, 3), "x2");
}

TEST_F(FolderBlock, OtherChildrenGoTheBlockRowsComeBackAndExpandingAgainRestoresThem) {
  build({"c", "d", "e", "f"}, true);
  auto inD = Merge(g, 4, 2, 1, 2);
  auto a = g.RealRowTag(1).As<RowInfo>(), b = g.RealRowTag(2).As<RowInfo>();
  g.Selected(1, true);
  g.Selected(4, true);
  ASSERT_EQ(g.SelectedBlocks, (Blocks{k, inD}));

  g.Expanded(0, false);

  EXPECT_EQ(shape(), "F/0 a/0 b/0 x/0 y/0");
  expectBlockRowsKept(a, b);
  EXPECT_TRUE(g.Selected(1));
  EXPECT_EQ(top(x), 3);  // up by the four children that went
  EXPECT_EQ(top(y), 4);
  EXPECT_EQ(g.Cell(3, 3), "x2");
  EXPECT_EQ(g.SelectedBlocks, (Blocks{k}));

  // Expanding: the block rows are the folder's first children before the
  // owner adds the others.
  std::string seen;
  duringExpansion = [&](int) {
    seen = shape();
    EXPECT_EQ(a->NodeType, 2);
    EXPECT_EQ(b->Indent, 1);
    EXPECT_EQ(b->ConnectionList.size(), 1u);
  };
  expand(0, {"c", "d", "e", "f"});

  EXPECT_EQ(seen, "F/0 a/1 b/1 x/0 y/0");
  EXPECT_EQ(shape(), "F/0 a/1 b/1 c/1 d/1 e/1 f/1 x/0 y/0");
  EXPECT_EQ(top(k), 0);
  EXPECT_EQ(g.BlockAt(2, 1), k);
  EXPECT_EQ(g.RealRowTag(1).As<RowInfo>(), a);
  EXPECT_TRUE(g.Selected(1));
  EXPECT_TRUE(g.fw::Listbox::CellBold(2, 4));
  EXPECT_EQ(top(x), 7);
  EXPECT_EQ(g.Cell(7, 3), "x2");
}

TEST_F(FolderBlock, ChildrenThatRunToTheEndOfTheListGoToo) {
  build({"c", "d"}, false);
  auto a = g.RealRowTag(1).As<RowInfo>(), b = g.RealRowTag(2).As<RowInfo>();

  g.Expanded(0, false);

  EXPECT_EQ(shape(), "F/0 a/0 b/0");
  expectBlockRowsKept(a, b);
}

TEST_F(Tree, InhibitingTheConnectorOfABlockRowInhibitsTheWholeBlock) {
  folder("G");
  duringExpansion = [&](int) {
    add("r");
    add("p");
    add("q");
    g.MergeCells(2, 0, 2, 1);
    g.InhibitConnector(3);  // the block's covered row
  };
  expand(0, {});
  auto rec = [&](int r) { return g.RealRowTag(r).As<RowInfo>(); };
  // The block hangs off no line; r above it is the last joined child.
  EXPECT_EQ(rec(2)->ConnectionList, (std::vector<std::uint8_t>{RowInfo::NoLine}));
  EXPECT_EQ(rec(3)->ConnectionList, (std::vector<std::uint8_t>{RowInfo::NoLine}));
  EXPECT_EQ(rec(1)->ConnectionList, (std::vector<std::uint8_t>{RowInfo::HalfLine}));
  EXPECT_TRUE(rec(2)->InhibitParentConnection);
  EXPECT_TRUE(rec(0)->HasChildren);
}

TEST(TreeMisuse, ErrorsOfBlocksInTreeRows) {
  struct Case {
    const char* name;
    std::function<void(TestGrid& g)> act;
    std::function<bool(const fw::RuntimeException&)> kind;
    QString message;
  };
  auto unsupported = [](const fw::RuntimeException& e) {
    return dynamic_cast<const fw::UnsupportedOperationException*>(&e) != nullptr;
  };
  auto outOfBounds = [](const fw::RuntimeException& e) {
    return dynamic_cast<const fw::OutOfBoundsException*>(&e) != nullptr;
  };
  auto typeMismatch = [](const fw::RuntimeException& e) {
    return dynamic_cast<const fw::TypeMismatchException*>(&e) != nullptr;
  };
  // Rows 0-1 top-level and merged in column 0; row 2 a folder with a
  // one-row block; row 3 top-level.
  const Case cases[] = {
      {"connector of a block row outside an expansion", [](TestGrid& g) { g.InhibitConnector(1); },
       unsupported, "InhibitConnector May only be called from the ExpandRow Event"},
      {"connector of a top-level block row inside an expansion",
       [](TestGrid& g) {
         g.onExpandRow = [&](int) { g.InhibitConnector(1); };
         g.Expanded(2, true);
       },
       outOfBounds, "InhibitConnector is valid only for rows with an ident Level > 0"},
      {"a block reaching over a folder with a block of its own",
       [](TestGrid& g) { g.MergeCells(1, 2, 3, 1); }, typeMismatch,
       "MergeCells: Can Not Merge an Internal Folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGrid g(0, 4);
    g.Hierarchical(true);
    g.AddRow("x");
    g.AddRow("y");
    g.AddFolder("G");
    g.AddRow("z");
    g.MergeCells(0, 0, 2, 1);
    g.MergeCells(2, 2, 1, 2);
    try {
      c.act(g);
      ADD_FAILURE() << "no error";
    } catch (const fw::RuntimeException& e) {
      EXPECT_TRUE(c.kind(e)) << e.ClassName().toStdString();
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(e.ErrorNumber(), 0);
    }
  }
}

TEST(TreeMisuse, AListThatIsNotATreeIgnoresConnectors) {
  TestGrid g(2, 48);
  g.MergeCells(0, 0, 2, 2);
  EXPECT_NO_THROW(g.InhibitConnector(1));
  EXPECT_FALSE(g.RowRecord(1)->InhibitParentConnection);
}

TEST(Sorting, TheOwnerComparesBlocksByTheirLeftColumns) {
  TreeGrid g(4, 5);
  g.MergeCells(0, 1, 1, 2);
  g.MergeCells(2, 1, 1, 3);
  struct Call {
    int row1, column1, row2, column2, mergeFlags, column;
    bool operator==(const Call&) const = default;
  };
  Call seen{};
  g.onCompareRows = [&](int r1, int c1, int r2, int c2, int flags, int column, int& result) {
    seen = {r1, c1, r2, c2, flags, column};
    result = -1;
    return true;
  };
  struct Case {
    int row1, row2, column;
    Call owner;
  };
  const Case cases[] = {
      {0, 2, 2, {0, 1, 2, 1, 3, 2}},  // both cells in blocks
      {1, 2, 3, {1, 3, 2, 1, 2, 3}},  // only the second
      {0, 3, 2, {0, 1, 3, 2, 1, 2}},  // only the first
      {1, 3, 0, {1, 0, 3, 0, 0, 0}},  // neither
  };
  for (const Case& c : cases) {
    int result = 0;
    EXPECT_TRUE(g.Event_CompareRows(c.row1, c.row2, c.column, result));
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(seen == c.owner) << c.row1 << "," << c.row2 << " col " << c.column;
  }
}

}  // namespace
