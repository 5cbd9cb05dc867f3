#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "RunnerLink.h"
#include "framework/FileDialogs.h"
#include "framework/Fonts.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "framework/Seams.h"
#include "framework/Timer.h"
#include "support/NamesInBytes.h"
#include "support/TestFiles.h"

TEST(MessageBoxSeam, ScriptedBoxesReturnTheirCodesAndAreLogged) {
  fw::MessageBox::Log().clear();
  fw::MessageBox::Script().Push(fw::MessageBox::No);
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  EXPECT_EQ(fw::MessageBox::Show("Save?", 67), 7);
  EXPECT_EQ(fw::MessageBox::Show("Too long", 48), 1);
  ASSERT_EQ(fw::MessageBox::Log().size(), 2);
  EXPECT_EQ(fw::MessageBox::Log()[0].text, "Save?");
  EXPECT_EQ(fw::MessageBox::Log()[0].style, 67);
  EXPECT_EQ(fw::MessageBox::Log()[1].style, 48);
}

TEST(MessageBoxSeam, AnUnscriptedBoxFailsTheTestInsteadOfBlocking) {
  EXPECT_NONFATAL_FAILURE(
      {
        const int answer = fw::MessageBox::Show("Nobody answers this", 67);
        EXPECT_EQ(answer, fw::MessageBox::Cancel);
      },
      "Unanswered message box \"Nobody answers this\"");
}

TEST(FileDialogSeam, AnswersFromTheScriptWithTheTypesFilter) {
  fw::FileDialogs::ShownFilters().clear();
  fw::FileDialogs::Script().Push("/tmp/a.lbl");
  fw::FileDialogs::Script().Push("");
  const QVector<fw::FileType> types{{"Label File", {".lbl"}}};
  EXPECT_EQ(fw::FileDialogs::GetOpenFile(types), "/tmp/a.lbl");
  EXPECT_EQ(fw::FileDialogs::GetSaveFile(types), "");  // cancelled
  EXPECT_EQ(fw::FileDialogs::ShownFilters(),
            QStringList({"Label File (*.lbl)", "Label File (*.lbl)"}));
  EXPECT_NONFATAL_FAILURE(fw::FileDialogs::GetOpenFile(types), "Unanswered open dialog");
  EXPECT_EQ(fw::FileTypeFilter({{"Label File", {".lbl"}}, {"Bay File", {".bay"}}}),
            "Label File (*.lbl);;Bay File (*.bay)");
}

TEST(ProgramFolderSeam, FilesByPlainNameLandInTheFolder) {
  QTemporaryDir dir;
  fw::ProgramFolder::Override(dir.path());
  EXPECT_EQ(fw::ProgramFolder::File("user.bay"), dir.filePath("user.bay"));
  // A name cannot leave the folder.
  EXPECT_EQ(fw::ProgramFolder::File("../../etc/user.bay"), dir.filePath("user.bay"));
  fw::ProgramFolder::Override({});
  EXPECT_FALSE(fw::ProgramFolder::Path().isEmpty());
}

namespace {

// Every folder on the way to path, made by the names' bytes.
void MakeFolders(const QByteArray& path) {
  for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
    ::mkdir((slash < 0 ? path : path.left(slash)).constData(), 0700);
    if (slash < 0) break;
  }
}

}  // namespace

