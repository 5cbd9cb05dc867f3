// Save, Save As and Open on the real main window, dialogs answered through
// the seams.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <tuple>

#include "framework/FileDialogs.h"
#include "framework/FolderItem.h"
#include "framework/TextFile.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"

namespace {

using T = TrackedValuesTable;

const QString kQuestion =
    "[67] Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";
const QString kNotOpened = "[0] The file could not be opened.";
const QString kNotCreated = "The file could not be created!";

class LabelFileTest : public MainWindowFilesTest {
 protected:
  void TearDown() override {
    fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None);
    MainWindowFilesTest::TearDown();
  }

  T& Table() { return ValueWindow::Table(); }

  // A label as the editing commands leave it: texts on all four lines, a
  // pair merged on Top 1 and on Bottom 1, a divider, bold, colours, the
  // client fields and a font.
  void MakeLabel() {
    ListboxMergable* s1 = w().GridList();
    ListboxMergable* s2 = w().GridList2();
    s1->Cell(0, 0, "OUT 1");
    s1->Cell(1, 0, "IN 1");
    s1->Cell(0, 5, "Kick");
    s1->MergeCells(0, 5, 1, 2);
    Table().Cell(T::MergedRows + 0, 5, "1");
    s1->Cell(1, 5, "Snare");
    s1->MergeCells(1, 5, 1, 2);
    Table().Cell(T::MergedRows + 1, 5, "1");
    s1->Cell(0, 48, "Gap");
    s2->Cell(0, 10, "Vox");
    s2->CellBorderLeft(0, 10, 1, 1, fw::Listbox::BorderThick);
    Table().Cell(T::BorderRows + 2, 10, "1");
    s2->Cell(1, 47, "Bass");
    s2->CellBold(1, 47, true);
    Table().Cell(T::BoldRows + 3, 47, "1");
    for (int row : {22, 23}) Table().Cell(row, 5, "2");
    for (int row : {24, 25}) Table().Cell(row, 10, "4");
    w().TextClientName()->Text("Studio A");
    Table().Cell(T::BayStyleRow, T::ClientNameColumn, "Studio A");
    w().TextPatchbayNumber()->Text("PB 3");
    Table().Cell(T::BayStyleRow, T::PatchbayNumberColumn, "PB 3");
    Table().Cell(T::BayStyleRow, T::NotesColumn, "Notes");
    Table().Cell(T::BayStyleRow, T::FontColumn, "Helvetica");
    w().TitleUnsavedChanges();
  }

  QStringList TableRow(int row) { return RowTexts(&Table(), row); }

  struct Snapshot {
    QStringList lines[4];
    QVector<QStringList> table;
    QString title;
    std::shared_ptr<fw::FolderItem> file;
    int dirty;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    Snapshot s;
    s.lines[0] = RowTexts(w().GridList(), 0);
    s.lines[1] = RowTexts(w().GridList(), 1);
    s.lines[2] = RowTexts(w().GridList2(), 0);
    s.lines[3] = RowTexts(w().GridList2(), 1);
    for (int row = 0; row < Table().ListCount(); ++row) s.table << TableRow(row);
    s.title = w().Title();
    s.file = w().TheFile();
    s.dirty = w().FileIsDirty();
    return s;
  }
};

}  // namespace

