// The event hooks' defaults: each passes the event to the owner's handler.
#include "framework/Listbox.h"

#include "framework/MenuItem.h"

namespace fw {

// ---- Events

bool Listbox::Event_KeyDown(const QString& key) { return onKeyDown ? onKeyDown(key) : false; }
// Each hook calls the owner's handler when one is set. Without a handler, the bool hooks answer
// false, which lets the list's default behaviour run.
void Listbox::Event_Change() {
  if (onChange) onChange();
}
bool Listbox::Event_MouseDown(int x, int y) { return onMouseDown ? onMouseDown(x, y) : false; }
void Listbox::Event_MouseDrag(int x, int y) {
  if (onMouseDrag) onMouseDrag(x, y);
}
void Listbox::Event_MouseUp(int x, int y) {
  if (onMouseUp) onMouseUp(x, y);
}
bool Listbox::Event_MouseWheel(int x, int y, int deltaX, int deltaY) {
  return onMouseWheel ? onMouseWheel(x, y, deltaX, deltaY) : false;
}
// A false answer, or a menu left with no items, means contextualClick shows nothing.
bool Listbox::Event_ConstructContextualMenu(std::shared_ptr<MenuItem> base, int x, int y) {
  return onConstructContextualMenu ? onConstructContextualMenu(std::move(base), x, y) : false;
}
bool Listbox::Event_ContextualMenuAction(std::shared_ptr<MenuItem> hitItem) {
  return onContextualMenuAction ? onContextualMenuAction(std::move(hitItem)) : false;
}
// True from the handler skips defaultClick: no selection change, checkbox toggle or edit.
bool Listbox::Event_CellClick(int row, int column, int x, int y) {
  return onCellClick ? onCellClick(row, column, x, y) : false;
}
void Listbox::Event_DoubleClick() {
  if (onDoubleClick) onDoubleClick();
}
// True here stops editorKey's own Return, Tab and Escape handling.
bool Listbox::Event_CellKeyDown(int row, int column, const QString& key) {
  return onCellKeyDown ? onCellKeyDown(row, column, key) : false;
}
void Listbox::Event_CellGotFocus(int row, int column) {
  if (onCellGotFocus) onCellGotFocus(row, column);
}
void Listbox::Event_CellLostFocus(int row, int column) {
  if (onCellLostFocus) onCellLostFocus(row, column);
}
void Listbox::Event_CellTextChange(int row, int column) {
  if (onCellTextChange) onCellTextChange(row, column);
}
void Listbox::Event_CellPasteTooLong(int row, int column) {
  if (onCellPasteTooLong) onCellPasteTooLong(row, column);
}
// Fires on a checkbox toggle and on each endEdit that writes.
void Listbox::Event_CellAction(int row, int column) {
  if (onCellAction) onCellAction(row, column);
}
// True means the handler drew the background; on false, paintCell fills a selected cell with the
// highlight.
bool Listbox::Event_CellBackgroundPaint(Graphics& g, int row, int column) {
  return onCellBackgroundPaint ? onCellBackgroundPaint(g, row, column) : false;
}
bool Listbox::Event_CellTextPaint(Graphics& g, int row, int column, int x, int y) {
  return onCellTextPaint ? onCellTextPaint(g, row, column, x, y) : false;
}
void Listbox::Event_ExpandRow(int row) {
  if (onExpandRow) onExpandRow(row);
}
void Listbox::Event_CollapseRow(int row) {
  if (onCollapseRow) onCollapseRow(row);
}
// result is filled by the handler. Without a handler the hook answers false and leaves result
// untouched.
bool Listbox::Event_CompareRows(int row1, int row2, int column, int& result) {
  return onCompareRows ? onCompareRows(row1, row2, column, result) : false;
}

}  // namespace fw
