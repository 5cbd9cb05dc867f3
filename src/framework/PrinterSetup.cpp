/*
 * Holds a page setup and carries it to and from a QPrinter. PageSetupDialog fills a fresh
 * high-resolution printer through ApplyTo and runs the platform dialog. Only on acceptance does it
 * copy the printer's layout, name and orientation back. With seams active, a scripted answer takes
 * the dialog's place.
 */
#include "framework/PrinterSetup.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <optional>

#include "framework/ModalInput.h"

namespace fw {

// Nothing touches the printing system until a dialog needs it: a setup
// that was never shown is just the platform's defaults and an orientation.
struct PrinterSetup::Impl {
  std::optional<QPageLayout> layout;
  QString printerName;
  bool landscape = false;
};

PrinterSetup::PrinterSetup() : d_(std::make_unique<Impl>()) {}
PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::Landscape() const { return d_->landscape; }
void PrinterSetup::Landscape(bool on) { d_->landscape = on; }

ScriptedAnswers<PrinterSetup::Answer>& PrinterSetup::Script() {
  static ScriptedAnswers<Answer> s;
  return s;
}

void PrinterSetup::ApplyTo(QPrinter& printer, bool choosePrinter) const {
  if (choosePrinter && !d_->printerName.isEmpty()) printer.setPrinterName(d_->printerName);
  if (d_->layout) printer.setPageLayout(*d_->layout);
  // Set after the layout so that the landscape flag wins over whatever orientation the stored
  // layout carries.
  printer.setPageOrientation(d_->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterSetup::PageSetupDialog() {
  if (Seams::Active()) {
    // An empty Answer counts as a cancel; otherwise it may edit this setup and its result is
    // returned. With the queue empty, the test handler is told and false is returned.
    if (auto answer = Script().Ask()) return *answer ? (*answer)(*this) : false;
    Seams::Unanswered(QStringLiteral("page-setup dialog"));
    return false;
  }
  const ModalInput::Scope modal;
  QPrinter printer(QPrinter::HighResolution);
  ApplyTo(printer);
  QPageSetupDialog dialog(&printer, nullptr);
  if (dialog.exec() != QDialog::Accepted) return false;
  d_->layout = printer.pageLayout();
  d_->printerName = printer.printerName();
  d_->landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  return true;
}

}  // namespace fw
