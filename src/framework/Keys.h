#pragma once
#include <QString>
#include <optional>

namespace fw {

// Keys reach the program as short strings: Home chr(1), End chr(4),
// Backspace chr(8), Tab chr(9), Return and Enter chr(13), Escape chr(27),
// left 28, right 29, up 30, down 31, Delete 127; otherwise the typed text.
QString KeyString(int qtKey, const QString& typedText);

namespace Keys {
inline const QString Home = QString(QChar(1));
inline const QString End = QString(QChar(4));
inline const QString Backspace = QString(QChar(8));
inline const QString Tab = QString(QChar(9));
inline const QString Return = QString(QChar(13));
inline const QString Escape = QString(QChar(27));
inline const QString Left = QString(QChar(28));
inline const QString Right = QString(QChar(29));
inline const QString Up = QString(QChar(30));
inline const QString Down = QString(QChar(31));
inline const QString Delete = QString(QChar(127));
}  // namespace Keys

// The keyboard's modifier state now. The Option key is Alt; the Command key
// is Ctrl outside macOS. Tests can pin the state.
struct KeyboardState {
  bool option = false;
  bool shift = false;
  bool command = false;
};

class Keyboard {
 public:
  static bool OptionKey();
  static bool ShiftKey();
  static bool CommandKey();
  static bool MenuShortcutKey() { return CommandKey(); }
  // Whether the key with the given Qt key code is held down (as far as the
  // last key events tell).
  static bool AsyncKeyDown(int qtKey);

  static void Override(std::optional<KeyboardState> state);
  static void OverrideKeyDown(int qtKey, bool down);
  static void NoteKey(int qtKey, bool down);  // fed by the application's event filter
};

class Mouse {
 public:
  static bool MouseDown();  // the primary button is held
  static void Override(std::optional<bool> down);
};

}  // namespace fw
