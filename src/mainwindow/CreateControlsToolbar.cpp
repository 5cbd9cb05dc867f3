// The toolbar, its panels and the scroll bars: the window's last three
// batches of controls. Each control is made as every control of the window
// is: created, registered under its name, given its picture, given its
// design values, then hooked up to the window's handlers.
#include <QString>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "framework/Connect.h"
#include "framework/DesignRecord.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/PanelTexts.h"
#include "mainwindow/resources/PictureCatalogue.h"

namespace {

using fw::DesignRecord;
using Picture = PictureCatalogue::PicturePtr;
using W = MainEditingWindow;

// Same grey as Rectangle1's fill in _CreateControls2, so a borderless read-only field placed on
// the band shows no edge against it.
constexpr fw::Color kBand = fw::RGB(242, 242, 242);   // toolbar, read-only fields
constexpr fw::Color kField = fw::RGB(232, 232, 232);  // editable fields
// kPanel fills the three blue panels and kPanelText is the light text on them; kPanelBorder goes
// into every panel() record, but only Rectangle8 passes a border width above 0.
constexpr fw::Color kPanel = fw::RGB(65, 107, 141);   // information and key panels
constexpr fw::Color kPanelText = fw::RGB(242, 242, 242);
constexpr fw::Color kPanelBorder = fw::RGB(120, 120, 120);
using fw::kNoIndex;

// kToolbar is the canvas made in _CreateControls2; kInfo and kPrintPanel are panels made by
// panel() in _CreateControls4 and _CreateControls5, each ahead of the controls that name it.
const QString kToolbar = QStringLiteral("LabelSpacingCanvas");
const QString kInfo = QStringLiteral("RectangleInfo");
const QString kPrintPanel = QStringLiteral("Rectangle8");

// Focus order along the toolbar; in the print-adjustment panel the bottom
// field comes first. Controls that take no focus follow.
enum Tab : std::int32_t {
  // Enumerators count from 0, so TabHeight is 0 and TabNoFocus is 27. The print panel's two fields
  // pass the literals 0 and 1, which equal TabHeight and TabWidth but sit inside another
  // container.
  TabHeight,
  TabWidth,
  TabPoints,
  TabGaps,
  TabApply,
  TabSave,
  TabSystemBay,
  TabUserBay,
  TabEdit,
  TabCopy,
  TabPaste,
  TabUnmerge,
  TabMerge,
  TabDraw,
  TabErase,
  TabBold,
  TabFontUp,
  TabFontDown,
  TabFontMenu,
  TabWhite,
  TabYellow,
  TabOrange,
  TabGreen,
  TabBlue,
  TabHelp,
  TabCurrentFont,
  TabFontSize,
  // Menu buttons, picture canvases, separators, panels, panel labels, arrows, scroll bars and the
  // licence area all carry this same TabIndex.
  TabNoFocus,
};

// Place, size and container: the head of every record.
DesignRecord placed(const QString& parent, int left, int top, int width, int height) {
  // Starts a fresh record that each helper extends with its own keys; anchored() adds the locks
  // and make() appends Name last. panel() and hiddenScrollBar() pass an empty QString as parent.
  return DesignRecord()
      .Int("Left", left)
      .Int("Top", top)
      .Int("Width", width)
      .Int("Height", height)
      .Int("Index", kNoIndex)
      .Text("InitialParent", parent);
}

// Anchors: the window edges a control keeps its distance to.
struct Anchors {
  bool left = true, top = true, right = false, bottom = false;
};
// kTopRight holds the information panel's contents, kTopRightBottom the print panel's contents and
// ScrollBar1, and kLeftRightBottom ScrollBar2.
constexpr Anchors kTopLeft{};
constexpr Anchors kTopRight{false, true, true, false};
constexpr Anchors kTopRightBottom{false, true, true, true};
constexpr Anchors kLeftRightBottom{true, false, true, true};

// Writes all four lock keys each time and returns r, so the result goes straight into make(),
// whose by-value parameter takes its own copy.
DesignRecord& anchored(DesignRecord& r, Anchors a) {
  return r.Bool("LockLeft", a.left)
      .Bool("LockTop", a.top)
      .Bool("LockRight", a.right)
      .Bool("LockBottom", a.bottom);
}

// Creates a control of class T, registers it, sets its picture (a canvas's
// backdrop, a button's icon) and applies its record, which ends with its name.
template <class T>
T* make(W& w, const QString& name, const Picture& picture, DesignRecord record) {
  // Registers the new control under name first; the later steps fetch it back with
  // ControlAs<T>(name) instead of keeping the pointer New returned.
  w._AddControl(name, w.New<T>());
  // Decided at compile time: canvases take the picture as backdrop and bevel buttons as icon. Any
  // other T ignores it, so those callers pass nullptr. A null picture sets neither.
  if constexpr (std::is_base_of_v<fw::Canvas, T>) {
    if (picture) w.ControlAs<T>(name)->Backdrop(picture);
  } else if constexpr (std::is_base_of_v<fw::BevelButton, T>) {
    if (picture) w.ControlAs<T>(name)->Icon(picture);
  }
  T* control = w.ControlAs<T>(name);
  // Name is appended to this copy of the record last, so the Name key always equals the name the
  // control was registered under.
  fw::_SetProperties(*control, record.Text("Name", name));
  return control;
}

// A flat 50 x 40 icon button on the toolbar, its picture centred.
fw::BevelButton* toolButton(W& w, const QString& name, int left, const Picture& picture,
                            const QString& helpTag, std::int32_t tab) {
  // Every tool button sits at top 15 and is 50 wide, so buttons 50 apart touch: Copy at 610 ends
  // where Paste at 660 begins.
  DesignRecord r = placed(kToolbar, left, 15, 50, 40);
  r.Text("HelpTag", helpTag)
      .Int("Bevel", fw::BevelButton::BevelNone)
      .Int("IconAlign", fw::BevelButton::IconAlignCenter)
      .Bool("AcceptFocus", true)
      .Int("TabIndex", tab);
  return make<fw::BevelButton>(w, name, picture, anchored(r, kTopLeft));
}

// The File and Print buttons: a drop-down menu, no keyboard focus.
fw::BevelButton* menuButton(W& w, const QString& name, int left, const Picture& picture,
                            const QString& helpTag) {
  // Same place and size rules as toolButton, so File at 12 and Print at 62 sit side by side; there
  // is no tab argument because both take TabNoFocus.
  DesignRecord r = placed(kToolbar, left, 15, 50, 40);
  r.Text("HelpTag", helpTag)
      .Int("Bevel", fw::BevelButton::BevelNone)
      .Int("IconAlign", fw::BevelButton::IconAlignCenter)
      .Int("HasMenu", 1)
      .Bool("AcceptFocus", false)
      .Int("TabIndex", TabNoFocus);
  return make<fw::BevelButton>(w, name, picture, anchored(r, kTopLeft));
}

// Apply, Save and Edit: the picture at the left edge, the caption beside it.
fw::BevelButton* captionButton(W& w, const QString& name, int left, int top, int width,
                               const QString& caption, const Picture& picture, int inset,
                               const QString& helpTag, std::int32_t tab) {
  // Height is fixed at 25, so Apply at top 9 and Save at top 38 stack at left 300, level with the
  // number fields' rows; inset is the IconDX gap, 5 or 10.
  DesignRecord r = placed(kToolbar, left, top, width, 25);
  // Size 10 in pixels: the buttons' fixed widths were made for captions of
  // that height, which 10 points would outgrow on a 96-dpi screen.
  r.Text("Caption", caption)
      .Single("TextSize", 10)
      .Unit("TextUnit", fw::TextUnit::Pixel)
      .Text("HelpTag", helpTag)
      .Int("Bevel", fw::BevelButton::BevelNone)
      .Int("IconAlign", fw::BevelButton::IconAlignLeft)
      .Int("IconDX", inset)
      .Bool("AcceptFocus", true)
      .Int("TabIndex", tab);
  return make<fw::BevelButton>(w, name, picture, anchored(r, kTopLeft));
}

// A transparent canvas that shows one picture and handles nothing.
fw::Canvas* pictureCanvas(W& w, const QString& name, const QString& parent, int left, int top,
                          int width, int height, const Picture& picture,
                          const QString& helpTag = {}, Anchors anchors = kTopLeft) {
  // Transparent so the band or panel shows around the picture; an empty help tag leaves that key
  // out of the record.
  DesignRecord r = placed(parent, left, top, width, height);
  r.Bool("Transparent", true).Bool("AcceptFocus", false).Int("TabIndex", TabNoFocus);
  if (!helpTag.isEmpty()) r.Text("HelpTag", helpTag);
  return make<fw::Canvas>(w, name, picture, anchored(r, anchors));
}

// A vertical separator line of the toolbar.
fw::Separator* toolbarSeparator(W& w, const QString& name, int left, int width,
                                bool enabled = true) {
  // Top 6 and height 56 keep the line within the 70-pixel band; the callers use widths of 19 or
  // 22.
  DesignRecord r = placed(kToolbar, left, 6, width, 56);
  r.Bool("Enabled", enabled).Int("TabIndex", TabNoFocus);
  return make<fw::Separator>(w, name, nullptr, anchored(r, kTopLeft));
}

// An editable number field: bold, centred, bordered, light grey.
fw::TextField* numberField(W& w, const QString& name, const QString& parent, int left, int top,
                           const QString& text, const QString& helpTag, std::int32_t tab,
                           Anchors anchors) {
  // Fixed at 39 x 25. Parent and anchors come from the caller because the same helper makes the
  // toolbar's four fields (kTopLeft) and the print panel's two (kTopRightBottom).
  DesignRecord r = placed(parent, left, top, 39, 25);
  r.Text("Text", text)
      .Bool("Bold", true)
      .Int("Alignment", fw::TextField::AlignCenter)
      .Bool("Border", true)
      .Bool("ReadOnly", false)
      .Rgb("BackColor", kField)
      .Rgb("TextColor", 0x000000)
      .Int("TabIndex", tab);
  // The print panel's fields pass no help tag, so for them the key is left out.
  if (!helpTag.isEmpty()) r.Text("HelpTag", helpTag);
  return make<fw::TextField>(w, name, nullptr, anchored(r, anchors));
}

// A read-only display field on the toolbar band.
fw::TextField* displayField(W& w, const QString& name, int left, int width, int height,
                            int alignment, const QString& text, const QString& helpTag,
                            std::int32_t tab) {
  // Always at top 43, borderless and in kBand, so it reads as bold text on the band: CurrentFont
  // is 118 x 20 left-aligned, FontSizeField 25 x 17 centred.
  DesignRecord r = placed(kToolbar, left, 43, width, height);
  r.Text("Text", text)
      .Bool("ReadOnly", true)
      .Bool("Bold", true)
      .Int("Alignment", alignment)
      .Bool("Border", false)
      .Rgb("BackColor", kBand)
      .Rgb("TextColor", 0x000000)
      .Text("HelpTag", helpTag)
      .Int("TabIndex", tab);
  return make<fw::TextField>(w, name, nullptr, anchored(r, kTopLeft));
}

// A bold pop-up menu of the toolbar, without rows.
fw::PopupMenu* popupMenu(W& w, const QString& name, int left, int top, int width,
                         const QString& helpTag, std::int32_t tab) {
  // The two bay menus pass an empty help tag, so no HelpTag key is written for them.
  DesignRecord r = placed(kToolbar, left, top, width, 25);
  r.Bool("Bold", true).Text("InitialValue", QString()).Int("TabIndex", tab);
  if (!helpTag.isEmpty()) r.Text("HelpTag", helpTag);
  return make<fw::PopupMenu>(w, name, nullptr, anchored(r, kTopLeft));
}

// A panel of the window, hidden until asked for.
fw::Rectangle* panel(W& w, const QString& name, int left, int top, int width, int height,
                     fw::Color fill, int border, Anchors anchors) {
  // Empty parent, made invisible and kept out of focus order; fill, border width and anchors come
  // from the caller, while the border colour is always kPanelBorder.
  DesignRecord r = placed(QString(), left, top, width, height);
  r.Rgb("FillColor", fill)
      .Rgb("BorderColor", kPanelBorder)
      .Int("BorderWidth", border)
      .Bool("Visible", false)
      .Int("TabIndex", TabNoFocus);
  return make<fw::Rectangle>(w, name, nullptr, anchored(r, anchors));
}

// A light, bold, multi-line text on a blue panel.
fw::Label* panelLabel(W& w, const QString& name, const QString& parent, int left, int top,
                      int width, int height, float size, int align, const QString& text,
                      Anchors anchors) {
  // Size arrives as a float for the Single key: 13 for the about text and 11 for both key-command
  // lists. Transparent lets the kPanel fill show behind the letters.
  DesignRecord r = placed(parent, left, top, width, height);
  r.Text("Text", text)
      .Bool("Multiline", true)
      .Bool("Bold", true)
      .Single("TextSize", size)
      .Int("TextAlign", align)
      .Rgb("TextColor", kPanelText)
      .Bool("Transparent", true)
      .Int("TabIndex", TabNoFocus);
  return make<fw::Label>(w, name, nullptr, anchored(r, anchors));
}

// A pair of arrows of the print-adjustment panel; they take no focus.
fw::UpDownArrows* arrows(W& w, const QString& name, int top) {
  // Both pairs sit at left 218, 13 wide, in Rectangle8 and differ only in top: 76 beside the top
  // field at 75, and 105 beside the bottom field at 104.
  DesignRecord r = placed(kPrintPanel, 218, top, 13, 25);
  r.Bool("AcceptFocus", false).Int("TabIndex", TabNoFocus);
  return make<fw::UpDownArrows>(w, name, nullptr, anchored(r, kTopRightBottom));
}

// A scroll bar of the window that nothing shows or enables.
fw::ScrollBar* hiddenScrollBar(W& w, const QString& name, int left, int top, int width, int height,
                               Anchors anchors) {
  // Both bars get the same range, 0 to 100 starting at 0, with steps of 1 and 20; only place, size
  // and anchors differ.
  DesignRecord r = placed(QString(), left, top, width, height);
  r.Int("Minimum", 0)
      .Int("Maximum", 100)
      .Int("Value", 0)
      .Int("LineStep", 1)
      .Int("PageStep", 20)
      .Bool("LiveScroll", false)
      .Bool("AcceptFocus", false)
      .Bool("Visible", false)
      .Bool("Enabled", false)
      .Int("TabIndex", TabNoFocus);
  return make<fw::ScrollBar>(w, name, nullptr, anchored(r, anchors));
}

}  // namespace

