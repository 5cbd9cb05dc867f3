/*
 * Builds and runs the User Patchbays dialog: a grid of patchbay definitions, one per row, with
 * Save and Exit, Cancel, New and Delete buttons beneath it. CreateControls makes the grid and the
 * buttons and connects their events to the handlers here. Layout makes the window hidden and gives
 * it no close box, so the buttons are the way out. A current cell, kept in current_ apart from the
 * grid's row selection, is what keys, double clicks and the highlight act on. Rows come in from
 * user.bay through file_ and showLoaded, which also refills the main window's user menu, and go
 * out through SaveUserBays; each button first commits any open cell edit.
 */
#include "mainwindow/UserPatchbays.h"

#include "framework/Connect.h"
#include "framework/DesignRecord.h"
#include "framework/Graphics.h"
#include "framework/ImplicitInstance.h"
#include "framework/Numbers.h"
#include "framework/Screen.h"
#include "framework/TextArea.h"
#include "mainwindow/MainEditingWindow.h"

namespace {

// Fill for every cell, painted before any highlight.
const fw::Color kCellBackground = fw::RGB(242, 242, 242);
// Highlight of the current cell; CellGotFocus gives the in-cell editor the same colour, so an
// edited cell keeps its look.
const fw::Color kCurrentCell = fw::RGB(0, 128, 255);

}  // namespace

UserPatchbays::UserPatchbays() = default;

UserPatchbays& UserPatchbays::Instance() { return fw::ImplicitInstance<UserPatchbays>::Get(); }

UserPatchbays* UserPatchbays::Existing() { return fw::ImplicitInstance<UserPatchbays>::Existing(); }

// The window is closed before the instance is dropped, so a dialog on screen goes away with its
// rows.
void UserPatchbays::Discard() {
  if (UserPatchbays* w = Existing()) w->Close();
  fw::ImplicitInstance<UserPatchbays>::Discard();
}

fw::Listbox* UserPatchbays::GridlistUserBays() const {
  return ControlAs<fw::Listbox>(QStringLiteral("GridlistUserBays"));
}
fw::PushButton* UserPatchbays::ButtonOK() const {
  return ControlAs<fw::PushButton>(QStringLiteral("ButtonOK"));
}
fw::PushButton* UserPatchbays::ButtonCancel() const {
  return ControlAs<fw::PushButton>(QStringLiteral("ButtonCancel"));
}
fw::PushButton* UserPatchbays::BottonNew() const {
  return ControlAs<fw::PushButton>(QStringLiteral("BottonNew"));
}
fw::PushButton* UserPatchbays::ButtonDelete() const {
  return ControlAs<fw::PushButton>(QStringLiteral("ButtonDelete"));
}

// Visible is false, so the dialog is built hidden and shows only when something shows it.
void UserPatchbays::Layout() {
  fw::_SetProperties(*this, fw::DesignRecord()
                                .Int("Width", 517)
                                .Int("Height", 238)
                                .Int("Frame", FrameMovableModal)
                                .Text("Title", "User Patchbays")
                                .Bool("CloseButton", false)
                                .Bool("Resizeable", false)
                                .Bool("MaximizeButton", false)
                                .Bool("MinimizeButton", false)
                                .Int("Placement", 2)
                                .Bool("Visible", false));
}

