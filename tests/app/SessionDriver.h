#pragma once
// The program under a randomized session: started as main() starts it, in
// a program folder of the session's own, and used as a user uses it:
// clicks, keys, typing, the wheel, the tool buttons and the menus, with
// every dialog and message box the step should show answered through the
// test seams.
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "SessionActions.h"
#include "SessionModel.h"
#include "app/App.h"
#include "framework/Graphics.h"

class ListboxMergable;
class MainEditingWindow;
namespace fw {
class BevelButton;
class TextField;
}  // namespace fw

namespace session {

class Driver {
 public:
  explicit Driver(const QString& dir) : dir_(dir) {}

  // Starts the program with the test's fonts and its user.bay; a seam
  // asked for an answer nobody scripted reports it to `unanswered`.
  // Returns what went wrong, "" when the window is up.
  std::string Start(const std::function<void(const QString&)>& unanswered);
  void Stop();

  // Does the action on the window as a user does it. `before` and `next`
  // are the model before and after it: every message the step should show
  // is answered, the question as the action says, the others with OK.
  void Perform(const Action& a, const Model& before, const Model& next);
  // The page the step's Print printed on, or null.
  const fw::RecordingSurface* Page() const { return page_.get(); }

  MainEditingWindow* Window() const { return w_; }
  ListboxMergable* Strip(int s) const;
  // 0 client name, 1 patchbay number, 2 to 5 height, width, points, gaps.
  fw::TextField* Field(int i) const;
  RowSelection ReadRowSelection() const;
  void Shortcut(const char* keys);

  // Every dialog seam back to nothing scripted or logged.
  static void ClearSeams();

 private:
  friend class Performer;
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void TurnWheel(const session::Wheel& a);
  void Push(fw::BevelButton* button);
  void FileRow(int row);
  void EmptyField(fw::TextField* f);
  void InputDuringDialog(const DuringDialog& d);
  std::function<void()> Meanwhile();
  void ScriptQuestion(int answer, const QString& saveDialog, const Model& before,
                      const Model& next);
  static void Discard();

  QString dir_;
  std::unique_ptr<App> app_;
  MainEditingWindow* w_ = nullptr;
  std::function<void()> meanwhile_;             // the input of a step's During
  std::shared_ptr<fw::RecordingSurface> page_;  // the page of this step's Print
};

}  // namespace session
