#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "framework/PrintDialog.h"
#include "framework/PrinterSetup.h"
#include "framework/Seams.h"
#include "support/NamesInBytes.h"
#include "support/TestFiles.h"

TEST(PrintDialogSeam, AnswersCancelOrAPageAndLogsTheSetupShown) {
  fw::PrintDialog::Shown().clear();
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::PrintDialog::Script().Push(std::nullopt);
  fw::PrintDialog::Script().Push(fw::Graphics(rec, 1000, 750));
  auto setup = std::make_shared<fw::PrinterSetup>();

  EXPECT_FALSE(fw::PrintDialog::Show(nullptr).has_value());
  auto page = fw::PrintDialog::Show(setup);
  ASSERT_TRUE(page.has_value());
  page->DrawLine(1, 2, 3, 2);
  ASSERT_EQ(rec->Ops().size(), 1);
  EXPECT_EQ(rec->Ops()[0].kind, fw::DrawOp::Line);

  ASSERT_EQ(fw::PrintDialog::Shown().size(), 2);
  EXPECT_EQ(fw::PrintDialog::Shown()[0], nullptr);
  EXPECT_EQ(fw::PrintDialog::Shown()[1], setup);
  fw::PrintDialog::Shown().clear();

  std::optional<fw::Graphics> unanswered = fw::Graphics(rec, 1, 1);
  EXPECT_NONFATAL_FAILURE(unanswered = fw::PrintDialog::Show(nullptr), "Unanswered print dialog");
  EXPECT_FALSE(unanswered.has_value());  // taken as Cancel
  fw::PrintDialog::Shown().clear();
}

TEST(PageSetupSeam, TheAnswerPlaysTheUserOnTheSetup) {
  fw::PrinterSetup setup;
  EXPECT_FALSE(setup.Landscape());  // the platform's default
  fw::PrinterSetup::Script().Push([](fw::PrinterSetup& s) {
    s.Landscape(true);
    return true;
  });
  fw::PrinterSetup::Script().Push([](fw::PrinterSetup& s) {
    s.Landscape(false);
    return false;
  });
  EXPECT_TRUE(setup.PageSetupDialog());
  EXPECT_TRUE(setup.Landscape());
  EXPECT_FALSE(setup.PageSetupDialog());
  EXPECT_FALSE(setup.Landscape());
  bool answer = true;
  EXPECT_NONFATAL_FAILURE(answer = setup.PageSetupDialog(), "Unanswered page-setup dialog");
  EXPECT_FALSE(answer);
}

// The printer path, into a file: drawing units of 1/3.7 mm on a landscape
// page, and nothing reaches the file before the surface is released.
TEST(PrintDialog, APdfPageIsCompleteWhenItsSurfaceIsReleased) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.pdf");
  fw::PrinterSetup setup;
  setup.Landscape(true);
  {
    fw::Graphics page = fw::PrintDialog::PdfPage(path, &setup, 3.7);
    // The whole sheet from its corner, landscape A4 or Letter: 279.4 or
    // 297 mm across.
    EXPECT_GT(page.Width(), page.Height());
    EXPECT_GE(page.Width(), int(279 * 3.7));
    EXPECT_LE(page.Width(), int(298 * 3.7));
    page.TextUnit(fw::TextUnit::Pixel);
    page.TextSize(8);
    page.DrawString("Client Project Name:  ", 35, 40);
    page.DrawLine(25, 67, 1000, 67);
    fw::Graphics copy = page;  // the page ends with the last copy
    QFile early(path);
    EXPECT_TRUE(!early.exists() || early.size() == 0);
  }
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

namespace {

// The real print dialog, as a user answers it: the PDF file printer chosen,
// a name typed and Print pressed. A question the dialog asks is answered
// (No unless told otherwise) and logged, a message closed; a dialog still
// up after that is cancelled. meanwhile, when given, runs once while the
// first question or message is up, before it is answered, as another
// program acting while the user reads it would.
class RealPrintDialog {
 public:
  explicit RealPrintDialog(QString typed, QString answer = QStringLiteral("No"),
                           std::function<void()> meanwhile = {})
      : typed_(std::move(typed)), answer_(std::move(answer)), meanwhile_(std::move(meanwhile)) {
    fw::Seams::Deactivate();
    QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
    timer_.start(20);
  }
  ~RealPrintDialog() {
    fw::Seams::Activate(
        [](const QString& what) { ADD_FAILURE() << "Unanswered " << what.toStdString(); });
  }
  RealPrintDialog(const RealPrintDialog&) = delete;
  RealPrintDialog& operator=(const RealPrintDialog&) = delete;
  QStringList questions;

