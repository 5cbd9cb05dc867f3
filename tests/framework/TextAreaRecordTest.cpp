// A text area given its text and wrapping by a design record.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "framework/DesignRecord.h"
#include "framework/TextArea.h"

namespace {

TEST(TextAreaRecord, TextAndWrappingFromARecordAreAsIfSetOneByOne) {
  struct Case {
    const char* what;
    fw::DesignRecord record;
    QString text;
    QTextEdit::LineWrapMode wrap;
  };
  const Case cases[] = {
      {"text before wrapping", fw::DesignRecord().Text("Text", "one\rtwo").Bool("Multiline", true),
       "one\ntwo", QTextEdit::WidgetWidth},
      {"wrapping before text",
       fw::DesignRecord().Bool("Multiline", true).Text("Text", "a\r\nb").Int("Alignment", 2),
       "a\nb", QTextEdit::WidgetWidth},
      {"single line", fw::DesignRecord().Bool("Multiline", false).Text("Text", "last"), "last",
       QTextEdit::NoWrap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::TextArea area("area");
    int changes = 0;
    area.onTextChange = [&] { ++changes; };
    fw::_SetProperties(area, c.record);
    EXPECT_EQ(area.Text(), c.text);
    EXPECT_EQ(area.Editor()->toPlainText(), c.text);
    EXPECT_EQ(area.Editor()->lineWrapMode(), c.wrap);
    EXPECT_EQ(changes, 0);  // text from a record is no change by the user
    // Set afterwards, one by one, they take effect at once.
    area.Text("later");
    EXPECT_EQ(area.Editor()->toPlainText(), "later");
    area.MultiLine(c.wrap == QTextEdit::NoWrap);
    EXPECT_NE(area.Editor()->lineWrapMode(), c.wrap);
  }
}

// A hidden area keeps its text aside: the document gets it when the area is
// shown or when something works on the document.
TEST(TextAreaRecord, AHiddenAreaTakesItsTextWhenShownOrWorkedOn) {
  fw::TextArea area("area");
  // The widget itself, not Editor(), which brings the text in.
  auto* edit = static_cast<QTextEdit*>(area.Widget());
  int changes = 0;
  area.onTextChange = [&] { ++changes; };
  area.Text("one\rtwo");
  EXPECT_EQ(area.Text(), "one\ntwo");
  EXPECT_TRUE(edit->toPlainText().isEmpty());
  edit->show();
  EXPECT_EQ(edit->toPlainText(), "one\ntwo");
  area.Text("shown");  // at once while shown
  EXPECT_EQ(edit->toPlainText(), "shown");

  edit->hide();
  area.Text("abc");
  area.SelStart(1);
  area.SelLength(1);
  EXPECT_EQ(area.SelText(), "b");
  area.SelText("X");
  EXPECT_EQ(area.Text(), "aXc");
  EXPECT_EQ(changes, 0);
}

}  // namespace
