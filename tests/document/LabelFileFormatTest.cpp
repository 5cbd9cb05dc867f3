// The Label File's text, without a window: quoting, tolerance and refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "document/LabelFile.h"
#include "framework/TextFile.h"
#include "support/TestFiles.h"

namespace {

// A document of empty texts whose flag rows hold "0", as the reader pads it.
LabelDocument Blank() {
  LabelDocument d;
  for (auto& line : d.lines)
    for (int c = 0; c < 49; ++c) line << QString();
  for (int row = 0; row < 45; ++row) {
    const bool flags = (row >= 4 && row <= 7) || (row >= 10 && row <= 17);
    QStringList cells;
    for (int c = 0; c < 49; ++c) cells << (flags ? QStringLiteral("0") : QString());
    d.table << cells;
  }
  return d;
}

// n records of the blank document's text, ended by the given line end.
QString BlankText(const QString& eol = QStringLiteral("\n"), int records = 49) {
  QString text = LabelFile::Write(Blank());
  QStringList lines = text.split(QLatin1Char('\n'));
  lines.removeLast();
  lines = lines.mid(0, records);
  return lines.join(eol) + eol;
}

}  // namespace

// Decision (docs/decisions.md): the Label File's quoting rule.
TEST(LabelFileFormat, FieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Case {
    QString text, written;
  } cases[] = {
      {"", ""},
      {"IN 1", "IN 1"},
      {" Kick ", " Kick "},          // blanks are written, trimmed on reading
      {"say \"hi\"", "say \"hi\""},  // a quote that does not lead stays raw
      {"a,b", "\"a,b\""},
      {"Snare\ntop", "\"Snare\ntop\""},
      {"Snare\rtop", "\"Snare\rtop\""},
      {"\"Vox\" 2", "\"\"\"Vox\"\" 2\""},
      {"  \"x", "\"  \"\"x\""},  // first non-blank is a quote
  };
  for (const auto& c : cases)
    EXPECT_EQ(LabelFile::Field(c.text), c.written) << c.text.toStdString();
}

TEST(LabelFileFormat, AnOrdinaryDocumentIsPlainCommaSeparatedText) {
  LabelDocument d = Blank();
  d.lines[0][0] = QStringLiteral("OUT 1");
  d.lines[0][48] = QStringLiteral(" Gap ");
  const QString text = LabelFile::Write(d);
  EXPECT_FALSE(text.contains(QLatin1Char('"')));
  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 50);  // 49 records, each ended by LF
  EXPECT_EQ(lines[0], QStringLiteral("OUT 1") + QString(47, QLatin1Char(',')) + ", Gap ");
  EXPECT_EQ(lines[1], QString(48, QLatin1Char(',')));
  EXPECT_EQ(lines[4 + 4], QStringList(QList<QString>(49, QStringLiteral("0"))).join(','));
  EXPECT_EQ(lines[49], QString());
}

TEST(LabelFileFormat, QuotedTextsReadBackUnchangedAndPlainOnesTrimmed) {
  LabelDocument d = Blank();
  const QStringList texts{"a,b",   " a, b ", "Snare\ntop", "two\r\nlines\n", "\"Vox\" 2",
                          "  \"x", "\"",     ",",          "\"\"",           "say \"hi\""};
  for (int i = 0; i < texts.size(); ++i) d.lines[std::size_t(i % 4)][i] = texts[i];
  d.table[9][6] = QStringLiteral("Studio, A");  // client name with a comma
  d.table[9][8] = QStringLiteral("notes\nover two lines");
  d.lines[3][47] = QStringLiteral("  padded  ");
  d.lines[3][48] = QStringLiteral("last");

  LabelDocument expected = d;
  expected.lines[3][47] = QStringLiteral("padded");
  // Quoted for its leading quote, but without a comma or line break: its
  // blanks go as a plain text's do.
  expected.lines[1][5] = QStringLiteral("\"x");
  const auto read = LabelFile::Read(LabelFile::Write(d));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, expected);
}

