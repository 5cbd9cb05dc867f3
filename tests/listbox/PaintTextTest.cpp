#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/Errors.h"
#include "framework/Text.h"
#include "listbox/PaintText.h"

// Fixed metrics of the recording surface at text size 10: a character is
// 6 px wide, a line 12 px high, the baseline 9 px below its top. PaintText
// keeps 4 px of the width free, so width 40 leaves 36 px: six characters.

namespace {

struct Line {
  QString text;
  double x, y;
  bool operator==(const Line&) const = default;
};

void PrintTo(const Line& l, std::ostream* os) {
  *os << '"' << l.text.toStdString() << "\" at (" << l.x << ", " << l.y << ')';
}

struct Layout {
  QString text;
  int width = 40, height = 30;
  int vert = 1, horiz = 1, gap = 0, xOffset = 0, yOffset = 0;
};

std::vector<Line> Paint(const Layout& l) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, l.width, l.height);
  g.TextSize(10);
  const int eol = int(l.text.indexOf(fw::EndOfLine())) + 1;
  PaintText(g, l.text, l.width, l.height, l.vert, l.horiz, l.gap, l.xOffset, l.yOffset, eol);
  std::vector<Line> out;
  for (const auto& op : rec->Ops(fw::DrawOp::String)) out.push_back({op.text, op.x, op.y});
  return out;
}

const QString E(QChar(0x2026));
const QString NL = fw::EndOfLine();

struct Case {
  const char* name;
  Layout layout;
  std::vector<Line> expected;
};

class PaintTextCases : public ::testing::TestWithParam<Case> {};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string out;
  for (const char* p = info.param.name; *p; ++p) out += std::isalnum(uchar(*p)) ? *p : '_';
  return out;
}