// Font menu and fields, tool buttons and separators, dimension fields,
// Apply, Save and Edit, the patchbay menus, the colour and help buttons.
void MainEditingWindow::_CreateControls3() {
  // Each helper returns the control it made, so a call goes straight into Connect, or into a local
  // when one control takes several handlers; TabIndex comes from the Tab value passed, not from
  // call order.
  W& w = *this;
  using fw::Connect;
  using PC = PictureCatalogue;

  auto* fontMenu = popupMenu(w, "FontMenu", 1114, 9, 180, "Change Font", TabFontMenu);
  Connect(fontMenu, &fw::Control::onOpen, this, &W::FontMenu_Open);
  Connect(fontMenu, &fw::PopupMenu::onChange, this, &W::FontMenu_Change);

  displayField(w, "CurrentFont", 1114, 118, 20, fw::TextField::AlignLeft, "System Font",
               "Current Font", TabCurrentFont);

  auto* file = menuButton(w, "ToolButtonFileOpen", 12, PC::folder_page(), "File");
  Connect(file, &fw::Control::onOpen, this, &W::ToolButtonFileOpen_Open);
  Connect(file, &fw::BevelButton::onAction, this, &W::ToolButtonFileOpen_Action);
  Connect(file, &fw::BevelButton::onMouseDown, this, &W::ToolButtonFileOpen_MouseDown);

  Connect(toolButton(w, "ToolButtonCopy", 610, PC::page_copy(), "Copy", TabCopy),
          &fw::BevelButton::onAction, this, &W::ToolButtonCopy_Action);
  toolbarSeparator(w, "Separator5", 114, 19);
  Connect(toolButton(w, "ToolButtonPaste", 660, PC::page_paste(), "Paste", TabPaste),
          &fw::BevelButton::onAction, this, &W::ToolButtonPaste_Action);
  Connect(toolButton(w, "ToolButtonMerge", 755, PC::shape_align_center(), "Merge", TabMerge),
          &fw::BevelButton::onAction, this, &W::ToolButtonMerge_Action);
  Connect(toolButton(w, "ToolButtonUnmerge", 705, PC::shape_align_left(), "Un Merge", TabUnmerge),
          &fw::BevelButton::onAction, this, &W::ToolButtonUnmerge_Action);
  // Draw at 805 and Erase at 855 are followed by the disabled Separator4 at 907, then Bold at 928,
  // FontUp at 978 and FontDown at 1028, ending before the font pictures at 1088.
  Connect(toolButton(w, "ToolButtonBold", 928, PC::text_bold(), "Bold", TabBold),
          &fw::BevelButton::onAction, this, &W::ToolButtonBold_Action);
  // The bigger-font button shows the picture named for decreasing, and the
  // smaller-font one the other: the pictures sit crosswise to their names.
  Connect(
      toolButton(w, "ToolButtonFontUp", 978, PC::font_size_decrease(), "Font Bigger", TabFontUp),
      &fw::BevelButton::onAction, this, &W::ToolButtonFontUp_Action);
  Connect(toolButton(w, "ToolButtonErase", 855, PC::draw_eraser(), "Erase Line", TabErase),
          &fw::BevelButton::onAction, this, &W::ToolButtonErase_Action);
  Connect(toolButton(w, "ToolButtonDraw", 805, PC::draw_line(), "Draw Line to the Left", TabDraw),
          &fw::BevelButton::onAction, this, &W::ToolButtonDraw_Action);
  Connect(toolButton(w, "ToolButtonFontDown", 1028, PC::font_size_increase(), "Font Smaller",
                     TabFontDown),
          &fw::BevelButton::onAction, this, &W::ToolButtonFontDown_Action);

  // Starts with the text 10 and is given Open and KeyDown handlers; its font-points picture from
  // _CreateControls4 sits at 1244, just to its left.
  auto* fontSize = displayField(w, "FontSizeField", 1272, 25, 17, fw::TextField::AlignCenter, "10",
                                "Current Font Size", TabFontSize);
  Connect(fontSize, &fw::Control::onOpen, this, &W::FontSizeField_Open);
  Connect(fontSize, &fw::TextField::onKeyDown, this, &W::FontSizeField_KeyDown);

  auto* print = menuButton(w, "ToolButtonPrint", 62, PC::printer(), "Print / Page Setup");
  Connect(print, &fw::BevelButton::onAction, this, &W::ToolButtonPrint_Action);
  Connect(print, &fw::BevelButton::onMouseDown, this, &W::ToolButtonPrint_MouseDown);
  Connect(print, &fw::Control::onOpen, this, &W::ToolButtonPrint_Open);

  Connect(captionButton(w, "LabelSpacingEditButton2", 533, 38, 56, " Edit", PC::book_edit(), 10,
                        "Edit User Bays", TabEdit),
          &fw::BevelButton::onAction, this, &W::LabelSpacingEditButton2_Action);
  toolbarSeparator(w, "Separator1", 355, 22);
  Connect(captionButton(w, "GreenSaveButton", 300, 38, 58, " Save", PC::add(), 5,
                        "Save Current Label Spacing to User Bays", TabSave),
          &fw::BevelButton::onAction, this, &W::GreenSaveButton_Action);
  Connect(captionButton(w, "GreenCheckButton", 300, 9, 58, " Apply", PC::accept(), 5,
                        "Apply Current Label Spacing", TabApply),
          &fw::BevelButton::onAction, this, &W::GreenCheckButton_Action);

  // UserBayCombo is handled only on Change, while SystemBayCombo below also handles Open; both are
  // 118 wide at left 412, at tops 38 and 9.
  Connect(popupMenu(w, "UserBayCombo", 412, 38, 118, {}, TabUserBay), &fw::PopupMenu::onChange,
          this, &W::UserBayCombo_Change);
  auto* systemBays = popupMenu(w, "SystemBayCombo", 412, 9, 118, {}, TabSystemBay);
  Connect(systemBays, &fw::Control::onOpen, this, &W::SystemBayCombo_Open);
  Connect(systemBays, &fw::PopupMenu::onChange, this, &W::SystemBayCombo_Change);

  // The dimension fields hold their design texts until the start-up tasks
  // choose "System Spacing".
  Connect(numberField(w, "TextFieldGaps", kToolbar, 258, 38, "", "Space Between Groups", TabGaps,
                      kTopLeft),
          &fw::TextField::onKeyDown, this, &W::TextFieldGaps_KeyDown);
  // Points at 258, 9 sits above Gaps at 258, 38, and Height above Width at 173. Each field's 30 x
  // 30 picture from _CreateControls4 lies 36 pixels to its left.
  Connect(numberField(w, "TextFieldPoints", kToolbar, 258, 9, "48", "TT Points Per Row", TabPoints,
                      kTopLeft),
          &fw::TextField::onKeyDown, this, &W::TextFieldPoints_KeyDown);
  Connect(numberField(w, "TextFieldWidth", kToolbar, 173, 38, "7", "Width Between Patch Points",
                      TabWidth, kTopLeft),
          &fw::TextField::onKeyDown, this, &W::TextFieldWidth_KeyDown);
  Connect(
      numberField(w, "TextFieldHeight", kToolbar, 173, 9, "8", "Label Height", TabHeight, kTopLeft),
      &fw::TextField::onKeyDown, this, &W::TextFieldHeight_KeyDown);

  toolbarSeparator(w, "Separator2", 588, 22);
  toolbarSeparator(w, "Separator6", 1302, 19);
  // Made out of order, the colour buttons run 50 apart from White at 1323 to Blue at 1523, and
  // their Tab values rise in that same left-to-right order.
  Connect(toolButton(w, "ToolButtonBlue", 1523, PC::Blue(), "Blue  Background", TabBlue),
          &fw::BevelButton::onAction, this, &W::ToolButtonBlue_Action);
  Connect(toolButton(w, "ToolButtonOrange", 1423, PC::Orange(), "Orange Background", TabOrange),
          &fw::BevelButton::onAction, this, &W::ToolButtonOrange_Action);
  Connect(toolButton(w, "ToolButtonGreen", 1473, PC::Green(), "Green  Background", TabGreen),
          &fw::BevelButton::onAction, this, &W::ToolButtonGreen_Action);
  Connect(toolButton(w, "ToolButtonYellow", 1373, PC::Yellow(), "Yellow Background", TabYellow),
          &fw::BevelButton::onAction, this, &W::ToolButtonYellow_Action);
  Connect(toolButton(w, "ToolButtonWhite", 1323, PC::White(), "White Background", TabWhite),
          &fw::BevelButton::onAction, this, &W::ToolButtonWhite_Action);
  toolbarSeparator(w, "Separator7", 1571, 19);
  // Separator4 is the only separator made disabled.
  toolbarSeparator(w, "Separator4", 907, 19, false);
  Connect(toolButton(w, "ToolButtonHelp", 1585, PC::help(), "Help and Info", TabHelp),
          &fw::BevelButton::onAction, this, &W::ToolButtonHelp_Action);
}

