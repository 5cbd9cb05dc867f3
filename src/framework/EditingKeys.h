#pragma once

class QKeyEvent;

namespace fw {

// What a text field or area could do now with its own editing keys.
struct EditingState {
  bool hasSelection = false;
  bool editable = true;
  bool clipboardHasText = false;
  bool canUndo = false;
  bool canRedo = false;
  bool empty = true;
};

// A key with the menu shortcut key (Cmd, Ctrl elsewhere) that a focused text
// field or area would claim for itself (Qt asks with a ShortcutOverride): the
// field keeps only its own copy, cut, paste, undo, redo and select-all, and
// only while they have text to act on (a selection to copy or cut, text on
// the clipboard to paste into an editable field, ...). Every other such key
// goes to the menu bar's shortcuts first; a key no shortcut takes still
// reaches the field. Keys without the menu shortcut key stay the field's.
bool FieldKeepsKey(const QKeyEvent* key, const EditingState& state);

// Whether the key comes with the menu shortcut key; only such a key needs
// the field's editing state (asking the clipboard is a round trip to the
// window system, too slow for every typed letter).
bool HasMenuShortcutKey(const QKeyEvent* key);

// Whether the system clipboard holds text.
bool ClipboardHasText();

}  // namespace fw
