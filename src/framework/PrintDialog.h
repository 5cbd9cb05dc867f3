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
  // setup; without one the platform's defaults apply, turned to landscape
  // when landscapeByDefault is set. Returns a surface for one page whose
  // drawing unit is 1/unitsPerMm millimetre and whose origin is the corner
  // of the paper (the whole sheet, the printer's margins included), or
  // nothing when the user cancelled. Text sizes are in drawing units too.
  // The page is complete, and goes to the printer or into its file, once
  // the last copy of the surface is released or Complete is called.
  static std::optional<Graphics> Show(const std::shared_ptr<PrinterSetup>& setup,
                                      double unitsPerMm = kPointsPerMm,
                                      bool landscapeByDefault = false);

  // Completes the page now: false when a page for a file did not reach it
  // whole, which then leaves no part of itself there and an older file of
  // that name as it was (a full disk, a folder where no file can be made).
  // A page for a printer or a scripted one gives true: the printing system
  // reports its own troubles.
  static bool Complete(const Graphics& page);

  // A page that goes into a PDF file instead of to a printer, laid out as a
  // printer page is.
  static Graphics PdfPage(const QString& path, const PrinterSetup* setup = nullptr,
                          double unitsPerMm = kPointsPerMm);

  // Test seam. The answers of the next dialogs: a path queued in
  // PrintToFileScript() plays the user choosing to print into that PDF
  // file, on the printer exactly as the dialog got it; it comes before the
  // answers of Script() (nothing: Cancel; a surface: the page, e.g. a
  // recording one). Shown() logs the page setup each dialog was shown with,
  // ShownLandscape() whether it opened in landscape.
  static ScriptedAnswers<std::optional<Graphics>>& Script();
  static ScriptedAnswers<QString>& PrintToFileScript();
  static QVector<std::shared_ptr<PrinterSetup>>& Shown();
  static QVector<bool>& ShownLandscape();

 private:
  // A printer for the setup, or for the platform's defaults in the given
  // orientation; it keeps the setup's printer unless the page goes to a
  // file.
  static std::unique_ptr<QPrinter> NewPrinter(const PrinterSetup* setup, bool landscapeByDefault,
                                              bool choosePrinter);
};

}  // namespace fw
