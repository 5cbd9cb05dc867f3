#pragma once

namespace fw {
class Window;
}

// For timing start-up: with the environment variable
// QUORVIN_EXIT_AFTER_FIRST_PAINT set (to anything but "" or "0") the splash
// screen is left out and the program quits once the main window has been
// painted for the first time.
bool ExitAfterFirstPaint();
// Quits the application after the window's first paint has gone through.
void QuitAfterFirstPaint(fw::Window& window);
