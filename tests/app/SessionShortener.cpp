/*
 * Cuts a failing session's steps down by removing runs of them, from half the list down to single
 * steps, keeping each cut whose replay still fails; 40 steps try runs of 20, 10, 5, 2 and 1.
 */
#include "SessionShortener.h"

#include <algorithm>
#include <cstddef>

namespace session {

Shortened Shorten(const std::vector<Action>& steps, const std::string& failure,
                  const Replay& replay) {
  Shortened best{steps, failure};
  int replays = 0;
  for (std::size_t chunk = best.steps.size() / 2; chunk >= 1 && replays < kMostReplays;
       chunk /= 2) {
    for (std::size_t at = 0; at < best.steps.size() && replays < kMostReplays;) {
      std::vector<Action> trial = best.steps;
      trial.erase(trial.begin() + std::ptrdiff_t(at),
                  trial.begin() + std::ptrdiff_t(std::min(best.steps.size(), at + chunk)));
      ++replays;
      const std::string failed = replay(trial);
      // A kept cut leaves `at` where it is, since the steps after the removed run have slid into
      // its place and are tried next.
      if (!failed.empty()) {
        best = {trial, failed};
      } else {
        at += chunk;
      }
    }
  }
  return best;
}

}  // namespace session
