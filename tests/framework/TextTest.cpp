#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <Qt>
#include <optional>

#include "framework/Keys.h"
#include "framework/Text.h"
#include "framework/TextFile.h"
#include "support/TestFiles.h"

TEST(KeyString, MapsSpecialKeysAndPassesTypedText) {
  struct Case {
    int key;
    const char* typed;
    int code;  // -1: the typed text itself
  } cases[] = {
      {Qt::Key_Home, "", 1},        {Qt::Key_End, "", 4},       {Qt::Key_Backspace, "\b", 8},
      {Qt::Key_Tab, "\t", 9},       {Qt::Key_Return, "\r", 13}, {Qt::Key_Enter, "\r", 13},
      {Qt::Key_Escape, "\x1b", 27}, {Qt::Key_Left, "", 28},     {Qt::Key_Right, "", 29},
      {Qt::Key_Up, "", 30},         {Qt::Key_Down, "", 31},     {Qt::Key_Delete, "\x7f", 127},
      {Qt::Key_A, "a", -1},         {Qt::Key_5, "5", -1},       {Qt::Key_A, "A", -1},
  };
  for (const auto& c : cases) {
    const QString got = fw::KeyString(c.key, QString::fromUtf8(c.typed));
    if (c.code < 0) EXPECT_EQ(got, QString::fromUtf8(c.typed));
    else EXPECT_EQ(got, QString(QChar(c.code))) << "key " << c.key;
  }
}

TEST(LineEndings, AllKindsBecomeOne) {
  EXPECT_EQ(fw::ReplaceLineEndings("a\r\nb\rc\nd", "\n"), "a\nb\nc\nd");
  EXPECT_EQ(fw::ReplaceLineEndings("a\r\r\nb", "\r"), "a\r\rb");
  EXPECT_EQ(fw::ReplaceLineEndings("\n\r", "|"), "||");
  EXPECT_EQ(fw::ReplaceLineEndings("plain", "\n"), "plain");
}

TEST(TextFiles, WriteAndReadLinesWithAnyLineEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  auto out = fw::TextOutputStream::Create(path);
  ASSERT_TRUE(out);
  out->WriteLine("one");
  out->Write("tw\xc3\xa9");
  ASSERT_TRUE(out->Close());

  EXPECT_EQ(FileBytes(path), QByteArray("one\ntw\xc3\xa9"));

  ASSERT_NO_FATAL_FAILURE(PutFile(dir.filePath("b.txt"), "\xEF\xBB\xBFx\r\ny\rz\n\nw"));
  auto in = fw::TextInputStream::Open(dir.filePath("b.txt"));
  ASSERT_TRUE(in);
  QStringList lines;
  while (!in->EndOfFile()) lines << in->ReadLine();
  EXPECT_EQ(lines, QStringList({"x", "y", "z", "", "w"}));
}

TEST(TextFiles, FailedWriteKeepsThePreviousFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("keep.txt");
  {
    auto out = fw::TextOutputStream::Create(path);
    out->WriteLine("old");
    ASSERT_TRUE(out->Close());
  }
  {
    // Abandoned half way (no Close): nothing replaces the file.
    auto out = fw::TextOutputStream::Create(path);
    out->WriteLine("new");
  }
  auto in = fw::TextInputStream::Open(path);
  EXPECT_EQ(in->ReadLine(), "old");

  // A folder that cannot hold the file: refused at creation.
  EXPECT_EQ(fw::TextOutputStream::Create(dir.filePath("missing/x.txt")), nullptr);
}

TEST(TextFiles, RefusesWhatIsNotASmallTextFile) {
  QTemporaryDir dir;
  EXPECT_EQ(fw::TextInputStream::Open(dir.filePath("none")), nullptr);
  EXPECT_EQ(fw::TextInputStream::Open(dir.path()), nullptr);
  ASSERT_NO_FATAL_FAILURE(PutFile(dir.filePath("big"), QByteArray(2000, 'x')));
  EXPECT_EQ(fw::TextInputStream::Open(dir.filePath("big"), 1000), nullptr);
  EXPECT_NE(fw::TextInputStream::Open(dir.filePath("big"), 2000), nullptr);
  ASSERT_NO_FATAL_FAILURE(PutFile(dir.filePath("bin"), QByteArray("a\0b", 3)));
  EXPECT_FALSE(fw::TextInputStream::Open(dir.filePath("bin"))->IsText());
}

