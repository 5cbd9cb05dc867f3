#pragma once
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "framework/Graphics.h"
#include "mergegrid/ListboxMergable.h"
#include "printing/PrintPage.h"
#include "support/TestFiles.h"

// Two label strips of two text lines and the document table beside them,
// printed onto a recording page (text size 10: 6 units a character, text
// height 12). The table is fresh: "0" in the merge, line and bold rows.
struct PrintPageFixture : ::testing::Test {
  ListboxMergable strip1{"GridList"};
  ListboxMergable strip2{"GridList2"};
  fw::Listbox table{"GridlistMerged"};
  std::shared_ptr<fw::RecordingSurface> rec = std::make_shared<fw::RecordingSurface>();
  PrintPageTexts texts{"Studio A", "3", "System Font", "10", {"7", "7", "48", "10"}};

  void SetUp() override {
    for (ListboxMergable* s : {&strip1, &strip2}) Columns(*s, 49);
    table.ColumnCount(49);
    for (int r = 0; r < 26; ++r) table.AddRow();
    for (int r : {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17})
      for (int c = 0; c < 49; ++c) table.Cell(r, c, "0");
  }

  static void Columns(ListboxMergable& s, int columns) {
    s.DeleteAllRows();
    s.ColumnCount(columns);
    s.AddRow();
    s.AddRow();
  }

  void Print(int tweakTop = 2, int tweakBottom = -2) {
    fw::Graphics page(rec, 1034, 799);
    PrintPage::Draw(page, texts, tweakTop, tweakBottom,
                    PrintedStrip::ForPatchbayRow(0, strip1, table),
                    PrintedStrip::ForPatchbayRow(1, strip2, table));
  }

  static inline const QString kHeaderFont = "SystemFont";

  // Band 1 to 6 of a page position: band k is centred on y = 80 k.
  static int Band(double y) { return int((y + 40) / 80); }

  // The operations of one kind, of one band (0: all bands), the header's
  // texts left out.
  std::vector<fw::DrawOp> Ops(fw::DrawOp::Kind kind, int band = 0, bool withEmpty = false) const {
    std::vector<fw::DrawOp> out;
    for (const auto& op : rec->Ops(kind)) {
      const double y = kind == fw::DrawOp::FillRect ? op.y + 2 : op.y;
      if (band && Band(y) != band) continue;
      if (kind == fw::DrawOp::String && !withEmpty && op.text.isEmpty()) continue;
      if (op.state.textFont == kHeaderFont) continue;
      out.push_back(op);
    }
    return out;
  }
  // Texts of a band, in drawing order.
  QStringList Texts(int band) const {
    QStringList l;
    for (const auto& op : Ops(fw::DrawOp::String, band)) l << op.text;
    return l;
  }
  // Left edges of the fills or the vertical lines of a band.
  std::vector<int> Xs(fw::DrawOp::Kind kind, int band) const {
    std::vector<int> xs;
    for (const auto& op : Ops(kind, band))
      if (kind != fw::DrawOp::Line || op.x == op.x2()) xs.push_back(int(op.x));
    return xs;
  }
};