// The pictures beside the toolbar's fields and menus, the information panel
// and the two key-command panels.
void MainEditingWindow::_CreateControls4() {
  // All three panels come from panel(), so they are made hidden; each is made before the controls
  // that name it as parent.
  W& w = *this;
  using PC = PictureCatalogue;

  // Each 30 x 30 picture sits 36 pixels left of its number field. The 19 x 18 font pictures sit
  // left of the font menu and fields. The spacing pictures at 385 sit left of the bay menus at
  // 412.
  pictureCanvas(w, "CanvasWidth", kToolbar, 137, 35, 30, 30, PC::Width());
  pictureCanvas(w, "CanvasHeight", kToolbar, 137, 7, 30, 30, PC::Height());
  pictureCanvas(w, "CanvasPoints", kToolbar, 222, 7, 30, 30, PC::Points());
  pictureCanvas(w, "CanvasGaps", kToolbar, 222, 35, 30, 30, PC::Groups());
  pictureCanvas(w, "CanvasFonts", kToolbar, 1088, 40, 19, 18, PC::font());
  pictureCanvas(w, "CanvasFontsSelect", kToolbar, 1088, 12, 19, 18, PC::font_go());
  pictureCanvas(w, "CanvasFontsPoints", kToolbar, 1244, 42, 19, 18, PC::font_subscript());
  pictureCanvas(w, "CanvasSystemSpacing", kToolbar, 385, 12, 19, 18, PC::computer_edit(),
                "System Spacing");
  pictureCanvas(w, "CanvasFonts2", kToolbar, 385, 40, 19, 18, PC::user_add(), "User Spacing");

  // Information panel: about text, licence and logo, kept to the right.
  panel(w, "RectangleInfo", 1397, 436, 484, 455, kPanel, 0, kTopLeft);
  // The about text, centred at size 13 in a 292 x 152 box, one pixel in from the panel's left of
  // 1397.
  panelLabel(w, "HelpLabel6", kInfo, 1398, 456, 292, 152, 13, fw::Label::AlignCenter,
             PanelTexts::About(), kTopRight);
  {
    // Built inline because no helper makes a text area: multi-line, styled, with a vertical scroll
    // bar, white text on the kPanel blue, holding PanelTexts::Licence().
    DesignRecord r = placed(kInfo, 1407, 620, 468, 256);
    r.Text("Text", PanelTexts::Licence())
        .Bool("Multiline", true)
        .Bool("Styled", true)
        .Bool("ScrollbarVertical", true)
        .Bool("Border", false)
        .Rgb("BackColor", kPanel)
        .Rgb("TextColor", fw::RGB(255, 255, 255))
        .Bool("ReadOnly", false)
        .Int("TabIndex", TabNoFocus);
    make<fw::TextArea>(w, "TextEULA", nullptr, anchored(r, kTopRight));
  }
  // The empty help tag is passed only so the anchors argument can be given.
  pictureCanvas(w, "CanvasZelmo", kInfo, 1742, 475, 75, 75, PC::ZelmoBlack(), {}, kTopRight);
  {
    // Made inline because toolbarSeparator fixes the parent to kToolbar and the top to 6; this 400
    // x 40 separator sits in the information panel.
    DesignRecord r = placed(kInfo, 1427, 585, 400, 40);
    r.Int("TabIndex", TabNoFocus);
    make<fw::Separator>(w, "Separator8", nullptr, anchored(r, kTopRight));
  }

  // Key-command panels.
  panel(w, "RectangleWindows", 54, 600, 216, 284, kPanel, 0, kTopLeft);
  // The key-command text starts at top 666, below the 67-high picture at 600; HelpLabel4 is 178
  // wide and HelpLabel7 196.
  panelLabel(w, "HelpLabel4", "RectangleWindows", 71, 666, 178, 211, 11, fw::Label::AlignLeft,
             PanelTexts::WindowsKeyCommands(), kTopLeft);
  pictureCanvas(w, "CanvasWin", "RectangleWindows", 128, 600, 67, 67, PC::win());
  panel(w, "RectangleMac", 290, 600, 216, 284, kPanel, 0, kTopLeft);
  panelLabel(w, "HelpLabel7", "RectangleMac", 310, 666, 196, 211, 11, fw::Label::AlignLeft,
             PanelTexts::MacKeyCommands(), kTopLeft);
  pictureCanvas(w, "CanvasOSX", "RectangleMac", 364, 600, 67, 67, PC::osx());
}

