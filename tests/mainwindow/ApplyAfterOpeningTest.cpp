// Applying the tracked values to the real window's strips and fields.
#include <gtest/gtest.h>

#include <ostream>

#include "support/MainWindowFixture.h"

namespace {

using T = TrackedValuesTable;

class ApplyAfterOpening : public MainWindowTest {
 protected:
  T& Table() { return ValueWindow::Table(); }
};

// A flag's text, and whether it is applied; a fresh window for each.
struct FlagCase {
  QString flag;
  bool set;
};
void PrintTo(const FlagCase& c, std::ostream* os) { *os << '"' << c.flag.toStdString() << '"'; }
class ApplyAFlag : public ApplyAfterOpening, public ::testing::WithParamInterface<FlagCase> {};

const FlagCase kFlagCases[] = {{"1", true},  {"0", false},  {"", false},
                               {"2", false}, {" 1", false}, {"yes", false}};

}  // namespace

// Decision (docs/decisions.md): a flag counts only when exactly "1".
TEST_P(ApplyAFlag, OnlyAFlagOfExactlyOneIsApplied) {
  const FlagCase& c = GetParam();
  Table().Cell(T::MergedRows + 1, 10, c.flag);  // Bottom 1
  Table().Cell(T::BorderRows + 2, 20, c.flag);  // Top 2
  Table().Cell(T::BoldRows + 3, 30, c.flag);    // Bottom 2
  w().ApplyAfterOpening();
  EXPECT_EQ(w().GridList()->CellInfo(1, 10).Columns, c.set ? 2 : 1);
  EXPECT_EQ(w().GridList2()->CellBorderLeft(0, 20) == fw::Listbox::BorderThick, c.set);
  EXPECT_EQ(w().GridList2()->CellBold(1, 30), c.set);
}

INSTANTIATE_TEST_SUITE_P(ApplyAfterOpening, ApplyAFlag, ::testing::ValuesIn(kFlagCases));

TEST_F(ApplyAfterOpening, AddsMergesLinesAndBoldAndTakesNoneAway) {
  ListboxMergable* s1 = w().GridList();
  // Already on the strip, flagged "0": they stay.
  s1->MergeCells(0, 40, 1, 2);
  s1->CellBorderLeft(0, 44, 1, 1, fw::Listbox::BorderThick);
  s1->CellBold(0, 45, true);
  // Neighbouring merge flags join one block of three cells; a line on a
  // pair's right cell draws nothing; bold there makes the pair bold.
  Table().Cell(T::MergedRows, 2, "1");
  Table().Cell(T::MergedRows, 3, "1");
  Table().Cell(T::MergedRows, 7, "1");
  Table().Cell(T::BorderRows, 8, "1");
  Table().Cell(T::BoldRows, 8, "1");
  Table().Cell(T::MergedRows, 48, "1");  // would end past the strip: ignored
  s1->CellAlignment(0, 20, fw::Listbox::AlignLeft);
  w().ApplyAfterOpening();

  EXPECT_EQ(s1->CellInfo(0, 2), (CellInfo{0, 2, 1, 3, false}));
  EXPECT_EQ(s1->CellInfo(0, 40).Columns, 2);
  EXPECT_EQ(s1->CellBorderLeft(0, 44), fw::Listbox::BorderThick);
  EXPECT_TRUE(s1->CellBold(0, 45));
  EXPECT_NE(s1->CellBorderLeft(0, 7), fw::Listbox::BorderThick);
  EXPECT_TRUE(s1->CellBold(0, 7));
  EXPECT_EQ(s1->CellInfo(0, 48).Columns, 1);
  EXPECT_EQ(s1->CellAlignment(0, 20), fw::Listbox::AlignCenter);
  EXPECT_EQ(w().GridList2()->CellAlignment(1, 48), fw::Listbox::AlignCenter);
}

TEST_F(ApplyAfterOpening, FieldsFontAndLayoutComeBackFromTheSettingsRow) {
  const QStringList settings{"5", "6.65", "48", "8", "Courier", "14", "Studio", "PB 9", "n"};
  for (int c = 0; c < settings.size(); ++c) Table().Cell(T::BayStyleRow, c, settings[c]);
  TypeFields({"9", "9", "30", "0"});  // typed, never applied
  w().TextClientName()->Text("typed");
  w().ApplyAfterOpening();
  EXPECT_EQ(Fields(), QStringList({"5", "6.65", "48", "8"}));
  EXPECT_EQ(w().TextClientName()->Text(), "Studio");
  EXPECT_EQ(w().TextPatchbayNumber()->Text(), "PB 9");
  EXPECT_EQ(w().TextClientNotes()->Text(), "n");
  EXPECT_EQ(w().CurrentFont()->Text(), "Courier");
  EXPECT_EQ(w().GridList()->TextFont(), "Courier");
  EXPECT_EQ(w().GridList2()->TextFont(), "Courier");
  // The document's text size comes back with it.
  EXPECT_EQ(w().FontSizeField()->Text(), "14");
  EXPECT_EQ(w().GridList()->TextSize(), 14);
  EXPECT_EQ(w().GridList2()->TextSize(), 14);
  EXPECT_EQ(w().GridList()->ColumnCount(), 49);
  EXPECT_EQ(Row9(), QStringList({"5", "6.65", "48", "8"}));

  // Without a size the strips keep theirs; an empty font is applied.
  Table().Cell(T::BayStyleRow, T::FontSizeColumn, "");
  Table().Cell(T::BayStyleRow, T::FontColumn, "");
  w().ApplyAfterOpening();
  EXPECT_EQ(w().FontSizeField()->Text(), "14");
  EXPECT_EQ(w().GridList()->TextSize(), 14);
  EXPECT_EQ(w().CurrentFont()->Text(), "");
  EXPECT_EQ(w().GridList()->TextFont(), "");
}
