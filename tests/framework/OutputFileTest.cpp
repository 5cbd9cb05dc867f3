// How every file is written: whole or not at all, through links, into pipes
// and devices without replacing them, every byte counted.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

// The mode bits of what path names, its links followed.
mode_t modeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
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
  EXPECT_EQ(modeOf(Path("lists/mine.lbl")), mode_t(0600));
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
  EXPECT_EQ(modeOf(Path("mine.lbl")), mode_t(0400));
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
  EXPECT_LT(clock.elapsed(), 2000);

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
  const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  PutFile(Path("file"), kOld);
  ASSERT_EQ(::symlink("nowhere", QFile::encodeName(Path("dangling")).constData()), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  for (const char* taken : {"file", "dangling", "folder"}) {
    SCOPED_TRACE(taken);
    EXPECT_EQ(fw::OutputFile::WriteNew(Path(taken), "new", perms), New::Taken);
  }
  EXPECT_EQ(FileBytes(Path("file")), kOld);
  EXPECT_FALSE(QFileInfo::exists(Path("nowhere")));

  EXPECT_EQ(fw::OutputFile::WriteNew(Path("copy"), kOld, perms), New::Written);
  EXPECT_EQ(FileBytes(Path("copy")), kOld);
  EXPECT_EQ(modeOf(Path("copy")), mode_t(0640));
  {
    const FileSizeLimit full(5);
    EXPECT_EQ(fw::OutputFile::WriteNew(Path("cut"), kOld, perms), New::Failed);
  }
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"copy", "dangling", "file", "folder"}));
}
