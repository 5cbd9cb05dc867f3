// The label geometry on the main window: its four dimension fields, the
// settings row of its table and its four grids.
#include <array>

#include "document/DocumentOnStrips.h"
#include "document/LabelGeometry.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "editing/PatchPointStrips.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

// Adapter that lets LabelGeometry read and write this window's four dimension fields, the table's
// BayStyleRow and the four grids. It holds only a reference to the window, so each command builds
// one on the stack and drops it when the command returns.
class WindowGeometry final : public LabelGeometryHost {
 public:
  explicit WindowGeometry(MainEditingWindow& window) : w_(window) {}

  // The texts go in the order height, width, points, gaps, which must match the order
  // LabelDimensions takes them in.
  LabelDimensions DimensionFields() override {
    return {w_.TextFieldHeight()->Text(), w_.TextFieldWidth()->Text(), w_.TextFieldPoints()->Text(),
            w_.TextFieldGaps()->Text()};
  }

  // GroupSpacing is shown in the Gaps field, so writing it goes to TextFieldGaps.
  void FieldText(DimensionField field, const QString& text) override {
    switch (field) {
      case DimensionField::Height: w_.TextFieldHeight()->Text(text); break;
      case DimensionField::Width: w_.TextFieldWidth()->Text(text); break;
      case DimensionField::Points: w_.TextFieldPoints()->Text(text); break;
      case DimensionField::GroupSpacing: w_.TextFieldGaps()->Text(text); break;
    }
  }

  // The enum's integer value is used as the column index of the BayStyleRow cell, so the
  // DimensionField order is also the table's column order.
  QString AcceptedDimension(DimensionField field) override {
    return ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, int(field));
  }

  void StoreAcceptedDimensions(const LabelDimensions& accepted) override {
    // Reaching the table the first time builds it, which lays out once
    // more, nested, before the store.
    TrackedValuesTable& table = ValueWindow::Table();
    for (DimensionField field : kDimensionFields)
      table.Cell(TrackedValuesTable::BayStyleRow, int(field), accepted.Text(field));
  }

  // Sizes come first, then the column count with hidden texts, then the strips' heights and tops,
  // the shared left edge, and last the number-strip renumbering.
  void ApplyLabelLayout(const LabelLayout& layout) override {
    const std::array<fw::Listbox*, 4> grids{w_.GridList(), w_.GridListPatchPoints(), w_.GridList2(),
                                            w_.GridListPatchPoints2()};
    const QString widths = layout.ColumnWidthsText();
    for (fw::Listbox* grid : grids) grid->Width(layout.width);
    for (fw::Listbox* grid : grids) grid->ColumnWidths(widths);
    // Columns the layout hides keep their texts, and flags, for the layout
    // that shows them again.
    const int before = w_.GridList()->ColumnCount();
    // cutFrom starts at the new count, so ApplyFlags is skipped unless HideColumns returns an
    // earlier column.
    int cutFrom = layout.columnCount;
    // HideColumns runs before the grids shrink, while the columns it saves still exist;
    // ShowColumns runs only after they grow again.
    if (layout.columnCount < before)
      cutFrom =
          DocumentOnStrips::HideColumns(w_.LabelLines(), w_.HiddenLabelTexts(), layout.columnCount);
    for (fw::Listbox* grid : grids) grid->ColumnCount(layout.columnCount);
    if (cutFrom < layout.columnCount)
      DocumentOnStrips::ApplyFlags(w_.LabelLines(), ValueWindow::Table(), cutFrom);
    // Shown columns are restored from the old count on: with before 40 and a layout of 48, columns
    // 40 to 47 get their saved texts back.
    if (layout.columnCount > before)
      DocumentOnStrips::ShowColumns(w_.LabelLines(), w_.HiddenLabelTexts(), ValueWindow::Table(),
                                    before);
    // With no location in the layout, the window keeps the group gap it had.
    if (layout.groupSpacingLocation) w_.GroupSpacingLocation(*layout.groupSpacingLocation);

    // Only the two label strips take the strip height. The casts give the braced list one element
    // type, because GridList returns a ListboxMergable pointer.
    for (fw::Listbox* strip :
         {static_cast<fw::Listbox*>(w_.GridList()), static_cast<fw::Listbox*>(w_.GridList2())}) {
      strip->Height(layout.labelStripHeight);
      strip->DefaultRowHeight(layout.labelStripRowHeight);
    }
    w_.GridListPatchPoints()->Top(layout.numberStripTop1);
    // Both number strips share the fixed NumberStripRowHeight, whatever the layout; only their
    // tops differ.
    w_.GridListPatchPoints()->DefaultRowHeight(NumberStripRowHeight);
    w_.GridListPatchPoints2()->Top(layout.numberStripTop2);
    w_.GridListPatchPoints2()->DefaultRowHeight(NumberStripRowHeight);
    for (fw::Listbox* grid : grids) grid->Left(layout.left);

    // Each layout gives the number strips a fresh row, numbered for it.
    PatchPointStrips::Renumber(*w_.GridListPatchPoints(), 1, layout.dimensions);
    PatchPointStrips::Renumber(*w_.GridListPatchPoints2(), 2, layout.dimensions);
  }

  void SelectSystemBay(int index) override { w_.SystemBayCombo()->ListIndex(index); }

 private:
  MainEditingWindow& w_;
};

}  // namespace

// All three commands work the same way: a host over this window is built and handed to the
// matching LabelGeometry routine.
void MainEditingWindow::LabelLayoutTOValueWindow() {
  WindowGeometry host(*this);
  LabelGeometry::LabelLayoutTOValueWindow(host);
}

void MainEditingWindow::LabelSpacing() {
  WindowGeometry host(*this);
  LabelGeometry::LabelSpacing(host);
}

void MainEditingWindow::LabelSpacingTemporary() {
  WindowGeometry host(*this);
  LabelGeometry::LabelSpacingTemporary(host);
}
