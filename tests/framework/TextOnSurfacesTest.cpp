// Shortened labels, the fonts kept between paints, drawing straight on a
// painter handed in, and controls found by name.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <string>
#include <vector>

#include "framework/FontCache.h"
#include "framework/Graphics.h"
#include "framework/Label.h"
#include "framework/Listbox.h"
#include "framework/Picture.h"
#include "framework/PopupMenu.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Window.h"

namespace {

const QString kEllipsis(QChar(0x2026));

// What shortening is: walk the starts of the text that end at a
// grapheme-cluster boundary, shortest first. The first start wider than the
// room ends the walk and gives the longest start before it that fits with
// the ellipsis after it, or nothing when not even the ellipsis fits; a walk
// that reaches the end of the text gives the text itself.
QString ShortenedByTheRule(const fw::Graphics& g, const QString& text, double width) {
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  QList<qsizetype> starts{0};
  for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
    if (g.StringWidth(text.left(end)) > width) {
      for (qsizetype i = starts.size() - 1; i >= 0; --i)
        if (g.StringWidth(text.left(starts[i]) + kEllipsis) <= width)
          return text.left(starts[i]) + kEllipsis;
      return {};
    }
    starts << end;
  }
  return text;
}

// A recording surface that counts the characters it is asked to measure.
class CountingSurface : public fw::RecordingSurface {
 public:
  double StringWidth(const fw::DrawState& s, const QString& text) override {
    measured += text.size();
    return RecordingSurface::StringWidth(s, text);
  }
  qsizetype measured = 0;
};

}  // namespace

TEST(CondenseText, EdgesWithExactWidths) {
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 100, 20);
  g.TextSize(10);  // 6 pixels a character, the ellipsis too
  struct Case {
    QString text;
    double width;
    QString expected;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"", -1, ""},
      {"A", 6, "A"},           // one character, exactly fitting
      {"A", 5.9, ""},          // neither it nor the ellipsis fits
      {"Snare", 30, "Snare"},  // exactly fitting
      {"Snare", 29.9, "Sna" + kEllipsis},
      {"Snare", 12, "S" + kEllipsis},
      {"Snare", 11.9, kEllipsis},
      {"Snare", 6, kEllipsis},  // only the ellipsis
      {"Snare", 5.9, ""},       // nothing fits
      {"Overheads L", 1000, "Overheads L"},
      {"Overheads L", 60, "Overheads" + kEllipsis},
      // Never cut before a combining mark or inside a surrogate pair.
      {"e\u0301e\u0301e\u0301", 26, "e\u0301" + kEllipsis},
      {"e\u0301e\u0301e\u0301", 36, "e\u0301e\u0301e\u0301"},
      {"\U0001F941\U0001F941\U0001F941", 26, "\U0001F941" + kEllipsis},
      {"\U0001F941\U0001F941\U0001F941", 17.9, kEllipsis},
      {"ab\r\ncd", 27, "ab" + kEllipsis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.width));
    EXPECT_EQ(fw::CondenseText(g, c.text, c.width), c.expected);
  }
}

// Measured with real fonts, over every width from nothing to more than the
// whole text, in half pixels: texts of narrow and wide letters, ligatures,
// accents, and texts whose letters join, combine or take two code units.
TEST(CondenseText, FollowsTheRuleInRealFonts) {
  QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
  fw::Graphics g(std::make_shared<fw::PainterSurface>(&image), 200, 50);
  struct Font {
    const char* family;
    double size;
    bool bold, italic;
  };
  const Font fonts[] = {{"DejaVu Sans", 10, false, false},
                        {"DejaVu Serif", 13, true, false},
                        {"Nimbus Sans", 7, false, true},
                        {"DejaVu Sans Mono", 11, false, false},
                        {"System", 0, false, false}};
  const QStringList texts = {
      "",
      "W",
      "Hi",
      "Overheads",
      "Guitar amp L",
      "iiiiiiiiiiii",
      "WWWWWWWW",
      "office affluent",
      "AVATAR To Ty",
      "\u00c4\u00d6\u00dc \u00dfe\u0301",
      "x-y-z  w",
      QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd9\x83"),
      "Kick " + QString::fromUtf8("\xf0\x9f\xa5\x81") + " drum",
      "Tom 1\nTom 2",
      "\u6c34\u6ef4\u9f13\u8f6e\u5409\u4ed6 L",
      "Ro\u0308\u0301hre\u0301 a\u0323\u0302",
      "\U0001F1E9\U0001F1EA\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD"};
  for (const Font& f : fonts) {
    g.TextFont(f.family);
    g.TextSize(f.size);
    g.Bold(f.bold);
    g.Italic(f.italic);
    for (const QString& text : texts) {
      const double whole = g.StringWidth(text);
      for (double width = -1; width <= whole + 2; width += 0.5) {
        SCOPED_TRACE(QString("%1 %2: \"%3\" in %4")
                         .arg(f.family)
                         .arg(f.size)
                         .arg(text)
                         .arg(width)
                         .toStdString());
        ASSERT_EQ(fw::CondenseText(g, text, width), ShortenedByTheRule(g, text, width));
      }
    }
  }
}