void UserPatchbays::CreateControls() {
  _AddControl(QStringLiteral("GridlistUserBays"), New<fw::Listbox>());
  fw::Listbox* list = GridlistUserBays();
  fw::_SetProperties(*list, fw::DesignRecord()
                                .Int("Left", 0)
                                .Int("Top", 0)
                                .Int("Width", 517)
                                .Int("Height", 200)
                                .Int("TabIndex", 0)
                                .Text("Name", "GridlistUserBays"));
  // The column count and the headings both come from PatchbayDefinition, so the grid has one
  // column per definition field.
  list->ColumnCount(PatchbayDefinition::ColumnCount);
  list->HasHeading(true);
  for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c)
    list->Heading(c, PatchbayDefinitionHeadings()[c]);
  list->ColumnWidths(QStringLiteral("200,75,75,75"));
  list->Bold(true);
  list->DefaultRowHeight(20);
  list->GridLinesHorizontal(fw::Listbox::BorderThin);
  list->GridLinesVertical(fw::Listbox::BorderThin);
  list->Border(false);
  list->ScrollBarVertical(true);
  // Each grid event is routed to the handler of the same name below.
  fw::Connect(list->onCellBackgroundPaint, this,
              &UserPatchbays::GridlistUserBays_CellBackgroundPaint);
  fw::Connect(list->onDoubleClick, this, &UserPatchbays::GridlistUserBays_DoubleClick);
  fw::Connect(list->onCellClick, this, &UserPatchbays::GridlistUserBays_CellClick);
  fw::Connect(list->onCellAction, this, &UserPatchbays::GridlistUserBays_CellAction);
  fw::Connect(list->onKeyDown, this, &UserPatchbays::GridlistUserBays_KeyDown);
  fw::Connect(list->onOpen, this, &UserPatchbays::GridlistUserBays_Open);
  fw::Connect(list->onCellGotFocus, this, &UserPatchbays::GridlistUserBays_CellGotFocus);
  fw::Connect(list->onCellTextPaint, this, &UserPatchbays::GridlistUserBays_CellTextPaint);

  struct Button {
    const char* name;
    const char* caption;
    int left, width, tabIndex;
    bool isDefault, isCancel;
    void (UserPatchbays::*action)();
  };
  // All buttons sit at top 207, under the 200-pixel grid of the 238-pixel window; Cancel is the
  // one marked as the cancel button.
  const Button buttons[] = {
      {"ButtonOK", "Save and Exit", 410, 100, 1, true, false, &UserPatchbays::ButtonOK_Action},
      {"ButtonCancel", "Cancel", 324, 80, 2, false, true, &UserPatchbays::ButtonCancel_Action},
      {"BottonNew", "New ", 7, 80, 3, true, false, &UserPatchbays::BottonNew_Action},
      {"ButtonDelete", "Delete", 92, 80, 4, true, false, &UserPatchbays::ButtonDelete_Action},
  };
  // Each button is added, looked up again by name, given its design values, and connected to its
  // action.
  for (const Button& b : buttons) {
    const QString name = QString::fromLatin1(b.name);
    _AddControl(name, New<fw::PushButton>());
    auto* button = ControlAs<fw::PushButton>(name);
    fw::_SetProperties(*button, fw::DesignRecord()
                                    .Int("Left", b.left)
                                    .Int("Top", 207)
                                    .Int("Width", b.width)
                                    .Int("Height", 22)
                                    .Text("Caption", QString::fromLatin1(b.caption))
                                    .Bool("Default", b.isDefault)
                                    .Bool("Cancel", b.isCancel)
                                    .Int("TabIndex", b.tabIndex)
                                    .Text("Name", name));
    fw::Connect(button->onAction, this, b.action);
  }
}

// Centres the dialog on the available screen area, measured from the screen's origin, before the
// base class opens it.
void UserPatchbays::Event_Open() {
  Left(fw::whole((fw::Screen::AvailableWidth() - Width()) / 2.0));
  Top(fw::whole((fw::Screen::AvailableHeight() - Height()) / 2.0));
  fw::Window::Event_Open();
}

// ---- The list

bool UserPatchbays::GridlistUserBays_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
  // Every cell first gets the light grey fill, which replaces the grid's own background for all
  // cells.
  g.ForeColor(kCellBackground);
  g.FillRect(0, 0, g.Width(), g.Height());
  // The blue goes over only the current cell, and only while that cell still lies within the grid;
  // after rows are removed an old position paints plain.
  if (row == mRow() && column == mColumn() && currentCellInside()) {
    // Transparency is set to 0 before the highlight is filled.
    g.Transparency(0);
    g.ForeColor(kCurrentCell);
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  return true;  // the current cell is the highlight; the row selection shows none
}

