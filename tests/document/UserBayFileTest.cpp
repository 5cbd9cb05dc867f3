#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <optional>

#include "NoHardLinks.h"
#include "document/UserBayFile.h"
#include "document/UserPatchbayList.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "framework/TextFile.h"
#include "support/TestFiles.h"

namespace {

// The test's own folder, or a copy of it named in QUORVIN_TEST_DIR (where
// the tests run as a user who may not read the clone).
QString TestFolder() {
  const QString copy = qEnvironmentVariable("QUORVIN_TEST_DIR");
  return copy.isEmpty() ? QStringLiteral(QUORVIN_TEST_DIR) : copy;
}
const QString kGolden = TestFolder() + "/golden/user.bay";
const QString kCannotLocate =
    "Cannot locate user.bay.  Please locate this file and put it inside the Folder where your "
    "program resides.";
const QString kNotSaved =
    "Your patchbays could not be saved: user.bay cannot be written. It is left as it was.";

// The rows of the golden file.
const QVector<PatchbayDefinition> kRows{
    {"System Spacing", "7", "7", "48", "10"},
    {"", "5", "6.65", "48", "8"},  // the Save button adds rows without a name
    {"Wide 26", "8", "12", "26", "5"},
    {"", "", "", "", ""},
};

// A program folder of its own for each test, answered message boxes logged.
class UserBays : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    fw::ProgramFolder::Override(dir.path());
    fw::MessageBox::Log().clear();
  }
  void TearDown() override { fw::ProgramFolder::Override({}); }
  QString file() const { return dir.filePath("user.bay"); }
  QStringList messages() const {
    QStringList texts;
    for (const auto& m : fw::MessageBox::Log()) {
      EXPECT_EQ(m.style, 48);
      texts << m.text;
    }
    return texts;
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(UserBays, WrittenExactlyAsTheGoldenFileAndReadBack) {
  ASSERT_TRUE(UserBayFile::Write(file(), kRows));
  EXPECT_EQ(FileBytes(file()), FileBytes(kGolden));
  EXPECT_EQ(UserBayFile::Read(kGolden), kRows);
  EXPECT_EQ(UserBayFile::Path(), file());
}

TEST_F(UserBays, ReadingTrimsPadsShortLinesAndDropsSurplusFields) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QVector<PatchbayDefinition> rows;
  } cases[] = {
      {"empty file", "", {}},
      {"blanks around fields", "  Bay A , 7 ,\t7,48 ,10  \n", {{"Bay A", "7", "7", "48", "10"}}},
      {"short line", "Bay B,5\n", {{"Bay B", "5", "", "", ""}}},
      {"blank lines skipped",
       "\nA,1,2,3,4\n\n \t\r\n\rB,5,6,7,8\n\n",
       {{"A", "1", "2", "3", "4"}, {"B", "5", "6", "7", "8"}}},
      {"1 MiB of line feeds", QByteArray(1 << 20, '\n'), {}},
      {"long line", "C,1,2,3,4,5,6\n", {{"C", "1", "2", "3", "4"}}},
      {"empty fields", ",,,,\n", {{}}},
      {"CR LF and no final line end",
       "D,1,2,3,4\r\nE,5,6,7,8",
       {{"D", "1", "2", "3", "4"}, {"E", "5", "6", "7", "8"}}},
      {"old Mac line ends",
       "F,1,2,3,4\rG,5,6,7,8\r",
       {{"F", "1", "2", "3", "4"}, {"G", "5", "6", "7", "8"}}},
      {"byte-order mark, UTF-8",
       "\xEF\xBB\xBFK\xC3\xBChl,7,7,48,10\n",
       {{QString::fromUtf8("K\xC3\xBChl"), "7", "7", "48", "10"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(file(), c.bytes);
    EXPECT_EQ(UserBayFile::Read(file()), c.rows);
  }
}

// A file from another editor keeps its definitions: UTF-16 after its mark,
// and lines that are not UTF-8 as Windows-1252. Saved, it becomes UTF-8.
// Decision (docs/decisions.md): user.bay is read as UTF-8, UTF-16 with a byte-order mark, else
// line by line as UTF-8 or Latin-1.
TEST_F(UserBays, OtherEncodingsAreReadAndSavedAsUtf8) {
  const QString cafeText = QString::fromUtf8(
      "TT 48 two groups,7,7,48,10\nCaf\xC3\xA9 bay,5,6.5,48,8\r\nLongframe 26,8,12,26,5\n");
  const QVector<PatchbayDefinition> cafe{
      {"TT 48 two groups", "7", "7", "48", "10"},
      {QString::fromUtf8("Caf\xC3\xA9 bay"), "5", "6.5", "48", "8"},
      {"Longframe 26", "8", "12", "26", "5"}};
  const QByteArray cafeSaved =
      "TT 48 two groups,7,7,48,10\nCaf\xC3\xA9 bay,5,6.5,48,8\nLongframe 26,8,12,26,5\n";
  QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
  for (QChar c : cafeText) {
    utf16le += char(c.unicode() & 0xFF);
    utf16le += char(c.unicode() >> 8);
    utf16be += char(c.unicode() >> 8);
    utf16be += char(c.unicode() & 0xFF);
  }
  const struct {
    const char* name;
    QByteArray bytes;
    QVector<PatchbayDefinition> rows;
    QByteArray saved;
  } cases[] = {
      {"Latin-1", cafeText.toLatin1(), cafe, cafeSaved},
      {"UTF-16 LE", utf16le, cafe, cafeSaved},
      {"UTF-16 BE", utf16be, cafe, cafeSaved},
      {"Windows-1252",
       "\x80 bay,1,2,3,4\n",
       {{QString::fromUtf8("\xE2\x82\xAC bay"), "1", "2", "3", "4"}},
       "\xE2\x82\xAC bay,1,2,3,4\n"},
      // Each line in its own encoding: one line of Latin-1 added to a file
      // of UTF-8 garbles none of the others.
      {"UTF-8 with one line of Latin-1",
       "\xEF\xBB\xBF"
       "B\xC3\xBChne \xE2\x98\x85,7,7,48,10\r\nCaf\xE9,7,7,48,10\n\x93Quoted\x94,1,2,3,4",
       {{QString::fromUtf8("B\xC3\xBChne \xE2\x98\x85"), "7", "7", "48", "10"},
        {QString::fromUtf8("Caf\xC3\xA9"), "7", "7", "48", "10"},
        {QString::fromUtf8("\xE2\x80\x9CQuoted\xE2\x80\x9D"), "1", "2", "3", "4"}},
       "B\xC3\xBChne \xE2\x98\x85,7,7,48,10\nCaf\xC3\xA9,7,7,48,10\n"
       "\xE2\x80\x9CQuoted\xE2\x80\x9D,1,2,3,4\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(file(), c.bytes);
    UserPatchbayList list;
    ASSERT_TRUE(list.OpenUserBays());
    EXPECT_EQ(list.Rows(), c.rows);
    ASSERT_TRUE(list.SaveUserBays());
    EXPECT_EQ(FileBytes(file()), c.saved);
    EXPECT_EQ(list.Rows(), c.rows);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"user.bay"});
  }
  EXPECT_TRUE(messages().isEmpty());
}

// A file that is there and still cannot be read says what is wrong with it
// and is kept: the list keeps its rows, and the next save moves the file
// aside, under a name no earlier one holds, before writing user.bay.
// Decision (docs/decisions.md): a refused user.bay is never written over; it is moved aside.
TEST_F(UserBays, AFileThatCannotBeReadIsKeptAndMovedAsideBeforeASave) {
  const QString kept =
      " It is kept as it is: before your patchbays are next saved, it is moved aside in the same "
      "folder, under a name beginning with user.bay.unreadable.";
  const QString notText =
      "user.bay cannot be read: it holds NUL characters or other data that is not text." + kept;
  const QString tooLarge =
      "user.bay cannot be read: it is larger than 1 MB, far more than any list of patchbays." +
      kept;
  // Where the file system makes no hard links, and cannot rename without
  // replacing either, the file is still moved aside (and a save that fails
  // puts it back), never over a name that is taken.
  const struct {
    const char* name;
    QByteArray bytes;
    QString message;
    std::optional<int> noHardLinks;  // what link gives there
  } cases[] = {
      {"a NUL byte", QByteArray("A,1,2,3,4\n\0\n", 12), notText, {}},
      {"UTF-16 without byte-order mark",
       QByteArray("\0A\0,\0"
                  "1\0\n",
                  8),
       notText,
       {}},
      {"UTF-16 cut in the middle of a character",
       QByteArray("\xFF\xFE"
                  "A\0,",
                  5),
       notText,
       {}},
      {"larger than 1 MiB", QByteArray((1 << 20) + 1, '\n'), tooLarge, {}},
      {"growing past 1 MiB once saved as UTF-8",
       QByteArray(1 << 19, '\xE9') + "," + QByteArray((1 << 19) - 1, '\n'),
       tooLarge,
       {}},
      {"a NUL byte, where no hard links are made", QByteArray("B,1,2,3,4\n\0\n", 12), notText,
       EPERM},
      {"a NUL byte, where links are not supported", QByteArray("C,1,2,3,4\n\0\n", 12), notText,
       EOPNOTSUPP},
  };
  QStringList aside;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(file(), c.bytes);
    EXPECT_FALSE(UserBayFile::Read(file()).has_value());
    UserPatchbayList list;
    list.AddRow({"Kept", "7", "7", "48", "10"});
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    EXPECT_FALSE(list.OpenUserBays());
    EXPECT_EQ(messages(), QStringList{c.message});
    EXPECT_EQ(list.Names(), QStringList{"Kept"});
    EXPECT_EQ(FileBytes(file()), c.bytes);

    const QString next = aside.isEmpty()
                             ? QStringLiteral("user.bay.unreadable")
                             : QStringLiteral("user.bay.unreadable-%1").arg(aside.size() + 1);
    std::optional<NoHardLinks> fileSystem;
    if (c.noHardLinks) {
      fileSystem.emplace(*c.noHardLinks);
      fw::MessageBox::Log().clear();
      fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::Write, file());
      fw::MessageBox::Script().Push(fw::MessageBox::OK);
      EXPECT_FALSE(list.SaveUserBays());
      fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None);
      EXPECT_EQ(messages(), QStringList{kNotSaved});
      EXPECT_EQ(FileBytes(file()), c.bytes);
      EXPECT_FALSE(QFileInfo::exists(dir.filePath(next)));
      fw::MessageBox::Log().clear();
    }
    ASSERT_TRUE(list.SaveUserBays());
    fileSystem.reset();
    aside << next;
    EXPECT_EQ(FileBytes(dir.filePath(aside.last())), c.bytes);
    EXPECT_EQ(FileBytes(file()), "Kept,7,7,48,10\n");
    EXPECT_EQ(messages(), c.noHardLinks ? QStringList{} : QStringList{c.message});
  }
  QStringList all = aside;
  all << "user.bay";
  all.sort();
  EXPECT_EQ(FolderEntries(dir.path()), all);
  // A readable file is written over as always.
  UserPatchbayList list;
  ASSERT_TRUE(list.OpenUserBays());
  ASSERT_TRUE(list.SaveUserBays());
  EXPECT_EQ(FolderEntries(dir.path()), all);
}

