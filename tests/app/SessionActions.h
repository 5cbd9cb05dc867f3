#pragma once
// What a user of a randomized session does in one step: one type for each
// kind of action, with the fields it needs, and how a step list shows it.
#include <QString>
#include <QStringList>
#include <Qt>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace session {

// The fonts the sessions' program finds installed.
inline const QStringList kFonts = {"Alpha Sans", "Beta Serif", "Gamma Mono"};

// The commands of the Edit menu and the tool bar, in the tool bar's order.
enum Cmd { Copy, Paste, Merge, Unmerge, Draw, Erase, Bold, FontUp, FontDown, kCmds };
inline const char* const kCmdNames[] = {"Copy",  "Paste", "Merge",  "Unmerge", "Draw",
                                        "Erase", "Bold",  "FontUp", "FontDown"};
// A command's shortcut; the last three have a tool button only.
inline const char* const kShortcuts[] = {"Cmd+C", "Cmd+V", "Cmd+F", "Cmd+R", "Cmd+D",
                                         "Cmd+E", nullptr, nullptr, nullptr};

// A click on a strip's cell, with Shift or without, at a point inside the
// cell: `across` and `down` in hundredths of its width and height (the
// centre at 50, 50).
struct Click {
  int strip = 1, row = 0, column = 0;
  bool shift = false;
  int across = 50, down = 50;
  std::string Describe() const;
};
// A key to whatever has the keyboard focus, with Option (Alt) or without.
struct Key {
  Qt::Key key = Qt::Key_unknown;
  bool option = false;
  std::string Describe() const;
};
// A text typed into whatever has the keyboard focus.
struct Type {
  QString text;
  std::string Describe() const;
};
// A click in the client name field (0) or the patchbay number field (1).
struct ClickField {
  int field = 0;
  std::string Describe() const;
};
// A dimension field (0 height, 1 width, 2 points, 3 group spacing) clicked,
// emptied and typed into.
struct SetDimension {
  int field = 0;
  QString value;
  std::string Describe() const;
};
// An Edit command by its shortcut or its tool button.
struct Command {
  Cmd cmd = Copy;
  bool button = false;
  std::string Describe() const;
};
// A colour button: 0 white, 1 yellow, 2 orange, 3 green, 4 blue.
struct Colour {
  int code = 0;
  std::string Describe() const;
};
// A row of the font menu.
struct ChooseFont {
  int row = 0;
  std::string Describe() const;
};
// A built-in patchbay (0 to 3) or the user's (-1).
struct ChooseBay {
  int bay = 0;
  std::string Describe() const;
};
// The Apply button.
struct Apply {
  std::string Describe() const;
};
// Save by its shortcut; `dialog` answers the save dialog if it comes up
// ("" cancels it).
struct Save {
  QString dialog;
  std::string Describe() const;
};
// Save As from the file menu, its dialog answered with `dialog`.
struct SaveAs {
  QString dialog;
  std::string Describe() const;
};
// New by its shortcut or the file menu; the unsaved-changes question
// answered with `answer` (a message box button), a save dialog with
// `saveDialog`.
struct New {
  int answer = 0;
  QString saveDialog;
  bool shortcut = false;
  std::string Describe() const;
};
// Open by its shortcut or the file menu: the question and a save dialog
// answered as for New, the open dialog with `file`.
struct Open {
  int answer = 0;
  QString saveDialog, file;
  bool shortcut = false;
  std::string Describe() const;
};
// Print, into a recorded page.
struct Print {
  std::string Describe() const;
};
// The window resized to width x height.
struct Resize {
  int width = 0, height = 0;
  std::string Describe() const;
};
// The wheel over a control, by its name: `notches` away from the user
// (negative: towards), the sideways wheel or the plain one.
struct Wheel {
  QString control;
  int notches = 0;
  bool sideways = false;
  std::string Describe() const;
};
// A text another program put on the clipboard, pasted with Cmd+V into
// whatever has the focus or into the group spacing field the user clicked
// and emptied.
struct PasteText {
  QString text;
  bool intoGaps = false;
  std::string Describe() const;
};

// Input a user gives the window while the step's first dialog is up.
enum class During { Nothing, Click, Key, Shortcut, Button };
inline const char* const kDuringShortcuts[] = {"Cmd+N", "Cmd+O", "Cmd+S", "Cmd+P",
                                               "Cmd+V", "Cmd+F", "Cmd+D", "Cmd+R"};
inline const Qt::Key kDuringKeys[] = {Qt::Key_Q, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Right};
inline const char* const kDuringButtons[] = {"Bold", "Merge", "Apply", "yellow"};
struct DuringDialog {
  During what = During::Nothing;
  int item = 0;             // the strip clicked, or which key, shortcut or button
  int row = 0, column = 0;  // the cell clicked
  std::string Describe() const;
};

struct Action {
  Action() = default;
  // An action of one kind, with no input while a dialog is up.
  template <class Kind>
  requires(!std::is_same_v<Kind, Action>) Action(Kind kind) : what(std::move(kind)) {}

  std::variant<Click, Key, Type, ClickField, SetDimension, Command, Colour, ChooseFont, ChooseBay,
               Apply, Save, SaveAs, New, Open, Print, Resize, Wheel, PasteText>
      what = Apply{};
  DuringDialog during;

  template <class T>
  const T* As() const {
    return std::get_if<T>(&what);
  }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(what);
  }
  std::string Describe() const {
    return std::visit([](const auto& a) { return a.Describe(); }, what) + during.Describe();
  }
};

}  // namespace session
