/*
 * Translates Qt key codes into the program's one-character key strings and answers which
 * modifiers, keys and mouse button are held. Modifier and mouse queries ask Qt live unless a test
 * has pinned a state through Override. Held keys come only from the set that NoteKey fills, so
 * AsyncKeyDown knows nothing of keys pressed before the event filter saw them.
 */
#include "framework/Keys.h"

#include <QGuiApplication>
#include <set>

namespace fw {

// Tab and Backtab both give Tab, and Return and keypad Enter both give Return; any other key
// yields the text Qt reported for it, which may be empty.
QString KeyString(int qtKey, const QString& typedText) {
  switch (qtKey) {
    case Qt::Key_Home: return Keys::Home;
    case Qt::Key_End: return Keys::End;
    case Qt::Key_Backspace: return Keys::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Keys::Return;
    case Qt::Key_Escape: return Keys::Escape;
    case Qt::Key_Left: return Keys::Left;
    case Qt::Key_Right: return Keys::Right;
    case Qt::Key_Up: return Keys::Up;
    case Qt::Key_Down: return Keys::Down;
    case Qt::Key_Delete: return Keys::Delete;
    default: return typedText;
  }
}

namespace {
std::optional<KeyboardState> keyboardOverride;
std::set<int> keysDown;
std::optional<bool> mouseOverride;

Qt::KeyboardModifiers modifiers() { return QGuiApplication::queryKeyboardModifiers(); }
}  // namespace

bool Keyboard::OptionKey() {
  return keyboardOverride ? keyboardOverride->option : bool(modifiers() & Qt::AltModifier);
}
bool Keyboard::ShiftKey() {
  return keyboardOverride ? keyboardOverride->shift : bool(modifiers() & Qt::ShiftModifier);
}
bool Keyboard::CommandKey() {
  return keyboardOverride ? keyboardOverride->command : bool(modifiers() & Qt::ControlModifier);
}
bool Keyboard::AsyncKeyDown(int qtKey) { return keysDown.count(qtKey) > 0; }
void Keyboard::Override(std::optional<KeyboardState> state) {
  keyboardOverride = state;
  // Lifting the pin also forgets every key noted as down, so keys a test pressed do not outlast
  // it.
  if (!state) keysDown.clear();
}
void Keyboard::OverrideKeyDown(int qtKey, bool down) { NoteKey(qtKey, down); }
void Keyboard::NoteKey(int qtKey, bool down) {
  if (down) keysDown.insert(qtKey);
  else keysDown.erase(qtKey);
}

bool Mouse::MouseDown() {
  return mouseOverride ? *mouseOverride : bool(QGuiApplication::mouseButtons() & Qt::LeftButton);
}
void Mouse::Override(std::optional<bool> down) { mouseOverride = down; }

}  // namespace fw
