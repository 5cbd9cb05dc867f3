#pragma once

namespace fw {
class Window;
}

// Timing the start-up from outside. With QUORVIN_EXIT_AT_FIRST_PAINT set in
// the environment, start-up skips the splash screen and the program ends as
// soon as the main window has been painted for the first time: it writes
// "first-paint <ns>" (CLOCK_MONOTONIC) on standard output and exits with 0
// at once, without tearing anything down. It ships in the program itself
// because the start-up worth timing is that of the very binary users run.
namespace FirstPaintExit {

bool Requested();
// Watches the window's content area; its first paint (and the flush of that
// paint pass) ends the program.
void Arm(fw::Window& window);

}  // namespace FirstPaintExit
