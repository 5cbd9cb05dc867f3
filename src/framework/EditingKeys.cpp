/*
 * Decides which menu-shortcut keys a focused text field keeps, by matching the key against Qt's
 * standard editing sequences and checking the field's EditingState.
 */
#include "framework/EditingKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace fw {

bool HasMenuShortcutKey(const QKeyEvent* key) {
  return key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
}

bool FieldKeepsKey(const QKeyEvent* key, const EditingState& state) {
  if (!HasMenuShortcutKey(key)) return true;
  // Each sequence is kept only while it has something to act on; any other shortcut key returns
  // false.
  if (key->matches(QKeySequence::Copy)) return state.hasSelection;
  if (key->matches(QKeySequence::Cut)) return state.hasSelection && state.editable;
  if (key->matches(QKeySequence::Paste)) return state.editable && state.clipboardHasText;
  if (key->matches(QKeySequence::Undo)) return state.editable && state.canUndo;
  if (key->matches(QKeySequence::Redo)) return state.editable && state.canRedo;
  if (key->matches(QKeySequence::SelectAll)) return !state.empty;
  return false;
}

bool ClipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText() && !data->text().isEmpty();
}

}  // namespace fw
