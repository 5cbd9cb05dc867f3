#pragma once
#include <QString>

#include "editing/GridSelection.h"

class ListboxMergable;

// Typing a label text into a strip cell: opening the editor on the current
// cell, and what the end of an edit leaves behind.
namespace CellEditing {

// The strip the selection names: its text read as a number, 1 or 2; null
// for any other number, the empty text included.
ListboxMergable* SelectedStrip(ListboxMergable& strip1, ListboxMergable& strip2,
                               const GridSelection& selection);

// Opens an editor on (row, column) of the selected strip (over the whole
// block when the cell lies in one) and makes that cell the current cell.
// The cell gets type 3; the editor is single-line and shows the cell's text
// all selected, so the next key typed replaces it. An edit still open in
// the strip is committed first. False, with nothing changed, when no strip
// is selected or the cell lies outside the selected strip.
bool EditCurrentCell(ListboxMergable& strip1, ListboxMergable& strip2, GridSelection& selection,
                     int row, int column);

// Said instead of opening an editor on a label too long to edit.
extern const QString TooLongToEditMessage;
// Said for a paste or drop into an editor that would make its label too
// long to edit: nothing of it went in.
extern const QString PasteTooLongMessage;

// An edit of (row, column) ended and its text is in the cell: the cell (a
// block's top-left cell) gets type 4. A cell the strip no longer has is
// left alone.
void EditEnded(ListboxMergable& grid, int row, int column);

// Remembers the text a strip's edit started from, so that its end can tell
// whether the text changed, whatever keys (reported or not) led there.
class EditStart {
 public:
  void Opened(const ListboxMergable& grid, int row, int column);
  // True when the edit of (row, column) that this start belongs to ends
  // with another text in the cell. The start is used up.
  bool ChangedAtEnd(const ListboxMergable& grid, int row, int column);

 private:
  int row_ = -1;
  int column_ = -1;
  QString text_;
};

}  // namespace CellEditing
