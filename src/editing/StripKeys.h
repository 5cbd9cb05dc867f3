#pragma once
#include <QString>
#include <functional>

#include "editing/GridSelection.h"

class ListboxMergable;

// Keys typed on a label strip while no cell editor is open.
namespace StripKeys {

// What a key may ask of the window.
struct Actions {
  std::function<void()> markChanged;                         // the document changed
  std::function<void(int row, int column)> editCurrentCell;  // open an editor
};

// Backspace and Delete empty the current cell (a block's text) and mark
// the document changed; Return, a digit or a letter starts editing the
// current cell without typing the key; the arrows move the current cell
// within the strip's two lines and its columns; any other key does nothing.
// The old and the new current cell are repainted whatever the key. Only the
// current cell moves: the strip, the anchor and the range stay.
//
// A current cell that lies past the strip (a later layout gave it fewer
// columns) is neither read, written nor edited, and the document is not
// marked; the arrows still move it.
//
// Always true: the key is consumed.
bool KeyDown(ListboxMergable& grid, GridSelection& selection, const QString& key,
             const Actions& actions);

}  // namespace StripKeys
