#include "Session.h"

#include <QFile>

#include "SessionLabelFiles.h"
#include "SessionPredictions.h"
#include "SessionSecondProgram.h"
#include "framework/FileDialogs.h"
#include "framework/MessageBox.h"
#include "mainwindow/MainEditingWindow.h"

namespace session {

namespace {

// How many drafts a step may take before the session gives the step up:
// the model refuses few of them.
constexpr int kMostDrafts = 50;
// One session in this many starts on the untitled document the program
// opens with, the others on a Label File the test wrote.
constexpr int kUntitledOneIn = 12;

}  // namespace

void Totals::Add(const Totals& t) {
  stepsRun += t.stepsRun;
  checks += t.checks;
  drafted += t.drafted;
  run += t.run;
  cellSum += t.cellSum;
  cellSteps += t.cellSteps;
}

std::string Session::Run(std::vector<Action>* steps, int count) {
  Begin();
  std::string failure = failure_;
  const bool generate = steps->empty();
  for (int i = 0; failure.empty() && (generate ? i < count : i < int(steps->size())); ++i) {
    rowSelected_ = driver_.ReadRowSelection();
    Action act;
    if (generate) {
      if (!Generate(&act)) continue;
      ++totals.run;
      steps->push_back(act);
    } else {
      act = (*steps)[std::size_t(i)];
    }
    failure = Step(act);
    if (!failure.empty()) {
      const std::size_t number = generate ? steps->size() : std::size_t(i + 1);
      failure.insert(0, "step " + std::to_string(number) + " (" + act.Describe() + "): ");
    } else {
      CountCells();
    }
  }
  // (h) At least the session's last save is opened by a second program.
  if (failure.empty() && !lastSave_.isEmpty() && !everySave_) {
    failure = CompareWithSecondProgram(lastSave_, lastSaveView_, totals.checks);
    if (!failure.empty()) failure = "after the session, the last save: " + failure;
  }
  End();
  return failure;
}

void Session::ShowFile(const QString& path, const QString& out) {
  child_ = true;
  Begin();
  fw::FileDialogs::Script().Push(path);
  driver_.Shortcut("Cmd+O");
  QFile file(out);
  if (file.open(QIODevice::WriteOnly))
    for (const std::string& line : WhatTheWindowShows(driver_.Window()))
      file.write((line + "\n").c_str());
  End();
}

void Session::Begin() {
  const std::string started = driver_.Start([this](const QString& what) {
    if (failure_.empty()) failure_ = "unanswered " + what.toStdString();
  });
  if (!started.empty()) failure_ = started;
  if (!driver_.Window()) return;
  m_ = Model();
  if (failure_.empty()) failure_ = Check();
  if (!child_) StartOnLabelFile();
}

// Two Label Files written by the test: the session starts on the first
// (most of the time), and may open the other later.
void Session::StartOnLabelFile() {
  m_.saved[dir_ + "/given.lbl"] = WriteLabelFile(dir_ + "/given.lbl", dice_);
  m_.saved[dir_ + "/other.lbl"] = WriteLabelFile(dir_ + "/other.lbl", dice_);
  if (failure_.empty() && dice_.Pick(kUntitledOneIn) != 0) {
    Open open;
    open.answer = fw::MessageBox::Yes;
    open.file = dir_ + "/given.lbl";
    failure_ = Step(Action{open});
    if (!failure_.empty()) failure_ = "opening the first file: " + failure_;
  }
}

void Session::End() { driver_.Stop(); }

bool Session::Generate(Action* out) {
  for (int tries = 0; tries < kMostDrafts; ++tries) {
    const Situation now{m_, driver_.Window(), rowSelected_, lastShiftClick_};
    Action a = drafter_.Draft(now);
    ++totals.drafted;
    Model trial = m_;
    Prediction p{rowSelected_, {}};
    if (Predict(trial, a, p)) {
      *out = a;
      return true;
    }
  }
  return false;
}

// One step: the model's expectation, the real action, the checks.
std::string Session::Step(const Action& a) {
  Model next = m_;
  Prediction p{rowSelected_, {}};
  const bool followed = Predict(next, a, p);
  savedNow_ = p.saved;
  if (!followed) return {};
  stepFrom_ = m_;
  fw::MessageBox::Log().clear();
  const LabelShown before = ReadLabel(driver_.Window());
  driver_.Perform(a, m_, next);
  ReadCaretAfterUpOrDown(next);
  m_ = next;
  const Click* click = a.As<Click>();
  lastShiftClick_ = click && click->shift;
  ++totals.stepsRun;
  if (failure_.empty()) {
    const StepToCheck s{driver_.Window(), m_, stepFrom_, savedNow_, driver_.Page()};
    failure_ = CheckNothingLost(s, a, before, totals.checks);
  }
  KeepTheLastSave(a);
  if (!failure_.empty()) return failure_;
  return Check();
}

// After Up or Down in an edit the caret stands where the editor's own line
// layout put it.
void Session::ReadCaretAfterUpOrDown(Model& next) const {
  if (!next.editor || next.editor->caret >= 0) return;
  if (fw::TextArea* e = driver_.Strip(next.editor->strip)->ActiveCell()) {
    // A key that cannot move the caret leaves the selection as it was.
    next.editor->selectAll = e->SelLength() > 0 && e->SelLength() == int(next.editor->text.size());
    next.editor->caret = e->SelStart() + e->SelLength();
  }
}

// The last save the window still shows is opened by a second program (at
// the session's end, or now when every save is). A save made on the way
// to New or Open writes a document the window no longer shows.
void Session::KeepTheLastSave(const Action& a) {
  if (savedNow_.isEmpty()) return;
  if (!a.Is<Save>() && !a.Is<SaveAs>()) {
    if (lastSave_ == savedNow_) lastSave_.clear();
    return;
  }
  if (!failure_.empty()) return;
  lastSave_ = savedNow_;
  lastSaveView_ = WhatTheWindowShows(driver_.Window());
  if (everySave_) failure_ = CompareWithSecondProgram(lastSave_, lastSaveView_, totals.checks);
}

std::string Session::Check() {
  const StepToCheck s{driver_.Window(), m_, stepFrom_, savedNow_, driver_.Page()};
  return CheckStep(s, totals.checks);
}

// The label cells the strips show with a text (a block counts once).
void Session::CountCells() {
  int n = 0;
  for (int st = 1; st <= 2; ++st)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < m_.columns; ++c) {
        const Line& l = m_.L(st, r);
        if (l.span[c] != 0 && !l.text[c].isEmpty()) ++n;
      }
  totals.cellSum += n;
  ++totals.cellSteps;
}

}  // namespace session