// The starter file reaches the folder the program keeps its files in: from
// beside the executable (a build) or from share/quorvin (an install), never
// over a file the user already has there. Where neither the executable's
// folder may be written nor the data folder made, the executable's stays.
// Where a folder on the way to the program has a name that is not text
// (Latin-1 "\xfc"), Qt names the program by nothing, or by a look-alike
// folder spelled as Qt's text spells that name: the data folder takes the
// files and the starter is copied by its bytes; nothing is made in the
// current folder or the look-alike, and without a data folder there is no
// folder for the program's files at all. The copy is the user's to save
// into, writable by its owner, however read-only the install keeps its
// starter; a file the user already has keeps its own bits.
// Decision (docs/decisions.md): the program's folder and its starter user.bay.
TEST(ProgramFolderSeam, TheChosenFolderGetsTheStarterFileOnce) {
  // How Qt names the executable: rightly, with nothing, or by a look-alike.
  enum Naming { Named, Unnamed, LookAlike };
  struct Case {
    const char* name;
    Naming naming;
    bool writable;
    const char* beside;  // null: no such file
    const char* shared;
    const char* already;  // in the chosen folder before
    bool dataBlocked;     // the data folder cannot be made
    bool inExecutableFolder;
    QByteArray expected;
    unsigned mode = 0644;  // of the starters and of the user's own file
  } cases[] = {
      {"build, writable", Named, true, "beside", nullptr, nullptr, false, true, "beside"},
      {"install, writable", Named, true, nullptr, "shared", nullptr, false, true, "shared"},
      {"build, read-only", Named, false, "beside", nullptr, nullptr, false, false, "beside"},
      {"install, read-only", Named, false, nullptr, "shared", nullptr, false, false, "shared"},
      {"both: beside first", Named, false, "beside", "shared", nullptr, false, false, "beside"},
      {"the user's own file stays", Named, false, nullptr, "shared", "own", false, false, "own"},
      // A package that keeps its files read-only.
      {"install, starter read-only", Named, false, nullptr, "shared", nullptr, false, false,
       "shared", 0444},
      {"the user's own read-only file stays so", Named, false, nullptr, "shared", "own", false,
       false, "own", 0444},
      {"nowhere", Named, false, nullptr, nullptr, nullptr, false, false, {}},
      // A read-only home: the file beside the program is the one read.
      {"read-only, no data folder", Named, false, "beside", nullptr, nullptr, true, true, "beside"},
      // A name that is not text, in folders the write check would take.
      {"no text, build", Unnamed, true, "beside", nullptr, nullptr, false, false, "beside"},
      {"no text, install", Unnamed, true, nullptr, "shared", nullptr, false, false, "shared"},
      {"no text, look-alike", LookAlike, true, "beside", nullptr, nullptr, false, false, "beside"},
      {"no text, no data folder", Unnamed, true, "beside", nullptr, nullptr, true, false, {}},
      {"look-alike, no data folder", LookAlike, true, "beside", nullptr, nullptr, true, false, {}},
  };
  fw::ProgramFolder::SetSeedFiles({"user.bay"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir root;
    const QByteArray top =
        QFile::encodeName(root.path()) + (c.naming == Named ? "/prefix" : "/Quorvin f\xfcr Studio");
    const QByteArray bin = top + "/bin";
    const QByteArray program = bin + "/quorvin";
    const QByteArray shared = top + "/share/quorvin";
    const RemovedByBytes removed(
        {program, bin + "/user.bay", shared + "/user.bay", shared, top + "/share", bin, top});
    // The folder spelled as Qt's text spells the name.
    const QByteArray lookAlike = QFile::encodeName(QFile::decodeName(bin));
    ASSERT_TRUE(c.naming == Named || lookAlike != bin);
    // A file where the data folder's parent would be: no folder can be made
    // there, whoever runs the test.
    const QString data = root.filePath(c.dataBlocked ? "home/Quorvin" : "data/Quorvin");
    const QByteArray here = QFile::encodeName(root.filePath("here"));
    for (const QByteArray& folder : {bin, shared, here}) MakeFolders(folder);
    if (c.dataBlocked) PutFile(root.filePath("home"), "not a folder");
    else QDir().mkpath(data);
    const QByteArray own = (c.inExecutableFolder ? bin : QFile::encodeName(data)) + "/user.bay";
    for (const auto& [file, bytes] :
         {std::pair{bin + "/user.bay", c.beside}, std::pair{shared + "/user.bay", c.shared},
          std::pair{own, c.already}})
      if (bytes) {
        ASSERT_TRUE(PutBytesAt(file, bytes));
        ASSERT_EQ(::chmod(file.constData(), c.mode), 0);
      }
    const CurrentFolderKept kept;
    ASSERT_TRUE(QDir::setCurrent(root.filePath("here")));

    QString chosen;
    if (c.naming == Named) {
      chosen = fw::ProgramFolder::Choose(QFile::decodeName(bin), c.writable, data);
    } else {
      ASSERT_TRUE(PutBytesAt(program, "the program"));
      QString qtName;
      if (c.naming == LookAlike) {
        MakeFolders(lookAlike);
        ASSERT_TRUE(PutBytesAt(lookAlike + "/quorvin", "another program"));
        ASSERT_TRUE(PutBytesAt(lookAlike + "/user.bay", "look-alike"));
        qtName = QFile::decodeName(program);
      }
      fw::ProgramFolder::Settle(qtName, program, data);
      const QString file = fw::ProgramFolder::File("user.bay");
      chosen = file.isEmpty() ? QString() : QFileInfo(file).path();
      EXPECT_FALSE(fw::ProgramFolder::Path().isEmpty());
      EXPECT_EQ(fw::ProgramFolder::FellBack(), !c.dataBlocked);
      EXPECT_TRUE(fw::ProgramFolder::NameUnreadable());
    }
    EXPECT_EQ(chosen, c.inExecutableFolder ? QFile::decodeName(bin)
                      : c.dataBlocked      ? QString()
                                           : data);
    if (!chosen.isEmpty()) {
      EXPECT_EQ(BytesAt(QFile::encodeName(chosen) + "/user.bay"),
                c.expected.isEmpty() ? QByteArray("<unreadable>") : c.expected);
      if (!c.expected.isEmpty()) {
        EXPECT_EQ(ModeOf(QDir(chosen).filePath("user.bay")),
                  FileMode{c.already ? c.mode : c.mode | 0200});
      }
    }
    EXPECT_EQ(FolderNames(here), QByteArrayList());
    if (c.naming == LookAlike) {
      EXPECT_EQ(FolderNames(lookAlike), QByteArrayList({"quorvin", "user.bay"}));
      EXPECT_EQ(BytesAt(lookAlike + "/user.bay"), "look-alike");
    }
  }
  fw::ProgramFolder::Override({});
  fw::ProgramFolder::SetSeedFiles({});
}

// However Qt's name for the executable reaches the running program (through
// a linked folder, by a second hard link, or while a runner such as valgrind
// or qemu-user answers /proc/self/exe with the program's name though the
// link itself leads to the runner), the program keeps the folder Qt names:
// the starter is copied there from beside the program, no data folder is
// made, and the name counts as read. Where the running program's name
// cannot be read, or names no file (the program replaced while it runs),
// Qt's name stands.
TEST(ProgramFolderSeam, TheProgramKeepsItsFolderHoweverQtReachesIt) {
  enum Way { Plainly, FolderLink, HardLink, Runner, NoLink, Replaced };
  const struct {
    const char* name;
    Way way;
  } cases[] = {
      {"plainly", Plainly},
      {"through a linked folder", FolderLink},
      {"by a hard link", HardLink},
      {"under a runner that answers with the program's name", Runner},
      {"the running program's name cannot be read", NoLink},
      {"the running program replaced while it runs", Replaced},
  };
  fw::ProgramFolder::SetSeedFiles({"user.bay"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir root;
    const QString bin = root.filePath("bin");
    const QString program = bin + "/quorvin";
    const QString data = root.filePath("data/Quorvin");
    ASSERT_TRUE(QDir().mkpath(bin));
    PutFile(program, "the program");
    PutFile(bin + "/user.bay", "beside");
    PutFile(root.filePath("runner"), "the runner");
    const QByteArray procExe = QFile::encodeName(root.filePath("exe"));
    auto linkTo = [&](const QString& target) {
      return ::symlink(QFile::encodeName(target).constData(), procExe.constData()) == 0;
    };
    // Qt's name for the executable, and where the running program's link
    // leads.
    QString qtName = program;
    std::optional<RunnerLink> runner;
    switch (c.way) {
      case Plainly: ASSERT_TRUE(linkTo(program)); break;
      case FolderLink:
        ASSERT_TRUE(QFile::link(bin, root.filePath("linked")));
        qtName = root.filePath("linked/quorvin");
        ASSERT_TRUE(linkTo(program));
        break;
      case HardLink:
        ASSERT_TRUE(QDir().mkpath(root.filePath("other")));
        qtName = root.filePath("other/quorvin");
        ASSERT_EQ(
            ::link(QFile::encodeName(program).constData(), QFile::encodeName(qtName).constData()),
            0);
        ASSERT_TRUE(linkTo(program));
        break;
      case Runner:
        ASSERT_TRUE(linkTo(root.filePath("runner")));
        runner.emplace(procExe, QFile::encodeName(program));
        break;
      case NoLink: break;
      case Replaced: ASSERT_TRUE(linkTo(program + " (deleted)")); break;
    }
    const CurrentFolderKept kept;
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    fw::ProgramFolder::Settle(qtName, procExe, data);
    runner.reset();

    const QString folder = QFileInfo(qtName).path();
    EXPECT_EQ(fw::ProgramFolder::Path(), folder);
    EXPECT_EQ(fw::ProgramFolder::File("user.bay"), folder + "/user.bay");
    EXPECT_FALSE(fw::ProgramFolder::FellBack());
    EXPECT_FALSE(fw::ProgramFolder::NameUnreadable());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("data"))) << "a data folder was made";
    EXPECT_EQ(FileBytes(folder + "/user.bay"), "beside");
    EXPECT_EQ(FileBytes(root.filePath("runner")), "the runner");
  }
  fw::ProgramFolder::Override({});
  fw::ProgramFolder::SetSeedFiles({});
}