// Two copies of the program, each with its own list read from the same
// user.bay: the one that saves second keeps the first one's list beside
// its own, under a name that says so, and names it. One copy alone moves
// nothing aside.
// Decision (docs/decisions.md): a user.bay changed since this copy read it is moved aside.
TEST_F(UserBays, TwoCopiesSavingInTurnKeepEachOthersLists) {
  const QString aside = dir.filePath("user.bay.other-copy");
  const QString saved =
      "Your patchbays have been saved. user.bay had been changed since this copy of the program "
      "read it, by another copy or by hand: the list it held then is kept as %1.";
  PutFile(file(), "Mine,6,7,40,5\n");
  UserPatchbayList a, b;
  ASSERT_TRUE(a.OpenUserBays());
  ASSERT_TRUE(b.OpenUserBays());
  a.Cell(0, 0, "Renamed");
  a.AddRow({"Added", "5", "6.65", "48", "8"});
  ASSERT_TRUE(a.SaveUserBays());
  EXPECT_TRUE(messages().isEmpty());
  const QByteArray aList = "Renamed,6,7,40,5\nAdded,5,6.65,48,8\n";
  ASSERT_EQ(FileBytes(file()), aList);

  b.Cell(0, 2, "7.5");
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  ASSERT_TRUE(b.SaveUserBays());
  EXPECT_EQ(FileBytes(file()), "Mine,6,7.5,40,5\n");
  EXPECT_EQ(FileBytes(aside), aList);
  EXPECT_EQ(messages(), QStringList{saved.arg(QDir::toNativeSeparators(aside))});
  EXPECT_EQ(b.Names(), QStringList{"Mine"});

  // A, saving again over B's list, keeps it under the next free name.
  fw::MessageBox::Log().clear();
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  ASSERT_TRUE(a.SaveUserBays());
  EXPECT_EQ(FileBytes(file()), aList);
  EXPECT_EQ(FileBytes(aside + "-2"), "Mine,6,7.5,40,5\n");
  EXPECT_EQ(messages(), QStringList{saved.arg(QDir::toNativeSeparators(aside + "-2"))});
  EXPECT_EQ(FileBytes(aside), aList);

  // A file that appeared after this copy found none counts as changed.
  QFile::remove(file());
  UserPatchbayList late;
  fw::MessageBox::Log().clear();
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_FALSE(late.OpenUserBays());  // Cannot locate user.bay
  late.AddRow({"Late", "1", "2", "3", "4"});
  ASSERT_TRUE(a.SaveUserBays());
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  ASSERT_TRUE(late.SaveUserBays());
  EXPECT_EQ(FileBytes(file()), "Late,1,2,3,4\n");
  EXPECT_EQ(FileBytes(aside + "-3"), aList);
  EXPECT_EQ(messages(),
            QStringList({kCannotLocate, saved.arg(QDir::toNativeSeparators(aside + "-3"))}));

  // One copy alone saves as it always did: nothing is moved aside, nothing
  // is said, also when the file it read was written by an older editor.
  for (const QString& name : FolderEntries(dir.path())) QFile::remove(dir.filePath(name));
  fw::MessageBox::Log().clear();
  for (const QByteArray& start :
       {QByteArray("Mine,6,7,40,5\n"), QByteArray(" Caf\xE9 , 6,7,40,5\r\n"), QByteArray()}) {
    SCOPED_TRACE(start.toStdString());
    PutFile(file(), start);
    UserPatchbayList list;
    ASSERT_TRUE(list.OpenUserBays());
    ASSERT_TRUE(list.SaveUserBays());
    list.AddRow({"More", "1", "2", "3", "4"});
    ASSERT_TRUE(list.SaveUserBays());
    ASSERT_TRUE(list.SaveUserBays());
    ASSERT_TRUE(list.OpenUserBays());
    ASSERT_TRUE(list.SaveUserBays());
    EXPECT_TRUE(FileBytes(file()).endsWith("More,1,2,3,4\n"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"user.bay"});
  }
  // Nor when the file is missing throughout.
  QFile::remove(file());
  UserPatchbayList list;
  list.AddRow({"First", "1", "2", "3", "4"});
  ASSERT_TRUE(list.SaveUserBays());
  ASSERT_TRUE(list.SaveUserBays());
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"user.bay"});
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(UserBays, AFieldWithACommaLineBreakOrNulStaysOneField) {
  const QVector<PatchbayDefinition> rows{
      {"Neve, old", "7\n", "7", "4\r\n8", QStringLiteral("1") + QChar(0) + "0"}};
  ASSERT_TRUE(UserBayFile::Write(file(), rows));
  EXPECT_EQ(FileBytes(file()), "Neve  old,7 ,7,4  8,1 0\n");
  EXPECT_EQ(UserBayFile::Read(file()),
            (QVector<PatchbayDefinition>{{"Neve  old", "7", "7", "4  8", "1 0"}}));
}

