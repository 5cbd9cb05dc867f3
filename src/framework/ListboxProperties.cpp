// The design properties a list box takes.
#include "framework/Listbox.h"

#include "framework/DesignProperties.h"

namespace fw {

// Registers each design property name with a setter lambda that passes the read value straight to
// the list box's member. The base Control's properties are declared first, then the list's own:
// font and style, hierarchy, selection, row height, grid lines, scroll bars, heading, columns,
// initial value and border.
void Listbox::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  t.Text("TextFont", [this](const QString& v) { TextFont(v); });
  t.Single("TextSize", [this](float v) { TextSize(v); });
  t.Bool("Bold", [this](bool v) { Bold(v); });
  t.Bool("Italic", [this](bool v) { Italic(v); });
  t.Bool("Underline", [this](bool v) { Underline(v); });
  t.Bool("Hierarchical", [this](bool v) { Hierarchical(v); });
  t.Int("SelectionType", [this](int v) { SelectionType(v); });
  t.Bool("RequiresSelection", [this](bool v) { RequiresSelection(v); });
  t.Bool("ColumnsResizable", [this](bool v) { ColumnsResizable(v); });
  t.Int("DefaultRowHeight", [this](int v) { DefaultRowHeight(v); });
  t.Int("GridLinesHorizontal", [this](int v) { GridLinesHorizontal(v); });
  t.Int("GridLinesVertical", [this](int v) { GridLinesVertical(v); });
  t.Bool("ScrollBarVertical", [this](bool v) { ScrollBarVertical(v); });
  t.Bool("ScrollbarHorizontal", [this](bool v) { ScrollBarHorizontal(v); });
  t.Bool("HasHeading", [this](bool v) { HasHeading(v); });
  t.Int("ColumnCount", [this](int v) { ColumnCount(v); });
  t.Text("ColumnWidths", [this](const QString& v) { ColumnWidths(v); });
  t.Text("InitialValue", [this](const QString& v) { InitialValue(v); });
  t.Bool("Border", [this](bool v) { Border(v); });
  // The properties from here on are declared with a type only and bound to no setter, unlike those
  // above, so reading them changes nothing on the list box.
  t.Kept("TextUnit", PropertyType::TextUnit);
  t.Kept("AutoHideScrollbars", PropertyType::Boolean);
  t.Kept("EnableDrag", PropertyType::Boolean);
  t.Kept("EnableDragReorder", PropertyType::Boolean);
  t.Kept("HeadingIndex", PropertyType::Int32);
  t.Kept("_ScrollOffset", PropertyType::Int32);
  t.Kept("_ScrollWidth", PropertyType::Int32);
}

}  // namespace fw