TEST(LabelFileFormat, ReaderToleratesLineEndsShortAndLongRecords) {
  const LabelDocument blank = Blank();
  struct Case {
    const char* what;
    QString text;
    LabelDocument expected;
  };
  std::vector<Case> cases;
  cases.push_back({"LF", BlankText("\n"), blank});
  cases.push_back({"CRLF", BlankText("\r\n"), blank});
  cases.push_back({"CR", BlankText("\r"), blank});
  cases.push_back({"no final line end", BlankText().chopped(1), blank});
  {
    // Short records are padded: texts with "", flag rows with "0".
    QStringList lines = BlankText().split('\n');
    lines[0] = QStringLiteral("A,B");
    lines[4 + 4] = QStringLiteral("1");  // Merged Top 1
    lines[4 + 9] = QStringLiteral("7");  // settings row: height only
    lines[4 + 22] = QString();           // a colour row, empty
    LabelDocument e = blank;
    e.lines[0][0] = "A";
    e.lines[0][1] = "B";
    e.table[4][0] = "1";
    e.table[9][0] = "7";
    cases.push_back({"short records", lines.join('\n'), e});
  }
  {
    // Surplus fields and records are ignored.
    QStringList lines = BlankText().split('\n');
    lines[1] = QString(48, ',') + "x,SURPLUS,MORE";
    lines.insert(49, QStringLiteral("EXTRA,RECORD"));
    LabelDocument e = blank;
    e.lines[1][48] = "x";
    cases.push_back({"surplus", lines.join('\n'), e});
  }
  {
    // A quoted line break stays in its field: the file has 50 physical
    // lines but 49 records.
    QStringList lines = BlankText().split('\n');
    lines[2] = QStringLiteral("\"Bass\nDI\",  \"a\"\"b\" ,\"open");
    lines[3] = QStringLiteral("\"ab\"c,d,\" spaced \",  \" e, f \"  ,\"\t\"\"g\"\" \"");
    LabelDocument e = blank;
    e.lines[2][0] = "Bass\nDI";
    e.lines[2][1] = "a\"b";
    e.lines[2][2] = "\"open";   // never closed: read raw
    e.lines[3][0] = "\"ab\"c";  // text after the closing quote: read raw
    e.lines[3][1] = "d";
    e.lines[3][2] = "spaced";  // blanks around a quoted text go, as around a plain one
    e.lines[3][3] = " e, f ";  // unless the text holds a comma or a line break
    e.lines[3][4] = "\"g\"";
    cases.push_back({"quoted fields", lines.join('\n'), e});
  }
  for (const auto& c : cases) {
    const auto read = LabelFile::Read(c.text);
    ASSERT_TRUE(read) << c.what;
    EXPECT_EQ(*read, c.expected) << c.what;
  }
}

TEST(LabelFileFormat, TooFewRecordsAreNoLabelFile) {
  EXPECT_FALSE(LabelFile::Read(QString()));
  EXPECT_FALSE(LabelFile::Read(BlankText("\n", 48)));
  EXPECT_FALSE(LabelFile::Read(QStringLiteral("Mine,6,7,40,5\n")));  // a Bay File
  // A quoted line break does not make a record.
  QStringList lines = BlankText("\n", 48).split('\n');
  lines[0] = QStringLiteral("\"one\ntwo\"");
  EXPECT_FALSE(LabelFile::Read(lines.join('\n')));
}

