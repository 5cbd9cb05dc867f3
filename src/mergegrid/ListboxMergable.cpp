/*
 * Extends ListboxClass with block records for merged cells and hands grid events on to optional
 * owner callbacks. Each ClassEvent_ or Event_ override does the grid's own work, such as checking
 * record types, finding a cell's block or working out the selection. It then calls a GridEvent_
 * method, which forwards to the matching on... callback or returns a neutral default when none is
 * set. Row and cell records must be MergableRowInfo and MergedCells; a record of any other kind
 * throws TypeMismatchException. The drag timer exists from Open until Close or destruction and is
 * stopped in both places.
 */
#include "mergegrid/ListboxMergable.h"

#include "framework/Errors.h"
#include "framework/TextArea.h"
#include "mergegrid/MLB_DragTimer.h"

ListboxMergable::ListboxMergable(const QString& name) : ListboxClass(name) {
  // The list box's own editor, over plain cells; a registered editor gets
  // the same limit when it registers.
  fw::Listbox::ActiveCell()->PasteLimit(LongestEditableText);
}

ListboxMergable::~ListboxMergable() {
  // A timer that outlives the grid must not reach back into it.
  if (theTimer) theTimer->Stop();
  ReleaseEditors();
}

// ---- Records

std::shared_ptr<MergedCells> ListboxMergable::BlockAt(int row, int column) const {
  // Gives nullptr when the cell has no record or its record is not a MergedCells.
  return RealCellTag(row, column).As<MergedCells>();
}

std::shared_ptr<MergableRowInfo> ListboxMergable::RowRecord(int row) const {
  return RealRowTag(row).As<MergableRowInfo>();
}

// Gives nullptr when the row has no record; throws when the record is of another kind.
std::shared_ptr<MergableRowInfo> ListboxMergable::AssignRowRecord(int row) {
  auto rec = GetAssignRowTagSubclass(row);
  if (!rec) return nullptr;
  auto mine = std::dynamic_pointer_cast<MergableRowInfo>(rec);
  if (!mine)
    throw Error(fw::TypeMismatchException(),
                QStringLiteral("The row record is not a MergableRowInfo"), 0);
  return mine;
}

// An owner callback may supply the row record; without one, a plain MergableRowInfo is made.
std::shared_ptr<RowInfo> ListboxMergable::ClassEvent_MakeRowTag(int row) {
  auto rec = GridEvent_MakeRowTag(row);
  if (!rec) return std::make_shared<MergableRowInfo>();
  // A record of another kind would break every row operation later on.
  if (!std::dynamic_pointer_cast<MergableRowInfo>(rec))
    throw Error(fw::TypeMismatchException(),
                QStringLiteral("MakeRowTag: the row record is not a MergableRowInfo"), 0);
  return rec;
}

// The same rule as for rows: the owner's record, which must be a MergedCells, or a new empty one.
std::shared_ptr<ItemInfo> ListboxMergable::ClassEvent_MakeCellTag(int row, int column) {
  auto rec = GridEvent_MakeCellTag(row, column);
  if (!rec) return std::make_shared<MergedCells>();
  if (!std::dynamic_pointer_cast<MergedCells>(rec))
    throw Error(fw::TypeMismatchException(),
                QStringLiteral("MakeCellTag: the cell record is not a MergedCells"), 0);
  return rec;
}

std::shared_ptr<RowInfo> ListboxMergable::GridEvent_MakeRowTag(int row) {
  return onMakeRowTag ? onMakeRowTag(row) : nullptr;
}

std::shared_ptr<ItemInfo> ListboxMergable::GridEvent_MakeCellTag(int row, int column) {
  return onMakeCellTag ? onMakeCellTag(row, column) : nullptr;
}

// ---- Open and close

void ListboxMergable::ClassEvent_Open() {
  // The owner's Open runs before the Last values are taken, so those values include any changes it
  // makes.
  HeaderType(-1, 1);
  GridEvent_Open();
  LastHt = Height();
  LastWidth = Width();
  LastListIndex = ListIndex();
  LastScrollposition = ScrollPosition();
  LastSelectCount = SelCount();
  // Not running and without a grid until a drag starts it.
  theTimer = std::make_shared<MLB_DragTimer>();
}

