// Printing and page setup on the main window.
#include "document/ValueWindow.h"
#include "framework/MessageBox.h"
#include "framework/ModalInput.h"
#include "framework/PrintDialog.h"
#include "framework/PrinterSetup.h"
#include "mainwindow/MainEditingWindow.h"
#include "printing/PrintPage.h"

namespace {

const QString kNotCreated = QStringLiteral("The file could not be created!");

}  // namespace

// Always a fresh setup, landscape whatever the user chose or whether the
// dialog was confirmed: the two printed strips need the page's width.
void MainEditingWindow::PageSetup() {
  if (fw::ModalInput::Active()) return;
  CommitPendingEdits();
  auto setup = std::make_shared<fw::PrinterSetup>();
  PrinterSetup(setup);
  setup->PageSetupDialog();
  setup->Landscape(true);
}

void MainEditingWindow::PrintFiles() {
  if (!fw::ModalInput::Active()) PrintDocument();
}

// One page, drawn in drawing units of 1/3.7 mm from the paper's corner, so
// that the label prints true to scale; without a page setup the dialog
// opens in landscape, where the 1000-unit-wide page fits.
void MainEditingWindow::PrintDocument() {
  CommitPendingEdits();
  std::optional<fw::Graphics> page =
      fw::PrintDialog::Show(PrinterSetup(), PrintUnitsPerMm, /*landscapeByDefault=*/true);
  if (!page) return;

  // The fields as they stand: dimensions typed but not applied print too,
  // and the client name and patchbay number as their one line shows them
  // (a line break pasted into them as a blank; the document keeps it).
  const PrintPageTexts texts{TextClientName()->ShownText(),
                             TextPatchbayNumber()->ShownText(),
                             CurrentFont()->Text(),
                             FontSizeField()->Text(),
                             {TextFieldHeight()->Text(), TextFieldWidth()->Text(),
                              TextFieldPoints()->Text(), TextFieldGaps()->Text()}};
  const TrackedValuesTable& table = ValueWindow::Table();
  PrintPage::Draw(*page, texts, PrintTweakTop(), PrintTweakBottom(),
                  PrintedStrip::ForPatchbayRow(0, *GridList(), table),
                  PrintedStrip::ForPatchbayRow(1, *GridList2(), table));

  // The text walks took the printed columns' merged blocks apart; the
  // table brings them back with the applied layout and fields.
  LabelSpacingTemporary();
  ApplyAfterOpening();
  // Completes the page. One going into a file that did not get there whole
  // left nothing of itself, and an older file of that name as it was.
  const bool complete = fw::PrintDialog::Complete(*page);
  page.reset();
  if (!complete) fw::MessageBox::Show(kNotCreated, 48);
}
