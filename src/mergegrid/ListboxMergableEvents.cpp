// The grid's own events: each default passes the event to the owner's
// handler and returns its answer (false when none is connected).
#include "framework/MenuItem.h"
#include "mergegrid/ListboxMergable.h"

// Each GridEvent_ method passes one grid event to the owner's callback for it, when one is
// connected. The ones returning bool hand back the callback's answer, and with no callback they
// answer false. Callers read true as "handled": ClassEvent_KeyDown, EFEvent and Event_MouseDown
// then skip their own default steps.
void ListboxMergable::GridEvent_Change() {
  if (onChange) onChange();
}

void ListboxMergable::GridEvent_GotFocus() {
  if (onGotFocus) onGotFocus();
}

bool ListboxMergable::GridEvent_KeyDown(const QString& key) {
  return onKeyDown ? onKeyDown(key) : false;
}

bool ListboxMergable::GridEvent_CellClick(int row, int column, int x, int y) {
  return onCellClick ? onCellClick(row, column, x, y) : false;
}

// A true answer makes EFEvent return at once, so Return, Tab and Escape neither commit nor move
// the focus, and ClassEvent_CellKeyDown returns that same answer.
bool ListboxMergable::GridEvent_CellKeyDown(int row, int column, const QString& key) {
  return onCellKeyDown ? onCellKeyDown(row, column, key) : false;
}

void ListboxMergable::GridEvent_CellGotFocus(int row, int column) {
  if (onCellGotFocus) onCellGotFocus(row, column);
}

void ListboxMergable::GridEvent_CellLostFocus(int row, int column) {
  if (onCellLostFocus) onCellLostFocus(row, column);
}

void ListboxMergable::GridEvent_CellTextChange(int row, int column) {
  if (onCellTextChange) onCellTextChange(row, column);
}

void ListboxMergable::GridEvent_CellAction(int row, int column) {
  if (onCellAction) onCellAction(row, column);
}

// The menu to build on goes to the callback by shared ownership. True is returned as the answer of
// EFEvent or Event_ConstructContextualMenu.
bool ListboxMergable::GridEvent_ConstructContextualMenu(std::shared_ptr<fw::MenuItem> base, int x,
                                                        int y) {
  return onConstructContextualMenu ? onConstructContextualMenu(std::move(base), x, y) : false;
}

bool ListboxMergable::GridEvent_ContextualMenuAction(std::shared_ptr<fw::MenuItem> hitItem) {
  return onContextualMenuAction ? onContextualMenuAction(std::move(hitItem)) : false;
}

// True makes Event_MouseDown return at once: an open edit is not ended, no column resize is taken
// over and the drag timer does not start.
bool ListboxMergable::GridEvent_MouseDown(int x, int y) {
  return onMouseDown ? onMouseDown(x, y) : false;
}

// True skips the resize drag that Event_MouseDrag would otherwise carry on.
bool ListboxMergable::GridEvent_MouseDrag(int x, int y) {
  return onMouseDrag ? onMouseDrag(x, y) : false;
}

void ListboxMergable::GridEvent_MouseUp(int x, int y) {
  if (onMouseUp) onMouseUp(x, y);
}

void ListboxMergable::GridEvent_CollapseRow(int row) {
  if (onCollapseRow) onCollapseRow(row);
}

void ListboxMergable::GridEvent_ExpandRow(int row) {
  if (onExpandRow) onExpandRow(row);
}
