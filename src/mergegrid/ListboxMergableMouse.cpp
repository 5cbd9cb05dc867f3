// The grid's mouse steps: a mouse-down ends an edit and starts the drag
// repaint, or takes over a column resize by the heading; the drags and the
// release carry the resize on; the wheel waits while an editor shows.
#include "framework/TextArea.h"
#include "mergegrid/ListboxMergable.h"
#include "mergegrid/MLB_DragTimer.h"

bool ListboxMergable::Event_MouseDown(int x, int y) {
  if (GridEvent_MouseDown(x, y)) return true;
  // A click outside every row ends the edit.
  if (EditingStatus != EditStatus::NotEditing && RowFromXY(x, y) == -1) SetFocus();
  if (ResizeMergableColumn(x, y)) return true;
  ResizingColumn = -1;
  const fw::TextArea* editor = ActiveCell();
  if (!(editor && editor->Visible())) {
    const int row = RowFromXY(x, y);
    if (row >= 0 && theTimer) theTimer->Start(this, row);
  }
  return false;
}

void ListboxMergable::Event_MouseDrag(int x, int y) {
  if (GridEvent_MouseDrag(x, y)) return;
  // A resize goes on when the mouse leaves the heading.
  if (!HasHeading() || ResizingColumn < 0) return;
  ResizeDrag(x);
}

void ListboxMergable::Event_MouseUp(int x, int y) {
  if (ResizingColumn >= 0) {
    MouseCursor(nullptr);
    InvalidateBlocks(ResizeInvalidBlocks);
    ResizingColumn = -1;
    ResizeInvalidBlocks.clear();
  }
  GridEvent_MouseUp(x, y);
}

bool ListboxMergable::Event_MouseWheel(int, int, int, int) {
  // Scrolling would leave an open editor behind over the wrong cell.
  const fw::TextArea* editor = ActiveCell();
  return editor && editor->Visible();
}
