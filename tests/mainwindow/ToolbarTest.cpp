/*
 * Checks the editing window's toolbar and panels against fixed expectations. A table gives each
 * control's name, place, size, text, help tag and picture. The first test looks each control up by
 * name and compares what it shows, reading the caption, backdrop or text according to the
 * control's type. The other tests check tab order, the two menu buttons' rows and focus, the
 * panels that start hidden and their contents, the print offset fields and the font menu. Every
 * test reaches the window through `MainEditingWindow::Instance()`.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "framework/Fonts.h"
#include "framework/Picture.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/resources/PictureCatalogue.h"

namespace {

using Accessor = std::shared_ptr<fw::Picture> (*)();
using P = PictureCatalogue;

MainEditingWindow& window() { return MainEditingWindow::Instance(); }

// The toolbar's controls as the user sees them: place and size in window
// coordinates, caption or design text, help tag and picture.
struct Row {
  // This must match a name that `_ControlByName` finds. A miss stops that row with an assertion.
  const char* name;
  int left, top, width, height;
  // For canvases, separators and menus this is not checked, and the table leaves it "".
  const char* text;  // a button's caption or a field's text
  const char* helpTag;
  // A null accessor means the control must show no picture at all. The test then requires the
  // shown picture to be null.
  Accessor picture;
};

// Every control in this table must be a child of `LabelSpacingCanvas`, visible, and enabled,
// except `Separator4`.
const Row kToolbar[] = {
    {"ToolButtonFileOpen", 12, 15, 50, 40, "", "File", &P::folder_page},
    {"ToolButtonPrint", 62, 15, 50, 40, "", "Print / Page Setup", &P::printer},
    {"ToolButtonCopy", 610, 15, 50, 40, "", "Copy", &P::page_copy},
    {"ToolButtonPaste", 660, 15, 50, 40, "", "Paste", &P::page_paste},
    {"ToolButtonUnmerge", 705, 15, 50, 40, "", "Un Merge", &P::shape_align_left},
    {"ToolButtonMerge", 755, 15, 50, 40, "", "Merge", &P::shape_align_center},
    {"ToolButtonDraw", 805, 15, 50, 40, "", "Draw Line to the Left", &P::draw_line},
    {"ToolButtonErase", 855, 15, 50, 40, "", "Erase Line", &P::draw_eraser},
    {"ToolButtonBold", 928, 15, 50, 40, "", "Bold", &P::text_bold},
    {"ToolButtonFontUp", 978, 15, 50, 40, "", "Font Bigger", &P::font_size_decrease},
    {"ToolButtonFontDown", 1028, 15, 50, 40, "", "Font Smaller", &P::font_size_increase},
    {"ToolButtonWhite", 1323, 15, 50, 40, "", "White Background", &P::White},
    {"ToolButtonYellow", 1373, 15, 50, 40, "", "Yellow Background", &P::Yellow},
    {"ToolButtonOrange", 1423, 15, 50, 40, "", "Orange Background", &P::Orange},
    {"ToolButtonGreen", 1473, 15, 50, 40, "", "Green  Background", &P::Green},
    {"ToolButtonBlue", 1523, 15, 50, 40, "", "Blue  Background", &P::Blue},
    {"ToolButtonHelp", 1585, 15, 50, 40, "", "Help and Info", &P::help},
    {"GreenCheckButton", 300, 9, 58, 25, " Apply", "Apply Current Label Spacing", &P::accept},
    {"GreenSaveButton", 300, 38, 58, 25, " Save", "Save Current Label Spacing to User Bays",
     &P::add},
    {"LabelSpacingEditButton2", 533, 38, 56, 25, " Edit", "Edit User Bays", &P::book_edit},
    // The opened window shows "System Spacing" in the dimension fields.
    {"TextFieldHeight", 173, 9, 39, 25, "7", "Label Height", nullptr},
    {"TextFieldWidth", 173, 38, 39, 25, "7", "Width Between Patch Points", nullptr},
    {"TextFieldPoints", 258, 9, 39, 25, "48", "TT Points Per Row", nullptr},
    {"TextFieldGaps", 258, 38, 39, 25, "10", "Space Between Groups", nullptr},
    {"CanvasHeight", 137, 7, 30, 30, "", "", &P::Height},
    {"CanvasWidth", 137, 35, 30, 30, "", "", &P::Width},
    {"CanvasPoints", 222, 7, 30, 30, "", "", &P::Points},
    {"CanvasGaps", 222, 35, 30, 30, "", "", &P::Groups},
    {"CanvasSystemSpacing", 385, 12, 19, 18, "", "System Spacing", &P::computer_edit},
    {"SystemBayCombo", 412, 9, 118, 25, "", "", nullptr},
    {"CanvasFonts2", 385, 40, 19, 18, "", "User Spacing", &P::user_add},
    {"UserBayCombo", 412, 38, 118, 25, "", "", nullptr},
    {"CanvasFontsSelect", 1088, 12, 19, 18, "", "", &P::font_go},
    {"FontMenu", 1114, 9, 180, 25, "", "Change Font", nullptr},
    {"CanvasFonts", 1088, 40, 19, 18, "", "", &P::font},
    {"CurrentFont", 1114, 43, 118, 20, "System Font", "Current Font", nullptr},
    {"CanvasFontsPoints", 1244, 42, 19, 18, "", "", &P::font_subscript},
    {"FontSizeField", 1272, 43, 25, 17, "10", "Current Font Size", nullptr},
    {"Separator5", 114, 6, 19, 56, "", "", nullptr},
    {"Separator1", 355, 6, 22, 56, "", "", nullptr},
    {"Separator2", 588, 6, 22, 56, "", "", nullptr},
    {"Separator4", 907, 6, 19, 56, "", "", nullptr},
    {"Separator6", 1302, 6, 19, 56, "", "", nullptr},
    {"Separator7", 1571, 6, 19, 56, "", "", nullptr},
};

}  // namespace

TEST(Toolbar, EveryControlHasItsPlaceTextHelpTagAndPicture) {
  MainEditingWindow& w = window();
  for (const Row& row : kToolbar) {
    SCOPED_TRACE(row.name);
    // A null result means no control has that name. The `ASSERT` ends this row's checks before
    // they would dereference it.
    fw::Control* c = w._ControlByName(row.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Parent(), w.LabelSpacingCanvas());
    EXPECT_EQ(c->Left(), row.left);
    EXPECT_EQ(c->Top(), row.top);
    EXPECT_EQ(c->Width(), row.width);
    EXPECT_EQ(c->Height(), row.height);
    EXPECT_EQ(c->HelpTag(), row.helpTag);
    EXPECT_TRUE(c->Visible());
    // `Separator4` is the only control expected to be disabled.
    EXPECT_EQ(c->Enabled(), QString(row.name) != "Separator4");
    std::shared_ptr<fw::Picture> shown;
    // The casts are tried in this order: a button gives its caption and icon, a canvas its
    // backdrop, and a text field only its text. Any other type leaves `shown` null, so its row
    // must have no picture.
    if (auto* b = dynamic_cast<fw::BevelButton*>(c)) {
      EXPECT_EQ(b->Caption(), row.text);
      shown = b->Icon();
    } else if (auto* canvas = dynamic_cast<fw::Canvas*>(c)) {
      shown = canvas->Backdrop();
    } else if (auto* field = dynamic_cast<fw::TextField*>(c)) {
      EXPECT_EQ(field->Text(), row.text);
    }
    if (row.picture) {
      ASSERT_NE(row.picture(), nullptr);
      ASSERT_NE(shown, nullptr);
      // Comparing `Image()` checks what is drawn rather than whether the two shared pointers are
      // the same object.
      EXPECT_EQ(shown->Image(), row.picture()->Image());
    } else {
      EXPECT_EQ(shown, nullptr);
    }
  }
}

TEST(Toolbar, KeyboardFocusMovesThroughTheToolbarInItsOrder) {
  MainEditingWindow& w = window();
  const QStringList order{
      "TextFieldHeight",         "TextFieldWidth",     "TextFieldPoints", "TextFieldGaps",
      "GreenCheckButton",        "GreenSaveButton",    "SystemBayCombo",  "UserBayCombo",
      "LabelSpacingEditButton2", "ToolButtonCopy",     "ToolButtonPaste", "ToolButtonUnmerge",
      "ToolButtonMerge",         "ToolButtonDraw",     "ToolButtonErase", "ToolButtonBold",
      "ToolButtonFontUp",        "ToolButtonFontDown", "FontMenu",        "ToolButtonWhite",
      "ToolButtonYellow",        "ToolButtonOrange",   "ToolButtonGreen", "ToolButtonBlue",
      "ToolButtonHelp",          "CurrentFont",        "FontSizeField"};
  // Only neighbouring pairs are compared, so 27 names give 26 checks. Controls not listed, such as
  // the canvases, separators and the two menu buttons, are not constrained.
  for (int i = 1; i < order.size(); ++i) {
    SCOPED_TRACE(order[i].toStdString());
    EXPECT_LT(w._ControlByName(order[i - 1])->TabIndex(), w._ControlByName(order[i])->TabIndex());
  }
  // The bottom print offset field comes before the top one in the tab order.
  EXPECT_LT(w.TextPrintingTweakBottom()->TabIndex(), w.TextPrintingTweakTop()->TabIndex());
}

TEST(Toolbar, MenuButtonsCarryTheirRowsAndTakeNoFocus) {
  MainEditingWindow& w = window();
  const struct {
    fw::BevelButton* button;
    QStringList rows;
  } buttons[] = {
      {w.ToolButtonFileOpen(),
       {"New Project", "Open Project", "Save Project", "Save As Project", "Exit Program"}},
      {w.ToolButtonPrint(), {"Print Label", "Page Setup", "Print Adjustment"}},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button->Name().toStdString());
    QStringList rows;
    // The rows are read through `RowCount()` and `Row()` in order, so both the row texts and their
    // order must match.
    for (int i = 0; i < b.button->RowCount(); ++i) rows << b.button->Row(i);
    EXPECT_EQ(rows, b.rows);
    // `HasMenu` is compared with zero, so any non-zero value passes.
    EXPECT_NE(b.button->HasMenu(), 0);
    // The menu buttons refuse focus, unlike an ordinary tool button such as `ToolButtonCopy`,
    // which is checked below.
    EXPECT_FALSE(b.button->AcceptFocus());
    EXPECT_EQ(b.button->MenuValue(), -1);
  }
  EXPECT_TRUE(w.ToolButtonCopy()->AcceptFocus());
}

TEST(Toolbar, PanelsAndScrollBarsStartHidden) {
  MainEditingWindow& w = window();
  for (fw::Control* hidden : std::initializer_list<fw::Control*>{
           w.RectangleInfo(), w.RectangleWindows(), w.RectangleMac(), w.Rectangle8(),
           w.ScrollBar1(), w.ScrollBar2()}) {
    SCOPED_TRACE(hidden->Name().toStdString());
    EXPECT_FALSE(hidden->Visible());
    // A null parent puts these directly on the window rather than on the toolbar canvas.
    EXPECT_EQ(hidden->Parent(), nullptr) << "panels and scroll bars belong to the window";
  }
  // Both scroll bars start disabled as well as hidden.
  EXPECT_FALSE(w.ScrollBar1()->Enabled());
  EXPECT_FALSE(w.ScrollBar2()->Enabled());
  // Their contents go with them.
  EXPECT_EQ(w.HelpLabel6()->Parent(), w.RectangleInfo());
  EXPECT_EQ(w.TextEULA()->Parent(), w.RectangleInfo());
  EXPECT_EQ(w.CanvasWin()->Parent(), w.RectangleWindows());
  EXPECT_EQ(w.HelpLabel7()->Parent(), w.RectangleMac());
  EXPECT_EQ(w.UpDownArrows1()->Parent(), w.Rectangle8());
  EXPECT_EQ(w.TextPrintingTweakTop()->Parent(), w.Rectangle8());
}

TEST(Toolbar, PanelsHoldTheirTextsAndPictures) {
  MainEditingWindow& w = window();
  EXPECT_EQ(w.HelpLabel4()->Text(),
            "KEY COMMANDS Windows:\n\nCNTRL + N = New File\nCNTRL + S = Save File\n"
            "CNTRL + Q = Quit Program\nCNTRL + H = Help\nCNTRL + P = Print Label\n"
            "CNTRL + C = Copy\nCNTRL + V = Paste\nCNTRL + D = Draw Line\n"
            "CNTRL + E = Erase Line\nCNTRL + F = Merge Text Right\nCNTRL + R = Unmerge Text"
            "\n\n\n\n");
  EXPECT_EQ(w.HelpLabel7()->Text(),
            "KEY COMMANDS Mac:\n\nCOMMAND + N = New File\nCOMMAND + S = Save File\n"
            "COMMAND + Q = Quit Program\nCOMMAND + H = Help\nCOMMAND + P = Print Label\n"
            "COMMAND + C = Copy\nCOMMAND + V = Paste\nCOMMAND + D = Draw Line\n"
            "COMMAND + E = Remove Line\nCOMMAND + F = Merge Text Right\n"
            "COMMAND + R = Unmerge Text\n");
  // Only the line count and one substring of the about text are checked. The rest of its wording
  // can change without failing the test.
  const QStringList about = w.HelpLabel6()->Text().split('\n');
  EXPECT_EQ(about.size(), 14);
  EXPECT_TRUE(w.HelpLabel6()->Text().contains("2.0"));
  // The licence field can be edited and must not start empty.
  EXPECT_FALSE(w.TextEULA()->ReadOnly());
  EXPECT_FALSE(w.TextEULA()->Text().isEmpty());

  const struct {
    fw::Canvas* canvas;
    Accessor picture;
    const char* helpTag;
  } canvases[] = {
      {w.CanvasZelmo(), &P::ZelmoBlack, ""},
      {w.CanvasWin(), &P::win, ""},
      {w.CanvasOSX(), &P::osx, ""},
      {w.CanvasPrintalign(), &P::printer_empty, ""},
      {w.CanvasPrintingTop(), &P::PrintingTop, "Adjust Top Text Down"},
      {w.CanvasPrintingBottom(), &P::PrintingBottom, "Adjust BottomText Up"},
  };
  for (const auto& c : canvases) {
    SCOPED_TRACE(c.canvas->Name().toStdString());
    ASSERT_NE(c.canvas->Backdrop(), nullptr);
    // Each panel canvas must show its catalogue picture, compared by image, and carry its help
    // tag. An empty tag is expected for four of them.
    EXPECT_EQ(c.canvas->Backdrop()->Image(), c.picture()->Image());
    EXPECT_EQ(c.canvas->HelpTag(), c.helpTag);
  }
}

TEST(Toolbar, PrintOffsetFieldsShowTheOffsetsFromTheStart) {
  MainEditingWindow& w = window();
  // The offset fields start at 2 and -2.
  EXPECT_EQ(w.TextPrintingTweakTop()->Text(), "2");
  EXPECT_EQ(w.TextPrintingTweakBottom()->Text(), "-2");
  EXPECT_EQ(w.Rectangle8()->Left(), 54);
  EXPECT_EQ(w.Rectangle8()->Top(), 70);
  // `Rectangle8` is locked to the right edge and not the left.
  EXPECT_TRUE(w.Rectangle8()->LockRight());
  EXPECT_FALSE(w.Rectangle8()->LockLeft());
  // The arrows beside the offset fields take no focus.
  EXPECT_FALSE(w.UpDownArrows1()->AcceptFocus());
}

TEST(Toolbar, FontMenuListsTheInstalledFontsWithNoneChosen) {
  MainEditingWindow& w = window();
  QStringList rows;
  for (int i = 0; i < w.FontMenu()->ListCount(); ++i) rows << w.FontMenu()->List(i);
  // The font menu lists exactly the installed fonts, in the order `fw::Fonts::Installed()` returns
  // them. `ListIndex` -1 means that no font is chosen at the start.
  EXPECT_EQ(rows, fw::Fonts::Installed());
  EXPECT_EQ(w.FontMenu()->ListIndex(), -1);
  // The current font and size fields are read-only, so the user changes them only through the font
  // menu.
  EXPECT_TRUE(w.CurrentFont()->ReadOnly());
  EXPECT_TRUE(w.FontSizeField()->ReadOnly());
}
