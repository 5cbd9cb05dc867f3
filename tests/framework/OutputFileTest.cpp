// How every file is written: whole or not at all, through links, into pipes
// and devices without replacing them, every byte counted.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "framework/OutputFile.h"
#include "framework/TextFile.h"
#include "support/NamedPipe.h"
#include "support/TestFiles.h"

namespace {

const QByteArray kOld("an older file\r\n");

// Writes bytes as the PDF writer does, without looking at the counts, in
// pieces of the given size; then commits.
bool writeUnchecked(const QString& path, const QByteArray& bytes, qsizetype piece) {
  fw::OutputFile file(path);
  if (!file.Open()) return false;
  for (qsizetype at = 0; at < bytes.size(); at += piece) file.write(bytes.mid(at, piece));
  return file.Commit();
}

void Link(const QString& target, const QString& at) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0)
      << at.toStdString();
}

// Writes text through TextOutputStream, as a save does.
bool Save(const QString& path, const QString& text) {
  auto out = fw::TextOutputStream::Create(path);
  if (!out) return false;
  out->Write(text);
  return out->Close();
}

class OutputFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

}  // namespace

// The disk fills up inside one write far larger than any buffer (an
// embedded font, say): the system takes the write only in part and the
// writer above ignores the count. The file fails all the same, as it does
// when the space ends between small writes.
TEST_F(OutputFiles, AWriteTakenOnlyInPartFailsTheFile) {
  const QByteArray page(256 * 1024, 'p');
  for (const bool older : {true, false})
    for (const qsizetype piece : {page.size(), qsizetype(100)}) {
      SCOPED_TRACE(older ? "over an older file" : "no file before");
      SCOPED_TRACE(piece == page.size() ? "one large write" : "many small writes");
      QFile::remove(Path("page.pdf"));
      if (older) PutFile(Path("page.pdf"), kOld);
      {
        const FileSizeLimit full(100 * 1024 + 7);
        EXPECT_FALSE(writeUnchecked(Path("page.pdf"), page, piece));
      }
      EXPECT_EQ(FolderEntries(dir.path()), older ? QStringList{"page.pdf"} : QStringList{});
      if (older) {
        EXPECT_EQ(FileBytes(Path("page.pdf")), kOld);
      }
    }
  EXPECT_TRUE(writeUnchecked(Path("page.pdf"), page, page.size()));
  EXPECT_EQ(FileBytes(Path("page.pdf")), page);
}

// A plain file named through links is replaced where it lies, the links
// kept, and keeps its permissions.
TEST_F(OutputFiles, AFileIsReplacedThroughItsLinksWithItsPermissions) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("lists"));
  PutFile(Path("lists/mine.lbl"), kOld);
  ASSERT_TRUE(QFile::setPermissions(Path("lists/mine.lbl"),
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_EQ(::symlink("lists/mine.lbl", QFile::encodeName(Path("near.lbl")).constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(Path("near.lbl")).constData(),
                      QFile::encodeName(Path("far.lbl")).constData()),
            0);
  auto out = fw::TextOutputStream::Create(Path("far.lbl"));
  ASSERT_TRUE(out);
  out->Write("new");
  ASSERT_TRUE(out->Close());
  EXPECT_EQ(FileBytes(Path("lists/mine.lbl")), "new");
  EXPECT_EQ(QFileInfo(Path("far.lbl")).symLinkTarget(), Path("near.lbl"));
  EXPECT_EQ(QFileInfo(Path("near.lbl")).symLinkTarget(), Path("lists/mine.lbl"));
  EXPECT_EQ(ModeOf(Path("lists/mine.lbl")), FileMode{0600});
  EXPECT_EQ(FolderEntries(Path("lists")), QStringList{"mine.lbl"});
}

// A file the user may not write is refused, not replaced (root may write
// any file, so only another user sees this).
TEST_F(OutputFiles, AFileTheUserMayNotWriteIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write a read-only file";
  PutFile(Path("mine.lbl"), kOld);
  ASSERT_TRUE(QFile::setPermissions(Path("mine.lbl"), QFileDevice::ReadOwner));
  EXPECT_FALSE(fw::TextOutputStream::Create(Path("mine.lbl")));
  EXPECT_EQ(FileBytes(Path("mine.lbl")), kOld);
  EXPECT_EQ(ModeOf(Path("mine.lbl")), FileMode{0400});
}

// A named pipe, named itself or through a link, is written into and stays
// the pipe: the reader gets every byte, and nothing is put in its place.
TEST_F(OutputFiles, APipeIsWrittenIntoAndNeverReplaced) {
  NamedPipe pipe(Path("pipe"));
  ASSERT_EQ(::symlink("pipe", QFile::encodeName(Path("link")).constData()), 0);
  const QByteArray page = QByteArray(200 * 1024, 'x') + "end";
  for (const QString name : {"pipe", "link"}) {
    SCOPED_TRACE(name.toStdString());
    pipe.StartReading();
    auto out = fw::TextOutputStream::Create(Path(name));
    ASSERT_TRUE(out);
    out->Write("text\n");
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(pipe.Read(), "text\n");

    pipe.StartReading();
    EXPECT_TRUE(writeUnchecked(Path(name), page, 1000));
    EXPECT_EQ(pipe.Read(), page);
    EXPECT_TRUE(pipe.StillAPipe());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"link", "pipe"}));
  }
}

