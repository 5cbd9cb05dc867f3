// Runs the tests inside a real application object, offscreen, with every
// dialog answered from the test's script: one nobody scripted fails the test.
#include <gtest/gtest.h>

#include "framework/Application.h"
#include "framework/Seams.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
  fw::Application app(argc, argv);
  fw::Seams::Activate(
      [](const QString& what) { ADD_FAILURE() << "Unanswered " << what.toStdString(); });
  return RUN_ALL_TESTS();
}
