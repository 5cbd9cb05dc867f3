// Saves made to fail on purpose through TextOutputStream::FailNext: the file
// already on disk must keep every byte.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "framework/TextFile.h"
#include "support/TestFiles.h"

namespace {

using Failure = fw::TextOutputStream::Failure;

// Odd bytes on purpose: CR LF, a lone CR, a byte-order mark inside, no LF at
// the end, so a rewrite of "the same text" would still show.
const QByteArray kOldBytes("old\r\nfile\r\xEF\xBB\xBFkept \xC3\xA9");

// The whole save the callers make: create, write several pieces, close.
bool save(const QString& path) {
  auto out = fw::TextOutputStream::Create(path);
  if (!out) return false;
  out->WriteLine("new first line, long enough to be cut in half");
  out->Write("new second line");
  return out->Close();
}

class FailingSave : public ::testing::TestWithParam<Failure> {
 protected:
  void TearDown() override { fw::TextOutputStream::FailNext(Failure::None); }
  QTemporaryDir dir;
};

TEST_P(FailingSave, KeepsTheExistingFileByteForByte) {
  const QString path = dir.filePath("label.lbl");
  PutFile(path, kOldBytes);
  fw::TextOutputStream::FailNext(GetParam());
  EXPECT_TRUE(fw::TextOutputStream::FailurePending());

  EXPECT_FALSE(save(path));
  EXPECT_FALSE(fw::TextOutputStream::FailurePending());
  EXPECT_EQ(FileBytes(path), kOldBytes);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"label.lbl"});

  // The failure was for that one save.
  EXPECT_TRUE(save(path));
  EXPECT_EQ(FileBytes(path),
            QByteArray("new first line, long enough to be cut in half\nnew second line"));
}

TEST_P(FailingSave, CreatesNoFileWhereThereWasNone) {
  const QString path = dir.filePath("user.bay");
  fw::TextOutputStream::FailNext(GetParam());
  EXPECT_FALSE(save(path));
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{});
}

TEST_P(FailingSave, AFailureAimedAtOneFileWaitsForIt) {
  const QString aimed = dir.filePath("aimed.txt"), other = dir.filePath("other.txt");
  PutFile(aimed, kOldBytes);
  // Named by another spelling of the same path.
  fw::TextOutputStream::FailNext(GetParam(), dir.path() + "/./aimed.txt");

  EXPECT_TRUE(save(other));
  EXPECT_TRUE(fw::TextOutputStream::FailurePending());
  EXPECT_FALSE(save(aimed));
  EXPECT_EQ(FileBytes(aimed), kOldBytes);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"aimed.txt", "other.txt"}));
}

TEST_P(FailingSave, NoneDisarmsAFailureNotYetTaken) {
  const QString path = dir.filePath("label.lbl");
  fw::TextOutputStream::FailNext(GetParam());
  fw::TextOutputStream::FailNext(Failure::None);
  EXPECT_FALSE(fw::TextOutputStream::FailurePending());
  EXPECT_TRUE(save(path));
}

INSTANTIATE_TEST_SUITE_P(TextFiles, FailingSave, ::testing::Values(Failure::Write, Failure::Commit),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
