#pragma once
// Shortening a failing session: its steps cut down to those that still
// fail, so that the steps a failure needs are few enough to read.
#include <functional>
#include <string>
#include <vector>

#include "SessionActions.h"

namespace session {

// Replays the steps in a fresh session: its failure, "" when it passed.
using Replay = std::function<std::string(std::vector<Action>& steps)>;

struct Shortened {
  std::vector<Action> steps;
  std::string failure;  // the shortened steps' own failure
};
// Drops chunks of steps, halving the chunk down to single steps, while the
// rest still fails, in at most kMostReplays replays.
Shortened Shorten(const std::vector<Action>& steps, const std::string& failure,
                  const Replay& replay);

// Enough replays to cut 40 steps down to their few failing ones, few
// enough to report a failure within minutes.
constexpr int kMostReplays = 400;

}  // namespace session
