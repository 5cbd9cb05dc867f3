// What Save writes, Open reads back; what Open would refuse, Save refuses.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "document/LabelFile.h"
#include "support/TestFiles.h"

namespace LabelFile {
inline void PrintTo(Refusal r, std::ostream* os) {
  *os << (r == Refusal::TooLarge ? "TooLarge" : "NotText");
}
}  // namespace LabelFile

namespace {

constexpr qint64 kLimit = 4 * 1024 * 1024;

// A document of empty texts with the table rows the reader gives back.
LabelDocument Empty() {
  LabelDocument d;
  for (auto& line : d.lines) line = QStringList(QList<QString>(49));
  for (int row = 0; row < 45; ++row) d.table << QStringList(QList<QString>(49));
  return d;
}

// As Open gives a text back: the blanks around it go unless it holds a
// comma or a line break.
QString AsRead(const QString& text) {
  const bool separators = text.contains(',') || text.contains('\r') || text.contains('\n');
  return separators ? text : text.trimmed();
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString path() const { return dir.filePath("a.lbl"); }
  QTemporaryDir dir;
};

}  // namespace

// One rule for both directions: a file of at most 4 MiB without a NUL. Save
// refuses what breaks it, says why and leaves the file on disk as it was;
// Open refuses a file whose document could not be saved again.
TEST_F(Files, SaveRefusesWhatOpenWouldRefuse) {
  const qint64 emptySize = LabelFile::Bytes(Empty()).size();
  const auto withNotes = [](qint64 length, QChar fill = 'n') {
    LabelDocument d = Empty();
    d.table[9][8] = QString(length, fill);
    return d;
  };
  const struct {
    const char* name;
    LabelDocument document;
    std::optional<LabelFile::Refusal> refused;
  } cases[] = {
      {"exactly 4 MiB", withNotes(kLimit - emptySize), std::nullopt},
      {"one byte over", withNotes(kLimit - emptySize + 1), LabelFile::Refusal::TooLarge},
      // Three bytes a character: within 4 Mi characters, over 4 MiB.
      {"over in UTF-8", withNotes(kLimit / 2, QChar(0x20AC)), LabelFile::Refusal::TooLarge},
      {"a NUL", withNotes(3, QChar(0)), LabelFile::Refusal::NotText},
  };
  const QByteArray previous = LabelFile::Bytes(Empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(path(), previous);
    std::optional<LabelFile::Refusal> refused;
    EXPECT_EQ(LabelFile::WriteFile(path(), c.document, &refused), !c.refused);
    EXPECT_EQ(refused, c.refused);
    if (c.refused) {
      EXPECT_EQ(FileBytes(path()), previous);
      EXPECT_FALSE(LabelFile::RefusalMessage(*c.refused).isEmpty());
    } else {
      EXPECT_EQ(FileBytes(path()).size(), kLimit);
      EXPECT_EQ(LabelFile::ReadFile(path()), c.document);
    }
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"a.lbl"});
  }
  EXPECT_EQ(LabelFile::RefusalMessage(LabelFile::Refusal::TooLarge),
            "The file could not be saved: a Label File holds at most 4 MB, and this label needs "
            "more. Shorten its longest texts, then save again.");
}

// A file from outside of at most 4 MiB whose texts would need more once
// written (a quote begins every field it cannot close) is not opened: no
// document is opened that cannot be saved.
TEST_F(Files, OpenRefusesADocumentThatCouldNotBeSavedAgain) {
  QString text = LabelFile::Write(Empty());
  const qsizetype room = kLimit - text.size();
  // "x"x"x..."x : read raw, written with every quote doubled.
  QString field = "\"x";
  while (field.size() + 2 <= room) field += "\"x";
  text.prepend(field);
  ASSERT_LE(text.toUtf8().size(), kLimit);
  PutFile(path(), text.toUtf8());
  EXPECT_FALSE(LabelFile::ReadFile(path()));
  // Half of it grows to fit.
  text.remove(0, field.size() / 2);
  PutFile(path(), text.toUtf8());
  const auto read = LabelFile::ReadFile(path());
  ASSERT_TRUE(read);
  EXPECT_LE(LabelFile::Bytes(*read).size(), kLimit);
}

// Random documents, every text and flag of every line and table row drawn
// from the characters files trip over: saved, then opened, each comes back
// (texts as Open gives them), or Save refuses it with a reason.
TEST_F(Files, RandomDocumentsComeBackOrAreRefused) {
  const QList<QChar> alphabet{',', '"',           '\n',          '\r',        '\t',
                              ' ', QChar(0xFEFF), QChar(0x2028), QChar(0xA0), 'a',
                              'Z', '0',           '1',           QChar(0xE9), QChar(0x20AC)};
  std::mt19937 random(28);
  const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
  const auto text = [&](int longest) {
    QString t;
    const int length = 1 + pick(longest);
    for (int i = 0; i < length; ++i) {
      if (pick(40) == 0) t += QString::fromUtf8("\xF0\x9F\x8E\x9B");  // a surrogate pair
      else t += alphabet[pick(int(alphabet.size()))];
    }
    return t;
  };
  int saved = 0, refused = 0;
  for (int round = 0; round < 120; ++round) {
    SCOPED_TRACE(round);
    // Mostly short texts, a third up to 1,000 characters, and now and then
    // every field filled with them: still within the limit.
    const int longest = round % 20 == 19 || round % 3 == 0 ? 1000 : 12;
    const int filled = round % 20 == 19 ? 100 : 1 + pick(40);
    LabelDocument d = Empty();
    const auto fill = [&](QString& cell) {
      if (pick(100) < filled) cell = pick(4) == 0 ? QString(pick(2) ? "1" : "0") : text(longest);
    };
    for (auto& line : d.lines)
      for (QString& cell : line) fill(cell);
    for (auto& row : d.table)
      for (QString& cell : row) fill(cell);
    const bool nul = round % 17 == 5;
    if (nul) d.table[9][6].insert(0, QChar(0));
    // Past the limit only with a text of over a million characters.
    const bool huge = round % 20 == 9;
    if (huge) d.table[9][8] = QString(1500000, QChar(0x20AC));

    PutFile(path(), "before");
    std::optional<LabelFile::Refusal> why;
    if (!LabelFile::WriteFile(path(), d, &why)) {
      ASSERT_TRUE(why) << "refused without a reason";
      EXPECT_EQ(*why, huge ? LabelFile::Refusal::TooLarge : LabelFile::Refusal::NotText);
      EXPECT_EQ(FileBytes(path()), "before");
      ++refused;
      continue;
    }
    EXPECT_FALSE(nul || huge);
    LabelDocument expected = d;
    for (auto& line : expected.lines)
      for (QString& cell : line) cell = AsRead(cell);
    for (auto& row : expected.table)
      for (QString& cell : row) cell = AsRead(cell);
    const auto read = LabelFile::ReadFile(path());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, expected);
    ++saved;
  }
  // Both outcomes were met.
  EXPECT_GT(saved, 80);
  EXPECT_GE(refused, 10);
}
