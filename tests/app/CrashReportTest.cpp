#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/App.h"
#include "app/CrashReport.h"
#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/ProgramFolder.h"
#include "framework/TextFile.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/TestFiles.h"

namespace {

const QString kWritten =
    "The Program encountered and error and must shut down.\n"
    "A file called 'Error File' has been created in the Folder where the program is installed.  \n"
    "\n"
    "Please email this file to our support department along with a description and any details "
    "about what you were doing at the time this error occurred. This may help us resolve the "
    "issue or fix any bugs in the program in future releases of the program.\n"
    "We apologize for the inconvenience.";

const QString kNotWritten =
    "The Program encountered and error and must shut down.\n"
    "No error report could be written: the file 'Error File' could not be created in the Folder "
    "where the program is installed.\n"
    "\n"
    "Please contact our support department with a description and any details about what you "
    "were doing at the time this error occurred. This may help us resolve the issue or fix any "
    "bugs in the program in future releases of the program.\n"
    "We apologize for the inconvenience.";

// Raises the error from an event handler, as the program would meet it.
template <class E>
void raiseFromAnEvent(const QString& message) {
  QTimer::singleShot(0, [message] { throw E(message); });
  QCoreApplication::processEvents();
}

// The program as start-up leaves it, with unsaved changes, in a program
// folder of its own.
class Crash : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path();
    fw::ProgramFolder::Override(folder_);
    ASSERT_NO_FATAL_FAILURE(PutFile(dir_.filePath("user.bay"), "Mine,6,7,40,5\n"));
    SplashScreen::Period() = 20;
    discard();
    fw::Application::QuitLog().clear();
    app_ = StartQuorvin(*fw::Application::Instance());
    MainEditingWindow::Instance().TitleUnsavedChanges();
    fw::MessageBox::Log().clear();
  }
  void TearDown() override {
    discard();
    fw::ImplicitInstance<SplashScreen>::Discard();
    app_.reset();
    SplashScreen::Period() = 5000;
    fw::ProgramFolder::Override({});
    EXPECT_TRUE(fw::MessageBox::Script().Empty());
    fw::MessageBox::Script().Clear();
  }
  static void discard() {
    fw::ImplicitInstance<MainEditingWindow>::Discard();
    ValueWindow::Discard();
    UserPatchbays::Discard();
  }
  static std::vector<int> quits() {
    const auto& log = fw::Application::QuitLog();
    return {log.begin(), log.end()};
  }
  QString errorFile() const { return QDir(folder_).filePath("Error File"); }
  // Starts the program anew, as the next case of a table needs it, with one
  // OK ready for the message its crash shows.
  void restart() {
    discard();
    app_.reset();
    app_ = StartQuorvin(*fw::Application::Instance());
    fw::MessageBox::Log().clear();
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
  }

  QTemporaryDir dir_;
  QString folder_;
  std::unique_ptr<App> app_;
};

}  // namespace

TEST(CrashReport, TheTextIsTheClassNameAnEmptyLineAndTheStackWithoutAFinalLineEnding) {
  const struct {
    QStringList stack;
    QString text;
  } cases[] = {
      {{}, "NilObjectException\n\n"},
      {{"MergeCells at ListboxMergable.cpp:40"},
       "NilObjectException\n\nMergeCells at ListboxMergable.cpp:40"},
      {{"a", "b", "c"}, "NilObjectException\n\na\nb\nc"},
      {{"", "b"}, "NilObjectException\n\n\nb"},
  };
  for (const auto& c : cases) {
    const QString text = CrashReport::Text("NilObjectException", c.stack, "\n");
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(text.count('\n'), c.stack.size() + (c.stack.isEmpty() ? 2 : 1));
  }
  EXPECT_EQ(CrashReport::Text("X", {"a", "b"}, "\r\n"), "X\r\n\r\na\r\nb");
}

TEST(CrashReport, TheMessageSaysWhetherAReportWasWritten) {
  EXPECT_EQ(CrashReport::Message(true, "\n"), kWritten);
  EXPECT_EQ(CrashReport::Message(false, "\n"), kNotWritten);
  const QStringList lines = kWritten.split('\n');
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[1].endsWith("installed.  "));
  EXPECT_TRUE(lines[2].isEmpty());
}

