#include "SessionSecondProgram.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "SessionModel.h"
#include "mainwindow/MainEditingWindow.h"

namespace session {

namespace {

// A pixel of the selection's highlight, rounded as painting may round it.
bool IsHighlight(QRgb px) {
  return qBlue(px) >= 240 && qRed(px) <= 40 && qGreen(px) >= 110 && qGreen(px) <= 150;
}
// Pixels darker than this are the (dark) text's, not the fill's.
constexpr int kDarkestFill = 100;
// A cell shows the highlight once a tenth of its fill does.
constexpr int kHighlightShare = 10;
// The padding inside a cell and the grid lines above and below it.
constexpr int kSideClear = 3, kTopClear = 1;

// The colour most of the cell shows round its text; a cell showing the
// highlight gives none.
QString ColourShown(const QImage& image, const QRect& cell) {
  QHash<QRgb, int> counts;
  int light = 0, highlighted = 0;
  // A column no wider than its padding (a gap column of a negative
  // spacing) shows no colour of its own.
  QRect inside = cell.adjusted(kSideClear, kTopClear, -kSideClear, -kTopClear);
  inside = inside.isValid() ? inside.intersected(image.rect()) : QRect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb px = image.pixel(x, y) & 0xffffff;
      if (IsHighlight(px)) ++highlighted;
      if (qGray(px) < kDarkestFill) continue;
      ++counts[px];
      ++light;
    }
  QRgb most = 0;
  int best = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > best) {
      best = it.value();
      most = it.key();
    }
  return best > 0 && highlighted * kHighlightShare < light ? QColor(most).name() : QString();
}

}  // namespace

std::vector<std::string> WhatTheWindowShows(MainEditingWindow* w) {
  std::vector<std::string> v;
  const auto q = [](const QString& t) {
    return '"' + QString(t).replace("\n", "\\n").toStdString() + '"';
  };
  // A text as a Label File gives it back (the reader trims the blanks
  // round a field), which is all a second program can show.
  const auto saved = [&q](const QString& t) { return q(ReadBack(t)); };
  for (int st = 1; st <= 2; ++st) {
    ListboxMergable* g = st == 1 ? w->GridList() : w->GridList2();
    const QImage image = g->Widget()->grab().toImage();
    v.push_back("strip " + std::to_string(st) + ": " + std::to_string(g->ColumnCount()) +
                " columns, font " + q(g->TextFont()) + " " + std::to_string(g->TextSize()));
    for (int r = 0; r < std::min(2, g->ListCount()); ++r)
      for (int c = 0; c < g->ColumnCount(); ++c) {
        const CellInfo info = g->CellInfo(r, c);
        if (info.LeftColumn != c) continue;
        const QRect cell = g->CellRect(r, c);
        QString colour = ColourShown(image, cell);
        const fw::TextArea* e = g->ActiveCell();
        if (e && e->Visible()) colour.clear();
        v.push_back("strip " + std::to_string(st) + " cell " + std::to_string(r) + "," +
                    std::to_string(c) + ": " + saved(g->fw::Listbox::Cell(r, c)) + " over " +
                    std::to_string(info.Columns) + (g->CellBold(r, c) ? " bold" : "") +
                    " aligned " + std::to_string(g->CellAlignment(r, c)) +
                    (g->CellBorderLeft(r, c) == 4 ? " line" : "") + " " + colour.toStdString());
      }
  }
  // The texts kept for columns the layout does not show.
  const auto& hidden = w->HiddenLabelTexts();
  for (std::size_t line = 0; line < hidden.size(); ++line)
    for (std::size_t c = 0; c < hidden[line].size(); ++c)
      if (!hidden[line][c].isEmpty())
        v.push_back("hidden line " + std::to_string(line) + " column " + std::to_string(c) + ": " +
                    saved(hidden[line][c]));
  v.push_back("client " + saved(w->TextClientName()->Text()) + " number " +
              saved(w->TextPatchbayNumber()->Text()));
  v.push_back("font " + q(w->CurrentFont()->Text()) + " size " + q(w->FontSizeField()->Text()));
  v.push_back("dimensions " + q(w->TextFieldHeight()->Text()) + " " +
              q(w->TextFieldWidth()->Text()) + " " + q(w->TextFieldPoints()->Text()) + " " +
              q(w->TextFieldGaps()->Text()));
  return v;
}

// (h) A second program opens the file and must show what this window
// showed when it was saved. The colour of a cell highlighted in either
// window is not compared.
std::string CompareWithSecondProgram(const QString& path, const std::vector<std::string>& mine,
                                     long long& checks) {
  QTemporaryDir out;
  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QUORVIN_SHOW_FILE", path);
  env.insert("QUORVIN_SHOW_OUT", out.path() + "/view.txt");
  second.setProcessEnvironment(env);
  second.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Sessions.ShowALabelFile"});
  if (!second.waitForFinished(120000) || second.exitCode() != 0)
    return "(h) the second program did not run: " + second.readAllStandardError().toStdString();
  QFile file(out.path() + "/view.txt");
  if (!file.open(QIODevice::ReadOnly)) return "(h) the second program wrote no view";
  std::vector<std::string> theirs;
  for (const QByteArray& line : file.readAll().split('\n'))
    if (!line.isEmpty()) theirs.push_back(line.toStdString());
  ++checks;
  // A cell's line ends in its colour, " #rrggbb" (its text can hold a
  // " #" too).
  const auto stripColour = [](std::string line) {
    const std::size_t n = line.size();
    if (line.find(" cell ") != std::string::npos && n >= 8 && line.compare(n - 8, 2, " #") == 0)
      line.erase(n - 8);
    return line;
  };
  for (std::size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
    std::string a = i < mine.size() ? mine[i] : "(nothing)";
    std::string b = i < theirs.size() ? theirs[i] : "(nothing)";
    // A colour left out on one side is not compared.
    if (!a.empty() && !b.empty() && (a.back() == ' ' || b.back() == ' ')) {
      a = stripColour(a);
      b = stripColour(b);
      while (!a.empty() && a.back() == ' ') a.pop_back();
      while (!b.empty() && b.back() == ' ') b.pop_back();
    }
    if (a != b) {
      std::string failure = "(h) the second program opening ";
      failure += path.section('/', -1).toStdString();
      failure += " shows " + b;
      failure += ", this window showed " + a;
      return failure;
    }
  }
  return {};
}

}  // namespace session
