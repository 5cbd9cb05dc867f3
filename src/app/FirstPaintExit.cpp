/*
 * Prints a monotonic nanosecond stamp when the main window first paints, then ends the process at
 * once.
 */
#include "app/FirstPaintExit.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "framework/Window.h"

namespace FirstPaintExit {

bool Requested() { return qEnvironmentVariableIsSet("QUORVIN_EXIT_AT_FIRST_PAINT"); }

void Arm(fw::Window& window) {
  window.AfterContentPaints([] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-paint %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    // Flushed by hand because _Exit need not flush open streams or run exit handlers.
    std::fflush(stdout);
    std::_Exit(0);
  });
}

}  // namespace FirstPaintExit
