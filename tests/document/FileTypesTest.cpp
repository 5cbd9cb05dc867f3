/*
 * Checks the two document types, each with one display name and one extension, and that the Label
 * File comes before the Bay File wherever they are listed.
 */
#include <gtest/gtest.h>

#include "document/ZelmoFileTypes.h"

TEST(ZelmoFileTypes, LabelAndBayFilesInThatOrder) {
  EXPECT_EQ(ZelmoFileTypes::pLabelFiles().name, "Label File");
  EXPECT_EQ(ZelmoFileTypes::pLabelFiles().extensions, QStringList{".lbl"});
  EXPECT_EQ(ZelmoFileTypes::pBayFile().name, "Bay File");
  EXPECT_EQ(ZelmoFileTypes::pBayFile().extensions, QStringList{".bay"});
  // All ends every name with a semicolon, the last one included.
  EXPECT_EQ(ZelmoFileTypes::All(), "Label File;Bay File;");
  // What the open and save dialogs show.
  EXPECT_EQ(fw::FileTypeFilter(ZelmoFileTypes::Types()), "Label File (*.lbl);;Bay File (*.bay)");
}