TEST_F(LabelFileTest, SavingWritesTheGoldenFileAndMarksTheDocumentSaved) {
  MakeLabel();
  const QString path = Path("Studio A.lbl");
  SaveTo(path);
  EXPECT_TRUE(Shown().isEmpty());

  QFile golden(QUORVIN_TEST_DIR "/golden/label.lbl");
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  const QByteArray expected = golden.readAll();
  EXPECT_EQ(FileBytes(path), expected);
  // The parts that matter, spelled out: the pair's text in its left field
  // and an empty right field on both lines of the first strip.
  const QList<QByteArray> lines = expected.split('\n');
  EXPECT_EQ(lines[0], "OUT 1,,,,,Kick" + QByteArray(43, ',') + "Gap");
  EXPECT_EQ(lines[1], "IN 1,,,,,Snare" + QByteArray(43, ','));
  EXPECT_EQ(lines[4 + 4], "0,0,0,0,0,1" + QByteArray(",0").repeated(43));
  EXPECT_EQ(lines.size(), 4 + T::InitialRowCount + 1);  // ended by LF

  EXPECT_EQ(w().Title(), "Studio A.lbl");
  EXPECT_EQ(w().FileIsDirty(), 0);
  ASSERT_TRUE(w().TheFile());
  EXPECT_EQ(w().TheFile()->NativePath(), path);
  // The bottom line's pair was dissolved to be read and is merged again.
  EXPECT_EQ(w().GridList()->CellInfo(1, 6).Columns, 2);
  EXPECT_EQ(w().GridList()->CellInfo(0, 6).Columns, 2);

  // Saving again goes to the same file without a dialog or a question.
  w().GridList()->Cell(0, 1, "later");
  w().SavingFiles();
  EXPECT_TRUE(FileBytes(path).startsWith("OUT 1,later,"));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(LabelFileTest, SaveNewOpenRestoresStripsAndTable) {
  MakeLabel();
  w().GridList()->Cell(1, 20, " padded ");
  const QString path = Path("round.lbl");
  SaveTo(path);
  const QVector<QStringList> saved = Take().table.mid(0, 45);

  w().NewFile();
  EXPECT_EQ(w().GridList()->Cell(0, 0), "");
  OpenFrom(path);
  EXPECT_TRUE(Shown().isEmpty());

  EXPECT_EQ(Table().ListCount(), 45);
  EXPECT_EQ(Take().table, saved);
  ListboxMergable* s1 = w().GridList();
  ListboxMergable* s2 = w().GridList2();
  EXPECT_EQ(s1->Cell(0, 0), "OUT 1");
  EXPECT_EQ(s1->Cell(1, 0), "IN 1");
  EXPECT_EQ(s1->Cell(1, 20), "padded");  // blanks around a text are trimmed
  EXPECT_EQ(s1->Cell(0, 5), "Kick");
  EXPECT_EQ(s1->CellInfo(0, 5), (CellInfo{0, 5, 1, 2, false}));
  EXPECT_EQ(s1->CellInfo(1, 5), (CellInfo{1, 5, 1, 2, false}));
  EXPECT_EQ(s1->CellInfo(1, 7).Columns, 1);
  EXPECT_EQ(s2->CellBorderLeft(0, 10), fw::Listbox::BorderThick);
  EXPECT_NE(s2->CellBorderLeft(0, 11), fw::Listbox::BorderThick);
  EXPECT_TRUE(s2->CellBold(1, 47));
  EXPECT_FALSE(s2->CellBold(1, 46));
  EXPECT_EQ(s2->CellAlignment(1, 30), fw::Listbox::AlignCenter);
  EXPECT_EQ(w().TextClientName()->Text(), "Studio A");
  EXPECT_EQ(w().TextPatchbayNumber()->Text(), "PB 3");
  EXPECT_EQ(w().TextClientNotes()->Text(), "Notes");
  EXPECT_EQ(w().CurrentFont()->Text(), "Helvetica");
  EXPECT_EQ(s1->TextFont(), "Helvetica");
  EXPECT_EQ(Fields(), QStringList({"7", "7", "48", "10"}));
  EXPECT_EQ(s1->ColumnCount(), 49);
  EXPECT_EQ(w().Title(), "round.lbl");
  EXPECT_EQ(w().FileIsDirty(), 0);

  // A document read from a file is written back as 49 lines.
  const QString again = Path("again.lbl");
  fw::FileDialogs::Script().Push(again);
  w().SavingAsFiles();
  EXPECT_EQ(FileBytes(again).count('\n'), 49);
  EXPECT_EQ(w().Title(), "again.lbl");
}

TEST_F(LabelFileTest, TextsWithCommasLineBreaksAndQuotesSurviveTheFile) {
  const QStringList texts{"L,R", "Snare\ntop", "\"Vox\" 2", " a, b "};
  for (int i = 0; i < texts.size(); ++i) w().GridList2()->Cell(1, i, texts[i]);
  Table().Cell(T::BayStyleRow, T::ClientNameColumn, "Smith, Jones");
  const QString path = Path("quoted.lbl");
  SaveTo(path);
  EXPECT_TRUE(FileBytes(path).contains("\"L,R\",\"Snare\ntop\",\"\"\"Vox\"\" 2\",\" a, b \","));

  w().NewFile();
  OpenFrom(path);
  for (int i = 0; i < texts.size(); ++i) EXPECT_EQ(w().GridList2()->Cell(1, i), texts[i]);
  EXPECT_EQ(w().GridList2()->Cell(1, 4), "");
  EXPECT_EQ(w().TextClientName()->Text(), "Smith, Jones");
  EXPECT_EQ(Table().Cell(44, 0), "");  // no line moved down
  EXPECT_EQ(Table().Cell(T::MergedRows + 3, 48), "0");
}

// A label too large for a Label File is refused by Save with the reason: the
// file on disk, the title and the unsaved mark stay as they were.
TEST_F(LabelFileTest, SaveRefusesALabelOpenCouldNotReadAgain) {
  MakeLabel();
  const QString path = Path("kept.lbl");
  SaveTo(path);
  const QByteArray onDisk = FileBytes(path);
  // Over 4 MiB once written: a text pasted into the notes, say.
  Table().Cell(T::BayStyleRow, T::NotesColumn, QString(1500000, QChar(0x20AC)));
  w().TitleUnsavedChanges();
  const Snapshot before = Take();
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  w().SavingFiles();
  EXPECT_EQ(Shown(), QStringList{"The file could not be saved: a Label File holds at most 4 MB, "
                                 "and this label needs more. Shorten its longest texts, then "
                                 "save again."});
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(w().Title(), "kept.lbl *unsaved changes");
  EXPECT_EQ(FileBytes(path), onDisk);
  EXPECT_EQ(FolderEntries(QFileInfo(path).path()), QStringList{"kept.lbl"});
}

// A Label File of exactly 1 MiB, opened, three characters typed into the
// client project name, saved: it opens again with them.
TEST_F(LabelFileTest, AOneMebibyteFileEditedAndSavedOpensAgain) {
  MakeLabel();
  const QString path = Path("big.lbl");
  SaveTo(path);
  // Opened and saved again, as the program writes a document it read:
  // 49 records.
  w().NewFile();
  OpenFrom(path);
  w().SavingFiles();
  const qsizetype notes = (1 << 20) - FileBytes(path).size() + QStringLiteral("Notes").size();
  Table().Cell(T::BayStyleRow, T::NotesColumn, QString(notes, QLatin1Char('n')));
  w().SavingFiles();
  ASSERT_EQ(FileBytes(path).size(), 1 << 20);

  w().NewFile();
  OpenFrom(path);
  ASSERT_TRUE(Shown().isEmpty());
  QLineEdit* name = w().TextClientName()->LineEdit();
  name->end(false);
  QTest::keyClicks(name, "xyz");
  ASSERT_EQ(w().FileIsDirty(), 1);
  w().SavingFiles();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(w().FileIsDirty(), 0);
  EXPECT_EQ(FileBytes(path).size(), (1 << 20) + 3);

  w().NewFile();
  OpenFrom(path);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(w().TextClientName()->Text(), "Studio Axyz");
  EXPECT_EQ(Table().Cell(T::BayStyleRow, T::NotesColumn).size(), notes);
}

// A Label File's client project name and patchbay number open whole into
// their fields, however long: the fields taking and losing the focus change
// nothing, and a save writes every character back.
// Decision (docs/decisions.md): a field whose design sets no limit takes any length.
TEST_F(LabelFileTest, LongClientFieldsStayWholeThroughFocusAndSave) {
  const QString path = Path("long.lbl");
  SaveTo(path);
  // Opened and saved again, as the program writes a document it read:
  // 49 records.
  OpenFrom(path);
  w().SavingFiles();
  QStringList records = QString::fromUtf8(FileBytes(path)).split('\n');
  QStringList settings = records[4 + T::BayStyleRow].split(',');
  const QString name = QString(39999, QLatin1Char('n')) + QLatin1Char('N');
  const QString number = QString(39999, QLatin1Char('7')) + QLatin1Char('8');
  settings[T::ClientNameColumn] = name;
  settings[T::PatchbayNumberColumn] = number;
  records[4 + T::BayStyleRow] = settings.join(',');
  const QByteArray bytes = records.join('\n').toUtf8();
  PutFile(path, bytes);
  OpenFrom(path);
  ASSERT_TRUE(Shown().isEmpty());
  // Sizes first: a message showing 40,000 characters says nothing.
  EXPECT_EQ(w().TextClientName()->Text().size(), name.size());
  EXPECT_TRUE(w().TextClientName()->Text() == name);
  EXPECT_EQ(w().TextPatchbayNumber()->Text().size(), number.size());
  EXPECT_TRUE(w().TextPatchbayNumber()->Text() == number);

  w().TextClientName()->SetFocus();
  w().TextPatchbayNumber()->SetFocus();
  w().GridList()->SetFocus();
  EXPECT_EQ(w().FileIsDirty(), 0);
  EXPECT_EQ(w().Title(), "long.lbl");
  w().SavingFiles();
  const QByteArray saved = FileBytes(path);
  EXPECT_EQ(saved.size(), bytes.size());
  EXPECT_TRUE(saved == bytes);
}

TEST_F(LabelFileTest, OpenIgnoresMergesThatCannotFit) {
  QStringList lines =
      QString::fromUtf8(FileBytes(QUORVIN_TEST_DIR "/golden/label.lbl")).split('\n');
  // A merge at the last column of Top 2, beside a good one at column 30.
  QStringList flags = lines[4 + 6].split(',');
  flags[30] = "1";
  flags[48] = "1";
  lines[4 + 6] = flags.join(',');
  const QString path = Path("edge.lbl");
  PutFile(path, lines.join("\r\n").toUtf8());
  OpenFrom(path);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(w().GridList2()->CellInfo(0, 30).Columns, 2);
  EXPECT_EQ(w().GridList2()->CellInfo(0, 48).Columns, 1);
  EXPECT_EQ(w().Title(), "edge.lbl");
}

namespace {

// A file Open refuses, made from the golden Label File's bytes; a fresh
// window for each.
struct NoLabelFileCase {
  const char* what;
  std::function<std::optional<QByteArray>(const QByteArray& good)> bytes;  // none: no such file
};
void PrintTo(const NoLabelFileCase& c, std::ostream* os) { *os << c.what; }
class OpeningNoLabelFile : public LabelFileTest,
                           public ::testing::WithParamInterface<NoLabelFileCase> {};

const NoLabelFileCase kNoLabelFileCases[] = {
    {"48 records",
     [](const QByteArray& good) -> std::optional<QByteArray> {
       return good.split('\n').mid(0, 48).join('\n') + '\n';
     }},
    {"a bay file",
     [](const QByteArray&) -> std::optional<QByteArray> { return "Mine,6,7,40,5\n"; }},
    {"empty", [](const QByteArray&) -> std::optional<QByteArray> { return QByteArray(); }},
    {"binary",
     [](const QByteArray& good) -> std::optional<QByteArray> {
       QByteArray binary = good;
       binary[3] = '\0';
       return binary;
     }},
    {"larger than 4 MiB",
     [](const QByteArray& good) -> std::optional<QByteArray> {
       return good + QByteArray((4 << 20) - good.size() + 1, '\n');
     }},
    {"missing", [](const QByteArray&) -> std::optional<QByteArray> { return std::nullopt; }},
};

}  // namespace

TEST_P(OpeningNoLabelFile, AFileThatIsNoLabelFileLeavesTheDocumentAsItWas) {
  const std::optional<QByteArray> bytes =
      GetParam().bytes(FileBytes(QUORVIN_TEST_DIR "/golden/label.lbl"));
  MakeLabel();
  const Snapshot before = Take();
  const QString path = Path(bytes ? "bad.lbl" : "missing.lbl");
  if (bytes) PutFile(path, *bytes);
  // Unsaved changes: the question comes first, answered No.
  fw::MessageBox::Script().Push(fw::MessageBox::No);
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  OpenFrom(path);
  EXPECT_EQ(Shown(), QStringList({kQuestion, kNotOpened}));
  // No gave the changes up only for a document that would take their place;
  // none did, so they are still there and still marked unsaved.
  EXPECT_EQ(w().FileIsDirty(), 1);
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(w().GridList()->CellInfo(0, 5).Columns, 2);
}

INSTANTIATE_TEST_SUITE_P(LabelFileTest, OpeningNoLabelFile, ::testing::ValuesIn(kNoLabelFileCases));

TEST_F(LabelFileTest, ASaveThatFailsChangesNothing) {
  MakeLabel();
  const QString path = Path("kept.lbl");
  SaveTo(path);
  const QByteArray onDisk = FileBytes(path);
  w().GridList()->Cell(0, 0, "changed");
  w().TitleUnsavedChanges();
  const Snapshot before = Take();

  // A path below a plain file can never be created, not even by root.
  const QString unwritable = path + "/x.lbl";
  struct Case {
    const char* what;
    std::function<void()> save;
  } cases[] = {
      {"Save to a file that cannot be created",
       [&] {
         w().TheFile(std::make_shared<fw::FolderItem>(unwritable));
         w().SavingFiles();
         w().TheFile(before.file);
       }},
      {"Save As to a file that cannot be created",
       [&] {
         fw::FileDialogs::Script().Push(unwritable);
         w().SavingAsFiles();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    c.save();
    EXPECT_EQ(Shown(), QStringList{kNotCreated});
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(fw::MessageBox::Log().value(0).title, "");
  }
  EXPECT_EQ(FileBytes(path), onDisk);
  EXPECT_FALSE(QFileInfo::exists(unwritable));
}

namespace {

// Save to the document's own file, or Save As onto another Label File, with
// a save that fails while writing or at the final replace of that file.
enum class SaveCommand { Save, SaveAs };
void PrintTo(SaveCommand c, std::ostream* os) {
  *os << (c == SaveCommand::Save ? "Save" : "SaveAs");
}

class FailedSaveOverAFile
    : public LabelFileTest,
      public ::testing::WithParamInterface<std::tuple<SaveCommand, fw::TextOutputStream::Failure>> {
};

}  // namespace

TEST_P(FailedSaveOverAFile, AFailedSaveKeepsTheOldFileAndChangesNothing) {
  const auto [command, failure] = GetParam();
  MakeLabel();
  const QString own = Path("kept.lbl"), other = Path("other.lbl");
  SaveTo(own);
  const QByteArray ownBytes = FileBytes(own);
  // Another Label File, as another program wrote it (CR LF).
  const QByteArray otherBytes =
      QByteArray(ownBytes).replace("\n", "\r\n").replace("OUT 1", "OTHER");
  PutFile(other, otherBytes);
  w().GridList()->Cell(0, 0, "changed");
  w().TitleUnsavedChanges();
  const Snapshot before = Take();
  const QString target = command == SaveCommand::Save ? own : other;

  fw::TextOutputStream::FailNext(failure, target);
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  if (command == SaveCommand::Save) {
    w().SavingFiles();
  } else {
    fw::FileDialogs::Script().Push(other);
    w().SavingAsFiles();
  }
  EXPECT_FALSE(fw::TextOutputStream::FailurePending()) << "the save never reached the file";
  EXPECT_EQ(Shown(), QStringList{kNotCreated});
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(FileBytes(own), ownBytes);
  EXPECT_EQ(FileBytes(other), otherBytes);
  EXPECT_EQ(FolderEntries(QFileInfo(own).path()), QStringList({"kept.lbl", "other.lbl"}));

  // Nothing was lost: the same command saves the document next time.
  fw::MessageBox::Log().clear();
  if (command == SaveCommand::Save) {
    w().SavingFiles();
  } else {
    fw::FileDialogs::Script().Push(other);
    w().SavingAsFiles();
  }
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(FileBytes(target).startsWith("changed,"));
  EXPECT_EQ(w().Title(), QFileInfo(target).fileName());
  EXPECT_EQ(w().FileIsDirty(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    LabelFileTest, FailedSaveOverAFile,
    ::testing::Combine(::testing::Values(SaveCommand::Save, SaveCommand::SaveAs),
                       ::testing::Values(fw::TextOutputStream::Failure::Write,
                                         fw::TextOutputStream::Failure::Commit)));

// Save As with a name typed without its extension, where the Label File of
// that name is there: the user is asked about that file. No saves nothing
// and changes nothing; Yes replaces it.
TEST_F(LabelFileTest, SaveAsAsksBeforeReplacingTheFileItAddsTheExtensionTo) {
  MakeLabel();
  const QString base = Path("base.lbl");
  PutFile(base, "an older Label File\n");
  w().GridList()->Cell(0, 0, "changed");
  w().TitleUnsavedChanges();
  const Snapshot before = Take();

  fw::FileDialogs::Script().Push(Path("base"));
  fw::MessageBox::Script().Push(fw::MessageBox::No);
  w().SavingAsFiles();
  EXPECT_EQ(Shown(), QStringList{"[52] base.lbl already exists.\nDo you want to replace it?"});
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(FileBytes(base), "an older Label File\n");

  fw::MessageBox::Log().clear();
  fw::FileDialogs::Script().Push(Path("base"));
  fw::MessageBox::Script().Push(fw::MessageBox::Yes);
  w().SavingAsFiles();
  EXPECT_EQ(Shown(), QStringList{"[52] base.lbl already exists.\nDo you want to replace it?"});
  EXPECT_TRUE(FileBytes(base).startsWith("changed,"));
  EXPECT_EQ(w().Title(), "base.lbl");
  EXPECT_EQ(w().FileIsDirty(), 0);
  EXPECT_EQ(FolderEntries(QFileInfo(base).path()), QStringList{"base.lbl"});
}

TEST_F(LabelFileTest, CancelledDialogsChangeNothing) {
  MakeLabel();
  const Snapshot before = Take();
  fw::FileDialogs::Script().Push("");
  w().SavingFiles();
  EXPECT_EQ(Take(), before);

  w().FileIsDirty(0);
  fw::FileDialogs::Script().Push("");
  w().OpeningFiles();
  Snapshot after = Take();
  after.dirty = 1;
  EXPECT_EQ(after, before);
  EXPECT_TRUE(Shown().isEmpty());

  // Save As forgets the file; cancelled, the next Save asks again.
  SaveTo(Path("a.lbl"));
  fw::FileDialogs::Script().Push("");
  w().SavingAsFiles();
  EXPECT_EQ(w().Title(), "a.lbl");
  EXPECT_EQ(w().TheFile(), nullptr);
  SaveTo(Path("b.lbl"));
  EXPECT_EQ(w().Title(), "b.lbl");
}

TEST_F(LabelFileTest, OpenAsksAboutUnsavedChangesFirst) {
  MakeLabel();
  const QString path = Path("first.lbl");
  SaveTo(path);
  w().GridList()->Cell(0, 0, "unsaved");
  w().TitleUnsavedChanges();

  // Cancel: no dialog, nothing changes.
  const Snapshot before = Take();
  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  w().OpeningFiles();
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(Shown(), QStringList{kQuestion});

  // Yes saves to the document's file, then opens.
  fw::MessageBox::Log().clear();
  fw::MessageBox::Script().Push(fw::MessageBox::Yes);
  OpenFrom(path);
  EXPECT_EQ(Shown(), QStringList{kQuestion});
  EXPECT_EQ(w().GridList()->Cell(0, 0), "unsaved");
  EXPECT_TRUE(FileBytes(path).startsWith("unsaved,"));
  EXPECT_EQ(w().FileIsDirty(), 0);
}

// Yes to the question followed by a save that does not happen counts as
// Cancel: the operation that asked stops and nothing is lost.
// Decision (docs/decisions.md): Yes followed by a failed save counts as Cancel.
TEST_F(LabelFileTest, YesWithoutASaveCountsAsCancel) {
  const QString other = Path("other.lbl");
  SaveTo(other);  // a file Open could read
  w().TheFile(nullptr);
  w().Title("Quorvin Version 2.0");
  struct Case {
    const char* what;
    std::function<void()> run;
  } operations[] = {
      {"New", [&] { w().NewFile(); }},
      {"Open", [&] { w().OpeningFiles(); }},
      {"Exit", [&] { w().ExitProgram(); }},
  };
  const QByteArray otherBytes = FileBytes(other);
  enum class Save { Cancelled, NotCreated, FailsOverAFile };
  for (const auto& op : operations) {
    for (const Save save : {Save::Cancelled, Save::NotCreated, Save::FailsOverAFile}) {
      SCOPED_TRACE(std::string(op.what) + (save == Save::Cancelled    ? ": dialog cancelled"
                                           : save == Save::NotCreated ? ": file not created"
                                                                      : ": file not replaced"));
      MakeLabel();
      const Snapshot before = Take();
      fw::MessageBox::Log().clear();
      fw::MessageBox::Script().Push(fw::MessageBox::Yes);
      if (save == Save::Cancelled) {
        fw::FileDialogs::Script().Push("");
      } else {
        if (save == Save::NotCreated) {
          fw::FileDialogs::Script().Push(other + "/x.lbl");
        } else {
          fw::FileDialogs::Script().Push(other);
          fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::Commit, other);
        }
        fw::MessageBox::Script().Push(fw::MessageBox::OK);
      }
      op.run();
      EXPECT_FALSE(fw::TextOutputStream::FailurePending());
      EXPECT_EQ(Shown(), save == Save::Cancelled ? QStringList{kQuestion}
                                                 : QStringList({kQuestion, kNotCreated}));
      EXPECT_TRUE(w().CancelClicked());
      EXPECT_EQ(Take(), before);
      EXPECT_TRUE(Quits().empty());
      EXPECT_EQ(FileBytes(other), otherBytes);
    }
  }
}

// A file whose font size the strips are not drawn at (none, or outside 1 to
// 1000) opens at the start-up size, never at the size of the document
// before it; the table keeps the file's text, and a save writes it back.
// Decision (docs/decisions.md): a size outside 1 to 1000 is treated as none.
TEST_F(LabelFileTest, AFileWithoutAUsableFontSizeOpensAtTheStartUpSize) {
  const QByteArray golden = FileBytes(QUORVIN_TEST_DIR "/golden/label.lbl");
  const auto withSize = [&golden](const QByteArray& size) {
    QByteArray bytes = golden;
    return bytes.replace(",Helvetica,10,", ",Helvetica," + size + ",");
  };
  ASSERT_NE(withSize("500"), golden);
  PutFile(Path("giant.lbl"), withSize("500"));
  const struct {
    QByteArray size;
    QString shown;
  } cases[] = {{"", "10"}, {"0", "10"}, {"-3", "10"}, {"1001", "10"}, {"12", "12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.toStdString());
    OpenFrom(Path("giant.lbl"));
    ASSERT_EQ(w().FontSizeField()->Text(), "500");
    const QString path = Path("size.lbl");
    PutFile(path, withSize(c.size));
    OpenFrom(path);
    EXPECT_EQ(w().FontSizeField()->Text(), c.shown);
    EXPECT_EQ(w().GridList()->TextSize(), c.shown.toDouble());
    EXPECT_EQ(w().GridList2()->TextSize(), c.shown.toDouble());
    EXPECT_EQ(Row9(T::FontSizeColumn), QString::fromUtf8(c.size));
    w().SavingFiles();  // to its file, no dialog
    EXPECT_EQ(FileLineFields(path, 4 + T::BayStyleRow).value(T::FontSizeColumn),
              QString::fromUtf8(c.size));
    EXPECT_EQ(w().FontSizeField()->Text(), c.shown);
    EXPECT_EQ(w().GridList()->TextSize(), c.shown.toDouble());
  }
}
