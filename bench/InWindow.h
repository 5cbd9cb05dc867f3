#pragma once
#include "Harness.h"

namespace bench {

// The measurements on the real main window, built as at start-up, in this
// process (which must run a framework application): a full repaint of both
// strips, one typed character, editing a label of 300,000 characters,
// SavingFiles, OpeningFiles and one print to PDF, each beside its plain Qt
// reference where there is one; every figure is printed as soon as it is
// measured. False when something did not go as expected.
bool MeasureInWindow(int runs);

}  // namespace bench