 private:
  // Pressed from the event loop, not from the timer's handler: the press
  // may run a question's loop, in which this timer must go on firing.
  static void press(QAbstractButton* b) {
    QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
  }
  static QAbstractButton* button(QWidget* dialog, const QString& text) {
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->isVisible() && QString(b->text()).remove('&') == text) return b;
    return nullptr;
  }
  void step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answered_) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      answered_ = box;
      questions << box->text();
      if (auto meanwhile = std::exchange(meanwhile_, nullptr)) meanwhile();
      if (QAbstractButton* b = button(box, answer_)) press(b);
      else box->reject();
      return;
    }
    if (!qobject_cast<QPrintDialog*>(modal)) return;
    if (pressed_) {
      answered_ = modal;
      if (QAbstractButton* b = button(modal, "Cancel")) press(b);
      return;
    }
    auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !name) return;
    printers->setCurrentIndex(printers->count() - 1);  // the PDF file printer
    name->setText(typed_);
    pressed_ = true;
    if (QAbstractButton* b = button(modal, "Print")) press(b);
  }
  QString typed_, answer_;
  std::function<void()> meanwhile_;
  QTimer timer_;
  QPointer<QWidget> answered_;
  bool pressed_ = false;
};

// Sets an environment variable while it lasts.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~EnvironmentVariable() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

}  // namespace

// The print dialog checks the name it was given where the print will write
// it: a link to a file not made yet stays a link, and its target gets the
// page; a relative name means the file under the home folder, the one the
// print writes, so the question whether to overwrite is asked of that file.
TEST(PrintDialog, TheDialogsCheckAndThePrintActOnTheSameFile) {
  QTemporaryDir home, current;
  const EnvironmentVariable homeIs("HOME", QFile::encodeName(home.path()));
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  ASSERT_TRUE(QDir(home.path()).mkdir("target"));
  ASSERT_EQ(::symlink("target/real.pdf", QFile::encodeName(home.filePath("out.pdf")).constData()),
            0);
  {
    RealPrintDialog user(home.filePath("out.pdf"));
    auto page = fw::PrintDialog::Show(nullptr, 3.7, true);
    ASSERT_TRUE(page.has_value());
    page->DrawLine(10, 10, 100, 10);
    EXPECT_TRUE(fw::PrintDialog::Complete(*page));
    EXPECT_EQ(user.questions, QStringList{});
  }
  EXPECT_TRUE(QFileInfo(home.filePath("out.pdf")).isSymLink());
  EXPECT_TRUE(FileBytes(home.filePath("target/real.pdf")).startsWith("%PDF-"));

  PutFile(home.filePath("rel.pdf"), "an older print");
  {
    RealPrintDialog user("rel.pdf");
    EXPECT_FALSE(fw::PrintDialog::Show(nullptr, 3.7, true).has_value());
    const QString real = QFileInfo(home.path()).canonicalFilePath();
    EXPECT_EQ(user.questions,
              QStringList{real + "/rel.pdf already exists.\nDo you want to overwrite it?"});
  }
  EXPECT_EQ(FileBytes(home.filePath("rel.pdf")), "an older print");
  EXPECT_EQ(FolderEntries(current.path()), QStringList{});
  ASSERT_TRUE(QDir::setCurrent(previous));
}

namespace {

// Prints one page through the real dialog into what typed names, the
// question answered as given (meanwhile run before it is, see
// RealPrintDialog); the questions asked.
QStringList PrintedThroughTheDialog(const QString& typed, const QString& answer,
                                    std::function<void()> meanwhile = {}) {
  RealPrintDialog user(typed, answer, std::move(meanwhile));
  auto page = fw::PrintDialog::Show(nullptr, 3.7, true);
  EXPECT_TRUE(page.has_value());
  if (page) {
    page->DrawLine(10, 10, 100, 10);
    EXPECT_TRUE(fw::PrintDialog::Complete(*page));
  }
  return user.questions;
}

}  // namespace