// Shortening measures about as much text as fits the room, however long
// the text, in every script.
TEST(CondenseText, MeasuresOnlyAboutWhatFitsTheRoom) {
  auto counting = std::make_shared<CountingSurface>();
  fw::Graphics g(counting, 100, 20);
  g.TextSize(10);  // 6 pixels a code unit, so 10 code units fill the room
  const QStringList units = {"Kick ", "\u9f13", "e\u0301", "\U0001F941", "\u0645\u0631"};
  for (const QString& unit : units) {
    SCOPED_TRACE(unit.toStdString());
    const QString text = unit.repeated(10000 / unit.size());
    counting->measured = 0;
    const QString shortened = fw::CondenseText(g, text, 60);
    EXPECT_EQ(shortened, ShortenedByTheRule(g, text, 60));
    EXPECT_LT(counting->measured, 400);
  }
}

// Fonts are kept from one paint to the next; a text measured with the
// system font follows a change of the application's font.
TEST(TextMeasures, FollowTheApplicationsFont) {
  QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
  fw::Graphics g(std::make_shared<fw::PainterSurface>(&image), 200, 50);
  g.TextFont("System");
  g.TextSize(12);
  const QFont original = QGuiApplication::font();
  QFont sans(QStringLiteral("DejaVu Sans"));
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  QGuiApplication::setFont(sans);
  const double inSans = g.StringWidth("iiiiiiii");
  const int heightInSans = g.TextHeight();
  QGuiApplication::setFont(mono);
  const double inMono = g.StringWidth("iiiiiiii");
  QGuiApplication::setFont(sans);
  EXPECT_EQ(g.StringWidth("iiiiiiii"), inSans);
  EXPECT_EQ(g.TextHeight(), heightInSans);
  QGuiApplication::setFont(original);
  EXPECT_GT(inMono, inSans * 1.5);  // a monospaced i is as wide as a W
}

// A text measured on every paint is not laid out again, however many texts
// each paint measures once, short or long.
// Every name the design gives the system font ("System", "SmallSystem",
// none) shows in Liberation Sans in the controls' texts, the list headings
// among them, whose widths the controls were laid out for; drawn surfaces
// (the strips, the printed page) and text areas (the in-cell editors) keep
// the application's font for it, as the labels' own texts always have.
TEST(SystemFontNames, AreLiberationSansInControlsOnlyWhateverTheirSpelling) {
  const QString appFamily = QFontInfo(QGuiApplication::font()).family();
  ASSERT_NE(appFamily.toStdString(), "Liberation Sans");  // else the two could not be told apart
  for (const QString name : {"System", "SmallSystem", ""}) {
    SCOPED_TRACE(name.toStdString());
    fw::Label label;
    label.TextFont(name);
    EXPECT_EQ(QFontInfo(label.Widget()->font()).family().toStdString(), "Liberation Sans");
    fw::PopupMenu menu;
    menu.TextFont(name);
    EXPECT_EQ(QFontInfo(menu.Widget()->font()).family().toStdString(), "Liberation Sans");

    fw::Listbox list;
    list.ColumnCount(1);
    list.HasHeading(true);
    list.Heading(0, "Name");
    list.TextFont(name);
    list.SetBounds(0, 0, 200, 100);
    auto recorded = std::make_shared<fw::RecordingSurface>();
    fw::Graphics lg(recorded, 200, 100);
    list.Paint(lg);
    std::vector<std::string> headingFonts;
    for (const fw::DrawOp& op : recorded->Ops())
      if (op.kind == fw::DrawOp::String && op.text == "Name")
        headingFonts.push_back(op.state.textFont.toStdString());
    EXPECT_EQ(headingFonts, std::vector<std::string>{"Liberation Sans"});

    fw::TextArea area;
    area.TextFont(name);
    EXPECT_EQ(QFontInfo(area.Editor()->font()).family().toStdString(), appFamily.toStdString());

    QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
    fw::Graphics g(std::make_shared<fw::PainterSurface>(&image), 200, 50);
    g.TextSize(12);
    g.TextFont(appFamily);
    const double inAppFont = g.StringWidth("Guitar amp L");
    g.TextFont(name);
    EXPECT_EQ(g.StringWidth("Guitar amp L"), inAppFont);
  }
}

TEST(TextMeasures, KeptWhileInUseAcrossBusyPaints) {
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  fw::CachedFont font(QFont(QStringLiteral("DejaVu Sans")), &image, 1);
  const QString kept = QStringLiteral("Kick drum");
  struct Paint {
    int texts, length;
  };
  for (const Paint paint : {Paint{5000, 8}, Paint{200, 1000}}) {
    SCOPED_TRACE(std::to_string(paint.texts) + " texts of " + std::to_string(paint.length));
    for (int round = 0; round < 4; ++round) {
      font.Advance(kept);
      for (int i = 0; i < paint.texts; ++i)
        font.Advance(QString::number(round * 100000 + i).repeated(paint.length / 6 + 1));
    }
    const std::size_t before = font.LaidOut();
    font.Advance(kept);
    EXPECT_EQ(font.LaidOut(), before);
  }
}

