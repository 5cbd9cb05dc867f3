#pragma once
#include <functional>
#include <memory>

#include "framework/Seams.h"

class QPrinter;

namespace fw {

// A page setup: paper, margins, orientation and printer as the platform's
// page-setup dialog edits them. A new one holds the platform's defaults.
class PrinterSetup {
 public:
  PrinterSetup();
  ~PrinterSetup();
  PrinterSetup(const PrinterSetup&) = delete;
  PrinterSetup& operator=(const PrinterSetup&) = delete;

  bool Landscape() const;
  void Landscape(bool on);

  // Shows the page-setup dialog without a parent window; true when the
  // user confirmed. A cancelled dialog leaves the setup as it was.
  bool PageSetupDialog();

  // Test seam: each answer plays the user at one dialog: it may change the
  // setup as the dialog would and returns whether the user confirmed.
  using Answer = std::function<bool(PrinterSetup&)>;
  static ScriptedAnswers<Answer>& Script();

 private:
  friend class PrintDialog;
  // Gives a printer this setup's page layout and orientation, and its
  // printer unless the page goes to a file.
  void ApplyTo(QPrinter& printer, bool choosePrinter = true) const;
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
