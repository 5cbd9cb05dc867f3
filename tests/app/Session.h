#pragma once
// One randomized user session: the program started as main() starts it,
// then a seeded sequence of actions, each predicted on the model, done on
// the real window and checked against what the user should see.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "SessionActions.h"
#include "SessionChecks.h"
#include "SessionDice.h"
#include "SessionDrafting.h"
#include "SessionDriver.h"
#include "SessionModel.h"

namespace session {

// What a session counts, added up over a run.
struct Totals {
  long long stepsRun = 0, checks = 0;
  long long drafted = 0, run = 0;        // actions drafted, and those taken
  long long cellSum = 0, cellSteps = 0;  // non-empty label cells after each step
  void Add(const Totals& t);
  // Drafted actions the model could not follow from where the session
  // stood, so not taken.
  long long Refused() const { return drafted - run; }
};

class Session {
 public:
  Session(const QString& dir, std::uint64_t seed)
      : dir_(dir), dice_(seed), driver_(dir), drafter_(dice_, dir) {}

  // Runs the given steps (or, when none are given, `count` drafted ones,
  // added to `steps`) and returns the failure, "" when the session passed.
  // Steps the model cannot follow from where the session stands are
  // skipped.
  std::string Run(std::vector<Action>* steps, int count);
  // The second program's part of (h): opens the file as a user does and
  // writes down what the window shows.
  void ShowFile(const QString& path, const QString& out);

  // Whether every save is opened by a second program, not only the last.
  static void EverySave(bool on) { everySave_ = on; }

  Totals totals;

 private:
  void Begin();
  void StartOnLabelFile();
  void End();
  bool Generate(Action* out);
  std::string Step(const Action& a);
  void ReadCaretAfterUpOrDown(Model& next) const;
  void KeepTheLastSave(const Action& a);
  std::string Check();
  void CountCells();

  static inline bool everySave_ = false;

  QString dir_;
  Dice dice_;
  Driver driver_;
  Drafter drafter_;
  Model m_;
  Model stepFrom_;      // the model before the step being taken
  bool child_ = false;  // the second program of (h)
  RowSelection rowSelected_{};
  bool lastShiftClick_ = false;  // the last step was a Shift-click
  QString savedNow_;             // the file the step being taken saved
  QString lastSave_;             // the last file saved, while the window shows it
  std::vector<std::string> lastSaveView_;
  std::string failure_;
};

}  // namespace session