// The print-adjustment panel and the two scroll bars.
void MainEditingWindow::_CreateControls5() {
  // Rectangle8 is made first, ahead of the fields, pictures and arrows that name it as parent; the
  // two scroll bars follow with no parent.
  W& w = *this;
  using fw::Connect;
  using PC = PictureCatalogue;

  // 181 x 65 at 54, 70, just under the band, in kBand with a 1-pixel border, the only panel with
  // one; it is made hidden and its MouseExit is handled.
  auto* adjust = panel(w, "Rectangle8", 54, 70, 181, 65, kBand, 1, kTopRight);
  Connect(adjust, &fw::DrawnControl::onMouseExit, this, &W::Rectangle8_MouseExit);

  auto* bottom =
      numberField(w, "TextPrintingTweakBottom", kPrintPanel, 173, 104, "", {}, 0, kTopRightBottom);
  Connect(bottom, &fw::Control::onOpen, this, &W::TextPrintingTweakBottom_Open);
  Connect(bottom, &fw::TextField::onKeyDown, this, &W::TextPrintingTweakBottom_KeyDown);
  Connect(bottom, &fw::TextField::onTextChange, this, &W::TextPrintingTweakBottom_TextChange);
  auto* top =
      numberField(w, "TextPrintingTweakTop", kPrintPanel, 173, 75, "", {}, 1, kTopRightBottom);
  Connect(top, &fw::Control::onOpen, this, &W::TextPrintingTweakTop_Open);
  Connect(top, &fw::TextField::onKeyDown, this, &W::TextPrintingTweakTop_KeyDown);
  Connect(top, &fw::TextField::onTextChange, this, &W::TextPrintingTweakTop_TextChange);

  // Each 30 x 30 picture sits at 137, 36 pixels left of its field at 173, with help tags given as
  // they stand.
  pictureCanvas(w, "CanvasPrintingTop", kPrintPanel, 137, 71, 30, 30, PC::PrintingTop(),
                "Adjust Top Text Down", kTopRightBottom);
  pictureCanvas(w, "CanvasPrintingBottom", kPrintPanel, 137, 101, 30, 30, PC::PrintingBottom(),
                "Adjust BottomText Up", kTopRightBottom);

  auto* arrows1 = arrows(w, "UpDownArrows1", 76);
  Connect(arrows1, &fw::UpDownArrows::onUp, this, &W::UpDownArrows1_Up);
  Connect(arrows1, &fw::UpDownArrows::onDown, this, &W::UpDownArrows1_Down);
  auto* arrows2 = arrows(w, "UpDownArrows2", 105);
  Connect(arrows2, &fw::UpDownArrows::onUp, this, &W::UpDownArrows2_Up);
  Connect(arrows2, &fw::UpDownArrows::onDown, this, &W::UpDownArrows2_Down);

  // The 32 x 32 picture at 71, 86 takes no help tag and the default kTopLeft anchors, unlike the
  // other print-panel pictures.
  pictureCanvas(w, "CanvasPrintalign", kPrintPanel, 71, 86, 32, 32, PC::printer_empty());

  // ScrollBar1 is vertical, 10 x 1066 at left 1910 from top 70; ScrollBar2 is horizontal, 1910 x
  // 10 at top 889, and alone also handles the mouse wheel.
  Connect(hiddenScrollBar(w, "ScrollBar1", 1910, 70, 10, 1066, kTopRightBottom),
          &fw::ScrollBar::onValueChanged, this, &W::ScrollBar1_ValueChanged);
  auto* bar2 = hiddenScrollBar(w, "ScrollBar2", 0, 889, 1910, 10, kLeftRightBottom);
  Connect(bar2, &fw::ScrollBar::onValueChanged, this, &W::ScrollBar2_ValueChanged);
  Connect(bar2, &fw::ScrollBar::onMouseWheel, this, &W::ScrollBar2_MouseWheel);
}
