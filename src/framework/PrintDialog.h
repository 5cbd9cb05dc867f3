#pragma once
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

#include "framework/Graphics.h"
#include "framework/PrinterSetup.h"
#include "framework/Seams.h"

namespace fw {

// The print dialog and the page it yields.
class PrintDialog {
 public:
  // Drawing units of a page unless told otherwise: points.
  static constexpr double kPointsPerMm = 72.0 / 25.4;

  // Shows the print dialog, without a parent window, for the given page
  // setup (none: the platform's defaults). Returns a surface for one page
  // whose drawing unit is 1/unitsPerMm millimetre and whose origin is the
  // corner of the printable area, or nothing when the user cancelled. The
  // page is complete, and goes to the printer, once the last copy of the
  // surface is released.
  static std::optional<Graphics> Show(const std::shared_ptr<PrinterSetup>& setup,
                                      double unitsPerMm = kPointsPerMm);

  // A page that goes into a PDF file instead of to a printer, laid out as a
  // printer page is.
  static Graphics PdfPage(const QString& path, const PrinterSetup* setup = nullptr,
                          double unitsPerMm = kPointsPerMm);

  // Test seam: the answers of the next dialogs (nothing: Cancel; a surface:
  // the page, e.g. a recording one) and the page setups they were shown
  // with.
  static ScriptedAnswers<std::optional<Graphics>>& Script();
  static QVector<std::shared_ptr<PrinterSetup>>& Shown();
};

}  // namespace fw
