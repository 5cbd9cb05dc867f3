/*
 * Tests the record kept behind each tag: ItemInfo for cells and RowInfo for rows. CellTag and
 * RowTag read and write the caller's value, which lives in the record's Tag once a record exists,
 * while RealCellTag and RealRowTag return the record itself. GetAssign… creates a record on demand
 * through the owner's onMake… callbacks and carries over any tag already set. Reads outside the
 * list give nil or default values.
 */
#include <gtest/gtest.h>

#include "listbox/ListHarness.h"

namespace {

// Three columns and two rows, so valid cells run from (0,0) to (1,2); the out-of-range tests count
// on these bounds.
struct TaggedList : ::testing::Test {
  ListHarness list;
  void SetUp() override {
    list.ColumnCount(3);
    list.AddRow("a", "b", "c");
    list.AddRow("d", "e", "f");
  }
};

TEST_F(TaggedList, ACallersCellTagSurvivesBehindARecord) {
  list.CellTag(0, 1, "mine");
  EXPECT_EQ(list.CellTag(0, 1), fw::Tag("mine"));
  // Creating the record moves the plain tag set above into its Tag, and CellTag keeps reading
  // "mine" through it.
  auto rec = list.GetAssignCellTagSubclass(0, 1);
  ASSERT_TRUE(rec);
  EXPECT_EQ(list.RealCellTag(0, 1).As<ItemInfo>(), rec);
  EXPECT_EQ(rec->Tag, fw::Tag("mine"));
  EXPECT_EQ(list.CellTag(0, 1), fw::Tag("mine"));

  // A caller's value now goes into the record, which stays.
  list.CellTag(0, 1, 42);
  // Writing a plain value to a cell that has a record changes only the record's Tag. The same
  // record object stays in place and is returned again by GetAssign.
  EXPECT_EQ(list.RealCellTag(0, 1).As<ItemInfo>(), rec);
  EXPECT_EQ(rec->Tag, fw::Tag(42));
  EXPECT_EQ(list.GetAssignCellTagSubclass(0, 1), rec);
}

TEST_F(TaggedList, ARecordPassedInReplacesTheRecord) {
  list.CellTag(1, 2, "mine");
  auto old = list.GetAssignCellTagSubclass(1, 2);
  auto fresh = std::make_shared<ItemInfo>();
  // An ItemInfo passed in is taken as the new record, not as a tag value. The old record keeps
  // "mine", and CellTag now reads the fresh record's empty Tag.
  list.CellTag(1, 2, fresh);
  EXPECT_EQ(list.RealCellTag(1, 2).As<ItemInfo>(), fresh);
  EXPECT_TRUE(list.CellTag(1, 2).IsNil());  // the new record's tag, not the record
  EXPECT_EQ(old->Tag, fw::Tag("mine"));
}

TEST_F(TaggedList, RowTags) {
  // A RowInfo on a row without a record becomes its record ...
  auto rec = std::make_shared<RowInfo>();
  rec->Tag = "inner";
  list.RowTag(0, rec);
  EXPECT_EQ(list.RealRowTag(0).As<RowInfo>(), rec);
  EXPECT_EQ(list.RowTag(0), fw::Tag("inner"));
  // ... and on a row with one, the caller's value.
  auto other = std::make_shared<RowInfo>();
  // Unlike the cell case, a RowInfo given to a row that already has a record is stored as the
  // caller's value inside that record.
  list.RowTag(0, other);
  EXPECT_EQ(list.RealRowTag(0).As<RowInfo>(), rec);
  EXPECT_EQ(list.RowTag(0).As<RowInfo>(), other);

  list.RowTag(1, 7.5);
  // A plain value set before any record exists (7.5) is carried into the record made here.
  auto made = list.GetAssignRowTagSubclass(1);
  EXPECT_EQ(made->Tag, fw::Tag(7.5));
  EXPECT_EQ(list.RowTag(1), fw::Tag(7.5));
}

TEST_F(TaggedList, RecordsAreMadeOnceAndOfTheOwnersKind) {
  struct OwnRow : RowInfo {};
  struct OwnCell : ItemInfo {};
  std::vector<int> rowAsks;
  std::vector<std::pair<int, int>> cellAsks;
  list.onMakeRowTag = [&](int row) {
    rowAsks.push_back(row);
    return std::make_shared<OwnRow>();
  };
  list.onMakeCellTag = [&](int row, int column) {
    cellAsks.push_back({row, column});
    return row == 0 ? std::make_shared<OwnCell>() : nullptr;
  };
  // The second GetAssign returns the stored record, so the callback is asked once for row 1;
  // rowAsks holds just {1}.
  auto first = list.GetAssignRowTagSubclass(1);
  EXPECT_EQ(list.GetAssignRowTagSubclass(1), first);
  EXPECT_TRUE(std::dynamic_pointer_cast<OwnRow>(first));
  EXPECT_EQ(rowAsks, std::vector<int>{1});

  EXPECT_TRUE(std::dynamic_pointer_cast<OwnCell>(list.GetAssignCellTagSubclass(0, 2)));
  // onMakeCellTag answers null for row 1, and GetAssign then falls back to a plain ItemInfo
  // instead of failing.
  auto plain = list.GetAssignCellTagSubclass(1, 2);  // no answer: a plain record
  ASSERT_TRUE(plain);
  EXPECT_FALSE(std::dynamic_pointer_cast<OwnCell>(plain));

  // A new record asks for "no particular cell" and is stored nowhere.
  list.CellTag(1, 0, "kept");
  // NewCellTagSubclass asks the callback with (-1, -1) and stores its result nowhere, so cell
  // (1,0) still holds "kept".
  auto loose = list.NewCellTagSubclass();
  EXPECT_TRUE(loose);
  EXPECT_EQ(cellAsks.back(), std::make_pair(-1, -1));
  EXPECT_EQ(list.RealCellTag(1, 0), fw::Tag("kept"));
  EXPECT_TRUE(list.NewRowTagSubclass());
  EXPECT_EQ(rowAsks.back(), -1);
}

TEST_F(TaggedList, ReadingOutsideTheListGivesNothing) {
  // Row ListCount (2), row -1 and column 3 are all outside; reads give nil, zero or default-built
  // values, and writing RowColor to row 5 has no effect.
  EXPECT_TRUE(list.RealCellTag(list.ListCount(), 0).IsNil());
  EXPECT_TRUE(list.CellTag(2, 0).IsNil());
  EXPECT_TRUE(list.CellTag(0, 3).IsNil());
  EXPECT_TRUE(list.CellTag(-1, 0).IsNil());
  EXPECT_TRUE(list.RowTag(5).IsNil());
  EXPECT_EQ(list.RowColor(5), 0u);
  EXPECT_FALSE(list.GetAssignRowTagSubclass(5));
  EXPECT_FALSE(list.GetAssignCellTagSubclass(0, 3));
  EXPECT_EQ(list.CellStyle(9, 0), CellStyle{});
  EXPECT_EQ(list.CellDefinition(0, 9), CellDefinition{});
  list.RowColor(5, 0x123456);  // ignored
}

TEST_F(TaggedList, RowColourLivesInTheRowsRecord) {
  list.RowTag(1, "mine");
  EXPECT_EQ(list.RowColor(1), 0u);
  // Setting a colour stores it in the row's RowInfo, created if needed, while RowTag still reads
  // "mine". Before that, RowColor reads 0.
  list.RowColor(1, 0x336699);
  EXPECT_EQ(list.RowColor(1), 0x336699u);
  EXPECT_EQ(list.RealRowTag(1).As<RowInfo>()->RowColor, 0x336699u);
  EXPECT_EQ(list.RowTag(1), fw::Tag("mine"));
}

}  // namespace