// A name the system resolves to bytes that are no text (an old archive's
// Latin-1 "\xfc" for "ü") is checked and printed where it leads: the
// question names that file and the page lands in it, through a link to
// it or a link to its folder, and no other file is made.
TEST(PrintDialog, ANameWhoseBytesAreNoTextIsPrintedWhereItLeads) {
  QTemporaryDir home;
  const EnvironmentVariable homeIs("HOME", QFile::encodeName(home.path()));
  const QByteArray h = QFile::encodeName(QFileInfo(home.path()).canonicalFilePath());
  const QByteArray mueller = h + "/M\xfcller.pdf";
  const QByteArray druecke = h +
                             "/Dr\xfc"
                             "cke";
  const RemovedByBytes removed({druecke + "/x.pdf", druecke, mueller});
  PutFile(QFile::decodeName(h) + "/older", "an older print");
  ASSERT_EQ(::rename((h + "/older").constData(), mueller.constData()), 0);
  ASSERT_EQ(::symlink("M\xfcller.pdf", (h + "/out.pdf").constData()), 0);

  EXPECT_EQ(
      PrintedThroughTheDialog("out.pdf", "Yes"),
      QStringList{QFile::decodeName(mueller) + " already exists.\nDo you want to overwrite it?"});
  EXPECT_TRUE(BytesAt(mueller).startsWith("%PDF-"));
  EXPECT_TRUE(QFileInfo(home.filePath("out.pdf")).isSymLink());
  EXPECT_EQ(FolderNames(h), QByteArrayList({"M\xfcller.pdf", "out.pdf"}));

  ASSERT_EQ(::mkdir(druecke.constData(), 0700), 0);
  ASSERT_EQ(::symlink("Dr\xfc"
                      "cke",
                      (h + "/prints").constData()),
            0);
  EXPECT_EQ(PrintedThroughTheDialog("prints/x.pdf", "No"), QStringList{});
  EXPECT_TRUE(BytesAt(druecke + "/x.pdf").startsWith("%PDF-"));
  EXPECT_EQ(FolderNames(druecke), QByteArrayList{"x.pdf"});
  EXPECT_EQ(FolderNames(h), QByteArrayList({"Dr\xfc"
                                            "cke",
                                            "M\xfcller.pdf", "out.pdf", "prints"}));
}

// The page lands in the file the dialog asked about, by that file's bytes:
// where the link that led there is pointed at another file while the
// question is up (another program, a sync tool), the other file is left
// as it was.
TEST(PrintDialog, ThePrintGoesIntoTheFileAskedAboutThoughTheLinkMovesMeanwhile) {
  QTemporaryDir home;
  const EnvironmentVariable homeIs("HOME", QFile::encodeName(home.path()));
  const QByteArray h = QFile::encodeName(QFileInfo(home.path()).canonicalFilePath());
  const QByteArray mueller = h + "/M\xfcller.pdf";
  const QByteArray link = h + "/out.pdf";
  const RemovedByBytes removed({mueller});
  ASSERT_TRUE(PutBytesAt(mueller, "an older print"));
  ASSERT_TRUE(PutBytesAt(h + "/other.pdf", "another file"));
  ASSERT_EQ(::symlink("M\xfcller.pdf", link.constData()), 0);

  const auto pointedElsewhere = [&link] {
    ASSERT_EQ(::unlink(link.constData()), 0);
    ASSERT_EQ(::symlink("other.pdf", link.constData()), 0);
  };
  EXPECT_EQ(
      PrintedThroughTheDialog("out.pdf", "Yes", pointedElsewhere),
      QStringList{QFile::decodeName(mueller) + " already exists.\nDo you want to overwrite it?"});
  EXPECT_TRUE(BytesAt(mueller).startsWith("%PDF-"));
  EXPECT_EQ(BytesAt(h + "/other.pdf"), "another file");
  EXPECT_EQ(LinkText(home.filePath("out.pdf")), "other.pdf");
  EXPECT_EQ(FolderNames(h), QByteArrayList({"M\xfcller.pdf", "other.pdf", "out.pdf"}));
}

// No to the question whether to overwrite a file whose name is no text
// prints nothing: the file is left as it was.
TEST(PrintDialog, NoToTheQuestionAboutANameThatIsNoTextLeavesTheFileAsItWas) {
  QTemporaryDir home;
  const EnvironmentVariable homeIs("HOME", QFile::encodeName(home.path()));
  const QByteArray h = QFile::encodeName(QFileInfo(home.path()).canonicalFilePath());
  const QByteArray mueller = h + "/M\xfcller.pdf";
  const RemovedByBytes removed({mueller});
  ASSERT_TRUE(PutBytesAt(mueller, "an older print"));
  ASSERT_EQ(::symlink("M\xfcller.pdf", (h + "/out.pdf").constData()), 0);
  {
    RealPrintDialog user(home.filePath("out.pdf"), "No");
    EXPECT_FALSE(fw::PrintDialog::Show(nullptr, 3.7, true).has_value());
    EXPECT_EQ(user.questions, QStringList{QFile::decodeName(mueller) +
                                          " already exists.\nDo you want to overwrite it?"});
  }
  EXPECT_EQ(BytesAt(mueller), "an older print");
  EXPECT_EQ(FolderNames(h), QByteArrayList({"M\xfcller.pdf", "out.pdf"}));
}