// A double click therefore edits the cell the preceding CellClick recorded.
void UserPatchbays::GridlistUserBays_DoubleClick() {
  // The click before it made the cell current. Row 0 is edited like any
  // other: it is an ordinary definition.
  EditCurrentCell(mRow(), mColumn());
}

// The clicked cell becomes current, and the whole grid is invalidated so the old highlight is
// erased as the new one is drawn.
bool UserPatchbays::GridlistUserBays_CellClick(int row, int column, int, int) {
  mRow(row);
  mColumn(column);
  GridlistUserBays()->InvalidateCell(-1, -1);
  return false;  // the list selects the row
}

// Turns the cell back into an editable text area after the grid reports an action on it.
void UserPatchbays::GridlistUserBays_CellAction(int row, int column) {
  fw::Listbox* list = GridlistUserBays();
  // The edited row may have gone while its editor was open.
  if (row < list->ListCount() && column < list->ColumnCount())
    list->CellType(row, column, fw::Listbox::TypeEditableTextArea);
}

bool UserPatchbays::GridlistUserBays_KeyDown(const QString& key) {
  fw::Listbox* list = GridlistUserBays();
  // The old position is copied first so both the old and the new current cell can be repainted.
  const UserBayCurrentCell before = current_;
  // Key moves current_ within the grid's rows and columns and says what, if anything, happens to
  // the cell.
  switch (current_.Key(key, list->ListCount(), list->ColumnCount())) {
    case UserBayCurrentCell::KeyEffect::ClearCell:
      // Clearing writes an empty string into the cell, and only when the current cell is inside
      // the grid.
      if (currentCellInside()) list->Cell(mRow(), mColumn(), QString());
      break;
    case UserBayCurrentCell::KeyEffect::EditCell: EditCurrentCell(mRow(), mColumn()); break;
    case UserBayCurrentCell::KeyEffect::None: break;
  }
  redraw(before);
  redraw(current_);
  return true;  // neither letters nor arrows move the row selection
}

// A freshly opened grid starts with one empty row; every column except column 0 is centred.
void UserPatchbays::GridlistUserBays_Open() {
  fw::Listbox* list = GridlistUserBays();
  list->AddRow();
  for (int c = 1; c < PatchbayDefinition::ColumnCount; ++c)
    list->ColumnAlignment(c, fw::Listbox::AlignCenter);
}

void UserPatchbays::GridlistUserBays_CellGotFocus(int, int) {
  GridlistUserBays()->ActiveCell()->BackColor(kCurrentCell);
}

// Sets black as the text colour, and the grid then draws the text itself.
bool UserPatchbays::GridlistUserBays_CellTextPaint(fw::Graphics& g, int, int, int, int) {
  g.ForeColor(fw::RGB(0, 0, 0));
  return false;  // the list draws the text
}

// Opens the editor on a cell and makes it the current cell.
void UserPatchbays::EditCurrentCell(std::int32_t row, std::int32_t column) {
  fw::Listbox* list = GridlistUserBays();
  // A position outside the grid returns before anything changes; for example, row 3 in a grid of 3
  // rows.
  if (!UserBayCurrentCell{row, column}.Inside(list->ListCount(), list->ColumnCount())) return;
  // The old current cell is kept so its highlight can be repainted away once the new one is set.
  const UserBayCurrentCell before = current_;
  list->EditCell(row, column);
  mRow(row);
  mColumn(column);
  redraw(before);
  redraw(current_);
}

// ---- The buttons

void UserPatchbays::ButtonOK_Action() {
  // The open edit is committed first, so Definitions reads the text that was being typed.
  commitEdit();
  // A failed save leaves the dialog open with the edits: the next Edit
  // reloads user.bay and would drop them.
  if (SaveUserBays()) Hide();
}