// A pipe nobody reads fails at once, where opening it would wait for a
// reader; a reader that goes away fails the write, and the program goes on.
TEST_F(OutputFiles, APipeWithoutAReaderFailsAtOnce) {
  NamedPipe pipe(Path("pipe"));
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(fw::TextOutputStream::Create(Path("pipe")));
  fw::OutputFile file(Path("pipe"));
  EXPECT_FALSE(file.Open());
  EXPECT_LT(clock.elapsed(), 60000);  // at once, where the open would wait for good

  pipe.StartReading(10);
  EXPECT_FALSE(writeUnchecked(Path("pipe"), QByteArray(1 << 20, 'x'), 4096));
  EXPECT_EQ(pipe.Read().left(10), QByteArray(10, 'x'));
  EXPECT_TRUE(pipe.StillAPipe());
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"pipe"});
}

// A new file is made only where nothing is: never over a file, a link (not
// even one to nothing) or a folder. It gets the permissions asked for, and
// one that cannot be written whole leaves nothing.
TEST_F(OutputFiles, ANewFileIsMadeOnlyWhereNothingIs) {
  using New = fw::OutputFile::NewFile;
  PutFile(Path("file"), kOld);
  ASSERT_EQ(::symlink("nowhere", QFile::encodeName(Path("dangling")).constData()), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  for (const char* taken : {"file", "dangling", "folder"}) {
    SCOPED_TRACE(taken);
    EXPECT_EQ(fw::OutputFile::WriteNew(Path(taken), "new", 0640), New::Taken);
  }
  EXPECT_EQ(FileBytes(Path("file")), kOld);
  EXPECT_FALSE(QFileInfo::exists(Path("nowhere")));

  EXPECT_EQ(fw::OutputFile::WriteNew(Path("copy"), kOld, 0640), New::Written);
  EXPECT_EQ(FileBytes(Path("copy")), kOld);
  EXPECT_EQ(ModeOf(Path("copy")), FileMode{0640});
  {
    const FileSizeLimit full(5);
    EXPECT_EQ(fw::OutputFile::WriteNew(Path("cut"), kOld, 0640), New::Failed);
  }
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"copy", "dangling", "file", "folder"}));
}

// A name means what it means to the system (`readlink -f`): a relative link
// lying in a folder reached through another link points from the folder it
// really lies in, and ".." after a linked folder goes up from where that
// link leads. The file lands there, the links stay links, and the file the
// names point at on paper is left alone; a link to nothing makes its file
// where the system would.
TEST_F(OutputFiles, ANameMeansWhatItMeansToTheSystem) {
  const QDir root(dir.path());
  for (const char* folder : {"studio/current", "studio/archive", "archive", "deep/inner", "d"})
    ASSERT_TRUE(root.mkpath(folder));
  const QByteArray unrelated("someone else's file\n");
  PutFile(Path("studio/archive/v3.lbl"), kOld);
  PutFile(Path("archive/v3.lbl"), unrelated);
  PutFile(Path("deep/x.lbl"), kOld);
  PutFile(Path("d/x.lbl"), unrelated);
  Link("../archive/v3.lbl", Path("studio/current/v3.lbl"));
  Link("../archive/new.lbl", Path("studio/current/new.lbl"));  // to nothing yet
  Link("studio/current", Path("work"));
  Link("../deep/inner", Path("d/sub"));
  Link("sub/../x.lbl", Path("d/up.lbl"));

  const QString real = QFileInfo(dir.path()).canonicalFilePath();
  struct Case {
    const char* named;
    const char* lands;
  };
  for (const Case c : {Case{"work/v3.lbl", "studio/archive/v3.lbl"},
                       Case{"work/new.lbl", "studio/archive/new.lbl"},
                       Case{"d/up.lbl", "deep/x.lbl"}, Case{"d/sub/../x.lbl", "deep/x.lbl"},
                       Case{"work/../archive/v3.lbl", "studio/archive/v3.lbl"}}) {
    SCOPED_TRACE(c.named);
    EXPECT_EQ(fw::OutputFile::Resolve(Path(c.named)), real + "/" + c.lands);
    const QString text = QStringLiteral("saved as %1\n").arg(c.named);
    EXPECT_TRUE(Save(Path(c.named), text));
    EXPECT_EQ(FileBytes(Path(c.lands)), text.toUtf8());
  }
  EXPECT_EQ(FileBytes(Path("archive/v3.lbl")), unrelated);
  EXPECT_EQ(FileBytes(Path("d/x.lbl")), unrelated);
  EXPECT_EQ(FolderEntries(Path("archive")), QStringList{"v3.lbl"});
  EXPECT_EQ(FolderEntries(Path("d")), QStringList({"sub", "up.lbl", "x.lbl"}));
  EXPECT_EQ(FolderEntries(Path("studio/archive")), QStringList({"new.lbl", "v3.lbl"}));
  for (const char* link :
       {"work", "studio/current/v3.lbl", "studio/current/new.lbl", "d/sub", "d/up.lbl"})
    EXPECT_TRUE(QFileInfo(Path(link)).isSymLink()) << link;

  // What names no file is refused, and nothing is made.
  Link("loop-b", Path("loop-a"));
  Link("loop-a", Path("loop-b"));
  for (const char* nothing : {"missing/x.lbl", "loop-a", "d/..", "archive/"}) {
    SCOPED_TRACE(nothing);
    EXPECT_EQ(fw::OutputFile::Resolve(Path(nothing)), QString());
    EXPECT_FALSE(Save(Path(nothing), "text"));
  }
}

