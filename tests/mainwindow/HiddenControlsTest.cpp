/*
 * Tests two main-window controls through the shared fixture. The value-window command opens one
 * window, and calling it a second time reuses that window without marking the file dirty. A wheel
 * on the second scroll bar moves the picture and all four strips together; a later layout moves
 * only the strips back.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "support/MainWindowFixture.h"

namespace {

using HiddenControls = MainWindowTest;

}  // namespace

TEST_F(HiddenControls, ValWindowShowsTheOneTableWindow) {
  w().OpenValueWindow()->onAction();
  ValueWindow* shown = ValueWindow::Existing();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->Visible());
  EXPECT_EQ(shown->Title(), "Saved and Tracked Values");
  w().OpenValueWindow()->onAction();
  // The same pointer after the second action shows that no second window was made.
  EXPECT_EQ(ValueWindow::Existing(), shown);
  EXPECT_EQ(w().FileIsDirty(), 0);
}

TEST_F(HiddenControls, TheWheelOverTheSecondScrollBarShiftsThePictureAndTheStrips) {
  fw::Control* const moved[] = {w()._ControlByName("CanvasPatchbay"), w().GridList(),
                                w().GridList2(), w().GridListPatchPoints(),
                                w().GridListPatchPoints2()};
  int start[5];
  for (int i = 0; i < 5; ++i) start[i] = moved[i]->Left();
  // Known starting lefts anchor the shift arithmetic that follows.
  ASSERT_EQ(start[0], 35);
  ASSERT_EQ(start[1], 94);

  const struct {
    int deltaY;
    int shift;  // from the start, after this event
  } steps[] = {{0, 0}, {-2, -40}, {1, -20}, {1, 0}, {3, 60}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.deltaY);
    // The pointer and the horizontal amount count for nothing.
    EXPECT_FALSE(w().ScrollBar2()->onMouseWheel(500, 7, 9, s.deltaY));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(moved[i]->Left(), start[i] + s.shift) << i;
  }

  // A layout puts the strips back; the picture keeps its shift.
  w().LabelLayoutTOValueWindow();
  // The picture keeps the final step's shift of 60.
  EXPECT_EQ(moved[0]->Left(), start[0] + 60);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(moved[i]->Left(), start[i]) << i;
}