void UserPatchbays::ButtonCancel_Action() {
  // Cancel commits any open edit and then hides; the edited rows stay in the grid.
  commitEdit();
  Hide();
}

void UserPatchbays::BottonNew_Action() {
  commitEdit();
  // The new row is empty and goes after the last one.
  GridlistUserBays()->AddRow();
}

void UserPatchbays::ButtonDelete_Action() {
  commitEdit();
  fw::Listbox* list = GridlistUserBays();
  // Rows are removed from the last one up, so a removal does not shift rows still to be checked;
  // with rows 1 and 3 selected, 3 goes first and 1 keeps its index.
  for (int row = list->ListCount() - 1; row >= 0; --row)
    if (list->Selected(row)) list->RemoveRow(row);
  // After the removals the current cell is moved back inside what is left.
  current_.KeepInside(list->ListCount(), list->ColumnCount());
  list->InvalidateCell(-1, -1);
}

// ---- The definitions

QVector<PatchbayDefinition> UserPatchbays::Definitions() const {
  QVector<PatchbayDefinition> rows;
  // One definition per grid row, in grid order.
  for (int row = 0; row < GridlistUserBays()->ListCount(); ++row) rows << Definition(row);
  return rows;
}

PatchbayDefinition UserPatchbays::Definition(int row) const {
  fw::Listbox* list = GridlistUserBays();
  PatchbayDefinition definition;
  // A row outside the grid gives a default-constructed definition.
  if (row < 0 || row >= list->ListCount()) return definition;
  for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) definition.Cell(c, list->Cell(row, c));
  return definition;
}

void UserPatchbays::OpenUserBays() {
  // When the file cannot be opened, the grid and the main window's menu are left as they were.
  if (!file_.OpenUserBays()) return;
  showLoaded(file_.Rows());
}

bool UserPatchbays::SaveUserBays() {
  // file_ takes the grid's rows before writing; when the write fails, the rows stay in the grid.
  file_.ReplaceRows(Definitions());
  if (!file_.SaveUserBays()) return false;
  // The list then holds what the file holds, read back.
  showLoaded(file_.Rows());
  return true;
}

// Rebuilds the grid from the definitions, one cell per column, then rebuilds the main window's
// user menu from the same definitions' names in the same order.
void UserPatchbays::showLoaded(const QVector<PatchbayDefinition>& rows) {
  fw::Listbox* list = GridlistUserBays();
  list->DeleteAllRows();
  for (const auto& row : rows) {
    QStringList cells;
    for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) cells << row.Cell(c);
    list->AddRow(cells);
  }
  // The current cell is clamped because the new row count may be smaller than the old one.
  current_.KeepInside(list->ListCount(), list->ColumnCount());
  fw::PopupMenu* menu = MainEditingWindow::Instance().UserBayCombo();
  menu->DeleteAllRows();
  for (const auto& row : rows) menu->AddRow(row.Name);
  // Selecting copies the first definition into the dimension fields.
  if (menu->ListCount() > 0) menu->ListIndex(0);
}

void UserPatchbays::commitEdit() {
  fw::Listbox* list = GridlistUserBays();
  // The editor ends its edit, storing the text, when the list takes the focus.
  if (list->EditRow() >= 0) list->SetFocus();
}

// Repaints one cell, skipping any position that lies outside the grid.
void UserPatchbays::redraw(const UserBayCurrentCell& cell) {
  fw::Listbox* list = GridlistUserBays();
  if (cell.Inside(list->ListCount(), list->ColumnCount()))
    list->InvalidateCell(cell.row, cell.column);
}

// Checks current_ against the grid's present row and column counts.
bool UserPatchbays::currentCellInside() const {
  const fw::Listbox* list = GridlistUserBays();
  return current_.Inside(list->ListCount(), list->ColumnCount());
}
