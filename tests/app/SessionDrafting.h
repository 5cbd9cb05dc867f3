#pragma once
// Drafting what the user of a randomized session does next: an action for
// where the keyboard focus is, chosen from weighted tables, and the texts a
// user types, pastes or finds in a file.
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "SessionActions.h"
#include "SessionDice.h"
#include "SessionModel.h"

class MainEditingWindow;

namespace session {

// A label text of 1 to `most` characters in one or two scripts, as the
// Label File reader gives it back: no blanks around it. For a file it may
// also hold characters typing cannot give (line breaks, characters beyond
// the basic plane, combining accents) and quotes in odd places.
QString RandomText(Dice& dice, int most, bool forFile);
// A text copied in another program: mostly short, now and then long,
// rarely very long; some with line endings.
QString PastedText(Dice& dice);
// A text of `length` characters (as a label's length is counted, in UTF-16
// units) copied from a long document: a random passage over and over.
QString LongPastedText(Dice& dice, int length);

// What the drafting reads of the session: the model, the window's controls
// (for the wheel), the strips' row selection and whether the last step was
// a Shift-click.
struct Situation {
  const Model& model;
  MainEditingWindow* window;
  const RowSelection& rowSelected;
  bool lastShiftClick;
};

class Drafter {
 public:
  Drafter(Dice& dice, const QString& dir) : dice_(dice), dir_(dir) {}
  // What the user could do next, drafted for where the focus is; the model
  // may still refuse it.
  Action Draft(const Situation& now);

 private:
  using Way = std::optional<Action> (Drafter::*)();

  std::optional<Action> ForFocus();
  std::optional<Action> AfterShiftClick();
  Action Anywhere();
  void MaybeInputDuringDialog(Action& a);

  // The rows of the weighted tables: each drafts one kind of action
  // (a row of none leaves it to an action from anywhere).
  std::optional<Action> TypeInEdit();
  std::optional<Action> KeyInEdit();
  std::optional<Action> OptionKeyInEdit();
  std::optional<Action> CopyOrPasteInEdit();
  std::optional<Action> PasteFromElsewhere();
  std::optional<Action> PasteNearTheLimit();
  std::optional<Action> EditKeyOnStrip();
  std::optional<Action> MoveKeyOnStrip();
  std::optional<Action> EmptyKeyOnStrip();
  std::optional<Action> TypeInField();
  std::optional<Action> KeyInField();
  std::optional<Action> PasteIntoField();
  std::optional<Action> ClickCell();
  std::optional<Action> ClickClientField();
  std::optional<Action> TypeDimension();
  std::optional<Action> EditCommand();
  std::optional<Action> ColourButton();
  std::optional<Action> FontMenu();
  std::optional<Action> Patchbay();
  std::optional<Action> ApplyButton();
  std::optional<Action> SaveFile();
  std::optional<Action> SaveFileAs();
  std::optional<Action> NewFile();
  std::optional<Action> WheelOverControl();
  std::optional<Action> CutBlockOrPaste();
  std::optional<Action> ScrolledEditThenClick();
  std::optional<Action> PasteIntoBlock();
  std::optional<Action> PasteGroupSpacing();
  std::optional<Action> OpenFile();
  std::optional<Action> PrintPage();
  std::optional<Action> ResizeWindow();

  std::optional<Action> KeyOf(const std::vector<Qt::Key>& keys, bool option = false);
  void AnywhereInCell(Click& a);
  QString File();
  bool PlanCutAndRestore();
  bool PlanScrolledEditClick();
  bool PlanPasteIntoBlock();
  std::optional<Action> FromPlan();
  Action PopPlan();

  Dice& dice_;
  QString dir_;
  const Situation* now_ = nullptr;
  // An action drafted ahead. One with `ready` is taken only while the model
  // stands where the plan expects it: a step before it the model refused
  // leaves the model elsewhere, and the plan ends there. One `atOnce`
  // follows the step before it with nothing in between.
  struct Planned {
    Action action;
    std::function<bool(const Model&)> ready;
    bool atOnce = false;
  };
  std::vector<Planned> plan_;  // taken one by one
};

}  // namespace session
