#pragma once
// How long a test waits for a window to be shown or made active: far above
// what that takes with a whole test run beside it on a loaded machine, so
// it only catches a window that never comes (Qt's default is 5 s).
inline constexpr int kWindowWaitMs = 60000;
