#include "framework/PrintDialog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "framework/ModalInput.h"
#include "framework/OutputFile.h"

namespace fw {

namespace {

// The printer and the painter on its one page live as long as the surface;
// ending the painter completes the page.
//
// A page for a PDF file is painted on a PDF writer of its own, laid out as
// the printer is, into an OutputFile: every byte the writer hands over
// reaches the file or the page fails, and a page that does not get there
// whole (a full disk, a folder that takes no new file) leaves nothing of
// itself, and an older file of that name as it was. Where that file cannot
// even be made, the page is painted into a buffer that is thrown away.
struct PrinterPage {
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<OutputFile> file;
  std::unique_ptr<QBuffer> discarded;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<QPainter> painter;
};

class PrinterPageSurface : private PrinterPage, public PainterSurface {
 public:
  PrinterPageSurface(PrinterPage page, double devicePerUnit)
      : PrinterPage(std::move(page)), PainterSurface(painter.get(), devicePerUnit) {
    // The printer turns a page into grey itself; the writer is told here.
    if (writer) Grayscale(printer->colorMode() == QPrinter::GrayScale);
  }
  ~PrinterPageSurface() override { Complete(); }

  // Ends the page once; false when a page for a file did not reach it whole.
  bool Complete() {
    if (completed_) return whole_;
    completed_ = true;
    const bool painted = painter->isActive() && painter->end();
    if (!writer) return whole_ = true;
    if (!file) return whole_ = false;
    if (!painted) file->Cancel();
    whole_ = file->Commit();
    return whole_;
  }

