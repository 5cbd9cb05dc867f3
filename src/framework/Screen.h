#pragma once

namespace fw {

// The main screen (the first in the system's list) as windows are placed on
// it: the size of its area not taken by menu bars, docks and task bars.
// Tests can give it a size of their own.
class Screen {
 public:
  static int AvailableWidth();
  static int AvailableHeight();
  // width or height 0 or less: the real screen's again.
  static void OverrideAvailableSize(int width, int height);
};

}  // namespace fw
