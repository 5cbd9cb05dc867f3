/*
 * Builds the fw::DesignRecord values that the window's batches, such as _CreateControls2, pass to
 * controlbuilding::Make, one public function per control kind. Each function turns a values struct
 * or a few arguments into a complete record returned by value. Keys the caller does not supply are
 * written with constants. The private helpers TabAndLocks and Font write the tab, lock and font
 * keys most kinds share, and ListValues writes the keys the two list strips share. No state is
 * kept beyond the constants at the top.
 */
#include "mainwindow/DesignRecords.h"

#include "mainwindow/ControlBuilding.h"

namespace designrecords {

namespace {

// kSystem is the TextFont every Font() call writes; kEmpty fills every blank text key.
const QString kSystem = QStringLiteral("System");
const QString kEmpty;
constexpr auto kDefaultUnit = fw::TextUnit::Default;
using fw::kNoIndex;

// Every control of the window keeps its distance to the window's top and
// left edges; the lock values follow the tab values in every record.
fw::DesignRecord& TabAndLocks(fw::DesignRecord& r, int tabIndex, bool lockRight = false) {
  // TabPanelIndex is always 0 and only LockRight varies; Canvas is the only builder that passes
  // lockRight.
  return r.Int("TabIndex", tabIndex)
      .Int("TabPanelIndex", 0)
      .Bool("LockBottom", false)
      .Bool("LockRight", lockRight)
      .Bool("LockTop", true)
      .Bool("LockLeft", true);
}

// Underline and italic are always off and the unit is the default; TextArea, CellEditor,
// PushButton and the number strip all pass size 0.
fw::DesignRecord& Font(fw::DesignRecord& r, bool bold, float size) {
  return r.Bool("Underline", false)
      .Bool("Italic", false)
      .Bool("Bold", bold)
      .Unit("TextUnit", kDefaultUnit)
      .Single("TextSize", size)
      .Text("TextFont", kSystem);
}

}  // namespace

// Fixed values: transparent, erasing its background, no double buffering, never taking tabs or
// focus, always enabled. Parent, focus ring, auto-deactivate, help tag, visibility, tab, right
// lock and geometry come from v, and Name is written last.
fw::DesignRecord Canvas(const CanvasValues& v) {
  fw::DesignRecord r;
  r.Text("InitialParent", v.parent)
      .Bool("Transparent", true)
      .Bool("EraseBackground", true)
      .Bool("DoubleBuffer", false)
      .Bool("AcceptTabs", false)
      .Bool("AcceptFocus", false)
      .Bool("UseFocusRing", v.useFocusRing)
      .Bool("Enabled", true)
      .Bool("AutoDeactivate", v.autoDeactivate)
      .Text("HelpTag", v.helpTag)
      .Bool("Visible", v.visible)
      .Bool("TabStop", true);
  TabAndLocks(r, v.tabIndex, v.lockRight)
      .Int("Height", v.height)
      .Int("Width", v.width)
      .Int("Top", v.top)
      .Int("Left", v.left)
      .Int("Index", kNoIndex)
      .Text("Name", v.name);
  return r;
}

// InitialParent is written even when v.parent is empty, as in Canvas and Rectangle; the label is
// always transparent, enabled and not selectable, with no help tag.
fw::DesignRecord Label(const LabelValues& v) {
  fw::DesignRecord r;
  r.Text("InitialParent", v.parent).Text("DataField", kEmpty).Text("DataSource", kEmpty);
  Font(r, v.bold, v.textSize)
      .Bool("AutoDeactivate", true)
      .Text("HelpTag", kEmpty)
      .Bool("Transparent", true)
      .Bool("Selectable", false)
      .Bool("Visible", v.visible)
      .Bool("Enabled", true)
      .Bool("Multiline", v.multiline)
      .Rgb("TextColor", v.textColor)
      .Int("TextAlign", v.textAlign)
      .Text("Text", v.text);
  TabAndLocks(r, v.tabIndex)
      .Int("Height", v.height)
      .Int("Width", v.width)
      .Int("Top", v.top)
      .Int("Left", v.left)
      .Int("Index", kNoIndex)
      .Text("Name", v.name)
      .Bool("TabStop", true);
  return r;
}

// Writes its tab and lock keys inline with the same values TabAndLocks would give; one borderColor
// feeds both TopLeftColor and BottomRightColor, so the border has a single colour.
fw::DesignRecord Rectangle(const RectangleValues& v) {
  fw::DesignRecord r;
  r.Text("InitialParent", v.parent)
      .Rgb("BottomRightColor", v.borderColor)
      .Rgb("TopLeftColor", v.borderColor)
      .Int("BorderWidth", v.borderWidth)
      .Rgb("FillColor", v.fillColor)
      .Bool("Enabled", true)
      .Bool("AutoDeactivate", true)
      .Text("HelpTag", kEmpty)
      .Bool("Visible", v.visible)
      .Int("TabPanelIndex", 0)
      .Int("TabIndex", v.tabIndex)
      .Bool("LockBottom", false)
      .Bool("LockRight", false)
      .Bool("LockTop", true)
      .Bool("LockLeft", true)
      .Int("Height", v.height)
      .Int("Width", v.width)
      .Int("Top", v.top)
      .Int("Left", v.left)
      .Int("Index", kNoIndex)
      .Text("Name", v.name)
      .Bool("TabStop", true);
  return r;
}

// InitialParent is written only when v.parent holds a value, so a field made without one has no
// parent key at all.
fw::DesignRecord TextField(const TextFieldValues& v) {
  fw::DesignRecord r;
  if (v.parent) r.Text("InitialParent", *v.parent);
  // Text, Mask and CueText are always empty and ReadOnly always false; BackColor is the only
  // colour taken from v, with the text black.
  r.Text("DataField", kEmpty)
      .Text("DataSource", kEmpty)
      .Bool("AutomaticallyCheckSpelling", false)
      .Int("Alignment", v.alignment)
      .Bool("AcceptTabs", false)
      .Int("LimitText", 0)
      .Bool("ReadOnly", false)
      .Text("Mask", kEmpty)
      .Text("Text", kEmpty)
      .Text("CueText", kEmpty);
  Font(r, v.bold, v.textSize)
      .Bool("AutoDeactivate", true)
      .Text("HelpTag", kEmpty)
      .Bool("Visible", true)
      .Text("Format", kEmpty)
      .Bool("Enabled", true)
      .Rgb("BackColor", v.backColor)
      .Rgb("TextColor", 0)
      .Bool("UseFocusRing", true)
      .Bool("Password", false)
      .Bool("Border", true)
      .Bool("TabStop", true);
  TabAndLocks(r, v.tabIndex)
      .Int("Height", v.height)
      .Int("Width", v.width)
      .Int("Top", v.top)
      .Int("Left", v.left)
      .Int("Index", kNoIndex)
      .Text("Name", v.name);
  return r;
}

// As in TextField, the parent key is written only when present. The area is always multi-line,
// with a vertical and no horizontal scroll bar, at font size 0; visibility, styling, border and
// spell checking come from v.
fw::DesignRecord TextArea(const TextAreaValues& v) {
  fw::DesignRecord r;
  if (v.parent) r.Text("InitialParent", *v.parent);
  r.Text("DataField", kEmpty)
      .Text("DataSource", kEmpty)
      .Bool("AutomaticallyCheckSpelling", v.checkSpelling)
      .Int("Alignment", 0)
      .Bool("AcceptTabs", false)
      .Int("LimitText", 0)
      .Bool("ReadOnly", false)
      .Text("Mask", kEmpty)
      .Text("Text", kEmpty);
  Font(r, false, 0)
      .Double("LineSpacing", 1)
      .Double("LineHeight", 0)
      .Bool("HideSelection", true)
      .Bool("AutoDeactivate", true)
      .Text("HelpTag", kEmpty)
      .Bool("Visible", v.visible)
      .Text("Format", kEmpty)
      .Bool("Enabled", true)
      .Rgb("BackColor", v.backColor)
      .Rgb("TextColor", 0)
      .Bool("UseFocusRing", true)
      .Bool("Styled", v.styled)
      .Bool("ScrollbarVertical", true)
      .Bool("ScrollbarHorizontal", false)
      .Bool("Multiline", true)
      .Bool("Border", v.border)
      .Bool("TabStop", true);
  TabAndLocks(r, v.tabIndex)
      .Int("Height", v.height)
      .Int("Width", v.width)
      .Int("Top", v.top)
      .Int("Left", v.left)
      .Int("Index", kNoIndex)
      .Text("Name", v.name);
  return r;
}

// Fixed at 80 x 22 at left 304 with tab 0; only parent, top, name and multiline come from v, and
// multiline switches focus ring, styled text and border together. Row, column, XPos and YPos start
// at 0, 0, -1 and -1, and LineSpacing and LineHeight are written after Name.
fw::DesignRecord CellEditor(const CellEditorValues& v) {
  fw::DesignRecord r;
  r.Text("InitialParent", v.parent)
      .Text("OriginalText", kEmpty)
      .Int("column", 0)
      .Int("Row", 0)
      .Int("YPos", -1)
      .Int("XPos", -1)
      .Text("LastKey", kEmpty)
      .Text("DataField", kEmpty)
      .Text("DataSource", kEmpty)
      .Bool("AutomaticallyCheckSpelling", false)
      .Int("Alignment", 0)
      .Bool("AcceptTabs", false)
      .Int("LimitText", 0)
      .Bool("ReadOnly", false)
      .Text("Mask", kEmpty)
      .Text("Text", kEmpty);
  Font(r, false, 0)
      .Bool("HideSelection", true)
      .Bool("AutoDeactivate", false)
      .Text("HelpTag", kEmpty)
      .Bool("Visible", true)
      .Text("Format", kEmpty)
      .Bool("Enabled", true)
      .Rgb("BackColor", 0)
      .Rgb("TextColor", 0)
      .Bool("UseFocusRing", v.multiline)
      .Bool("Styled", v.multiline)
      .Bool("ScrollbarVertical", false)
      .Bool("ScrollbarHorizontal", false)
      .Bool("Multiline", v.multiline)
      .Bool("Border", v.multiline)
      .Bool("TabStop", false);
  TabAndLocks(r, 0)
      .Int("Height", 22)
      .Int("Width", 80)
      .Int("Top", v.top)
      .Int("Left", 304)
      .Int("Index", kNoIndex)
      .Text("Name", v.name)
      .Double("LineSpacing", 0)
      .Double("LineHeight", 0);
  return r;
}

namespace {

// The list box values the label strips and the number strips share in
// kind, from the parent to the column count.
fw::DesignRecord& ListValues(fw::DesignRecord& r, bool labelStrip) {
  // labelStrip picks one of two sets. A label strip gets selection type 1, auto-hiding scroll
  // bars, a border, enabling, auto-deactivation, 48 columns and plain size-10 text. A number strip
  // gets type 0, 0 columns, bold size-0 text and those flags off.
  r.Text("InitialParent", kEmpty)
      .Text("DataField", kEmpty)
      .Text("DataSource", kEmpty)
      .Bool("AutoHideScrollbars", labelStrip)
      .Bool("ColumnsResizable", false)
      .Int("SelectionType", labelStrip ? 1 : 0)
      .Bool("RequiresSelection", false)
      .Bool("EnableDragReorder", false)
      .Bool("EnableDrag", false)
      .Bool("Hierarchical", false);
  return Font(r, !labelStrip, labelStrip ? 10 : 0)
      .Int("_ScrollOffset", 0)
      .Int("_ScrollWidth", -1)
      .Int("DefaultRowHeight", -1)
      .Int("GridLinesVertical", 1)
      .Int("GridLinesHorizontal", 1)
      .Bool("ScrollBarVertical", false)
      .Bool("ScrollbarHorizontal", false)
      .Int("HeadingIndex", -1)
      .Text("InitialValue", kEmpty)
      .Bool("UseFocusRing", false)
      .Bool("HasHeading", false)
      .Text("ColumnWidths", kEmpty)
      .Int("ColumnCount", labelStrip ? 48 : 0)
      .Bool("Border", labelStrip)
      .Bool("Enabled", labelStrip)
      .Bool("AutoDeactivate", labelStrip)
      .Text("HelpTag", kEmpty)
      .Bool("Visible", true)
      .Bool("TabStop", true);
}

}  // namespace

// A 1600 x 50 strip at left 175; the cursor, node-line and colour keys come first, then the shared
// list keys, then tab, locks and size.
fw::DesignRecord LabelStrip(int top, const QString& name, int tabIndex) {
  fw::DesignRecord r;
  r.Int("CurrentColumn", -1)
      .Int("CurrentRow", -1)
      .Int("Top", top)
      .Int("Left", 175)
      .Int("Index", kNoIndex)
      .Text("Name", name)
      .Rgb("NodeLineColor", fw::RGB(162, 162, 162))
      .Bool("DrawNodeLines", true)
      .Bool("WrapByDefault", true)
      .Bool("ChildrenTakeParentColor", true)
      .Rgb("AltBackColor", 0)
      .Rgb("BackColor", 0);
  ListValues(r, true);
  TabAndLocks(r, tabIndex).Int("Height", 50).Int("Width", 1600);
  return r;
}

// 1600 x 30 at the same left 175 as LabelStrip, with none of LabelStrip's cursor or node-line
// keys; the shared list keys come first.
fw::DesignRecord NumberStrip(int top, const QString& name, int tabIndex) {
  fw::DesignRecord r;
  ListValues(r, false);
  TabAndLocks(r, tabIndex)
      .Int("Height", 30)
      .Int("Width", 1600)
      .Int("Top", top)
      .Int("Left", 175)
      .Int("Index", kNoIndex)
      .Text("Name", name);
  return r;
}

// Every push-button record marks the button Default and not Cancel, with plain size-0 text;
// caption, parent and geometry come from v.
fw::DesignRecord PushButton(const PushButtonValues& v) {
  fw::DesignRecord r;
  r.Text("InitialParent", v.parent);
  Font(r, false, 0)
      .Int("ButtonStyle", 0)
      .Bool("AutoDeactivate", true)
      .Text("HelpTag", kEmpty)
      .Bool("Visible", true)
      .Bool("Enabled", true)
      .Bool("Cancel", false)
      .Bool("Default", true)
      .Text("Caption", v.caption)
      .Bool("TabStop", true);
  TabAndLocks(r, v.tabIndex)
      .Int("Height", v.height)
      .Int("Width", v.width)
      .Int("Top", v.top)
      .Int("Left", v.left)
      .Int("Index", kNoIndex)
      .Text("Name", v.name);
  return r;
}

}  // namespace designrecords