TEST_F(UserBays, AMissingFileShowsTheMessageAndKeepsTheList) {
  UserPatchbayList list;
  list.AddRow({"Kept", "7", "7", "48", "10"});
  EXPECT_FALSE(UserBayFile::Read(file()).has_value());
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_FALSE(list.OpenUserBays());
  EXPECT_EQ(messages(), QStringList{kCannotLocate});
  EXPECT_EQ(list.Names(), QStringList{"Kept"});
}

TEST_F(UserBays, OpeningReplacesTheRowsAnEmptyFileEmptiesThem) {
  UserPatchbayList list;
  list.AddRow({"Old", "7", "7", "48", "10"});
  QFile::copy(kGolden, file());
  ASSERT_TRUE(list.OpenUserBays());
  EXPECT_EQ(list.Rows(), kRows);
  EXPECT_EQ(list.Names(), QStringList({"System Spacing", "", "Wide 26", ""}));
  PutFile(file(), "");
  ASSERT_TRUE(list.OpenUserBays());
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(UserBays, SavingWritesTheRowsAndReloadsThemTrimmed) {
  UserPatchbayList list;
  list.AddRow({" System Spacing ", "7", "7", "48", "10"});
  list.AddRow({"", "5", "6.65", "48", "8"});
  list.AddRow({"Wide 26", "8", "12", "26", "5"});
  list.AddRow({"Surplus", "1", "2", "3", "4"});
  list.AddRow();
  list.RemoveRow(3);
  list.RemoveRow(17);  // no such row
  ASSERT_TRUE(list.SaveUserBays());
  EXPECT_EQ(FileBytes(file()),
            " System Spacing ,7,7,48,10\n,5,6.65,48,8\nWide 26,8,12,26,5\n,,,,\n");
  EXPECT_EQ(list.Rows(), kRows);
  // A list without rows is an empty file.
  while (list.RowCount() > 0) list.RemoveRow(0);
  ASSERT_TRUE(list.SaveUserBays());
  EXPECT_EQ(FileBytes(file()), QByteArray());
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(UserBays, RowsOutsideTheListReadEmptyAndIgnoreWrites) {
  UserPatchbayList list;
  list.AddRow({"Only", "7", "7", "48", "10"});
  list.Cell(0, 2, "7.5");
  list.Cell(1, 0, "lost");
  list.Cell(-1, 0, "lost");
  EXPECT_EQ(list.Row(0), (PatchbayDefinition{"Only", "7", "7.5", "48", "10"}));
  EXPECT_EQ(list.Row(1), PatchbayDefinition{});
  EXPECT_EQ(list.Cell(-1, 0), "");
  EXPECT_EQ(list.Cell(0, 5), "");
  EXPECT_EQ(list.RowCount(), 1);
}

// A package may keep its files read-only (a store that installs every file
// 0444, a bin folder 0555): the starter the first start copies for the user
// is theirs to save into all the same. Run as another user than root, the
// copy lands in the data folder; root may write the bin folder, so there it
// lands beside the program.
TEST_F(UserBays, AStarterFromAReadOnlyInstallIsSavedInto) {
  const QString bin = dir.filePath("prefix/bin");
  const QString shared = dir.filePath("prefix/share/quorvin");
  const QString data = dir.filePath("home/data/Quorvin");
  ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(shared));
  PutFile(bin + "/quorvin", "the program");
  PutFile(shared + "/user.bay", "Starter,7,7,48,10\n");
  ASSERT_TRUE(QFile::setPermissions(shared + "/user.bay",
                                    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  ASSERT_EQ(::chmod(QFile::encodeName(bin).constData(), 0555), 0);
  const auto restore = qScopeGuard([&] {
    ::chmod(QFile::encodeName(bin).constData(), 0755);
    fw::ProgramFolder::SetSeedFiles({});
  });
  fw::ProgramFolder::Override({});
  UserBayFile::DeclareSeedFile();
  fw::ProgramFolder::Settle(bin + "/quorvin", QFile::encodeName(bin + "/quorvin"), data);
  const QString copy = fw::ProgramFolder::File(UserBayFile::FileName);
  EXPECT_EQ(QFileInfo(copy).path(), ::geteuid() == 0 ? bin : data);
  EXPECT_EQ(ModeOf(copy), FileMode{0644});

  UserPatchbayList list;
  ASSERT_TRUE(list.OpenUserBays());
  list.AddRow({"Mine", "10", "1", "2", "10"});
  EXPECT_TRUE(list.SaveUserBays());
  EXPECT_EQ(FileBytes(copy), "Starter,7,7,48,10\nMine,10,1,2,10\n");
  EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
  EXPECT_EQ(FileBytes(shared + "/user.bay"), "Starter,7,7,48,10\n");
}

TEST_F(UserBays, AFailedSaveShowsTheMessageAndChangesNothing) {
  // user.bay is a folder: it cannot be replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir("user.bay"));
  UserPatchbayList list;
  list.AddRow({"Unsaved", "7", "7", "48", "10"});
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_FALSE(list.SaveUserBays());
  EXPECT_EQ(messages(), QStringList{kCannotLocate});
  EXPECT_EQ(list.Names(), QStringList{"Unsaved"});
  EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(UserBays, AWriteThatFailsPartWayKeepsThePreviousFile) {
  PutFile(file(), "Previous,7,7,48,10\n");
  {
    const FileSizeLimit full(8);  // files may grow to 8 bytes only
    EXPECT_FALSE(UserBayFile::Write(file(), kRows));
  }
  EXPECT_EQ(FileBytes(file()), "Previous,7,7,48,10\n");
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"user.bay"});
}

namespace {

// A save over the existing user.bay that fails while writing or at the final
// replace of the file.
class FailedUserBaySave : public UserBays,
                          public ::testing::WithParamInterface<fw::TextOutputStream::Failure> {
 protected:
  void TearDown() override {
    fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None);
    UserBays::TearDown();
  }
};

}  // namespace

TEST_P(FailedUserBaySave, KeepsThePreviousFileAndTheUnsavedRows) {
  // CR LF line ends, as another program wrote them: a rewrite would not keep them.
  const QByteArray previous = "Previous,7,7,48,10\r\nWide 26,8,12,26,5\r\n";
  PutFile(file(), previous);
  UserPatchbayList list;
  ASSERT_TRUE(list.OpenUserBays());
  list.Cell(0, 0, "Renamed");
  list.RemoveRow(1);
  list.AddRow({"Added", "5", "6.65", "48", "8"});
  const QVector<PatchbayDefinition> edited{{"Renamed", "7", "7", "48", "10"},
                                           {"Added", "5", "6.65", "48", "8"}};

  fw::TextOutputStream::FailNext(GetParam(), file());
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_FALSE(list.SaveUserBays());
  EXPECT_FALSE(fw::TextOutputStream::FailurePending()) << "the save never reached user.bay";
  EXPECT_EQ(messages(), QStringList{kNotSaved});
  EXPECT_EQ(FileBytes(file()), previous);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"user.bay"});
  EXPECT_EQ(list.Rows(), edited);

  // The edits were kept: the next save writes them.
  ASSERT_TRUE(list.SaveUserBays());
  EXPECT_EQ(FileBytes(file()), "Renamed,7,7,48,10\nAdded,5,6.65,48,8\n");
  EXPECT_EQ(list.Rows(), edited);
}

