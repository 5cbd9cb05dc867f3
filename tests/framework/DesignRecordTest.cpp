/*
 * Checks the binary design-record format, in which each entry is a name, one space, then value
 * bytes set by the value's type. Ints are 32-bit little-endian, booleans and text units take one
 * byte, colours are blue, green, red, 0, floats and doubles are IEEE little-endian, and texts are
 * a 32-bit byte count followed by UTF-8. Decode looks up each name's type through a supplied
 * function, demoType here, and refusal turns its exceptions into class names for table checks.
 * _SetProperties applies a record to a control using the types the control's class declares, and a
 * malformed or mistyped record throws and leaves the control as it was.
 */
#include <gtest/gtest.h>

#include <QHash>

#include "framework/BevelButton.h"
#include "framework/DesignProperties.h"
#include "framework/DesignRecord.h"
#include "framework/Errors.h"
#include "framework/ScrollBar.h"
#include "framework/TextField.h"

namespace {

// Each int is narrowed to a char, so bytes 128 to 255 can be written as they appear in a hex dump.
QByteArray bytes(std::initializer_list<int> b) {
  QByteArray out;
  for (int v : b) out.append(char(v));
  return out;
}

// A name that is not listed yields nullopt, which Decode reports as UnsupportedOperationException
// (the "Bogus" case below).
std::optional<fw::PropertyType> demoType(const QString& name) {
  static const QHash<QString, fw::PropertyType> types = {
      {"Width", fw::PropertyType::Int32},      {"Title", fw::PropertyType::String},
      {"Visible", fw::PropertyType::Boolean},  {"BackColor", fw::PropertyType::Color},
      {"TextSize", fw::PropertyType::Single},  {"LineHeight", fw::PropertyType::Double},
      {"TextUnit", fw::PropertyType::TextUnit}};
  auto it = types.constFind(name);
  if (it == types.constEnd()) return std::nullopt;
  return *it;
}

// The error kind a decode ends with, "" when it succeeds.
QString refusal(const QByteArray& record) {
  // Only RuntimeException and its subclasses are caught, so any other exception escapes and fails
  // the test rather than being reported as a kind.
  try {
    fw::DesignRecord::Decode(record, demoType);
  } catch (const fw::RuntimeException& e) {
    return e.ClassName();
  }
  return {};
}

}  // namespace