 private:
  bool completed_ = false;
  bool whole_ = false;
};

// The file the print dialog checked, as its check left it (see
// checkTheFileThePrintWrites): the text it put in the name field, and the
// file it checked and asked about, in the system's bytes ("" for none).
struct CheckedFile {
  QString field;
  QByteArray file;
};

// Where the page is painted: the printer, or for a PDF file a writer with
// the printer's layout and settings (see PrinterPage). The file is the one
// the dialog checked, by its bytes, while the printer's name is still the
// text the check put in the field; else the printer's name, resolved now.
QPaintDevice* openDevice(PrinterPage& page, const CheckedFile& checked) {
  QPrinter& printer = *page.printer;
  const QString name = printer.outputFileName();
  if (printer.outputFormat() != QPrinter::PdfFormat || name.isEmpty()) return &printer;
  page.file = !checked.file.isEmpty() && name == checked.field
                  ? OutputFile::FromEncoded(checked.file)
                  : std::make_unique<OutputFile>(name);
  QIODevice* out = page.file.get();
  if (!page.file->Open()) {
    page.file.reset();
    page.discarded = std::make_unique<QBuffer>();
    page.discarded->open(QIODevice::WriteOnly);
    out = page.discarded.get();
  }
  page.writer = std::make_unique<QPdfWriter>(out);
  page.writer->setPdfVersion(printer.pdfVersion());
  page.writer->setResolution(printer.resolution());
  QPageLayout layout = printer.pageLayout();
  layout.setMode(QPageLayout::FullPageMode);
  page.writer->setPageLayout(layout);
  page.writer->setCreator(printer.creator());
  page.writer->setTitle(printer.docName());
  return page.writer.get();
}

// Opens the page on the whole sheet, from the paper's corner, and scales it
// so that one drawing unit is 1/unitsPerMm mm; the width and height are
// those of the paper in drawing units. A page for a file goes into the file
// the dialog checked, where it checked one (openDevice).
Graphics openPage(std::unique_ptr<QPrinter> printer, double unitsPerMm,
                  const CheckedFile& checked = {}) {
  printer->setFullPage(true);
  PrinterPage page;
  page.printer = std::move(printer);
  page.painter = std::make_unique<QPainter>();
  page.painter->begin(openDevice(page, checked));
  const double scale = page.printer->resolution() / 25.4 / unitsPerMm;
  page.painter->scale(scale, scale);
  const QRectF paper = page.printer->paperRect(QPrinter::DevicePixel);
  const int width = int(paper.width() / scale);
  const int height = int(paper.height() / scale);
  return Graphics(std::make_shared<PrinterPageSurface>(std::move(page), scale), width, height);
}

// Whether a name in the system's bytes is valid text, so that a QString
// holds it as itself.
bool isText(const QByteArray& name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

// The home folder in the system's own bytes, ending in "/": HOME as it is
// set (its name need not be text), "/" where it is unset or empty, as Qt
// takes it.
QByteArray homeFolder() {
  QByteArray home = qgetenv("HOME");
  if (!home.endsWith('/')) home += '/';
  return home;
}

// What the print writes, for the name typed in the dialog: a relative name
// is taken from the home folder, as Qt's print takes it, and then means
// what it means to the system (OutputFile::ResolveEncoded).
struct PrintTarget {
  // The typed name made absolute, in the system's bytes.
  QByteArray name;
  // The file it reaches, in the system's bytes; "" when it reaches none.
  QByteArray file;
  // The name the field gets: the file the system reaches (or, where it
  // reaches none, the absolute name), where that is text; else the
  // absolute name as text. The print writes the file by its bytes.
  QString field;
  // Whether the field holds the name the print writes (Qt's check can look
  // at it).
  bool named = true;
};

PrintTarget printTarget(const QString& typed) {
  PrintTarget target;
  const QByteArray name = QFile::encodeName(typed);
  target.name = QDir::isRelativePath(typed) ? homeFolder() + name : name;
  target.file = OutputFile::ResolveEncoded(target.name);
  const QByteArray& reached = target.file.isEmpty() ? target.name : target.file;
  target.named = isText(reached);
  target.field = QFile::decodeName(target.named ? reached : target.name);
  return target;
}

// A named pipe or any character device (a terminal, /dev/null, ...): it is
// written into, and what is written replaces nothing. (A block device is
// overwritten, and a socket cannot be printed into: both are checked as a
// file is.)
bool streamedInto(const QByteArray& file) {
  struct stat st {};
  return !file.isEmpty() && ::stat(file.constData(), &st) == 0 &&
         (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode));
}

// Whether a file can be written at file, the way Qt's check finds out: an
// existing one opened to append, a new one made and removed again (made
// only where nothing is, never through a link).
bool writable(const QByteArray& file, bool exists) {
  const int fd =
      exists ? ::open(file.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
             : ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  if (!exists) ::unlink(file.constData());
  return true;
}

// Qt's check, asked of a file whose name is no text, so that Qt cannot
// look at it: the same messages and question, in the same order, about
// the file the print writes. A name that reaches no file is not writable:
// its look-alike in text, which Qt would check, may well be.
bool checkedInBytes(QPrintDialog& dialog, const PrintTarget& target) {
  const QByteArray& file = target.file;
  const QString shown = QFile::decodeName(file.isEmpty() ? target.name : file);
  struct stat st {};
  const bool exists = !file.isEmpty() && ::stat(file.constData(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    QMessageBox::warning(
        &dialog, dialog.windowTitle(),
        QPrintDialog::tr("%1 is a directory.\nPlease choose a different file name.").arg(shown));
    return false;
  }
  if (file.isEmpty() || !writable(file, exists)) {
    QMessageBox::warning(
        &dialog, dialog.windowTitle(),
        QPrintDialog::tr("File %1 is not writable.\nPlease choose a different file name.")
            .arg(shown));
    return false;
  }
  return !exists ||
         QMessageBox::question(
             &dialog, dialog.windowTitle(),
             QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(shown),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Qt's print dialog checks the file it is to print into, when Print is
// pressed, by the name in its field: it opens the file to append, then
// removes a file it made by that name. The program steps in first:
// - the field gets the name the print will write (printTarget; a relative
//   name is taken from the home folder in HOME's own bytes), so that the
//   check looks at that file, the question whether to overwrite is asked
//   of it, and a link to a file not made yet stays a link (the check makes
//   and removes its target, never the link);
// - where that file's name is no text (or the name reaches no file, and
//   its bytes are no text), Qt could only look at another name, which may
//   exist and pass (or at the link, which its check would remove): the
//   program asks Qt's questions itself, of the file in bytes
//   (checkedInBytes);
// - the file checked is kept in *checked, in bytes, and the print writes
//   that very file (openDevice), even where the link that led there was
//   pointed elsewhere while a question was up;
// - a named pipe or any character device skips the check: a named pipe
//   nobody reads keeps the check's open waiting for good, and a pipe's
//   reader would take the check's close for the end of what it reads. The
//   print's own writing tells whether it can be written, and no
//   "overwrite?" is asked, since nothing is overwritten.
void checkTheFileThePrintWrites(QPrintDialog& dialog, CheckedFile* checked) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!buttons || !name || dialog.metaObject()->indexOfSlot("_q_checkFields()") < 0) return;
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name, checked] {
    *checked = {};
    if (name->isEnabled() && !name->text().isEmpty()) {
      const PrintTarget target = printTarget(name->text());
      name->setText(target.field);
      *checked = {target.field, target.file};
      if (streamedInto(target.file)) return dialog.accept();
      if (!target.named) {
        if (checkedInBytes(dialog, target)) dialog.accept();
        return;
      }
    }
    QMetaObject::invokeMethod(&dialog, "_q_checkFields");
  });
}

}  // namespace

ScriptedAnswers<std::optional<Graphics>>& PrintDialog::Script() {
  static ScriptedAnswers<std::optional<Graphics>> s;
  return s;
}

ScriptedAnswers<QString>& PrintDialog::PrintToFileScript() {
  static ScriptedAnswers<QString> s;
  return s;
}

QVector<std::shared_ptr<PrinterSetup>>& PrintDialog::Shown() {
  static QVector<std::shared_ptr<PrinterSetup>> log;
  return log;
}

QVector<bool>& PrintDialog::ShownLandscape() {
  static QVector<bool> log;
  return log;
}

std::unique_ptr<QPrinter> PrintDialog::NewPrinter(const PrinterSetup* setup,
                                                  bool landscapeByDefault, bool choosePrinter) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (setup) setup->ApplyTo(*printer, choosePrinter);
  else if (landscapeByDefault) printer->setPageOrientation(QPageLayout::Landscape);
  return printer;
}