// Decision (docs/decisions.md): the Label File's size limit.
TEST(LabelFileFormat, FilesWithByteOrderMarkAreReadAndOthersRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a.lbl");

  PutFile(path, "\xEF\xBB\xBF" + BlankText("\r\n").toUtf8());
  const auto read = LabelFile::ReadFile(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Blank());

  QByteArray binary = BlankText().toUtf8();
  binary[10] = '\0';
  PutFile(path, binary);
  EXPECT_FALSE(LabelFile::ReadFile(path)) << "binary";

  PutFile(path, "\xFF\xFE" + BlankText().toUtf8());
  EXPECT_FALSE(LabelFile::ReadFile(path)) << "not UTF-8";

  QByteArray big = BlankText().toUtf8();
  big += QByteArray((4 << 20) + 1 - big.size(), ' ');
  PutFile(path, big);
  EXPECT_FALSE(LabelFile::ReadFile(path)) << "larger than 4 MiB";
  big.chop(1);
  PutFile(path, big);
  EXPECT_TRUE(LabelFile::ReadFile(path)) << "exactly 4 MiB";

  EXPECT_FALSE(LabelFile::ReadFile(dir.filePath("missing.lbl")));
  EXPECT_FALSE(LabelFile::ReadFile(dir.path())) << "a folder";
}

TEST(LabelFileFormat, AFileThatCannotBeCreatedIsReported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a.lbl");
  ASSERT_TRUE(LabelFile::WriteFile(path, Blank()));
  EXPECT_EQ(QString::fromUtf8(FileBytes(path)), LabelFile::Write(Blank()));
  // A path below a plain file cannot be created, not even by root.
  EXPECT_FALSE(LabelFile::WriteFile(path + "/b.lbl", Blank()));
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"a.lbl"});
}

// A save over an existing Label File that fails while writing or at the
// final replace leaves that file's every byte.
class FailedLabelFileSave : public ::testing::TestWithParam<fw::TextOutputStream::Failure> {
 protected:
  void TearDown() override { fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None); }
};

TEST_P(FailedLabelFileSave, AFailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a.lbl");
  // Written by another program: CR LF line ends, which a rewrite would not
  // keep even for the same document.
  LabelDocument old = Blank();
  old.lines[0][0] = "OUT 1";
  const QByteArray oldBytes = LabelFile::Write(old).replace("\n", "\r\n").toUtf8();
  PutFile(path, oldBytes);
  ASSERT_TRUE(LabelFile::ReadFile(path));

  LabelDocument changed = old;
  changed.lines[0][0] = "changed";
  changed.lines[3][48] = "Bass";
  fw::TextOutputStream::FailNext(GetParam(), path);
  EXPECT_FALSE(LabelFile::WriteFile(path, changed));
  EXPECT_EQ(FileBytes(path), oldBytes);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"a.lbl"});

  // The next save goes through.
  EXPECT_TRUE(LabelFile::WriteFile(path, changed));
  EXPECT_EQ(QString::fromUtf8(FileBytes(path)), LabelFile::Write(changed));
}

INSTANTIATE_TEST_SUITE_P(LabelFileFormat, FailedLabelFileSave,
                         ::testing::Values(fw::TextOutputStream::Failure::Write,
                                           fw::TextOutputStream::Failure::Commit),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// A file begins with a byte-order mark only when its first text begins with
// U+FEFF; reading drops that one mark and keeps the text's own.
TEST(LabelFileFormat, TextsBeginningWithAByteOrderMarkSurviveSaveAndOpen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a.lbl");
  const QChar mark(0xFEFF);
  for (const QString& first :
       {QString(mark) + "IN", QString(mark) + mark + "IN", QString(mark), QStringLiteral("IN")}) {
    LabelDocument d = Blank();
    d.lines[0][0] = first;
    d.lines[2][5] = QString(mark) + "mid";
    ASSERT_TRUE(LabelFile::WriteFile(path, d));
    const auto read = LabelFile::ReadFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lines[0][0], first);
    EXPECT_EQ(read->lines[2][5], QString(mark) + "mid");
  }
  // An ordinary document gets no mark.
  ASSERT_TRUE(LabelFile::WriteFile(path, Blank()));
  EXPECT_FALSE(FileBytes(path).startsWith("\xEF\xBB\xBF"));
}