INSTANTIATE_TEST_SUITE_P(UserBays, FailedUserBaySave,
                         ::testing::Values(fw::TextOutputStream::Failure::Write,
                                           fw::TextOutputStream::Failure::Commit),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// A save that fails says "Cannot locate user.bay" only when there is no
// user.bay; a file that is there is left as it was, also one that was
// moved aside first, and the message says the patchbays were not saved.
// Decision (docs/decisions.md): a user.bay that is there but cannot be written is not "missing".
TEST_F(UserBays, AFailedSaveSaysTheFileIsMissingOnlyWhenItIs) {
  const struct {
    const char* name;
    std::optional<QByteArray> before;  // the file when the list was read
    std::optional<QByteArray> now;     // and when it is saved
    fw::TextOutputStream::Failure failure;
    QString message;
  } cases[] = {
      {"there, the disk full", "Mine,6,7,40,5\n", "Mine,6,7,40,5\n",
       fw::TextOutputStream::Failure::Write, kNotSaved},
      {"there, not replaced", "Mine,6,7,40,5\n", "Mine,6,7,40,5\n",
       fw::TextOutputStream::Failure::Commit, kNotSaved},
      {"there, written by another copy", "Mine,6,7,40,5\n", "Theirs,1,2,3,4\n",
       fw::TextOutputStream::Failure::Commit, kNotSaved},
      {"there, unreadable", QByteArray("A\0", 2), QByteArray("A\0", 2),
       fw::TextOutputStream::Failure::Write, kNotSaved},
      {"missing", std::nullopt, std::nullopt, fw::TextOutputStream::Failure::Commit, kCannotLocate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(file());
    if (c.before) PutFile(file(), *c.before);
    UserPatchbayList list;
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    list.OpenUserBays();
    fw::MessageBox::Script().Clear();
    if (c.now) PutFile(file(), *c.now);
    list.AddRow({"Unsaved", "7", "7", "48", "10"});
    fw::MessageBox::Log().clear();
    fw::TextOutputStream::FailNext(c.failure, file());
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    EXPECT_FALSE(list.SaveUserBays());
    EXPECT_EQ(messages(), QStringList{c.message});
    EXPECT_EQ(QFileInfo::exists(file()), c.now.has_value());
    if (c.now) {
      EXPECT_EQ(FileBytes(file()), *c.now);
    }
    EXPECT_EQ(FolderEntries(dir.path()), c.now ? QStringList{"user.bay"} : QStringList{});
    fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None);
  }
}

// A user.bay another copy changed is kept by a copy of what it held, a
// plain file of its own that later saves leave alone, and the list is then
// saved into user.bay as any save is: through its link, with its
// permissions.
// Decision (docs/decisions.md): a user.bay changed since this copy read it is copied aside.
TEST_F(UserBays, AChangedFileIsKeptByACopyAndSavedIntoWhereItLies) {
  const QString aside = dir.filePath("user.bay.other-copy");
  const QString saved =
      "Your patchbays have been saved. user.bay had been changed since this copy of the program "
      "read it, by another copy or by hand: the list it held then is kept as %1.";
  ASSERT_TRUE(QDir(dir.path()).mkdir("lists"));
  const QString elsewhere = dir.filePath("lists/mine.bay");
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "user.bay a link to a file elsewhere" : "user.bay a file of mode 0600");
    for (const QString& name : FolderEntries(dir.path()))
      if (name != "lists") QFile::remove(dir.filePath(name));
    const QString real = linked ? elsewhere : file();
    PutFile(real, "Mine,6,7,40,5\n");
    ASSERT_TRUE(QFile::setPermissions(
        real, linked ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const FileMode mode{linked ? 0640u : 0600u};
    if (linked) {
      ASSERT_TRUE(QFile::link("lists/mine.bay", file()));
    }
    UserPatchbayList a, b;
    ASSERT_TRUE(a.OpenUserBays());
    ASSERT_TRUE(b.OpenUserBays());
    b.AddRow({"Theirs", "1", "2", "3", "4"});
    ASSERT_TRUE(b.SaveUserBays());
    const QByteArray theirs = "Mine,6,7,40,5\nTheirs,1,2,3,4\n";

    a.Cell(0, 0, "Renamed");
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    ASSERT_TRUE(a.SaveUserBays());
    EXPECT_EQ(messages(), QStringList{saved.arg(QDir::toNativeSeparators(aside))});
    EXPECT_EQ(FileBytes(file()), "Renamed,6,7,40,5\n");
    EXPECT_EQ(FileBytes(aside), theirs);
    EXPECT_EQ(ModeOf(real), mode);
    EXPECT_EQ(ModeOf(aside), mode);
    EXPECT_FALSE(QFileInfo(aside).isSymLink());
    if (linked) {
      EXPECT_EQ(QFileInfo(file()).symLinkTarget(), elsewhere);
      EXPECT_EQ(FileBytes(elsewhere), "Renamed,6,7,40,5\n");
    }
    // The other copy saving again changes user.bay, never the kept copy.
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    ASSERT_TRUE(b.SaveUserBays());
    EXPECT_EQ(FileBytes(file()), theirs);
    EXPECT_EQ(FileBytes(aside), theirs);
    EXPECT_EQ(FileBytes(aside + "-2"), "Renamed,6,7,40,5\n");
    EXPECT_EQ(ModeOf(real), mode);
    EXPECT_EQ(FolderEntries(dir.path()),
              QStringList({"lists", "user.bay", "user.bay.other-copy", "user.bay.other-copy-2"}));
  }
}

// The kept copy takes the permission bits of the file it copies exactly, as
// the file holds them: a read-only user.bay gives a read-only copy, also
// when root runs the program.
TEST_F(UserBays, AKeptCopyTakesThePermissionBitsOfItsFile) {
  for (const unsigned bits : {0444, 0400, 0640, 0600, 0604}) {
    const FileMode mode{bits};
    SCOPED_TRACE(::testing::PrintToString(mode));
    for (const QString& name : FolderEntries(dir.path())) QFile::remove(dir.filePath(name));
    PutFile(file(), "Mine,6,7,40,5\n");
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), bits), 0);
    const QString kept = UserBayFile::KeepCopy(file(), "Theirs,1,2,3,4\n", ".other-copy");
    ASSERT_EQ(kept, dir.filePath("user.bay.other-copy"));
    EXPECT_EQ(FileBytes(kept), "Theirs,1,2,3,4\n");
    EXPECT_EQ(ModeOf(kept), mode);
    EXPECT_EQ(ModeOf(file()), mode);
  }
}

