#pragma once
#include <string>
#include <vector>

#include "Harness.h"

namespace bench {

// Start-up to the first painted window: the program, the bare window and
// the comparable window, each started fresh as a child process per run,
// the three in turn with each round starting at the next: the time from
// starting the child to the end of its first paint, the child's CPU time
// and its peak resident memory. The program is given against the
// comparable window and against the bare one, and the comparable window
// against the bare one.
std::vector<Figure> MeasureStartUp(int runs, const std::string& program,
                                   const std::string& bareWindow,
                                   const std::string& comparableWindow);

}  // namespace bench
