/*
 * Checks the four built-in patchbay definitions and how a PatchbayDefinition reads and writes its
 * five columns by index. Also checks that every row of the shipped user.bay passes validation and
 * is laid out within one U, and that the build put a user.bay in the binary folder.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "document/LabelLayout.h"
#include "document/LabelValidation.h"
#include "document/SystemPatchbayDefinitions.h"
#include "document/UserBayFile.h"

TEST(SystemPatchbays, TheFourBuiltInDefinitionsInMenuOrder) {
  const QVector<PatchbayDefinition> expected{
      {"System Spacing", "7", "7", "48", "10"},
      {"Redco 96point", "5", "6.65", "48", "8"},
      {"Switchcraft (old)", "5", "6.58", "48", "6"},
      {"Video Bay", "8", "12.2", "24", "0"},
  };
  EXPECT_EQ(SystemPatchbayDefinitions(), expected);
  // Choosing one fills height, width, points and group spacing.
  EXPECT_EQ(SystemPatchbayDefinitions()[3].Dimensions(), (LabelDimensions{"8", "12.2", "24", "0"}));
}

TEST(PatchbayDefinition, CellsByColumnAndNothingOutside) {
  PatchbayDefinition d{"Bay", "5", "6.65", "48", "8"};
  EXPECT_EQ(d.Cell(0), "Bay");
  EXPECT_EQ(d.Cell(3), "48");
  EXPECT_EQ(d.Cell(4), "8");
  // Indexes outside 0 to 4 read empty.
  EXPECT_EQ(d.Cell(5), "");
  EXPECT_EQ(d.Cell(-1), "");
  d.Cell(2, "7");
  // A write outside the columns is dropped, so only the write to column 2 shows in the comparison
  // below.
  d.Cell(7, "lost");
  EXPECT_EQ(d, (PatchbayDefinition{"Bay", "5", "7", "48", "8"}));
  EXPECT_EQ(PatchbayDefinitionHeadings(),
            QStringList({"Name", "Height", "Width", "Points/Bay", "Group Spacing"}));
}

TEST(StarterUserBay, EveryDefinitionCanBeAppliedAndTheBuildPlacedIt) {
  const auto rows = UserBayFile::Read(QUORVIN_SOURCE_DIR "/src/document/user.bay");
  ASSERT_TRUE(rows.has_value());
  ASSERT_FALSE(rows->isEmpty());
  for (const auto& row : *rows) {
    SCOPED_TRACE(row.Name.toStdString());
    EXPECT_FALSE(row.Name.isEmpty());
    // The name is only checked for being non-empty; height, width, points and group spacing must
    // raise no validation error.
    EXPECT_FALSE(ValidateLabelDimensions(row.Dimensions()).has_value());
    EXPECT_TRUE(ComputeLabelLayout(row.Dimensions()).FitsOneU());
  }
  EXPECT_TRUE(QFile::exists(QUORVIN_BIN_DIR "/user.bay"));
}