// However many copies were kept before, the next one takes the next name.
TEST_F(UserBays, KeptCopiesGoOnPastAThousand) {
  for (int n = 1; n <= 1000; ++n)
    PutFile(dir.filePath(n == 1 ? QString("user.bay.other-copy")
                                : QString("user.bay.other-copy-%1").arg(n)),
            "kept\n");
  PutFile(file(), "Mine,6,7,40,5\n");
  UserPatchbayList list;
  ASSERT_TRUE(list.OpenUserBays());
  PutFile(file(), "Theirs,1,2,3,4\n");
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  ASSERT_TRUE(list.SaveUserBays());
  EXPECT_EQ(FileBytes(dir.filePath("user.bay.other-copy-1001")), "Theirs,1,2,3,4\n");
  EXPECT_EQ(FileBytes(file()), "Mine,6,7,40,5\n");
}

// A copy that cannot be written whole saves nothing and leaves nothing of
// itself; one the user may not write is refused, and the copy made before
// it goes again (only another user than root sees that refusal).
TEST_F(UserBays, AChangedFileIsSavedOverOnlyOnceItsCopyIsKept) {
  const QString notKept =
      "Your patchbays could not be saved: user.bay had been changed since this copy of the "
      "program read it, by another copy or by hand, and a copy of the list it holds could not be "
      "written beside it. user.bay is left as it was.";
  const QByteArray theirs = "Theirs,1,2,3,4\nTheirs too,1,2,3,4\n";
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "user.bay read-only" : "a disk with room for 8 bytes");
    if (readOnly && ::geteuid() == 0) continue;
    QFile::remove(file());
    PutFile(file(), "Mine,6,7,40,5\n");
    UserPatchbayList list;
    ASSERT_TRUE(list.OpenUserBays());
    PutFile(file(), theirs);
    if (readOnly) {
      ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner));
    }
    list.AddRow({"Unsaved", "7", "7", "48", "10"});
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    {
      std::optional<FileSizeLimit> full;
      if (!readOnly) full.emplace(8);
      EXPECT_FALSE(list.SaveUserBays());
    }
    EXPECT_EQ(messages(), QStringList{readOnly ? kNotSaved : notKept});
    EXPECT_EQ(FileBytes(file()), theirs);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"user.bay"});
    EXPECT_EQ(list.Names(), QStringList({"Mine", "Unsaved"}));
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