TEST_F(Crash, AnErrorInAHandlerWritesTheReportHidesTheWindowShowsTheMessageAndQuits) {
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  fw::OutOfBoundsException thrown(QStringLiteral("MergeCells: Merged Area too big"));
  QTimer::singleShot(0, [thrown] { throw thrown; });
  QCoreApplication::processEvents();

  EXPECT_EQ(FileBytes(errorFile()),
            ("OutOfBoundsException\n\n" + thrown.Stack().join('\n')).toUtf8());
  EXPECT_FALSE(thrown.Stack().isEmpty());
  EXPECT_FALSE(MainEditingWindow::Instance().Visible());
  // The message alone: no unsaved-changes question about a document the
  // error may have left half changed.
  ASSERT_EQ(fw::MessageBox::Log().size(), 1);
  EXPECT_EQ(fw::MessageBox::Log()[0].text, kWritten);
  EXPECT_EQ(fw::MessageBox::Log()[0].style, 48);
  EXPECT_EQ(fw::MessageBox::Log()[0].title, "");
  EXPECT_EQ(app_->MessageBoxHandler(), fw::MessageBox::OK);
  EXPECT_EQ(quits(), std::vector<int>{App::CrashExitCode});
  EXPECT_NE(App::CrashExitCode, 0);

  // A later error, while the program ends, is not reported again.
  raiseFromAnEvent<fw::NilObjectException>("after");
  EXPECT_EQ(fw::MessageBox::Log().size(), 1);
  EXPECT_TRUE(FileBytes(errorFile()).startsWith("OutOfBoundsException\n\n"));
  EXPECT_EQ(quits(), std::vector<int>{App::CrashExitCode});
}

TEST_F(Crash, ASecondCrashReplacesTheReportOfTheFirst) {
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  raiseFromAnEvent<fw::OutOfBoundsException>("first");
  ASSERT_TRUE(FileBytes(errorFile()).startsWith("OutOfBoundsException\n\n"));

  // The next run of the program.
  discard();
  app_.reset();
  app_ = StartQuorvin(*fw::Application::Instance());
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  fw::TypeMismatchException second(QStringLiteral("second"));
  QTimer::singleShot(0, [second] { throw second; });
  QCoreApplication::processEvents();
  EXPECT_EQ(FileBytes(errorFile()),
            ("TypeMismatchException\n\n" + second.Stack().join('\n')).toUtf8());
}