// The start's check whether the executable's folder may be written makes a
// file of its own there and removes it: whatever already stands at any name
// in the folder is left as it is. A link there does not lead the check to
// the file it points to, and a named pipe there does not hold the start.
TEST(ProgramFolderSeam, TheWriteCheckTouchesNothingThatIsThere) {
  QTemporaryDir root;
  const QString bin = root.filePath("bin");
  ASSERT_TRUE(QDir().mkpath(bin));
  PutFile(root.filePath("precious"), "the user's file\n");
  // Every name the check ever used or might use: a link to the user's file.
  for (const char* name : {".quorvin-write-test", ".quorvin-write-test-link"})
    ASSERT_EQ(::symlink(QFile::encodeName(root.filePath("precious")).constData(),
                        QFile::encodeName(bin + "/" + name).constData()),
              0);
  EXPECT_TRUE(fw::ProgramFolder::Writable(bin));
  EXPECT_EQ(FileBytes(root.filePath("precious")), "the user's file\n");
  EXPECT_EQ(FolderEntries(bin), QStringList({".quorvin-write-test", ".quorvin-write-test-link"}));

  QDir(bin).remove(".quorvin-write-test");
  ASSERT_EQ(::mkfifo(QFile::encodeName(bin + "/.quorvin-write-test").constData(), 0600), 0);
  std::atomic<bool> done{false};
  bool writable = false;
  std::thread check([&] {
    writable = fw::ProgramFolder::Writable(bin);
    done = true;
  });
  // At once; a minute only catches a check that waits for good.
  for (int i = 0; i < 1200 && !done; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(done) << "the check waits on the named pipe";
  if (!done) {
    // A reader lets it go on, so the test ends.
    const int fd =
        ::open(QFile::encodeName(bin + "/.quorvin-write-test").constData(), O_RDONLY | O_NONBLOCK);
    check.join();
    ::close(fd);
  } else {
    check.join();
  }
  EXPECT_TRUE(writable);
  struct stat st {};
  EXPECT_TRUE(::lstat(QFile::encodeName(bin + "/.quorvin-write-test").constData(), &st) == 0 &&
              S_ISFIFO(st.st_mode));
  EXPECT_EQ(FolderEntries(bin), QStringList({".quorvin-write-test", ".quorvin-write-test-link"}));
}

// A name typed in the save dialog without a known extension gets ".lbl";
// where a file of that name is there, the user is asked whether to replace
// it, as the dialog asks of a name it is given: Yes replaces, No saves
// nothing. A name with a known extension, in any case, is kept as typed
// (the dialog itself asked about it).
TEST(FileDialogSeam, TheSaveDialogAsksAboutTheNameItAddsTheExtensionTo) {
  QTemporaryDir dir;
  PutFile(dir.filePath("base.lbl"), "older");
  const QVector<fw::FileType> types{{"Label File", {".lbl"}}, {"Bay File", {".bay"}}};
  const QString question = QStringLiteral("base.lbl already exists.\nDo you want to replace it?");
  struct Case {
    const char* typed;
    std::optional<int> answer;  // the question's, when it is asked
    const char* chosen;         // "" for nothing saved
  };
  for (const Case& c : {Case{"base", fw::MessageBox::Yes, "base.lbl"},
                        Case{"base", fw::MessageBox::No, ""}, Case{"new", {}, "new.lbl"},
                        Case{"base.lbl", {}, "base.lbl"}, Case{"Base.LBL", {}, "Base.LBL"},
                        Case{"mine.bay", {}, "mine.bay"}, Case{"base.txt", {}, "base.txt.lbl"}}) {
    SCOPED_TRACE(std::string(c.typed) + (c.answer ? " answered" : ""));
    fw::MessageBox::Log().clear();
    fw::FileDialogs::Script().Push(dir.filePath(c.typed));
    if (c.answer) fw::MessageBox::Script().Push(*c.answer);
    const QString chosen = fw::FileDialogs::GetSaveFile(types);
    EXPECT_EQ(chosen, *c.chosen ? dir.filePath(c.chosen) : QString());
    if (c.answer) {
      ASSERT_EQ(fw::MessageBox::Log().size(), 1);
      EXPECT_EQ(fw::MessageBox::Log()[0].text, question);
    } else {
      EXPECT_TRUE(fw::MessageBox::Log().isEmpty());
    }
  }
  fw::MessageBox::Script().Clear();
  EXPECT_EQ(FileBytes(dir.filePath("base.lbl")), "older");
}

TEST(TimerSeam, FiringRunsTheActionAndASingleTimerStops) {
  fw::Timer t;
  int ticks = 0;
  t.onAction = [&] { ++ticks; };
  t.Period(10);
  t.Mode(fw::Timer::ModeMultiple);
  t.Fire();
  t.Fire();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(t.Mode(), fw::Timer::ModeMultiple);
  t.Mode(fw::Timer::ModeSingle);
  t.Fire();
  EXPECT_EQ(t.Mode(), fw::Timer::ModeOff);
}

TEST(FontsSeam, TheInstalledListCanBePinned) {
  fw::Fonts::Override(QStringList({"Arial", "Helvetica"}));
  EXPECT_EQ(fw::Fonts::Installed(), QStringList({"Arial", "Helvetica"}));
  fw::Fonts::Override(std::nullopt);
  EXPECT_FALSE(fw::Fonts::Installed().isEmpty());
}