// A user.bay that cannot be read and cannot be moved aside either, since
// every name for it is taken, or that was moved aside and could not be put
// back after a failed save (another copy saved meanwhile), is told as it
// is: nothing says it was left as it was where it was not.
TEST_F(UserBays, AnUnreadableFileThatCannotBeMovedAsideOrPutBackIsToldTruly) {
  const QByteArray unreadable("A,1,2,3,4\n\0\n", 12);
  UserPatchbayList list;
  list.AddRow({"Mine", "6", "7", "40", "5"});

  for (int n = 1; n <= 1000; ++n)
    PutFile(dir.filePath(n == 1 ? QString("user.bay.unreadable")
                                : QString("user.bay.unreadable-%1").arg(n)),
            "kept\n");
  PutFile(file(), unreadable);
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_FALSE(list.SaveUserBays());
  EXPECT_EQ(messages(),
            QStringList{"Your patchbays could not be saved: user.bay cannot be read, and it could "
                        "not be moved aside to keep it, since user.bay.unreadable and "
                        "user.bay.unreadable-2 to user.bay.unreadable-1000 are all taken. Move "
                        "some of them elsewhere and save again. user.bay is left as it was."});
  EXPECT_EQ(FileBytes(file()), unreadable);
  EXPECT_EQ(FolderEntries(dir.path()).size(), 1001);

  for (const QString& name : FolderEntries(dir.path()))
    if (name != "user.bay") QFile::remove(dir.filePath(name));
  fw::MessageBox::Log().clear();
  fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::Write, file(),
                                 [&] { PutFile(file(), "Theirs,1,2,3,4\n"); });
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_FALSE(list.SaveUserBays());
  const QString aside = dir.filePath("user.bay.unreadable");
  EXPECT_EQ(messages(),
            QStringList{QString("Your patchbays could not be saved: user.bay cannot be written. "
                                "The user.bay that could not be read was moved aside to keep it "
                                "and could not be put back: it is kept as %1.")
                            .arg(QDir::toNativeSeparators(aside))});
  EXPECT_EQ(FileBytes(aside), unreadable);
  EXPECT_EQ(FileBytes(file()), "Theirs,1,2,3,4\n");
  EXPECT_EQ(list.Names(), QStringList{"Mine"});
}