// Every error is named by its own class, also one the framework did not
// make: the report never calls a std::bad_alloc a RuntimeException.
TEST_F(Crash, TheReportNamesTheErrorsOwnClass) {
  const struct {
    const char* name;
    std::function<void()> raise;
  } cases[] = {
      {"std::bad_alloc", [] { throw std::bad_alloc(); }},
      {"std::out_of_range", [] { throw std::out_of_range("index"); }},
      {"int", [] { throw 42; }},
      {"NilObjectException", [] { throw fw::NilObjectException(QStringLiteral("nil")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    QTimer::singleShot(0, c.raise);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FileBytes(errorFile()).startsWith(QByteArray(c.name) + "\n\n"))
        << FileBytes(errorFile()).left(40).toStdString();
    ASSERT_EQ(fw::MessageBox::Log().size(), 1);
    EXPECT_EQ(fw::MessageBox::Log()[0].text, kWritten);
  }
}

// When the program's folder is the user's application-data folder, because
// the program's own cannot be written to, the message says where the
// report is.
TEST_F(Crash, AReportInTheFallbackFolderIsNamedWithItsFolder) {
  fw::ProgramFolder::Override(folder_, true);
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  raiseFromAnEvent<fw::NilObjectException>("nil");
  EXPECT_TRUE(FileBytes(errorFile()).startsWith("NilObjectException\n\n"));
  ASSERT_EQ(fw::MessageBox::Log().size(), 1);
  EXPECT_EQ(fw::MessageBox::Log()[0].text,
            QString(kWritten).replace("in the Folder where the program is installed.  ",
                                      "in the folder " + QDir::toNativeSeparators(folder_) +
                                          ", as the Folder where the program is installed cannot "
                                          "be written to.  "));
}

// Where the name Qt gives for the program's folder does not lead to the
// program (a folder on the way has a name that is not text), the report goes
// to the data folder, and the message gives that reason rather than a
// folder that cannot be written to. Where the data folder cannot be made
// either, there is no folder for the report: the message says none was
// written, and nothing lands in the current folder.
TEST_F(Crash, AProgramFolderWhoseNameCannotBeReadGetsTheTrueReason) {
  ASSERT_NO_FATAL_FAILURE(PutFile(QDir(folder_).filePath("plain"), ""));
  QTemporaryDir here;
  const struct {
    const char* name;
    QString data;
    QString message;
  } cases[] = {
      {"in the data folder", folder_,
       QString(kWritten).replace("in the Folder where the program is installed.  ",
                                 "in the folder " + QDir::toNativeSeparators(folder_) +
                                     ", as the name of the Folder where the program is installed "
                                     "cannot be read.  ")},
      // A folder inside a plain file can hold nothing, whoever runs the test.
      {"no data folder", QDir(folder_).filePath("plain/Quorvin"), kNotWritten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    {
      const CurrentFolderKept kept;
      ASSERT_TRUE(QDir::setCurrent(here.path()));
      // Qt gives no name for the program.
      fw::ProgramFolder::Override({});
      fw::ProgramFolder::Settle({}, {}, c.data);
      raiseFromAnEvent<fw::NilObjectException>("nil");
    }
    ASSERT_EQ(fw::MessageBox::Log().size(), 1);
    EXPECT_EQ(fw::MessageBox::Log()[0].text, c.message);
    EXPECT_EQ(FolderEntries(here.path()), QStringList());
    fw::ProgramFolder::Override(folder_);
  }
  EXPECT_TRUE(FileBytes(errorFile()).startsWith("NilObjectException\n\n"));
}

TEST_F(Crash, AProgramFolderThatCannotBeWrittenGetsAMessageThatSaysSo) {
  // A folder inside a plain file can hold nothing, whoever runs the test.
  ASSERT_NO_FATAL_FAILURE(PutFile(QDir(folder_).filePath("plain"), ""));
  fw::ProgramFolder::Override(QDir(folder_).filePath("plain/folder"));
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  raiseFromAnEvent<fw::NilObjectException>("nil");
  ASSERT_EQ(fw::MessageBox::Log().size(), 1);
  EXPECT_EQ(fw::MessageBox::Log()[0].text, kNotWritten);
  EXPECT_FALSE(MainEditingWindow::Instance().Visible());
  EXPECT_EQ(quits(), std::vector<int>{App::CrashExitCode});
}

namespace {

// The report of an earlier crash is in the program's folder; writing the new
// one fails while writing or at the final replace of the file.
class CrashOverAReport : public Crash,
                         public ::testing::WithParamInterface<fw::TextOutputStream::Failure> {
 protected:
  void TearDown() override {
    fw::TextOutputStream::FailNext(fw::TextOutputStream::Failure::None);
    Crash::TearDown();
  }
};

}  // namespace

TEST_P(CrashOverAReport, AReportThatCannotBeWrittenKeepsThePreviousOne) {
  const QByteArray previous("OutOfBoundsException\r\n\r\nMergeCells at ListboxMergable.cpp:40");
  PutFile(errorFile(), previous);
  fw::TextOutputStream::FailNext(GetParam(), errorFile());
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  raiseFromAnEvent<fw::NilObjectException>("nil");

  EXPECT_FALSE(fw::TextOutputStream::FailurePending()) << "the report never reached the file";
  EXPECT_EQ(FileBytes(errorFile()), previous);
  EXPECT_EQ(FolderEntries(folder_), QStringList({"Error File", "user.bay"}));
  ASSERT_EQ(fw::MessageBox::Log().size(), 1);
  EXPECT_EQ(fw::MessageBox::Log()[0].text, kNotWritten);
  EXPECT_FALSE(MainEditingWindow::Instance().Visible());
  EXPECT_EQ(quits(), std::vector<int>{App::CrashExitCode});
}

INSTANTIATE_TEST_SUITE_P(Crash, CrashOverAReport,
                         ::testing::Values(fw::TextOutputStream::Failure::Write,
                                           fw::TextOutputStream::Failure::Commit),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(Crash, WithoutAnErrorObjectItQuitsAtOnceWithTheSameCode) {
  EXPECT_TRUE(app_->Event_UnhandledException(nullptr));
  EXPECT_EQ(quits(), std::vector<int>{App::CrashExitCode});
  EXPECT_TRUE(fw::MessageBox::Log().isEmpty());
  EXPECT_FALSE(QFile::exists(errorFile()));
  EXPECT_TRUE(MainEditingWindow::Instance().Visible());
}

// The running program, as a child process, ended by an error.
// Decision (docs/decisions.md): a crash exits with status 1.
TEST(CrashedProgram, EndsWithTheReportTheMessageAndANonZeroExitCode) {
  const struct {
    const char* how;
    const char* errorClass;
    const char* mainWindow;  // when the message shows
  } cases[] = {
      {"handler", "OutOfBoundsException", "hidden"},
      // Inside the splash's modal loop, before the main window is made: it
      // is not made afterwards.
      {"splash", "NilObjectException", "none"},
      // Raised while painting, reported once the paint is over.
      {"paint", "TypeMismatchException", "hidden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile::copy(QStringLiteral(QUORVIN_CRASH_CHILD).section('/', 0, -2) + "/user.bay",
                dir.filePath("user.bay"));
    QProcess child;
    child.start(QStringLiteral(QUORVIN_CRASH_CHILD), {dir.path(), c.how});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), App::CrashExitCode) << out.toStdString();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, QStringList({"message: " + QString(kWritten).replace('\n', '|'),
                                  "title: Quorvin", QString("main window: ") + c.mainWindow,
                                  "painting: 0", QString("exit: %1").arg(App::CrashExitCode)}))
        << QString::fromUtf8(child.readAllStandardError()).toStdString();
    EXPECT_TRUE(
        FileBytes(dir.filePath("Error File")).startsWith(QByteArray(c.errorClass) + "\n\n"));
  }
}