namespace {

// Whether open(2) reaches a file by this name.
bool SystemOpens(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

}  // namespace

// A name resolves as far as the system follows it, no further: 40 links in
// a row at the last name are followed and one more is a loop, as open(2)
// has it, and a chain the system refuses for the links of the folders on
// its way is refused too; a relative name, once the current folder is gone, names nothing,
// where it would otherwise land under "/".
TEST_F(OutputFiles, ANameResolvesAsFarAsTheSystemFollowsIt) {
  PutFile(Path("end.lbl"), kOld);
  Link("end.lbl", Path("link-1"));
  for (int n = 2; n <= 41; ++n)
    Link(QStringLiteral("link-%1").arg(n - 1), Path(QStringLiteral("link-%1").arg(n)));
  const QString real = QFileInfo(dir.path()).canonicalFilePath();
  for (const int n : {40, 41}) {
    SCOPED_TRACE(n);
    const QString name = Path(QStringLiteral("link-%1").arg(n));
    EXPECT_EQ(SystemOpens(name), n == 40);
    EXPECT_EQ(fw::OutputFile::Resolve(name), SystemOpens(name) ? real + "/end.lbl" : QString());
  }
  EXPECT_TRUE(Save(Path("link-40"), "through forty"));
  EXPECT_EQ(FileBytes(Path("end.lbl")), "through forty");
  EXPECT_FALSE(Save(Path("link-41"), "through forty-one"));
  EXPECT_EQ(FileBytes(Path("end.lbl")), "through forty");

  // The system counts the links of the folders on the way too: a chain
  // whose every step passes the link "via" to the folder "real" takes two
  // links a step, and the links in the temporary folder's own path count
  // as well, so the system says where the chain ends.
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  Link("real", Path("via"));
  PutFile(Path("real/end.lbl"), kOld);
  Link("../via/end.lbl", Path("real/step-0"));
  for (int n = 1; n <= 30; ++n)
    Link(QStringLiteral("../via/step-%1").arg(n - 1), Path(QStringLiteral("real/step-%1").arg(n)));
  bool opened = false, refused = false;
  QByteArray expected = kOld;
  for (int n = 10; n <= 30; ++n) {
    const QString name = Path(QStringLiteral("via/step-%1").arg(n));
    SCOPED_TRACE(name.toStdString());
    const bool opens = SystemOpens(name);
    (opens ? opened : refused) = true;
    EXPECT_EQ(fw::OutputFile::Resolve(name), opens ? real + "/real/end.lbl" : QString());
    const QByteArray text = QByteArray("through step ") + QByteArray::number(n);
    EXPECT_EQ(Save(name, text), opens);
    if (opens) expected = text;
    EXPECT_EQ(FileBytes(Path("real/end.lbl")), expected);
  }
  EXPECT_TRUE(opened && refused) << "the chain does not cross the system's limit";
  EXPECT_EQ(FolderEntries(Path("real")).filter("end.lbl"), QStringList{"end.lbl"});

  const CurrentFolderKept kept;
  ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
  ASSERT_TRUE(QDir::setCurrent(Path("gone")));
  ASSERT_TRUE(QDir(dir.path()).rmdir("gone"));
  const QString name = QStringLiteral("quorvin-%1.lbl").arg(::getpid());
  const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  EXPECT_LT(fd, 0) << "the system made a file in a removed folder";
  if (fd >= 0) ::close(fd);
  EXPECT_EQ(fw::OutputFile::Resolve(name), QString());
  {
    fw::OutputFile file(name);
    EXPECT_FALSE(file.Open());
  }
  EXPECT_FALSE(QFileInfo::exists("/" + name));
}

// A pipe that another program replaces by a plain file between the look at
// it and its opening is not written over from its start, the rest of the
// old file left behind: the file is written as a plain file is, whole.
TEST_F(OutputFiles, APipeReplacedByAFileMeanwhileIsWrittenAsAFile) {
  NamedPipe pipe(Path("out.lbl"));
  struct stat st {};
  ASSERT_TRUE(::stat(QFile::encodeName(Path("out.lbl")).constData(), &st) == 0 &&
              S_ISFIFO(st.st_mode));
  const QByteArray longer(4096, 'o');
  fw::OutputFile::BeforeOpeningDirectly([&] {
    ASSERT_TRUE(QFile::remove(Path("out.lbl")));
    PutFile(Path("out.lbl"), longer);
  });
  EXPECT_TRUE(Save(Path("out.lbl"), "new\n"));
  fw::OutputFile::BeforeOpeningDirectly(nullptr);
  EXPECT_EQ(FileBytes(Path("out.lbl")), "new\n");
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"out.lbl"});
}