std::optional<Graphics> PrintDialog::Show(const std::shared_ptr<PrinterSetup>& setup,
                                          double unitsPerMm, bool landscapeByDefault) {
  if (Seams::Active()) {
    Shown().push_back(setup);
    ShownLandscape().push_back(setup ? setup->Landscape() : landscapeByDefault);
    if (auto path = PrintToFileScript().Ask()) {
      auto printer = NewPrinter(setup.get(), landscapeByDefault, false);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(*path);
      return openPage(std::move(printer), unitsPerMm);
    }
    if (auto answer = Script().Ask()) return *answer;
    Seams::Unanswered(QStringLiteral("print dialog"));
    return std::nullopt;
  }
  const ModalInput::Scope modal;
  auto printer = NewPrinter(setup.get(), landscapeByDefault, true);
  QPrintDialog dialog(printer.get(), nullptr);
  CheckedFile checked;
  checkTheFileThePrintWrites(dialog, &checked);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return openPage(std::move(printer), unitsPerMm, checked);
}

bool PrintDialog::Complete(const Graphics& page) {
  auto* printed = dynamic_cast<PrinterPageSurface*>(page.Backend());
  return !printed || printed->Complete();
}

Graphics PrintDialog::PdfPage(const QString& path, const PrinterSetup* setup, double unitsPerMm) {
  auto printer = NewPrinter(setup, false, false);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return openPage(std::move(printer), unitsPerMm);
}

}  // namespace fw
