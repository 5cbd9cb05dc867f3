#include "framework/PrintDialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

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
  explicit PrinterPageSurface(PrinterPage page)
      : PrinterPage(std::move(page)), PainterSurface(painter.get()) {}
  ~PrinterPageSurface() override {
    if (painter->isActive()) painter->end();
  }
};

// Opens the page and scales it so that one drawing unit is 1/unitsPerMm mm;
// the width and height are those of the printable area in drawing units.
Graphics openPage(std::unique_ptr<QPrinter> printer, double unitsPerMm) {
  PrinterPage page{std::move(printer), std::make_unique<QPainter>()};
  page.painter->begin(page.printer.get());
  const double scale = page.printer->resolution() / 25.4 / unitsPerMm;
  page.painter->scale(scale, scale);
  const QRectF area = page.printer->pageRect(QPrinter::DevicePixel);
  const int width = int(area.width() / scale);
  const int height = int(area.height() / scale);
  return Graphics(std::make_shared<PrinterPageSurface>(std::move(page)), width, height);
}

}  // namespace

ScriptedAnswers<std::optional<Graphics>>& PrintDialog::Script() {
  static ScriptedAnswers<std::optional<Graphics>> s;
  return s;
}

QVector<std::shared_ptr<PrinterSetup>>& PrintDialog::Shown() {
  static QVector<std::shared_ptr<PrinterSetup>> log;
  return log;
}

std::optional<Graphics> PrintDialog::Show(const std::shared_ptr<PrinterSetup>& setup,
                                          double unitsPerMm) {
  if (Seams::Active()) {
    Shown().push_back(setup);
    if (auto answer = Script().Pop()) return *answer;
    Seams::Unanswered(QStringLiteral("print dialog"));
    return std::nullopt;
  }
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (setup) setup->ApplyTo(*printer);
  QPrintDialog dialog(printer.get(), nullptr);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return openPage(std::move(printer), unitsPerMm);
}

Graphics PrintDialog::PdfPage(const QString& path, const PrinterSetup* setup, double unitsPerMm) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  if (setup) setup->ApplyTo(*printer, false);
  return openPage(std::move(printer), unitsPerMm);
}

}  // namespace fw