void ListboxMergable::GridEvent_Open() {
  if (onOpen) onOpen();
}

void ListboxMergable::Event_Close() {
  // Both editors are forgotten before the base class raises Close.
  EFNoScroll = nullptr;
  EFScroll = nullptr;
  if (theTimer) {
    // Stopped as well: a tick after close has no grid to work on.
    theTimer->Stop();
    theTimer.reset();
  }
  // Raises Close to the owner.
  ListboxClass::Event_Close();
}

// ---- Painting: plain cells reach the owner with their row's selection.

bool ListboxMergable::ClassEvent_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y,
                                               int& vertAlign, int& vertOffset, int& lineGap) {
  // CurrentRow and CurrentColumn are set first, so code the owner runs while painting sees the
  // cell being painted.
  CurrentRow(row);
  CurrentColumn(column);
  // Rows outside the list, such as -1, count as not selected.
  const bool selected = row >= 0 && row < ListCount() && Selected(row);
  return GridEvent_CellTextPaint(g, row, column, x, y, selected, vertAlign, vertOffset, lineGap);
}

// Answers true exactly when the cell carries a MergedCells record.
bool ListboxMergable::ClassEvent_SupressTextPaint(int row, int column) {
  return BlockAt(row, column) != nullptr;
}

bool ListboxMergable::GridEvent_CellBackgroundPaint(fw::Graphics& g, int row, int column,
                                                    bool selected) {
  return onCellBackgroundPaint ? onCellBackgroundPaint(g, row, column, selected) : false;
}

bool ListboxMergable::GridEvent_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y,
                                              bool selected, int& vertAlign, int& vertOffset,
                                              int& lineGap) {
  return onCellTextPaint
             ? onCellTextPaint(g, row, column, x, y, selected, vertAlign, vertOffset, lineGap)
             : false;
}

// ---- Sorting: the owner compares blocks by their left columns.

bool ListboxMergable::Event_CompareRows(int row1, int row2, int column, int& result) {
  // mergeFlags is 1 when row1 is in a block, 2 when row2 is, and 3 when both are. For example,
  // row1 in a block starting at column 2 while sorting on column 3 gives column1 = 2 and
  // mergeFlags = 1.
  int column1 = column, column2 = column, mergeFlags = 0;
  if (auto b = BlockAt(row1, column)) {
    column1 = b->LeftColumn;
    mergeFlags = 1;
  }
  if (auto b = BlockAt(row2, column)) {
    column2 = b->LeftColumn;
    mergeFlags += 2;
  }
  return GridEvent_CompareRows(row1, column1, row2, column2, mergeFlags, column, result);
}

bool ListboxMergable::GridEvent_CompareRows(int row1, int column1, int row2, int column2,
                                            int mergeFlags, int column, int& result) {
  return onCompareRows ? onCompareRows(row1, column1, row2, column2, mergeFlags, column, result)
                       : false;
}

// ---- In-cell editing

int ListboxMergable::GridEvent_EditingMode(int row, int column) {
  // Without a callback the editing mode is 0.
  return onEditingMode ? onEditingMode(row, column) : 0;
}

void ListboxMergable::GridEvent_CellTooLongToEdit(int row, int column) {
  if (onCellTooLongToEdit) onCellTooLongToEdit(row, column);
}

void ListboxMergable::GridEvent_CellPasteTooLong(int row, int column) {
  if (onCellPasteTooLong) onCellPasteTooLong(row, column);
}

// With EditScrollBar set, the editor with a scroll bar is preferred; otherwise the one without.
// Either choice falls back to the other, and the result is nullptr only when neither exists.
MergedLBEF* ListboxMergable::EF() const {
  if (EditScrollBar) return EFScroll ? EFScroll : EFNoScroll;
  return EFNoScroll ? EFNoScroll : EFScroll;
}
