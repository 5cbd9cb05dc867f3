#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "framework/Graphics.h"

// A recorded page as text, one drawing operation a line with the state it
// was drawn in, for comparing with a golden page kept beside the tests:
//   text  35 40 "Client Project Name:  " SystemFont 8 regular #000000
//   line  25 67 1000 67 pen 1x1 #000000
//   fill  170 65 26 30 #8cc63f opaque
namespace RecordedPage {

inline QString Colour(fw::Color c) {
  return QStringLiteral("#%1%2%3")
      .arg(fw::Red(c), 2, 16, QLatin1Char('0'))
      .arg(fw::Green(c), 2, 16, QLatin1Char('0'))
      .arg(fw::Blue(c), 2, 16, QLatin1Char('0'));
}

inline QString Describe(const fw::DrawOp& op) {
  const fw::DrawState& s = op.state;
  const auto n = [](double v) { return QString::number(v); };
  switch (op.kind) {
    case fw::DrawOp::String:
      return QStringLiteral("text  %1 %2 \"%3\" %4 %5%6 %7 %8")
          .arg(n(op.x), n(op.y), op.text, s.textFont, n(s.textSize),
               s.textUnit == fw::TextUnit::Pixel ? QString() : QStringLiteral(" unit?"),
               s.bold ? QStringLiteral("bold") : QStringLiteral("regular"), Colour(s.foreColor));
    case fw::DrawOp::Line:
      return QStringLiteral("line  %1 %2 %3 %4 pen %5x%6 %7")
          .arg(n(op.x), n(op.y), n(op.x2()), n(op.y2()), n(s.penWidth), n(s.penHeight),
               Colour(s.foreColor));
    case fw::DrawOp::FillRect:
      return QStringLiteral("fill  %1 %2 %3 %4 %5 %6")
          .arg(n(op.x), n(op.y), n(op.w), n(op.h), Colour(s.foreColor),
               s.transparency == 0 ? QStringLiteral("opaque")
                                   : QStringLiteral("transparency %1").arg(s.transparency));
    default:
      return QStringLiteral("other %1 %2 %3 %4 %5")
          .arg(int(op.kind))
          .arg(op.x)
          .arg(op.y)
          .arg(op.w)
          .arg(op.h);
  }
}

inline QStringList Describe(const fw::RecordingSurface& page) {
  QStringList lines;
  for (const auto& op : page.Ops()) lines << Describe(op);
  return lines;
}

// Compares a page with its golden file. QUORVIN_WRITE_GOLDEN=1 writes the
// file instead, for a change of the page that has been checked by hand.
inline void ExpectMatchesGolden(const fw::RecordingSurface& page, const QString& path) {
  const QStringList actual = Describe(page);
  if (qEnvironmentVariableIntValue("QUORVIN_WRITE_GOLDEN") == 1) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    out.write((actual.join('\n') + '\n').toUtf8());
    return;
  }
  QFile in(path);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no golden page " << path.toStdString();
  QStringList expected = QString::fromUtf8(in.readAll()).split('\n');
  if (!expected.isEmpty() && expected.back().isEmpty()) expected.removeLast();
  // Line by line, so that a difference names the operation; the first few
  // differences are enough to see what moved.
  int differences = 0;
  for (qsizetype i = 0; i < std::min(actual.size(), expected.size()) && differences < 5; ++i) {
    if (actual[i] == expected[i]) continue;
    ++differences;
    ADD_FAILURE() << "operation " << i << "\n  drawn:  " << actual[i].toStdString()
                  << "\n  golden: " << expected[i].toStdString();
  }
  EXPECT_EQ(actual.size(), expected.size()) << "operations on the page";
}

}  // namespace RecordedPage
