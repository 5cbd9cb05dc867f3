/*
 * Implements the styled list box's row adding, text offset and event chain. Each framework Event_X
 * hook first does the list's own steps and then raises a virtual ClassEvent_X, whose default calls
 * the owner's onX handler when one is connected and otherwise returns false or does nothing. Key
 * and click events clear expandAll_, and an Option-click in a tree's first column sets it again
 * for the expansion that follows. Cell edits turn Return in a single-line editor into a line
 * ending, and the cell's line endings are normalised when the cell loses focus.
 */
#include "listbox/ListboxClass.h"

#include "framework/Keys.h"
#include "framework/Text.h"
#include "framework/TextArea.h"
#include "listbox/PaintText.h"

ListboxClass::ListboxClass(const QString& name) : fw::Listbox(name) {}

// A list just made is never a tree, so the row is a plain one.
ListboxClass::ListboxClass(const QString& name, const QString& text) : fw::Listbox(name) {
  fw::Listbox::AddRow(QStringList{text});
}

ListboxClass::~ListboxClass() = default;

// customEdit_ stands in for focus while a subclass's own editor is open.
bool ListboxClass::IsActive() const { return Active() && Enabled() && (HasFocus() || customEdit_); }

// E.g. column 0 of a tree row at depth 2 with a picture and a checkbox gives 12*2 + 16 + 20 + 24 =
// 84; a plain cell gives 4.
int ListboxClass::TextXOffset(int row, int column) const {
  int x = 0;
  if (column == 0) {
    if (Hierarchical()) x += 12 * RowDepth(row) + 16;
    if (RowInList(row) && RowPicture(row)) x += 20;
  }
  // A default cell type takes its column's type, and the column bounds are checked before the
  // column type is read.
  const int type = CellInList(row, column) ? CellType(row, column) : 0;
  const bool checkBox =
      type == TypeCheckbox || (type == TypeDefault && column >= 0 && column < ColumnCount() &&
                               ColumnType(column) == TypeCheckbox);
  return x + (checkBox ? 24 : 4);
}

// Only forwards; the global qualifier is needed because this member hides the free function of the
// same name.
void ListboxClass::PaintText(fw::Graphics& g, const QString& text, int width, int height,
                             int vertAlign, int horizAlign, int lineGap, int xOffset, int yOffset,
                             int eolPos) {
  ::PaintText(g, text, width, height, vertAlign, horizAlign, lineGap, xOffset, yOffset, eolPos);
}

// ---- Rows

void ListboxClass::AddRow(const QStringList& texts) {
  fw::Listbox::AddRow(texts);
  // A non-empty parent stack means a folder is being expanded, so the new row is its child.
  if (Hierarchical() && !parentStack_.empty()) {
    // LastIndex is the row just added; its record is made on demand, and a null record skips the
    // tree setup.
    if (auto rec = GetAssignRowTagSubclass(LastIndex())) {
      rec->NodeType = 0;
      SetUpChildRow(*rec);
    }
  }
}

void ListboxClass::AddRow(const QString& text) { AddRow(QStringList{text}); }

// Adds through the framework directly, so no record or tree setup happens.
void ListboxClass::RealAddRow(const QString& text) { fw::Listbox::AddRow(QStringList{text}); }

// ---- The framework's events

void ListboxClass::Event_Open() { ClassEvent_Open(); }

bool ListboxClass::Event_KeyDown(const QString& key) {
  // Cleared on every key event so that only an Option-click can leave it set for an expansion.
  expandAll_ = false;
  if (ClassEvent_KeyDown(key)) return true;
  const fw::TextArea* editor = fw::Listbox::ActiveCell();
  // Tree keys apply only to a single selection with no visible cell editor, so keys typed into an
  // editor are not taken as tree moves.
  if (Hierarchical() && SelCount() == 1 && !(editor && editor->Visible()))
    return HierarchicalKeyDownHandler(key, ListIndex());
  return false;
}

bool ListboxClass::Event_CellClick(int row, int column, int x, int y) {
  expandAll_ = false;
  if (ClassEvent_CellClick(row, column, x, y)) return true;
  // An Option-click that opens a folder opens every descendant.
  expandAll_ = Hierarchical() && column == 0 && fw::Keyboard::OptionKey();
  return false;
}

void ListboxClass::Event_CellLostFocus(int row, int column) {
  // The owner always sees the system's line endings.
  Cell(row, column, fw::ReplaceLineEndings(Cell(row, column), fw::EndOfLine()));
  ClassEvent_CellLostFocus(row, column);
}

bool ListboxClass::Event_CellKeyDown(int row, int column, const QString& key) {
  expandAll_ = false;
  // Return in a single-line editor starts a new line inside the cell.
  fw::TextArea* editor = fw::Listbox::ActiveCell();
  // Character 13 is Return; in a single-line editor it is replaced at the selection by the
  // system's line ending, and true consumes the key.
  if (!key.isEmpty() && key[0].unicode() == 13 && editor && !editor->MultiLine()) {
    editor->SelText(fw::EndOfLine());
    return true;
  }
  return ClassEvent_CellKeyDown(row, column, key);
}

// ---- The list's own events

bool ListboxClass::ClassEvent_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
  return onCellBackgroundPaint ? onCellBackgroundPaint(g, row, column) : false;
}

bool ListboxClass::ClassEvent_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y,
                                            int& vertAlign, int& vertOffset, int& lineGap) {
  // The owner may change the three by-reference layout values, which Event_CellTextPaint reads
  // after this returns.
  return onCellTextPaint ? onCellTextPaint(g, row, column, x, y, vertAlign, vertOffset, lineGap)
                         : false;
}

// A null result leaves the kind of record to the caller.
std::shared_ptr<RowInfo> ListboxClass::ClassEvent_MakeRowTag(int row) {
  return onMakeRowTag ? onMakeRowTag(row) : nullptr;
}

std::shared_ptr<ItemInfo> ListboxClass::ClassEvent_MakeCellTag(int row, int column) {
  return onMakeCellTag ? onMakeCellTag(row, column) : nullptr;
}

void ListboxClass::ClassEvent_ExpandRow(int row) {
  if (onExpandRow) onExpandRow(row);
}

void ListboxClass::ClassEvent_Open() {
  if (onOpen) onOpen();
}

bool ListboxClass::ClassEvent_KeyDown(const QString& key) {
  return onKeyDown ? onKeyDown(key) : false;
}

bool ListboxClass::ClassEvent_SupressTextPaint(int row, int column) {
  return onSupressTextPaint ? onSupressTextPaint(row, column) : false;
}

bool ListboxClass::ClassEvent_CellClick(int row, int column, int x, int y) {
  return onCellClick ? onCellClick(row, column, x, y) : false;
}

void ListboxClass::ClassEvent_CellLostFocus(int row, int column) {
  if (onCellLostFocus) onCellLostFocus(row, column);
}

bool ListboxClass::ClassEvent_CellKeyDown(int row, int column, const QString& key) {
  return onCellKeyDown ? onCellKeyDown(row, column, key) : false;
}
