#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "framework/PrintDialog.h"
#include "framework/PrinterSetup.h"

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
