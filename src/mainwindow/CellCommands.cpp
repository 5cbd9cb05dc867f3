// The cell commands on the current cell of the selected strip: merge and
// unmerge, divider lines, bold, font size steps, colour, and help.

#include "editing/CellCommands.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "editing/CopyPaste.h"
#include "editing/FontSize.h"
#include "framework/MessageBox.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

CellCommands::Label LabelOf(const MainEditingWindow& w) {
  return {*w.GridList(), *w.GridList2(), ValueWindow::Table()};
}

// Both strips get the new size; the field and the table keep it as it is,
// the strips draw a size below one point as one point.
void StepFontSize(MainEditingWindow& w, int step) {
  const double size = FontSize::Stepped(w.FontSizeField()->Text(), step);
  w.GridList()->TextSize(FontSize::Drawn(size));
  w.GridList2()->TextSize(FontSize::Drawn(size));
  const QString text = FontSize::Text(size);
  w.FontSizeField()->Text(text);
  ValueWindow::Table().Cell(TrackedValuesTable::BayStyleRow, TrackedValuesTable::FontSizeColumn,
                            text);
  w.TitleUnsavedChanges();
}

}  // namespace

void MainEditingWindow::CenterMerge() {
  CommitPendingEdits();
  const CellCommands::MergeLimits limits{TextFieldPoints()->Text(), TextFieldGaps()->Text(),
                                         GroupSpacingLocation()};
  switch (CellCommands::Merge(LabelOf(*this), Selection(), limits)) {
    case CellCommands::MergeResult::GroupsRefused:
      fw::MessageBox::Show(CellCommands::GroupsMessage, 48);
      return;
    case CellCommands::MergeResult::GapRefused:
      fw::MessageBox::Show(CellCommands::GroupSpaceMessage, 48);
      return;
    case CellCommands::MergeResult::NoNeighbour: return;
    case CellCommands::MergeResult::Merged:
    case CellCommands::MergeResult::NoStrip: TitleUnsavedChanges(); return;
  }
}

void MainEditingWindow::UnCenterMerge() {
  CommitPendingEdits();
  CellCommands::Unmerge(LabelOf(*this), Selection());
  TitleUnsavedChanges();
}

void MainEditingWindow::Draw() {
  CommitPendingEdits();
  CellCommands::Draw(LabelOf(*this), Selection());
  TitleUnsavedChanges();
}

void MainEditingWindow::Erase() {
  CommitPendingEdits();
  CellCommands::Erase(LabelOf(*this), Selection());
  TitleUnsavedChanges();
}

void MainEditingWindow::Bold() {
  CommitPendingEdits();
  CellCommands::Bold(LabelOf(*this), Selection());
  TitleUnsavedChanges();
}

void MainEditingWindow::FontPlus() {
  CommitPendingEdits();
  StepFontSize(*this, +1);
}

void MainEditingWindow::FontMinus() {
  CommitPendingEdits();
  StepFontSize(*this, -1);
}

void MainEditingWindow::Help() {
  CommitPendingEdits();
  const bool show = !RectangleHelp()->Visible();
  for (fw::Rectangle* panel :
       {RectangleHelp(), RectangleWindows(), RectangleMac(), RectangleInfo()})
    panel->Visible(show);
}

void MainEditingWindow::ColorSelect() {
  CommitPendingEdits();
  CellCommands::Colour(LabelOf(*this), Selection(), ColorClick());
  TitleUnsavedChanges();
}

// A plain notice when the current column lies past the label's last column.
void MainEditingWindow::CheckifMcolumnIsHigh() {
  CommitPendingEdits();
  if (mColumn() > CellCommands::LastLabelColumn(ValueWindow::Table()))
    fw::MessageBox::Show(CopyPaste::OutsideLabelMessage, 0);
}