// A file replaced by a save keeps its permission bits exactly, whoever
// saves it: root's own access is not added to a read-only file's. A file
// only root may write is skipped for other users (they are refused).
TEST_F(OutputFiles, AFileKeepsItsPermissionBitsExactly) {
  for (const unsigned bits : {0444, 0400, 0640, 0604, 0600, 0664}) {
    const FileMode mode{bits};
    SCOPED_TRACE(::testing::PrintToString(mode));
    if ((bits & 0200) == 0 && ::geteuid() != 0) continue;
    const QString path = Path(QStringLiteral("mode-%1.lbl").arg(bits, 0, 8));
    PutFile(path, kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), bits), 0);
    EXPECT_EQ(fw::OutputFile::ModeOf(path), int(bits));
    EXPECT_TRUE(Save(path, "new"));
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_EQ(ModeOf(path), mode);
  }
  EXPECT_EQ(fw::OutputFile::ModeOf(Path("none")), -1);
}

// Putting the finished file in place really fails: the folder was moved
// away meanwhile, a folder took the file's name, or (for a user other than
// root) the folder became read-only. Commit says so, the old file is as it
// was wherever it now lies, and no temporary file is left where one could
// be removed: in the read-only folder, the one thing left is the new file,
// under its hidden name.
TEST_F(OutputFiles, AFileThatCannotBePutInPlaceFailsItsCommit) {
  struct Case {
    const char* what;
    bool older;
    std::function<void(const QString& folder)> meanwhile;
    const char* oldFolderNow;  // where the folder, and the old file, are afterwards
    QStringList left;          // what that folder holds afterwards (wildcards)
  };
  const Case cases[] = {
      {"the folder moved away",
       true,
       [](const QString& folder) { ASSERT_TRUE(QDir().rename(folder, folder + "-moved")); },
       "-moved",
       {"mine.lbl"}},
      {"a folder took the name",
       false,
       [](const QString& folder) { ASSERT_TRUE(QDir(folder).mkdir("mine.lbl")); },
       "",
       {"mine.lbl"}},
      {"the folder became read-only",
       true,
       [](const QString& folder) {
         ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
       },
       "",
       {".mine.lbl.??????", "mine.lbl"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (QByteArray(c.what).contains("read-only") && ::geteuid() == 0) continue;
    const QString folder = Path(QStringLiteral("f%1").arg(++n));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (c.older) PutFile(folder + "/mine.lbl", kOld);
    {
      fw::OutputFile file(folder + "/mine.lbl");
      ASSERT_TRUE(file.Open());
      EXPECT_EQ(file.write(QByteArray(100000, 'n')), 100000);
      c.meanwhile(folder);
      EXPECT_FALSE(file.Commit());
    }
    const QString now = folder + c.oldFolderNow;
    ::chmod(QFile::encodeName(now).constData(), 0755);
    if (c.older) {
      EXPECT_EQ(FileBytes(now + "/mine.lbl"), kOld);
    } else {
      EXPECT_TRUE(QFileInfo(now + "/mine.lbl").isDir());
      EXPECT_EQ(FolderEntries(now + "/mine.lbl"), QStringList{});
    }
    const QStringList entries = FolderEntries(now);
    bool match = entries.size() == c.left.size();
    for (qsizetype i = 0; match && i < entries.size(); ++i)
      match = QRegularExpression(QRegularExpression::wildcardToRegularExpression(c.left[i]))
                  .match(entries[i])
                  .hasMatch();
    EXPECT_TRUE(match) << ::testing::PrintToString(entries) << " where "
                       << ::testing::PrintToString(c.left) << " should be";
  }
}
