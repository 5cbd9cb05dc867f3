/*
 * Tests PictureCatalogue, whose static accessors each read one picture file from a settable
 * folder. Each accessor then hands out the same shared object until the folder is set again.
 * kPictures pairs every accessor with its file name and size among the ":/pictures/" resources.
 * The fixture resets the folder to those resources before and after each test, so a temporary
 * folder never carries over. The tests cover sharing, one file per accessor, failed reads retried
 * on the next call, and ReadAhead, which reads from the folder current when it runs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "framework/Picture.h"
#include "mainwindow/resources/PictureCatalogue.h"
#include "support/TestFiles.h"

namespace {

using Accessor = std::shared_ptr<fw::Picture> (*)();
using P = PictureCatalogue;

struct Row {
  const char* name;
  Accessor get;
  const char* file;
  int width;
  int height;
};

// File names are spelled out because some differ from the accessor names, for example accept reads
// accept_button1.png. Widths and heights are those of the resource files.
const Row kPictures[] = {
    {"MainBackground3", &P::MainBackground3, "MainBackground3.png", 1920, 900},
    {"ToolbarBackground", &P::ToolbarBackground, "ToolbarBackground.png", 1920, 80},
    {"Patchbay", &P::Patchbay, "Patchbay.png", 1875, 308},
    {"backgroundGradient", &P::backgroundGradient, "backgroundGradient.png", 1920, 300},
    {"Splash", &P::Splash, "Splash.jpg", 668, 349},
    {"ZelmoBlack", &P::ZelmoBlack, "Zelmo-Black.png", 75, 75},
    {"win", &P::win, "win.png", 67, 67},
    {"osx", &P::osx, "osx.png", 67, 67},
    {"folder_page", &P::folder_page, "folder_page.png", 32, 32},
    {"printer", &P::printer, "printer.png", 32, 32},
    {"page_copy", &P::page_copy, "page_copy.png", 32, 32},
    {"page_paste", &P::page_paste, "page_paste.png", 32, 32},
    {"shape_align_left", &P::shape_align_left, "shape_align_left.png", 32, 32},
    {"shape_align_center", &P::shape_align_center, "shape_align_center.png", 32, 32},
    {"draw_line", &P::draw_line, "draw_line.png", 32, 32},
    {"draw_eraser", &P::draw_eraser, "draw_eraser.png", 32, 32},
    {"text_bold", &P::text_bold, "text_bold.png", 32, 32},
    {"font_size_decrease", &P::font_size_decrease, "font_size_decrease.png", 32, 32},
    {"font_size_increase", &P::font_size_increase, "font_size_increase.png", 32, 32},
    {"White", &P::White, "White.png", 19, 18},
    {"Yellow", &P::Yellow, "Yellow.png", 19, 18},
    {"Orange", &P::Orange, "Orange.png", 19, 18},
    {"Green", &P::Green, "Green.png", 19, 18},
    {"Blue", &P::Blue, "Blue.png", 19, 18},
    {"help", &P::help, "help.png", 32, 32},
    {"book_edit", &P::book_edit, "book_edit.png", 16, 16},
    {"add", &P::add, "add.png", 16, 16},
    {"accept", &P::accept, "accept_button1.png", 16, 16},
    {"Height", &P::Height, "Height.png", 30, 30},
    {"Width", &P::Width, "Width.png", 30, 30},
    {"Points", &P::Points, "Points.png", 30, 30},
    {"Groups", &P::Groups, "Groups.png", 30, 30},
    {"computer_edit", &P::computer_edit, "computer_edit.png", 19, 18},
    {"user_add", &P::user_add, "user_add.png", 19, 18},
    {"font_go", &P::font_go, "font_go.png", 19, 18},
    {"font", &P::font, "font.png", 19, 18},
    {"font_subscript", &P::font_subscript, "font_subscript.png", 19, 18},
    {"PrintingTop", &P::PrintingTop, "Printing-Top.png", 30, 30},
    {"PrintingBottom", &P::PrintingBottom, "Printing-Bottom.png", 30, 30},
    {"printer_empty", &P::printer_empty, "printer_empty.png", 32, 32},
};

// Each test starts from the application's resources with nothing read yet.
class PictureCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { P::Folder(QStringLiteral(":/pictures/")); }
  void TearDown() override { P::Folder(QStringLiteral(":/pictures/")); }

  // A picture file of the given width, in the temporary folder.
  void Write(const QString& file, int width, int height = 3) {
    // Height defaults to 3 because the tests compare only widths; the assertion names the file
    // that failed to save.
    ASSERT_TRUE(fw::Picture(width, height).Save(dir.filePath(file))) << file.toStdString();
  }

  QTemporaryDir dir;
};

// The second call must return the very pointer from the first.
TEST_F(PictureCatalogueTest, EveryPictureIsAmongTheResourcesAtItsSizeAndShared) {
  for (const Row& row : kPictures) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/pictures/") + row.file));
    const auto picture = row.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), row.width);
    EXPECT_EQ(picture->Height(), row.height);
    EXPECT_EQ(row.get(), picture);  // the same object, not a second copy
  }
}

// Every accessor reads its own file: each file gets a width of its own.
TEST_F(PictureCatalogueTest, EachAccessorReadsItsOwnFile) {
  // The files get widths 1 to 40 in table order. An accessor that read a neighbour's file would
  // then show the wrong width.
  int width = 1;
  for (const Row& row : kPictures) Write(row.file, width++);
  P::Folder(dir.path());
  width = 1;
  for (const Row& row : kPictures) {
    SCOPED_TRACE(row.name);
    const auto picture = row.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), width++);
  }
}

// Only help.png exists. A failed read is not cached, so each call tries again, and the failure
// does not keep help from loading.
TEST_F(PictureCatalogueTest, AMissingPictureIsNoneUntilItsFileCanBeRead) {
  Write(QStringLiteral("help.png"), 5);
  P::Folder(dir.path());
  EXPECT_EQ(P::Patchbay(), nullptr);
  EXPECT_EQ(P::Patchbay(), nullptr);
  ASSERT_NE(P::help(), nullptr);  // the others are not held up

  // A file whose content is not a picture still gives none.
  PutFile(dir.filePath("Patchbay.png"), "not a picture");
  EXPECT_EQ(P::Patchbay(), nullptr);

  Write(QStringLiteral("Patchbay.png"), 7);
  const auto loaded = P::Patchbay();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 7);

  // Kept for the run: the file is not read again.
  Write(QStringLiteral("Patchbay.png"), 9);
  EXPECT_EQ(P::Patchbay(), loaded);
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Patchbay.png"))));
  EXPECT_EQ(P::Patchbay(), loaded);
}

// Reading ahead gives the accessors the same pictures, each still read once.
TEST_F(PictureCatalogueTest, PicturesReadAheadAreTheOnesTheAccessorsGive) {
  // ReadAhead must hand the accessors the resource pictures at their true sizes, whether it is
  // called twice in a row or after everything is read.
  P::ReadAhead();
  P::ReadAhead();  // a reading under way is not started again
  for (const Row& row : kPictures) {
    SCOPED_TRACE(row.name);
    const auto picture = row.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), row.width);
    EXPECT_EQ(picture->Height(), row.height);
    EXPECT_EQ(row.get(), picture);
  }
  P::ReadAhead();  // all read already: nothing to do
  EXPECT_EQ(P::Patchbay()->Width(), 1875);
}

// A reading ahead from the old folder is not given out after the folder changed.
TEST_F(PictureCatalogueTest, ReadingAheadFollowsTheFolder) {
  // ReadAhead reads from the resources, then the folder changes: Patchbay must come from the new
  // folder with width 7, not 1875.
  P::ReadAhead();
  Write(QStringLiteral("Patchbay.png"), 7);
  P::Folder(dir.path());
  ASSERT_NE(P::Patchbay(), nullptr);
  EXPECT_EQ(P::Patchbay()->Width(), 7);

  Write(QStringLiteral("MainBackground3.png"), 9);
  // Setting the same folder again still discards what was read, so ReadAhead picks up the
  // rewritten MainBackground3 at width 9.
  P::Folder(dir.path());
  P::ReadAhead();
  ASSERT_NE(P::MainBackground3(), nullptr);
  EXPECT_EQ(P::MainBackground3()->Width(), 9);
  EXPECT_EQ(P::backgroundGradient(), nullptr);  // no such file there
}

// Both cursor accessors return none on every call, the first as well as a repeated one.
TEST_F(PictureCatalogueTest, TheResizeCursorsAreAlwaysNone) {
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(P::RightResizeCursor(), nullptr);
    EXPECT_EQ(P::LeftResizeCursor(), nullptr);
  }
}

}  // namespace
