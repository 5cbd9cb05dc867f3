#pragma once
#include <string>
#include <vector>

#include "Harness.h"

namespace bench {

// Start-up to the first painted window, the program against the bare
// window, each started fresh as a child process per run, alternating: the
// time from starting the child to the end of its first paint, then the
// child's CPU time and peak resident memory. Then the same time and memory
// of the window with a menu bar and text, against the same bare window.
std::vector<Figure> MeasureStartUp(int runs, const std::string& program,
                                   const std::string& bareWindow, const std::string& menuWindow);

}  // namespace bench