// Where user.bay is a link (here a relative one, in a folder reached
// through another link), the file it names is what cannot be read: that
// file is moved aside in its own folder, the notice says so, a failed save
// puts it back there, and the list is saved through the link, which stays
// a link. The file the names point at on paper is left alone.
TEST_F(UserBays, ALinkedFileThatCannotBeReadIsMovedAsideThroughItsLink) {
  const QDir root(dir.path());
  for (const char* folder : {"real/app", "real/bays", "bays"}) ASSERT_TRUE(root.mkpath(folder));
  ASSERT_TRUE(QFile::link("real/app", dir.filePath("app")));
  ASSERT_TRUE(QFile::link("../bays/studio.bay", dir.filePath("real/app/user.bay")));
  fw::ProgramFolder::Override(dir.filePath("app"));
  const QString bay = dir.filePath("app/user.bay");
  const QString real = QFileInfo(dir.path()).canonicalFilePath() + "/real/bays/studio.bay";
  const QByteArray unrelated("Someone else's,1,2,3,4\n");
  PutFile(dir.filePath("bays/studio.bay"), unrelated);

  const char* const notText = "it holds NUL characters or other data that is not text.";
  // Where the file system makes no hard links, and cannot rename without
  // replacing either, the file is still moved aside and put back, never
  // over a file that took its name meanwhile (another copy saved, say).
  const struct {
    const char* name;
    QByteArray bytes;
    bool unopenable;
    const char* why;
    bool noHardLinks;
    bool takenMeanwhile;  // a file takes its name while the save fails
  } cases[] = {
      {"NUL characters", QByteArray("A,1,2,3,4\n\0\n", 12), false, notText, false, false},
      {"not to be opened", "A,1,2,3,4\n", true, "the program is not allowed to open it.", false,
       false},
      {"NUL characters, where no hard links are made", QByteArray("B,1,2,3,4\n\0\n", 12), false,
       notText, true, false},
      {"not to be opened, where no hard links are made", "B,1,2,3,4\n", true,
       "the program is not allowed to open it.", true, false},
      {"its name taken while the save fails", QByteArray("C,1,2,3,4\n\0\n", 12), false, notText,
       false, true},
      {"its name taken while the save fails, where no hard links are made",
       QByteArray("D,1,2,3,4\n\0\n", 12), false, notText, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.unopenable && ::geteuid() == 0) continue;  // root opens any file
    std::optional<NoHardLinks> fileSystem;
    for (const QString& name : FolderEntries(dir.filePath("real/bays")))
      QFile::remove(dir.filePath("real/bays/" + name));
    PutFile(real, c.bytes);
    if (c.unopenable) {
      ASSERT_TRUE(QFile::setPermissions(real, {}));
    }
    const FileMode found = ModeOf(real);

    UserPatchbayList list;
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    EXPECT_FALSE(list.OpenUserBays());
    EXPECT_EQ(messages(),
              QStringList{QString("user.bay cannot be read: ") + c.why +
                          " It is kept as it is: before your patchbays are next saved, the file "
                          "user.bay links to, " +
                          real +
                          ", is moved aside in its own folder, under a name beginning with "
                          "studio.bay.unreadable."});

    // A save that fails puts the file back where it was found, unless
    // another file took its place meanwhile: then it is told where it is.
    list.AddRow({"Mine", "6", "7", "40", "5"});
    fw::MessageBox::Log().clear();
    if (c.noHardLinks) fileSystem.emplace();
    const QByteArray theirs("Theirs,1,2,3,4\n");
    fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::Write, bay,
                                   [real, theirs, taken = c.takenMeanwhile] {
                                     if (taken) PutFile(real, theirs);
                                   });
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    EXPECT_FALSE(list.SaveUserBays());
    fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None);
    if (c.takenMeanwhile) {
      EXPECT_EQ(
          messages(),
          QStringList{"Your patchbays could not be saved: user.bay cannot be written. " + real +
                      ", the file user.bay links to, could not be read and was moved aside "
                      "to keep it, and it could not be put back: it is kept as " +
                      real + ".unreadable."});
      EXPECT_EQ(FileBytes(real), theirs);
      EXPECT_EQ(FileBytes(real + ".unreadable"), c.bytes);
      EXPECT_EQ(LinkText(bay), "../bays/studio.bay");
      continue;
    }
    EXPECT_EQ(messages(), QStringList{kNotSaved});
    EXPECT_EQ(FolderEntries(dir.filePath("real/bays")), QStringList{"studio.bay"});
    EXPECT_EQ(ModeOf(real), found);

    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    EXPECT_TRUE(list.SaveUserBays());
    fileSystem.reset();
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(LinkText(bay), "../bays/studio.bay");
    EXPECT_EQ(FileBytes(real), "Mine,6,7,40,5\n");
    if (c.unopenable) {
      ASSERT_TRUE(QFile::setPermissions(real + ".unreadable", QFileDevice::ReadOwner));
    }
    EXPECT_EQ(FileBytes(real + ".unreadable"), c.bytes);
    EXPECT_EQ(FolderEntries(dir.filePath("real/bays")),
              QStringList({"studio.bay", "studio.bay.unreadable"}));
    EXPECT_EQ(FolderEntries(dir.filePath("real/app")), QStringList{"user.bay"});
    EXPECT_EQ(FileBytes(dir.filePath("bays/studio.bay")), unrelated);
    EXPECT_EQ(list.Names(), QStringList{"Mine"});
  }

  // Every name beside that file taken: the message names them there.
  const QByteArray unreadable("A,1,2,3,4\n\0\n", 12);
  PutFile(real, unreadable);
  for (int n = 2; n <= 1000; ++n) PutFile(real + QStringLiteral(".unreadable-%1").arg(n), "kept\n");
  UserPatchbayList list;
  list.AddRow({"Mine", "6", "7", "40", "5"});
  fw::MessageBox::Log().clear();
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_FALSE(list.SaveUserBays());
  EXPECT_EQ(messages(), QStringList{QString("Your patchbays could not be saved: %1, the file "
                                            "user.bay links to, cannot be read, and it could not "
                                            "be moved aside to keep it, since %1.unreadable and "
                                            "%1.unreadable-2 to %1.unreadable-1000 are all taken. "
                                            "Move some of them elsewhere and save again. It is "
                                            "left as it was.")
                                        .arg(real)});
  EXPECT_EQ(FileBytes(real), unreadable);
  EXPECT_EQ(LinkText(bay), "../bays/studio.bay");
}

