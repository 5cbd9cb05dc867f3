#pragma once
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

namespace fw {

// A file being written whole or not at all: the one way the program writes
// a file (a Label File, user.bay, a print into a PDF file, the Error File).
//
// The path means what it means to the system (Resolve): its folders and
// links resolved as the system resolves them. Where that is a plain file or
// nothing yet, the bytes go into a new file beside it, which takes its
// place, with the old file's permission bits exactly, only when Commit
// finds every byte there and the file can be put there under its name; a
// failed or given-up file leaves nothing of itself, and the old file as it
// was. One thing it cannot take back: where the folder became read-only
// while the file was written, the new file can be neither put in place nor
// removed, and stays beside the old one under a hidden name
// (".<name>.XXXXXX"). An old file the user may not write is refused. Where the path names
// something else that is there (a named pipe, a device), the bytes are
// written into it directly, and it is never replaced: a pipe that nobody
// reads fails at once, and so does one whose reader goes away. What was
// opened is looked at once it is open: a plain file put there meanwhile is
// written the plain-file way.
//
// Every write must be taken whole: a write the system takes only in part
// (the disk fills up inside it) fails the file, whether or not the writer
// above looks at the count.
class OutputFile : public QIODevice {
 public:
  explicit OutputFile(const QString& path);
  // The file at a path in the system's own bytes: a name that is no valid
  // text (an old archive's Latin-1) is written as itself, where a QString
  // could only stand for another name. (A factory, since a QString and a
  // QByteArray constructor side by side could not take a string literal.)
  static std::unique_ptr<OutputFile> FromEncoded(const QByteArray& path);
  ~OutputFile() override;  // an uncommitted file is given up
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens the file for writing; false when it cannot be made or opened.
  bool Open();
  // Puts the file in place; false, with nothing of it left, when a byte did
  // not reach it or it could not be put in place.
  bool Commit();
  // Gives the file up: nothing of it is left and the old file is as it was
  // (what went into a pipe or a device is gone, of course).
  void Cancel();
  // True once a write was not taken whole.
  bool Failed() const { return failed_; }

  // What path names for the system: an absolute path whose folder is the
  // folder the system reaches (every link on the way resolved, ".." taken
  // after them) and whose last name is no link: a link there is followed,
  // its relative target read from the folder the link lies in. A path that
  // names nothing yet names where the system would make it. "" when it can
  // name no file: a folder on the way is missing, the last name is "." or
  // "..", the links go round in a loop, the system refuses the name for
  // its links (more than 40 in the whole lookup, those of the folders on
  // the way counted with those at the last name), or the path is relative
  // and the current folder is gone. A relative path is taken from the
  // current folder.
  static QString Resolve(const QString& path);
  // The same in the system's own bytes: a name that is no valid text (an
  // old archive's Latin-1, say) comes back whole, where Resolve's text
  // could only stand for it.
  static QByteArray ResolveEncoded(const QByteArray& path);

  // The permission bits (rwx for owner, group and others) of what path
  // names, its links followed, as the file holds them; -1 when there is
  // nothing to look at.
  static int ModeOf(const QString& path);

  // Makes a new file at path holding bytes, with the given permission bits,
  // never over anything of that name (a file, a link, a folder) nor
  // through a link. Taken when the name is taken; Failed, with nothing
  // left, when the file could not be made or written whole.
  enum class NewFile { Written, Taken, Failed };
  static NewFile WriteNew(const QString& path, const QByteArray& bytes, int mode);

  // ---- Test seam: a write that fails on purpose.
  //
  //   fw::OutputFile::FailNext(fw::OutputFile::Failure::Commit, path);
  //   ... write path: its Commit returns false and the file is unchanged ...
  //
  // The failure is armed for one file: the next one opened (for path only,
  // when a path is given) takes it, and later files write normally again.
  //   Write   the first write stops part way, as on a full disk.
  //   Commit  every write succeeds; putting the file in place fails.
  //   None    disarms a failure no file has taken yet.
  // Either way Commit returns false, the file at the path keeps its bytes
  // (or stays absent) and no temporary file is left beside it. meanwhile,
  // when given, runs as the failure strikes, as another program acting at
  // that moment would.
  enum class Failure { None, Write, Commit };
  static void FailNext(Failure failure, const QString& path = {},
                       std::function<void()> meanwhile = {});
  // True while an armed failure waits for its file.
  static bool FailurePending();

  // ---- Test seam: what another program does between the look at a pipe or
  // a device and its opening (it puts a plain file in its place, say). Runs
  // once, for the next such file opened; nullptr disarms it.
  static void BeforeOpeningDirectly(std::function<void()> meanwhile);

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override;

 private:
  // Strikes the armed failure: runs its meanwhile, once.
  void strike();
  // The new file beside the plain file (or none) at target.
  bool openBeside(const QByteArray& target);
  // Puts the whole new file in place; false, with nothing of it left, when
  // it cannot be.
  bool putInPlace();
  void removeBeside();
  void closeFolder();
  QString path_;
  // The path in the system's bytes, for a file made FromEncoded (path_ is
  // then its text, which FailNext's path is compared with); "" otherwise.
  QByteArray encoded_;
  // The new file beside a plain file, or the pipe or device itself.
  std::unique_ptr<QFile> file_;
  // Beside a plain file: its path, its folder (held open), its name there
  // and the new file's name.
  int folder_ = -1;
  QByteArray target_, name_, temp_;
  bool direct_ = false;
  bool failed_ = false;
  bool done_ = false;  // committed or given up
  Failure failure_ = Failure::None;
  std::function<void()> meanwhile_;
};

}  // namespace fw
