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
      {"text before wrapping",
       fw::DesignRecord().Text("Text", "one\rtwo").Bool("Multiline", true), "one\ntwo",
       QTextEdit::WidgetWidth},
      {"wrapping before text",
       fw::DesignRecord().Bool("Multiline", true).Text("Text", "a\r\nb").Int("Alignment", 2),
       "a\nb", QTextEdit::WidgetWidth},
      {"single line", fw::DesignRecord().Bool("Multiline", false).Text("Text", "last"),
       "last", QTextEdit::NoWrap},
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

}  // namespace
