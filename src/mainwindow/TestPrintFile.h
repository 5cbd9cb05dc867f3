#pragma once
#include <QString>

class MainEditingWindow;

// The test print of the hidden "TestPrint" button: a Label File from a
// location fixed when the program is built (the CMake setting
// QUORVIN_TEST_PRINT_FILE, empty unless the build names one), opened and
// printed at once.
namespace TestPrintFile {

// The location; tests point it elsewhere.
QString& Location();

// Whether a location names a file at all: not empty, in a folder that
// exists. The file itself may still be missing or unreadable.
bool Resolves(const QString& location);

// After the unsaved-changes question (Cancel stops it), opens the file as
// Open does but without a dialog, and prints it. A location that names no
// file does nothing; a file that cannot be read says so and changes
// nothing.
void OpenAndPrint(MainEditingWindow& window);

}  // namespace TestPrintFile