// A user.bay the system cannot reach for its links (a loop, or a chain each
// of whose steps passes a link to a folder, more links in all than the
// system follows) is no file to the program either: it is reported missing,
// and a save says so and writes nothing, so the file at the chain's end
// keeps its definitions.
TEST_F(UserBays, AFileTheSystemReachesThroughTooManyLinksIsNeverWrittenOver) {
  const QDir root(dir.path());
  ASSERT_TRUE(root.mkpath("real"));
  ASSERT_TRUE(QFile::link("real", dir.filePath("via")));
  const QByteArray definitions("Theirs,1,2,3,4\nOurs,5,6,7,8\n");
  PutFile(dir.filePath("real/end.bay"), definitions);
  ASSERT_TRUE(QFile::link("../via/end.bay", dir.filePath("real/step-1")));
  for (int n = 2; n <= 25; ++n)
    ASSERT_TRUE(QFile::link(QStringLiteral("../via/step-%1").arg(n - 1),
                            dir.filePath(QStringLiteral("real/step-%1").arg(n))));
  ASSERT_TRUE(QFile::link("loop-b", dir.filePath("loop-a")));
  ASSERT_TRUE(QFile::link("loop-a", dir.filePath("loop-b")));
  const QStringList before = FolderEntries(dir.path());
  for (const char* target : {"via/step-25", "loop-a"}) {
    SCOPED_TRACE(target);
    QFile::remove(file());
    ASSERT_TRUE(QFile::link(target, file()));
    UserPatchbayList list;
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    EXPECT_FALSE(list.OpenUserBays());
    EXPECT_EQ(messages(), QStringList{kCannotLocate});
    list.AddRow({"Mine", "6", "7", "40", "5"});
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    EXPECT_FALSE(list.SaveUserBays());
    EXPECT_EQ(messages(), QStringList{kCannotLocate});
    EXPECT_EQ(FileBytes(dir.filePath("real/end.bay")), definitions);
    EXPECT_EQ(LinkText(file()), target);
    QStringList now = before;
    now << "user.bay";
    now.sort();
    EXPECT_EQ(FolderEntries(dir.path()), now);
    EXPECT_EQ(FolderEntries(dir.filePath("real")).size(), 26);
  }
}
