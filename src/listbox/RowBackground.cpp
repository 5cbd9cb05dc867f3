// Row background colours and the colour the cell text contrasts with.
#include "framework/Graphics.h"
#include "framework/TextArea.h"
#include "listbox/ListboxClass.h"

fw::Color ListboxClass::ContrastingColor(fw::Color background) {
  const int r = fw::Red(background), g = fw::Green(background), b = fw::Blue(background);
  const double luminance = (0.299 * r + 0.587 * g) + 0.114 * b;
  // Near white, not white: white is how a caller says "no colour".
  return luminance > 128 ? fw::RGB(0, 0, 0) : fw::RGB(255, 255, 254);
}

fw::Color ListboxClass::BackgroundColor(bool selected, bool active) {
  if (!selected) return ListBackgroundColor();
  return fw::Listbox::HighlightColor(active);
}

// 0 counts as not set, so black can't be a row background.
fw::Color ListboxClass::BackgroundColor(int row, bool selected, bool active) const {
  if (selected) return BackgroundColor(true, active);
  if (row % 2 != 0) {
    if (altBackColor_ != 0) return altBackColor_;
    if (backColor_ != 0) return backColor_;
    return 0xFFFFFF;
  }
  if (backColor_ != 0) return backColor_;
  return BackgroundColor(false, active);
}

bool ListboxClass::Event_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
  const bool selected = RowInList(row) && Selected(row);
  bool active = IsActive();
  if (!active) {
    const fw::TextArea* editor = fw::Listbox::ActiveCell();
    active = editor && editor->Visible();
  }
  g.ForeColor(BackgroundColor(row, selected, active));
  if (!ClassEvent_CellBackgroundPaint(g, row, column)) g.FillRect(0, 0, g.Width(), g.Height());
  // Whatever the owner left is what the text must stand out against.
  tmpBkgColor_ = g.ForeColor();
  if (RowInList(row) && column == 0 && Hierarchical() && drawNodeLines_) DrawHierLines(g, row);
  return true;
}

fw::Color ListboxClass::RowColor(int row) const {
  if (auto rec = RealRowTag(row).As<RowInfo>()) return rec->RowColor;
  return 0;
}

void ListboxClass::RowColor(int row, fw::Color color) {
  if (auto rec = GetAssignRowTagSubclass(row)) rec->RowColor = color;
}
