#pragma once
// The model's side of an action: what the user should see after it, worked
// out on the model alone. Kept to what the program describes; the few
// places where the described steps depend on details this model does not
// hold (a block grown from two merges, a block across the last column, the
// current cell inside a block for a cell command) are left out by refusing
// the action.
#include <QString>

#include "SessionActions.h"
#include "SessionModel.h"

namespace session {

// What a prediction reads besides the model, and what it tells of the step.
struct Prediction {
  RowSelection rowSelected{};  // the strips' row selection before the step
  QString saved;               // the file the step saves, "" none
};

// Changes the model by the action's plain meaning; false when the model
// cannot follow it from this state (the action is then not taken).
bool Predict(Model& m, const Action& a, Prediction& p);

// Cmd+C and Cmd+V in an open edit are the editor's own copy and paste
// while it has something to act on: a selection to copy, text on the
// clipboard to paste. Otherwise they are the menu's commands.
bool EditorTakes(const Model& m, Cmd cmd);

}  // namespace session