// A file whose size is not known beforehand (the system reports zero for
// the files under /proc) is read to its end all the same, and still within
// the limit.
TEST(TextFiles, ReadsToTheEndWhenTheSizeIsNotKnownAhead) {
  const QString path = QStringLiteral("/proc/self/status");
  if (!QFileInfo(path).isFile() || QFileInfo(path).size() != 0) GTEST_SKIP();
  auto in = fw::TextInputStream::Open(path);
  ASSERT_TRUE(in);
  const QString text = in->ReadAll();
  EXPECT_TRUE(text.startsWith("Name:"));
  EXPECT_GT(text.count('\n'), 10);
  EXPECT_EQ(fw::TextInputStream::Open(path, 20), nullptr);
}

// Read as any text, a file is UTF-8 when it can be, UTF-16 after its
// byte-order mark, and otherwise UTF-8 or Windows-1252 line by line; a NUL
// is never text.
TEST(TextFiles, AnyTextReadsUtf8Utf16AndWindows1252) {
  const struct {
    const char* name;
    QByteArray bytes;
    std::optional<QString> text;  // nothing: not text
  } cases[] = {
      {"UTF-8", "Caf\xC3\xA9", QString::fromUtf8("Caf\xC3\xA9")},
      {"UTF-8 after its mark",
       "\xEF\xBB\xBF"
       "Caf\xC3\xA9",
       QString::fromUtf8("Caf\xC3\xA9")},
      {"Latin-1", "Caf\xE9 bay", QString::fromUtf8("Caf\xC3\xA9 bay")},
      {"Windows-1252", "\x80 \x93x\x94 \x81",
       QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC2\x81")},
      {"Windows-1252 after a UTF-8 mark", "\xEF\xBB\xBF\xE9", QString::fromUtf8("\xC3\xA9")},
      // Each line by itself: the UTF-8 ones stay UTF-8 (a mark at a line's
      // start, not the file's, is text).
      {"UTF-8 lines and a Windows-1252 one",
       "\xEF\xBB\xBF"
       "B\xC3\xBChne\r\n\x93\xE9\x94\r\xEF\xBB\xBFx\n\n",
       QString::fromUtf8("B\xC3\xBChne\r\n\xE2\x80\x9C\xC3\xA9\xE2\x80\x9D\r\xEF\xBB\xBFx\n\n")},
      {"UTF-16 LE",
       QByteArray("\xFF\xFE"
                  "A\0\xE9\0\n\0",
                  8),
       QString::fromUtf8("A\xC3\xA9\n")},
      {"UTF-16 BE", QByteArray("\xFE\xFF\0A\0\xE9", 6), QString::fromUtf8("A\xC3\xA9")},
      {"UTF-16 of an odd length",
       QByteArray("\xFF\xFE"
                  "A\0B",
                  5),
       std::nullopt},
      {"UTF-16 holding a NUL",
       QByteArray("\xFF\xFE"
                  "A\0\0\0",
                  6),
       std::nullopt},
      {"UTF-16 with a lone surrogate",
       QByteArray("\xFF\xFE\x00\xD8"
                  "A\0",
                  6),
       std::nullopt},
      {"UTF-16 with a surrogate pair", QByteArray("\xFF\xFE\x3C\xD8\x9B\xDF", 6),
       QString::fromUtf8("\xF0\x9F\x8E\x9B")},
      {"UTF-16 without its mark", QByteArray("A\0B\0", 4), std::nullopt},
      {"a NUL in Latin-1", QByteArray("\xE9\0", 2), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto in = fw::TextInputStream::FromBytes(c.bytes, fw::TextInputStream::Encoding::AnyText);
    EXPECT_EQ(in->IsText(), c.text.has_value());
    if (c.text) {
      EXPECT_EQ(in->ReadAll(), *c.text);
    }
  }
  // As UTF-8 only, the Latin-1 text is not text.
  EXPECT_FALSE(fw::TextInputStream::FromBytes("Caf\xE9")->IsText());
}