// A relative name is taken from the home folder by HOME's own bytes, where
// they are no text ("h\xfcome"): it is checked and printed there, and a
// folder named as Qt's text spells that name ("h\xef\xbf\xbdome") is left
// alone. A name that reaches no file there is refused by the program
// itself, though under that look-alike folder it would pass Qt's check.
TEST(PrintDialog, ARelativeNameIsTakenFromTheHomeFolderInItsOwnBytes) {
  QTemporaryDir dir;
  const QByteArray d = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath());
  const QByteArray h = d + "/h\xfcome";
  const QByteArray lookAlike = QFile::encodeName(QFile::decodeName(h));
  ASSERT_NE(lookAlike, h);
  const RemovedByBytes removed({h + "/x.pdf", h});
  ASSERT_EQ(::mkdir(h.constData(), 0700), 0);
  const EnvironmentVariable homeIs("HOME", h);

  EXPECT_EQ(PrintedThroughTheDialog("x.pdf", "No"), QStringList{});
  EXPECT_TRUE(BytesAt(h + "/x.pdf").startsWith("%PDF-"));
  EXPECT_EQ(FolderNames(h), QByteArrayList{"x.pdf"});

  ASSERT_EQ(::mkdir(lookAlike.constData(), 0700), 0);
  ASSERT_EQ(::mkdir((lookAlike + "/prints").constData(), 0700), 0);
  {
    RealPrintDialog user("prints/x.pdf", "Yes");
    EXPECT_FALSE(fw::PrintDialog::Show(nullptr, 3.7, true).has_value());
    EXPECT_EQ(user.questions,
              QStringList{"File " + QFile::decodeName(h + "/prints/x.pdf") +
                          " is not writable.\nPlease choose a different file name."});
  }
  EXPECT_EQ(FolderNames(d), QByteArrayList({"h\xef\xbf\xbdome", "h\xfcome"}));
  EXPECT_EQ(FolderNames(lookAlike + "/prints"), QByteArrayList{});
  EXPECT_EQ(FolderNames(h), QByteArrayList{"x.pdf"});
}

namespace {

// A block device number no driver of this system takes ("Block devices"
// in /proc/devices lists those that are), from the range kept for local
// use; 0 when all of them are taken.
unsigned FreeBlockMajor() {
  QFile devices("/proc/devices");
  QList<unsigned> taken;
  if (devices.open(QIODevice::ReadOnly)) {
    bool block = false;
    for (const QByteArray& line : devices.readAll().split('\n')) {
      if (line.startsWith("Block devices:")) block = true;
      else if (block) taken << line.trimmed().split(' ').value(0).toUInt();
    }
  }
  for (unsigned major = 240; major <= 254; ++major)
    if (!taken.contains(major)) return major;
  return 0;
}

}  // namespace

// A block device is overwritten by a print, so the dialog checks it as it
// checks a file; so it does a socket, which cannot be printed into. Here
// neither can be opened (the device's number belongs to no driver): the
// dialog says so and prints nothing. Never aimed at a real disk.
TEST(PrintDialog, ABlockDeviceOrASocketIsCheckedAsAFileIs) {
  QTemporaryDir dir;
  const QString socketPath = dir.filePath("socket");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketName = QFile::encodeName(socketPath);
  ASSERT_LT(std::size_t(socketName.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketName.constData(), std::size_t(socketName.size()));
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  QStringList names{"socket"};
  const unsigned major = FreeBlockMajor();
  const bool device = major != 0 && ::mknod(QFile::encodeName(dir.filePath("disk")).constData(),
                                            S_IFBLK | 0600, makedev(major, 0)) == 0;
  if (device) names.prepend("disk");

  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString path = dir.filePath(name);
    RealPrintDialog user(path, "Yes");
    EXPECT_FALSE(fw::PrintDialog::Show(nullptr, 3.7, true).has_value());
    EXPECT_EQ(
        user.questions,
        QStringList{"File " + path + " is not writable.\nPlease choose a different file name."});
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(name == "disk" ? S_ISBLK(st.st_mode) : S_ISSOCK(st.st_mode));
  }
  ::close(listening);
  EXPECT_EQ(FolderEntries(dir.path()), names);
  if (!device) GTEST_SKIP() << "no block device node could be made here (only root may)";
}
