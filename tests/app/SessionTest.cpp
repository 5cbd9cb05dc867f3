// Randomized user sessions on the real window. Each session starts the
// program as main() does (offscreen), then takes a seeded random sequence of
// user actions, each done as the user does it: clicks and Shift-clicks on the
// strips, keys (also with Option) to whatever has the keyboard focus, menu
// shortcuts, tool buttons, pop-up choices, typing into the fields, texts
// pasted from the clipboard, the wheel over the controls, Apply, Save, Save
// As, New, Open and Print, with the dialogs answered through the seams.
// Beside the window it keeps a model of what the user should see and after
// every step checks the window against it. The parts:
//   SessionActions.h      the actions, one type for each kind
//   SessionDice.h         the seeded randomness and weighted tables
//   SessionDrafting.h     what the user does next, drafted for the focus
//   SessionLabelFiles.h   the Label Files the test writes and reads back
//   SessionModel.h        the model of what the user should see
//   SessionPredictions.h  the model's side of each action
//   SessionDriver.h       the program started and used as a user does
//   SessionChecks.h       the checks after every step, (a) to (l)
//   SessionSecondProgram.h  (h), a second program opening a saved file
//   SessionFailures.h     the checks' count and failure messages
//   SessionShortener.h    a failing session's steps cut to those that fail
//   Session.h             one session: draft, predict, perform, check
// This file holds the run: the sessions of a run, their totals, and the
// second program of (h).
//
// Each session starts on a Label File the test writes (texts in most
// cells, several scripts, odd quoting, merges, lines, bold, colours), and
// drafts actions for where the focus is, so that most drafted ones run.
// A failing session prints its seed, its failing step and its steps
// shortened to those that still fail. QUORVIN_SESSIONS (how many, default a
// short budget), QUORVIN_SEED (the first seed, or the one to replay) and
// QUORVIN_STEPS set the run; `./test --sessions N [--seed S]` sets them.
// QUORVIN_MAX_FAILURES (default 1) stops the run, over every process that
// shares QUORVIN_STOP_FILE. QUORVIN_SESSIONS_EVERY_SAVE=1 opens every save
// in a second program, not only each session's last.
// QUORVIN_SESSION_LISTING=1 prints every session's steps, to compare runs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Session.h"
#include "SessionShortener.h"

using namespace session;

namespace {

long long EnvNumber(const char* name, long long fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const long long n = v.toLongLong(&ok);
  return ok ? n : fallback;
}

std::string Listing(const std::vector<Action>& steps) {
  std::ostringstream o;
  for (std::size_t i = 0; i < steps.size(); ++i)
    o << "  " << i + 1 << ". " << steps[i].Describe() << "\n";
  return o.str();
}

// Runs one seed; on failure shortens its steps to those that still fail.
struct Outcome {
  std::string failure, original;  // the shortened steps' failure, the session's own
  std::vector<Action> steps;
  std::size_t originalSteps = 0;
  Totals totals;
};
Outcome RunSeed(const QString& dir, std::uint64_t seed, int count) {
  Outcome o;
  Session s(dir, seed);
  o.failure = s.Run(&o.steps, count);
  o.original = o.failure;
  o.originalSteps = o.steps.size();
  o.totals = s.totals;
  if (o.failure.empty()) return o;
  const Shortened shortened = Shorten(o.steps, o.failure, [&dir, seed](std::vector<Action>& steps) {
    return Session(dir, seed).Run(&steps, 0);
  });
  o.steps = shortened.steps;
  o.failure = shortened.failure;
  return o;
}

// Failures are counted over the whole run, across processes, in a file
// that scripts/sessions names (QUORVIN_STOP_FILE): one line per failure.
int FailuresSoFar() {
  const QString path = qEnvironmentVariable("QUORVIN_STOP_FILE");
  if (path.isEmpty()) return 0;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return int(f.readAll().count('\n'));
}
void RecordFailure(std::uint64_t seed) {
  const QString path = qEnvironmentVariable("QUORVIN_STOP_FILE");
  if (path.isEmpty()) return;
  QFile f(path);
  if (f.open(QIODevice::Append)) f.write(QByteArray::number(qulonglong(seed)) + '\n');
}

}  // namespace

TEST(Sessions, RandomUserSessionsKeepTheInvariants) {
  if (!qEnvironmentVariableIsEmpty("QUORVIN_SHOW_FILE")) GTEST_SKIP() << "a second program";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const long long sessions = EnvNumber("QUORVIN_SESSIONS", 12);
  const long long first = EnvNumber("QUORVIN_SEED", 1);
  const int steps = int(EnvNumber("QUORVIN_STEPS", 40));
  const long long most = EnvNumber("QUORVIN_MAX_FAILURES", 1);
  Session::EverySave(EnvNumber("QUORVIN_SESSIONS_EVERY_SAVE", 0) != 0);
  // QUORVIN_SESSION_LISTING=1 prints every session's steps, to compare runs.
  const bool listing = EnvNumber("QUORVIN_SESSION_LISTING", 0) != 0;
  QElapsedTimer clock;
  clock.start();
  long long ran = 0, failed = 0;
  Totals totals;
  for (long long i = 0; i < sessions; ++i) {
    if (FailuresSoFar() >= most) break;
    const std::uint64_t seed = std::uint64_t(first + i);
    const Outcome o = RunSeed(dir.path(), seed, steps);
    if (listing) std::printf("seed %llu:\n%s", qulonglong(seed), Listing(o.steps).c_str());
    ++ran;
    totals.Add(o.totals);
    if (!o.failure.empty()) {
      ++failed;
      RecordFailure(seed);
      ADD_FAILURE() << "session seed " << seed << " failed at " << o.original << "\n"
                    << "(of " << o.originalSteps << " steps; replay with QUORVIN_SEED=" << seed
                    << " QUORVIN_SESSIONS=1, or ./test --sessions 1 --seed " << seed << ")\n"
                    << "shortened to " << o.steps.size() << " steps, failing at " << o.failure
                    << ":\n"
                    << Listing(o.steps);
      if (failed >= most) break;
    }
  }
  std::printf("sessions: %lld, steps: %lld, invariants checked: %lld, failed: %lld, time: %.1f s\n",
              ran, totals.stepsRun, totals.checks, failed, double(clock.elapsed()) / 1000);
  std::printf("figures: %lld %lld %lld %lld\n", totals.cellSum, totals.cellSteps, totals.drafted,
              totals.run);
  std::printf("non-empty label cells per step: mean %.1f of 196\n",
              totals.cellSteps ? double(totals.cellSum) / double(totals.cellSteps) : 0.0);
  std::printf("drafted actions run: %.1f %%, refused by the model: %lld\n",
              totals.drafted ? 100.0 * double(totals.run) / double(totals.drafted) : 0.0,
              totals.Refused());
}

// The second program of (h): started by a session with QUORVIN_SHOW_FILE
// and QUORVIN_SHOW_OUT, it opens the file and writes down what it shows.
TEST(Sessions, ShowALabelFile) {
  const QString path = qEnvironmentVariable("QUORVIN_SHOW_FILE");
  if (path.isEmpty()) GTEST_SKIP() << "run by the sessions as a second program";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Session(dir.path(), 0).ShowFile(path, qEnvironmentVariable("QUORVIN_SHOW_OUT"));
}
