// The label's text size on the printed page when the font-size commands
// took it below one point.
#include "PrintPageFixture.h"

namespace {
using PrintFontSize = PrintPageFixture;
}

TEST_F(PrintFontSize, ASizeBelowOnePointIsPrintedAtOnePoint) {
  struct Case {
    QString field;
    double printed;
  } cases[] = {{"11", 11}, {"1", 1}, {"0.5", 1}, {"0", 1}, {"-1", 1}, {"-40", 1}};
  strip1.Cell(0, 3, "Kick");
  strip2.Cell(1, 30, "Snare");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field.toStdString());
    texts.fontSize = c.field;
    rec->Clear();
    Print();
    const auto strings = Ops(fw::DrawOp::String);
    ASSERT_EQ(strings.size(), 2u);
    for (const auto& op : strings) EXPECT_EQ(op.state.textSize, c.printed) << op.text.toStdString();
    EXPECT_EQ(strings[0].text, "Kick");
    EXPECT_EQ(strings[1].text, "Snare");
  }
}
