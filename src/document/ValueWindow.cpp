/*
 * Builds and serves the single Saved and Tracked Values window, which holds the tracked values
 * table and two caption labels. Instance, Existing and Discard reach the window through
 * ImplicitInstance, and Table reaches its table through Instance. Layout sets the window hidden
 * and resizable. CreateControls adds the controls, fills the table with a new table's rows and
 * connects its open event to GridlistMerged_Open. That handler clears the flags and then runs the
 * shared NestedLayout callback, when one has been set.
 */
#include "document/ValueWindow.h"

#include "framework/Connect.h"
#include "framework/DesignRecord.h"
#include "framework/ImplicitInstance.h"

namespace {

// Numbers from 0 to count - 1, one per line, with no line break after the last: numberedLines(3)
// gives "0\n1\n2".
QString numberedLines(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines << QString::number(i);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

ValueWindow::ValueWindow() = default;

ValueWindow& ValueWindow::Instance() { return fw::ImplicitInstance<ValueWindow>::Get(); }

TrackedValuesTable& ValueWindow::Table() { return *Instance().GridlistMerged(); }

ValueWindow* ValueWindow::Existing() { return fw::ImplicitInstance<ValueWindow>::Existing(); }

// Close is called only when a window exists, and before the instance itself is dropped.
void ValueWindow::Discard() {
  if (ValueWindow* w = Existing()) w->Close();
  fw::ImplicitInstance<ValueWindow>::Discard();
}

// Each control is found by the name it was given in _AddControl, so the two names must change
// together.
TrackedValuesTable* ValueWindow::GridlistMerged() const {
  return ControlAs<TrackedValuesTable>(QStringLiteral("GridlistMerged"));
}
fw::Label* ValueWindow::HiddenMergedCellsLabel() const {
  return ControlAs<fw::Label>(QStringLiteral("HiddenMergedCellsLabel"));
}
fw::Label* ValueWindow::HiddenRow() const {
  return ControlAs<fw::Label>(QStringLiteral("HiddenRow"));
}

void ValueWindow::Layout() {
  fw::_SetProperties(*this, fw::DesignRecord()
                                .Int("Width", 1920)
                                .Int("Height", 1080)
                                .Int("Frame", FrameDocument)
                                .Text("Title", "Saved and Tracked Values")
                                .Bool("CloseButton", true)
                                .Bool("Resizeable", true)
                                .Bool("MaximizeButton", true)
                                .Bool("MinimizeButton", true)
                                .Bool("Visible", false)
                                .Bool("HasBackColor", true)
                                .Rgb("BackColor", 0xFFFFFF));
}

void ValueWindow::CreateControls() { _CreateControls0(); }

void ValueWindow::_CreateControls0() {
  // The table.
  _AddControl(QStringLiteral("GridlistMerged"), New<TrackedValuesTable>());
  // The table is looked up by name, so it can only be found after _AddControl has run.
  TrackedValuesTable* table = GridlistMerged();
  fw::_SetProperties(*table, fw::DesignRecord()
                                 .Int("Left", 120)
                                 .Int("Top", 0)
                                 .Int("Width", 1693)
                                 .Int("Height", 994)
                                 .Text("Name", "GridlistMerged"));
  table->TextFont(QStringLiteral("System"));
  table->TextSize(9);
  table->HasHeading(true);
  table->GridLinesHorizontal(fw::Listbox::BorderThin);
  table->GridLinesVertical(fw::Listbox::BorderThin);
  table->ScrollBarVertical(true);
  // The table starts with a new table's rows, captions and empty cells; the open handler later
  // writes its "0" flags.
  table->FillInitialRows();
  fw::Connect(table->onOpen, this, &ValueWindow::GridlistMerged_Open);

  // Row captions beside the table; nothing reads them.
  _AddControl(QStringLiteral("HiddenMergedCellsLabel"), New<fw::Label>());
  fw::_SetProperties(*HiddenMergedCellsLabel(),
                     fw::DesignRecord()
                         .Int("Left", 0)
                         .Int("Top", 20)
                         .Int("Width", 100)
                         .Int("Height", 974)
                         .Bool("Multiline", true)
                         .Text("Text", TrackedValuesTable::RowCaptions().join(QLatin1Char('\n')))
                         .Text("Name", "HiddenMergedCellsLabel"));

  _AddControl(QStringLiteral("HiddenRow"), New<fw::Label>());
  fw::_SetProperties(*HiddenRow(), fw::DesignRecord()
                                       .Int("Left", 110)
                                       .Int("Top", 20)
                                       .Int("Width", 10)
                                       .Int("Height", 974)
                                       .Bool("Multiline", true)
                                       .Text("Text", numberedLines(79))
                                       .Text("Name", "HiddenRow"));
}

void ValueWindow::GridlistMerged_Open() {
  // WriteClearFlags writes only the merge, line and bold rows, so it leaves alone the settings row
  // that the layout pass fills.
  GridlistMerged()->WriteClearFlags();
  // The main window's dimension fields as they stand now: validated and,
  // when they pass, laid out, which stores them in the settings row.
  if (const auto& pass = NestedLayout()) pass();
}

// A function-local static, so every ValueWindow shares one callback. It stays empty until it is
// assigned, and an empty std::function tests false, so the open step then skips it.
std::function<void()>& ValueWindow::NestedLayout() {
  static std::function<void()> pass;
  return pass;
}
