/*
 * Builds the one-line text a step list shows for each kind of session action. Each Describe names
 * the action and the fields that set it apart, and Action::Describe appends the DuringDialog text
 * to it. The helpers above them turn message box codes, dialog answers, keys and pasted texts into
 * short words.
 */
#include "SessionActions.h"

#include <QKeySequence>

#include "framework/MessageBox.h"

namespace session {

namespace {

// Any code other than Yes or No reads as Cancel.
std::string Answer(int code) {
  return code == fw::MessageBox::Yes ? "Yes" : code == fw::MessageBox::No ? "No" : "Cancel";
}
std::string Dialog(const QString& answer) {
  // An empty answer means the dialog was cancelled; otherwise only the part after the last '/' is
  // shown, so "dir/label.txt" shows as "label.txt".
  return answer.isEmpty() ? std::string("cancelled") : answer.section('/', -1).toStdString();
}
std::string KeyName(QKeyCombination key) { return QKeySequence(key).toString().toStdString(); }

// A pasted text as a step list shows it: a long one by its start and
// length.
std::string Shortened(const QString& t) {
  // A text over 60 characters shows only its first 40, so a 75-character text reads as its start
  // plus "... (75 characters)".
  QString shown = t.size() > 60 ? t.left(40) : t;
  // Newlines are escaped so that the step stays on one line of the list.
  shown.replace("\n", "\\n");
  std::string o = '"' + shown.toStdString() + '"';
  if (t.size() > 60) o += "... (" + std::to_string(t.size()) + " characters)";
  return o;
}

}  // namespace

std::string Click::Describe() const {
  std::string o = std::string(shift ? "Shift-click" : "click") + " strip " + std::to_string(strip) +
                  " cell " + std::to_string(row) + "," + std::to_string(column);
  // The point inside the cell is named only when it is off the centre at 50,50.
  if (across != 50 || down != 50)
    o += " at " + std::to_string(across) + "%," + std::to_string(down) + "%";
  return o;
}
std::string Key::Describe() const {
  // With option set, the key is combined with Alt, and QKeySequence gives the combination's name.
  return "key " + KeyName(option ? QKeyCombination(Qt::AltModifier, key) : QKeyCombination(key));
}
std::string Type::Describe() const { return "type \"" + text.toStdString() + '"'; }
std::string ClickField::Describe() const {
  return std::string("click the ") + (field == 0 ? "client name" : "patchbay number") + " field";
}
std::string SetDimension::Describe() const {
  const char* names[] = {"height", "width", "points", "group spacing"};
  return "type " + value.toStdString() + " into the " + names[field] + " field";
}
std::string Command::Describe() const {
  // kCmdNames and kShortcuts are both indexed by the Cmd value; a step taken by tool button names
  // no shortcut.
  return kCmdNames[cmd] + (button ? " (tool button)" : std::string(" (") + kShortcuts[cmd] + ")");
}
std::string Colour::Describe() const { return "colour button " + std::to_string(code); }
std::string ChooseFont::Describe() const { return "font menu: " + kFonts[row].toStdString(); }
std::string ChooseBay::Describe() const {
  // A negative bay is the user's own patchbay, which the list shows as number 0.
  return bay < 0 ? std::string("user patchbay 0") : "built-in patchbay " + std::to_string(bay);
}
std::string Apply::Describe() const { return "Apply"; }
std::string Save::Describe() const { return "Save (Cmd+S), dialog " + Dialog(dialog); }
std::string SaveAs::Describe() const { return "Save As, dialog " + Dialog(dialog); }
std::string New::Describe() const {
  return "New (Cmd+N), question " + Answer(answer) + ", dialog " + Dialog(saveDialog);
}
std::string Open::Describe() const {
  return "Open (Cmd+O), question " + Answer(answer) + ", save dialog " + Dialog(saveDialog) +
         ", open dialog " + Dialog(file);
}
std::string Print::Describe() const { return "Print to a file (Cmd+P)"; }
std::string Resize::Describe() const {
  return "resize the window to " + std::to_string(width) + " x " + std::to_string(height);
}
std::string Wheel::Describe() const {
  return std::string(sideways ? "the sideways wheel " : "the wheel ") + std::to_string(notches) +
         " notches over " + control.toStdString();
}
std::string PasteText::Describe() const {
  return "another program copies " + Shortened(text) + ", then Cmd+V" +
         (intoGaps ? " into the emptied group spacing field" : "");
}

std::string DuringDialog::Describe() const {
  switch (what) {
    // With no input during the dialog, nothing is added; every other case begins with "; " so it
    // follows the action's own text.
    case During::Nothing: return {};
    case During::Click:
      return "; with the dialog up, click strip " + std::to_string(item) + " cell " +
             std::to_string(row) + "," + std::to_string(column);
    // Here item indexes kDuringKeys, as it indexes kDuringShortcuts and kDuringButtons in the
    // cases below.
    case During::Key: return "; with the dialog up, key " + KeyName(kDuringKeys[item]);
    case During::Shortcut: return std::string("; with the dialog up, ") + kDuringShortcuts[item];
    case During::Button:
      return std::string("; with the dialog up, the ") + kDuringButtons[item] + " button";
  }
  return {};
}

}  // namespace session