namespace {

// A picture with every kind of operation over it, each in its own clip and
// origin, as a list box paints its cells.
void PaintSampleCells(fw::Graphics& g, const fw::Picture& picture) {
  for (int i = 0; i < 12; ++i) {
    fw::Graphics cell = g.Clip(2 + (i % 4) * 40, 2 + (i / 4) * 30, 38, 28);
    cell.ForeColor(fw::RGB(20 * i, 255 - 15 * i, 90));
    cell.FillRect(0, 0, 38, 28);
    cell.TextFont(i % 3 == 0 ? "DejaVu Serif" : "DejaVu Sans");
    cell.TextSize(8 + i % 4);
    cell.Bold(i % 2 == 1);
    cell.Underline(i == 5);
    cell.ForeColor(i % 5 == 0 ? fw::RGB(255, 255, 255) : fw::RGB(0, 0, 0));
    cell.Transparency(i == 7 ? 40 : 0);
    cell.DrawString("Label number " + QString::number(i), 2, 12, 34, true);
    cell.Transparency(0);
    switch (i % 6) {
      case 0: cell.DrawLine(0, 27, 37, 0); break;  // slanted: drawn with a pen
      case 1: cell.DrawOval(4, 14, 20, 12); break;
      case 2: cell.FillOval(20, 16, 10, 10); break;
      case 3: cell.DrawPicture(picture, 10, 14, 16, 12); break;
      case 4: cell.DrawRect(1, 1, 36, 26); break;
      default: cell.DrawLine(0, 20, 37, 20); break;
    }
    cell.DrawString("again", 4, 24);  // after the other operations
    // A block wider than its cell, from an origin left of it.
    fw::Graphics block = cell.Clip(-20, 0, 80, 28);
    block.DrawString("block text", 0, 20);
  }
}

}  // namespace

// Drawing straight on a painter handed in draws exactly what saving and
// restoring its state around every operation draws (the painter that clips
// by itself takes that way), and leaves the painter as it was handed in.
TEST(PainterSurface, DrawsOnAPainterAsWithItsStateSavedForEachOperation) {
  fw::Picture picture(8, 8);
  {
    fw::Graphics p = picture.Graphics();
    p.ForeColor(fw::RGB(200, 0, 200));
    p.FillRect(0, 0, 8, 4);
  }
  QImage direct(170, 100, QImage::Format_ARGB32_Premultiplied);
  QImage saved(170, 100, QImage::Format_ARGB32_Premultiplied);
  direct.fill(Qt::white);
  saved.fill(Qt::white);
  {
    QPainter p(&direct);
    const QFont font = p.font();
    const QPainter::RenderHints hints = p.renderHints();
    p.setPen(Qt::red);
    {
      fw::Graphics g(std::make_shared<fw::PainterSurface>(&p), 170, 100);
      PaintSampleCells(g, picture);
    }
    EXPECT_FALSE(p.hasClipping());
    EXPECT_TRUE(p.worldTransform().isIdentity());
    EXPECT_EQ(p.pen().color(), QColor(Qt::red));
    EXPECT_EQ(p.font(), font);
    EXPECT_EQ(p.renderHints(), hints);
  }
  {
    QPainter p(&saved);
    p.setClipRect(QRect(0, 0, 170, 100));
    fw::Graphics g(std::make_shared<fw::PainterSurface>(&p), 170, 100);
    PaintSampleCells(g, picture);
  }
  EXPECT_TRUE(direct == saved);
}

// Controls are found by the names they were registered under, the first of
// a name first, and by a new name once renamed.
TEST(Window, FindsControlsByName) {
  fw::Window w;
  auto* a = w.New<fw::TextField>();
  auto* b = w.New<fw::TextField>();
  w._AddControl("First", a);
  w._AddControl("Second", b);
  EXPECT_EQ(w._ControlByName("First"), a);
  EXPECT_EQ(w._ControlByName("Second"), b);
  EXPECT_EQ(w._ControlByName("first"), nullptr);
  EXPECT_EQ(w._ControlByName("Third"), nullptr);
  b->Name("Third");
  EXPECT_EQ(w._ControlByName("Second"), nullptr);
  EXPECT_EQ(w._ControlByName("Third"), b);
  a->Name("Third");  // now two of that name: the first registered wins
  EXPECT_EQ(w._ControlByName("Third"), a);
  EXPECT_EQ(w._ControlByName("First"), nullptr);
  auto* c = w.New<fw::TextField>();
  w._AddControl("First", c);
  EXPECT_EQ(w._ControlByName("First"), c);
  EXPECT_THROW(w._AddControl("Third", w.New<fw::TextField>()), fw::RuntimeException);
}