TEST(DesignRecord, EncodesEachTypeInItsDescribedBytes) {
  struct Case {
    fw::DesignRecord record;
    QByteArray expected;
  };
  // 1920 is 0x780, giving 80 07 00 00, and -2 in two's complement is FE FF FF FF. INT_MIN is
  // spelled -2147483647 - 1 because 2147483648 does not fit an int literal. The text é is two
  // UTF-8 bytes, so its count is 2, and an empty record encodes to no bytes at all.
  const Case cases[] = {
      {fw::DesignRecord().Int("Width", 1920), QByteArray("Width ") + bytes({0x80, 0x07, 0, 0})},
      {fw::DesignRecord().Int("Index", -2147483647 - 1),
       QByteArray("Index ") + bytes({0, 0, 0, 0x80})},
      {fw::DesignRecord().Int("Top", -2), QByteArray("Top ") + bytes({0xFE, 0xFF, 0xFF, 0xFF})},
      {fw::DesignRecord().Bool("Visible", true).Bool("Bold", false),
       QByteArray("Visible ") + bytes({1}) + "Bold " + bytes({0})},
      {fw::DesignRecord().Rgb("FillColor", fw::RGB(65, 107, 141)),
       QByteArray("FillColor ") + bytes({141, 107, 65, 0})},
      {fw::DesignRecord().Unit("TextUnit", fw::TextUnit::Point),
       QByteArray("TextUnit ") + bytes({2})},
      {fw::DesignRecord().Single("TextSize", 1.5f),
       QByteArray("TextSize ") + bytes({0, 0, 0xC0, 0x3F})},
      {fw::DesignRecord().Double("LineSpacing", 1.5),
       QByteArray("LineSpacing ") + bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
      {fw::DesignRecord().Text("Caption", ""), QByteArray("Caption ") + bytes({0, 0, 0, 0})},
      {fw::DesignRecord().Text("Caption", QString::fromUtf8("\xC3\xA9")),
       QByteArray("Caption ") + bytes({2, 0, 0, 0, 0xC3, 0xA9})},
      {fw::DesignRecord(), QByteArray()},
  };
  // Comparing spaced hex strings makes a failure print both byte sequences readably.
  for (const auto& c : cases) EXPECT_EQ(c.record.Encode().toHex(' '), c.expected.toHex(' '));
}

TEST(DesignRecord, DecodesWhatItEncodes) {
  const auto record = fw::DesignRecord()
                          .Text("Title", "")
                          .Int("Width", -123456)
                          .Bool("Visible", true)
                          .Rgb("BackColor", fw::RGB(1, 2, 3))
                          .Single("TextSize", 10.25f)
                          .Double("LineHeight", -0.1)
                          .Unit("TextUnit", fw::TextUnit::Millimeter);
  // The empty string is a count of 0 and the next name follows at once.
  EXPECT_TRUE(record.Encode().startsWith(QByteArray("Title ") + bytes({0, 0, 0, 0}) + "Width "));
  // Decoding with demoType must reproduce exactly the entries that were built.
  EXPECT_EQ(fw::DesignRecord::Decode(record.Encode(), demoType), record.Entries());
}

TEST(DesignRecord, RefusesMalformedRecordsWithoutReadingPastTheEnd) {
  // A valid entry, reused to build the trailing-garbage and repeated-name cases.
  const QByteArray width = QByteArray("Width ") + bytes({1, 0, 0, 0});
  const struct {
    QByteArray record;
    QString kind;
  } cases[] = {
      {QByteArray("Width ") + bytes({1, 0, 0}), "OutOfBoundsException"},
      {QByteArray("Width"), "OutOfBoundsException"},
      {QByteArray("Title ") + bytes({5, 0, 0, 0}) + "abc", "OutOfBoundsException"},
      {QByteArray("Title ") + bytes({0xFF, 0xFF, 0xFF, 0xFF}), "OutOfBoundsException"},
      {QByteArray("Title ") + bytes({0, 0}), "OutOfBoundsException"},
      {QByteArray("LineHeight ") + bytes({0, 0, 0, 0, 0, 0, 0}), "OutOfBoundsException"},
      {QByteArray("TextSize "), "OutOfBoundsException"},
      {width + "V", "OutOfBoundsException"},
      {QByteArray("Bogus ") + bytes({1}), "UnsupportedOperationException"},
      {QByteArray("Width") + bytes({0, 1, 0, 0, 0}), "RuntimeException"},
      {QByteArray(" Width ") + bytes({1, 0, 0, 0}), "RuntimeException"},
      {QByteArray("Visible ") + bytes({2}), "RuntimeException"},
      {QByteArray("TextUnit ") + bytes({9}), "RuntimeException"},
      {QByteArray("BackColor ") + bytes({0, 0, 0, 1}), "RuntimeException"},
      {QByteArray("Title ") + bytes({2, 0, 0, 0, 0xC3, 0x28}), "RuntimeException"},
      {width + width, "RuntimeException"},
  };
  // Running short anywhere gives OutOfBoundsException: inside a value, a text's count or body, or
  // a name with no space after it. A 0xFFFFFFFF count is refused the same way. An unknown name
  // gives UnsupportedOperationException. A name starting with a space or holding a zero byte, a
  // boolean other than 0 or 1, an unknown unit, a nonzero fourth colour byte, invalid UTF-8 and a
  // repeated name each give plain RuntimeException.
  for (const auto& c : cases)
    EXPECT_EQ(refusal(c.record), c.kind) << c.record.toHex(' ').toStdString();
}

// These names are refused while the record is being built, before anything is encoded: a name with
// a space, an empty name, and a second use of a name.
TEST(DesignRecord, RefusesBadNamesWhenBuilt) {
  EXPECT_THROW(fw::DesignRecord().Int("Two words", 1), fw::RuntimeException);
  EXPECT_THROW(fw::DesignRecord().Int("", 1), fw::RuntimeException);
  EXPECT_THROW(fw::DesignRecord().Int("Width", 1).Int("Width", 2), fw::RuntimeException);
}

TEST(SetProperties, AppliesARecordToAControlByItsDeclaredTypes) {
  fw::TextField field;
  fw::_SetProperties(field, fw::DesignRecord()
                                .Text("DataField", "")
                                .Int("Alignment", 2)
                                .Int("LimitText", 5)
                                .Text("Text", "Hello world")
                                .Bool("Bold", true)
                                .Single("TextSize", 14.0f)
                                .Rgb("BackColor", fw::RGB(242, 242, 242))
                                .Text("HelpTag", "Client")
                                .Bool("LockRight", true)
                                .Int("TabIndex", 3)
                                .Int("Height", 25)
                                .Int("Width", 194)
                                .Int("Top", 433)
                                .Int("Left", 182)
                                .Int("Index", -2147483647 - 1)
                                .Text("Name", "TextClientName"));
  EXPECT_EQ(field.Alignment(), fw::TextField::AlignCenter);
  EXPECT_EQ(field.Text(), "Hello");  // the limit came first
  EXPECT_TRUE(field.Bold());
  EXPECT_FLOAT_EQ(field.TextSize(), 14.0f);
  EXPECT_EQ(field.BackColor(), fw::RGB(242, 242, 242));
  EXPECT_EQ(field.Widget()->toolTip(), "Client");
  EXPECT_TRUE(field.LockRight());
  EXPECT_EQ(field.TabIndex(), 3);
  EXPECT_EQ(QRect(field.Left(), field.Top(), field.Width(), field.Height()),
            QRect(182, 433, 194, 25));
  EXPECT_EQ(field.Name(), "TextClientName");
  // DataField is not read back through a typed accessor; its value is kept under its name and
  // returned as a DesignValue.
  EXPECT_EQ(field.KeptValue("DataField"), fw::DesignValue(QString()));
}

TEST(SetProperties, AMalformedRecordChangesNothing) {
  fw::TextField field;
  field.Text("before");
  QByteArray record = fw::DesignRecord().Text("Text", "after").Int("Width", 50).Encode();
  // Dropping the last byte cuts the Width value short, so decoding fails and even the earlier Text
  // entry is not applied.
  record.chop(1);
  EXPECT_THROW(fw::_SetProperties(field, record), fw::OutOfBoundsException);
  EXPECT_EQ(field.Text(), "before");
  // Width is declared Int32 on a text field, so a text value for it is a type mismatch, and the
  // Text entry before it is not applied either.
  EXPECT_THROW(fw::_SetProperties(field, fw::DesignRecord().Text("Text", "x").Text("Width", "50")),
               fw::TypeMismatchException);
  // Caption is not a property a text field declares.
  EXPECT_THROW(fw::_SetProperties(field, fw::DesignRecord().Text("Caption", "x")),
               fw::UnsupportedOperationException);
  EXPECT_EQ(field.Text(), "before");
}

TEST(SetProperties, AValueIsReadByTheTypeItHasInTheObjectsClass) {
  // Value is an Int32 on scroll bars and a Boolean on bevel buttons.
  fw::ScrollBar bar;
  fw::_SetProperties(bar, QByteArray("Value ") + bytes({30, 0, 0, 0}));
  EXPECT_EQ(bar.Value(), 30);
  fw::BevelButton button;
  button.ButtonType(fw::BevelButton::TypeToggle);
  fw::_SetProperties(button, QByteArray("Value ") + bytes({1}));
  EXPECT_TRUE(button.Value());
  // The same four bytes that set a scroll bar to 30 are refused here, since a bevel button reads
  // Value as a one-byte Boolean.
  EXPECT_THROW(fw::_SetProperties(button, QByteArray("Value ") + bytes({30, 0, 0, 0})),
               fw::RuntimeException);
}

TEST(DesignRecord, KeepsALeadingByteOrderMarkOfAText) {
  // U+FEFF at the start encodes as three UTF-8 bytes and must come back from Decode rather than be
  // dropped as a byte order mark.
  const QString text = QString(QChar(0xFEFF)) + "Caption";
  const auto record = fw::DesignRecord().Text("Title", text);
  EXPECT_EQ(fw::DesignRecord::Decode(record.Encode(), demoType), record.Entries());
}