TEST_P(PaintTextCases, LaysOutAndPlacesLines) {
  EXPECT_EQ(Paint(GetParam().layout), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Wrapping, PaintTextCases,
    ::testing::Values(
        // Room for "abc de": the break falls after the blank, which stays on a
        // left-aligned line and goes for centred or right-aligned ones.
        Case{"after a blank, left", {"abc defgh"}, {{"abc ", 0, 9}, {"defgh", 0, 21}}},
        Case{"after a blank, centred",
             {"abc defgh", 40, 30, 1, 2},
             {{"abc", 9, 9}, {"defgh", 3, 21}}},
        Case{"after a blank, right",
             {"abc defgh", 40, 30, 1, 3},
             {{"abc", 18, 9}, {"defgh", 6, 21}}},
        Case{"hyphen stays on the first line", {"ab-cdefg"}, {{"ab-", 0, 9}, {"cdefg", 0, 21}}},
        Case{"hard break after what fits", {"abcdefghij"}, {{"abcdef", 0, 9}, {"ghij", 0, 21}}},
        // Room for less than two characters: one a line, even one that does not fit.
        Case{"one character a line", {"abc", 8, 48}, {{"a", 0, 9}, {"b", 0, 21}, {"c", 0, 33}}},
        // A hard break just before a blank must not leave an empty line.
        Case{"no blank line after a hard break",
             {"abcdef ghijklmn", 40, 36},
             {{"abcdef", 0, 9}, {"ghijk", 0, 21}, {"lmn", 0, 33}}},
        Case{"a paragraph's first line keeps its indent, later ones do not",
             {"  ab cd", 34, 30},
             {{"  ab ", 0, 9}, {"cd", 0, 21}}},
        Case{"hard line break", {"ab" + NL + "cd", 40, 30}, {{"ab", 0, 9}, {"cd", 0, 21}}},
        // Two lines of room: the second keeps 6 px free for the ellipsis.
        Case{"ellipsis when lines run out",
             {"aaa bbb ccc ddd"},
             {{"aaa ", 0, 9}, {"bbb " + E, 0, 21}}},
        // One line of room below the offset; the next paragraph does not fit.
        Case{"ellipsis across paragraphs",
             {"aaa" + NL + "bbb", 40, 30, 1, 1, 0, 0, 10},
             {{"aaa" + E, 0, 19}}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Placement, PaintTextCases,
    ::testing::Values(
        // A block of two lines (24 px) in 44 px: centred starts 10 px lower
        // than top-aligned, bottom-aligned 20 px.
        Case{"top", {"abc defgh", 40, 44, 1}, {{"abc ", 0, 9}, {"defgh", 0, 21}}},
        Case{"centred", {"abc defgh", 40, 44, 0}, {{"abc ", 0, 19}, {"defgh", 0, 31}}},
        Case{"centred (code 2)", {"abc defgh", 40, 44, 2}, {{"abc ", 0, 19}, {"defgh", 0, 31}}},
        Case{"bottom", {"abc defgh", 40, 44, 3}, {{"abc ", 0, 29}, {"defgh", 0, 41}}},
        Case{"line gap", {"abc defgh", 40, 44, 1, 1, 4}, {{"abc ", 0, 9}, {"defgh", 0, 25}}},
        Case{"left with offset",
             {"abc defgh", 40, 30, 1, 1, 0, 2},
             {{"abc ", 2, 9}, {"defgh", 2, 21}}},
        // Wrapped right-aligned text ends at the usable width whatever the offset.
        Case{"right ignores the offset",
             {"abc defgh", 40, 30, 1, 3, 0, -5},
             {{"abc", 18, 9}, {"defgh", 6, 21}}},
        Case{"centred adds the offset",
             {"abc defgh", 40, 30, 1, 2, 0, -2},
             {{"abc", 7, 9}, {"defgh", 1, 21}}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    OneLine, PaintTextCases,
    ::testing::Values(
        // Fits the width minus 4 px: one line although wrapping is allowed.
        Case{"fits, centred vertically", {"abcdef", 40, 30, 0}, {{"abcdef", 0, 18}}},
        Case{"right with offset", {"abc", 40, 20, 0, 3, -1, -5}, {{"abc", 13, 13}}},
        Case{"centred", {"abc", 40, 20, 1, 2, -1}, {{"abc", 9, 9}}},
        Case{"bottom", {"abc", 40, 20, 3, 1, -1}, {{"abc", 0, 17}}},
        // No taller than a line: drawn at x 0 whatever the alignment.
        Case{"no room to align", {"abc", 40, 12, 0, 3, -1, 5, 2}, {{"abc", 0, 11}}},
        Case{"first paragraph and an ellipsis",
             {"ab" + NL + "cd", 40, 20, 1, 1, -1},
             {{"ab" + E, 0, 9}}},
        // Too low for two lines: one line, shortened by the surface.
        Case{"too low to wrap", {"abcdefghij", 40, 20, 1, 1, 0}, {{"abcde" + E, 0, 9}}}),
    CaseName);

TEST(PaintText, UnknownAlignmentCodesAreErrors) {
  struct Bad {
    Layout layout;
    QString message;
  };
  const QString prefix = "ListboxModule.ListboxClass.PaintText: undefined value for ";
  for (const Bad& b : std::vector<Bad>{{{"abc defgh", 40, 30, 5}, prefix + "VertAlign: 5"},
                                       {{"abc", 40, 20, 7, 1, -1}, prefix + "VertAlign: 7"},
                                       {{"abc defgh", 40, 30, 1, 4}, prefix + "HorizAlign: 4"},
                                       {{"abc", 40, 20, 1, 9, -1}, prefix + "HorizAlign: 9"}}) {
    try {
      Paint(b.layout);
      ADD_FAILURE() << "no error for " << b.message.toStdString();
    } catch (const fw::OutOfBoundsException& e) {
      EXPECT_EQ(e.Message(), b.message);
      EXPECT_EQ(e.ErrorNumber(), 0);
    }
  }
  // A rectangle no taller than a line looks at neither code.
  EXPECT_EQ(Paint({"abc", 40, 12, 5, 9, -1}), (std::vector<Line>{{"abc", 0, 9}}));
}

}  // namespace
