#include "framework/PrintDialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "framework/ModalInput.h"

namespace fw {

namespace {

// The printer and the painter on its one page live as long as the surface;
// ending the painter completes the page.
struct PrinterPage {
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<QPainter> painter;
};

class PrinterPageSurface : private PrinterPage, public PainterSurface {
 public:
  PrinterPageSurface(PrinterPage page, double devicePerUnit)
      : PrinterPage(std::move(page)), PainterSurface(painter.get(), devicePerUnit) {}
  ~PrinterPageSurface() override {
    if (painter->isActive()) painter->end();
  }
};

// Opens the page on the whole sheet, from the paper's corner, and scales it
// so that one drawing unit is 1/unitsPerMm mm; the width and height are
// those of the paper in drawing units.
Graphics openPage(std::unique_ptr<QPrinter> printer, double unitsPerMm) {
  printer->setFullPage(true);
  PrinterPage page{std::move(printer), std::make_unique<QPainter>()};
  page.painter->begin(page.printer.get());
  const double scale = page.printer->resolution() / 25.4 / unitsPerMm;
  page.painter->scale(scale, scale);
  const QRectF paper = page.printer->paperRect(QPrinter::DevicePixel);
  const int width = int(paper.width() / scale);
  const int height = int(paper.height() / scale);
  return Graphics(std::make_shared<PrinterPageSurface>(std::move(page), scale), width, height);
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
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return openPage(std::move(printer), unitsPerMm);
}

Graphics PrintDialog::PdfPage(const QString& path, const PrinterSetup* setup, double unitsPerMm) {
  auto printer = NewPrinter(setup, false, false);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return openPage(std::move(printer), unitsPerMm);
}

}  // namespace fw
