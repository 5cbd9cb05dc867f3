// A user's whole journey through the real program, offscreen: started as
// main() starts it, driven only by clicks, keys, shortcuts and tool buttons,
// with the dialogs answered as the user would answer them. Labels typed into
// both strips are merged, made bold, coloured and given divider lines, the
// font grows, the client fields are filled, the document is saved and the
// program quit; started again, the file is opened and printed into a PDF.
// The strips, the fields, the saved file and the printed page must all show
// what was made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "document/LabelPalette.h"
#include "framework/Application.h"
#include "framework/FileDialogs.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/PrintDialog.h"
#include "mainwindow/MainEditingWindow.h"
#include "support/DocumentFiles.h"
#include "support/ProgramFolderFixture.h"
#include "support/TestFiles.h"
#include "support/WindowWait.h"

namespace {

// Texts and colours compared as std::string, which failure messages show
// as text.
std::string Str(const QString& s) { return s.toStdString(); }
std::string Str(const QColor& c) { return c.name().toStdString(); }

const QString kQuestion =
    "Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";

// A label the user types, and what is done to it.
struct Label {
  int strip, row, column;
  QString text;
  bool merged = false;
  bool bold = false;
  bool divider = false;
  int colour = 0;  // colour code, 0 none
};

// Typed before the save.
const Label kKick{1, 0, 2, "Kick", false, true, false, 1};  // bold, yellow
const Label kSnare{1, 0, 4, "Snare", true};                 // merged
const Label kTom{1, 1, 10, "Tom", false, false, true};      // divider line
const Label kVox{2, 0, 6, "Vox", true};                     // merged
const Label kBass{2, 1, 30, "Bass", false, true, true, 4};  // bold, line, blue
// Typed after it.
const Label kExtra{2, 0, 40, "Extra"};

const QString kClient = "Rockfield";
const QString kPatchbay = "12";

// One word of the printed page, in millimetres from the paper's top left.
struct Word {
  QString text;
  double left, top, right, bottom;
  double middleX() const { return (left + right) / 2; }
  double middleY() const { return (top + bottom) / 2; }
};

// The printed page's measures, in millimetres from the paper's corner, at
// 3.7 drawing units a millimetre. Each strip prints in two pieces, in bands
// 80 units apart; a piece's first column starts one column width (7 mm)
// plus the 15-unit margin from the paper's left edge.
constexpr double kUnitsPerMm = 3.7;
constexpr double kPieceLeft = (7 * kUnitsPerMm + 15) / kUnitsPerMm;  // 11.05 mm
double BandMiddle(int band) { return 80.0 * band / kUnitsPerMm; }

// Where a label prints: its band and the x of its text's middle. Columns 0
// to 23 print in the strip's left piece (its first band), 7 mm apart;
// columns 25 to 48 in the right piece (the band below it), which begins
// with columns 22 and 23, then the 10 mm gap column, then 25 on. A merged
// pair's text is centred on the pair.
struct Printed {
  int band;
  double x;
};
Printed WherePrinted(const Label& l) {
  const double half = l.merged ? 7.0 : 3.5;
  const int firstBand = l.strip == 1 ? 1 : 3;
  if (l.column < 24) return {firstBand, kPieceLeft + 7.0 * l.column + half};
  return {firstBand + 1, kPieceLeft + 2 * 7.0 + 10.0 + 7.0 * (l.column - 25) + half};
}

class Journey : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramFolderTest::SetUp());
    fw::ImplicitInstance<SplashScreen>::Discard();
    ASSERT_NO_FATAL_FAILURE(files_.Begin());
    SplashScreen::Period() = 20;
  }
  void TearDown() override {
    EndProgram();
    SplashScreen::Period() = 5000;
    ProgramFolderTest::TearDown();
    files_.End();
  }

  static void DiscardWindows() {
    ProgramFolderTest::DiscardWindows();
    fw::ImplicitInstance<SplashScreen>::Discard();
  }

  // ---- The user's steps

  // Starts the program as main() does (the splash shortened) and waits for
  // its window.
  void StartProgram() {
    app_ = StartQuorvin(*fw::Application::Instance());
    ASSERT_NE(MainEditingWindow::Existing(), nullptr) << "no main window after start-up";
    w_ = &MainEditingWindow::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_->TopWidget(), kWindowWaitMs));
    w_->TopWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_->TopWidget(), kWindowWaitMs));
  }
  // The program has quit (under test a quit only notes its code): the
  // windows go, then the application object, as at the end of main().
  void EndProgram() {
    DiscardWindows();
    app_.reset();
    w_ = nullptr;
  }

  ListboxMergable* Strip(int s) { return s == 1 ? w_->GridList() : w_->GridList2(); }

  void ClickCell(int strip, int row, int column) {
    QTest::mouseClick(Strip(strip)->Widget(), Qt::LeftButton, Qt::NoModifier,
                      Strip(strip)->CellRect(row, column).center());
    QApplication::processEvents();
  }
  // Keys go to whatever has the keyboard focus.
  void PressKey(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
    QTest::keyClick(focus, key);
    QApplication::processEvents();
  }
  void TypeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
    QTest::keyClicks(focus, text);
    QApplication::processEvents();
  }
  // Clicks the cell, opens its editor with the key (which is not typed)
  // and types. The edit stays open: Return in a single cell's editor starts
  // a new line, so the user's next click, command or tool button ends it.
  void TypeIntoCell(const Label& l, Qt::Key opener = Qt::Key_Return) {
    ClickCell(l.strip, l.row, l.column);
    PressKey(opener);
    fw::TextArea* editor = Strip(l.strip)->ActiveCell();
    ASSERT_TRUE(editor && editor->Visible())
        << "no editor opened on strip " << l.strip << " cell " << l.row << "," << l.column;
    TypeText(l.text);
    EXPECT_EQ(Str(editor->Text()), Str(l.text)) << "the editor does not show what was typed";
  }
  void PressShortcut(const char* keys) {
    EXPECT_TRUE(fw::Application::Instance()->PressKey(keys))
        << keys << " was not taken by a menu item";
    QApplication::processEvents();
  }
  void PushToolButton(fw::BevelButton* button) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    QApplication::processEvents();
  }
  fw::BevelButton* ColourButton(int code) {
    switch (code) {
      case 1: return w_->ToolButtonYellow();
      case 2: return w_->ToolButtonOrange();
      case 3: return w_->ToolButtonGreen();
      case 4: return w_->ToolButtonBlue();
      default: return w_->ToolButtonWhite();
    }
  }
  void TypeIntoField(fw::TextField* field, const QString& text) {
    QTest::mouseClick(field->LineEdit(), Qt::LeftButton);
    TypeText(text);
  }

  // ---- What the window shows

  // The colour in the middle of a cell, as the strip paints it.
  QColor ShownColour(int strip, int row, int column) {
    const QImage image = Strip(strip)->Widget()->grab().toImage();
    return image.pixelColor(Strip(strip)->CellRect(row, column).center());
  }
  static QColor Colour(int code) {
    const auto c = LabelPalette::ColourOf(QString::number(code));
    return c ? QColor(fw::Red(*c), fw::Green(*c), fw::Blue(*c)) : QColor(255, 255, 255);
  }

  void ExpectStripsShow(const std::vector<Label>& labels, const char* when) {
    SCOPED_TRACE(when);
    for (const Label& l : labels) {
      SCOPED_TRACE(l.text.toStdString());
      ListboxMergable* s = Strip(l.strip);
      EXPECT_EQ(Str(s->Cell(l.row, l.column)), Str(l.text)) << "text";
      const CellInfo block = s->CellInfo(l.row, l.column);
      EXPECT_EQ(block.Columns, l.merged ? 2 : 1) << "merged with the next cell";
      EXPECT_EQ(block.LeftColumn, l.column);
      EXPECT_EQ(s->CellBold(l.row, l.column), l.bold) << "bold";
      EXPECT_EQ(s->CellBorderLeft(l.row, l.column), l.divider ? 4 : 0) << "divider line";
      // A colour covers both lines of the column; the other line is empty
      // there, so the middle of its cell shows the colour alone.
      EXPECT_EQ(Str(ShownColour(l.strip, 1 - l.row, l.column)), Str(Colour(l.colour))) << "colour";
    }
  }
  void ExpectFieldsShow(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Str(w_->TextClientName()->Text()), Str(kClient));
    EXPECT_EQ(Str(w_->TextPatchbayNumber()->Text()), Str(kPatchbay));
    EXPECT_EQ(Str(w_->FontSizeField()->Text()), "11") << "the font up button grows 10 to 11";
    EXPECT_EQ(w_->GridList()->TextSize(), 11);
    EXPECT_EQ(w_->GridList2()->TextSize(), 11);
  }

  // ---- The saved file

  // One record of the saved file, split into its fields, and one field.
  QStringList SavedRecord(int record) {
    QFile f(File());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n').value(record).split(',');
  }
  std::string Saved(int record, int field) { return Str(SavedRecord(record).value(field)); }
  // Each label's text is on its line's record (Top 1, Bottom 1, Top 2,
  // Bottom 2: records 0 to 3); its flags and colour are in the table's
  // rows (record 4 + row), each line's at its group's first row plus the
  // line's index.
  void ExpectFileHolds(const std::vector<Label>& labels, const char* when) {
    SCOPED_TRACE(when);
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    for (const Label& l : labels) {
      SCOPED_TRACE(l.text.toStdString());
      const int line = (l.strip - 1) * 2 + l.row;
      EXPECT_EQ(Saved(line, l.column), Str(l.text)) << "text";
      EXPECT_EQ(Saved(4 + 4 + line, l.column), flag(l.merged)) << "merge flag";
      if (l.merged) {
        EXPECT_EQ(Saved(line, l.column + 1), "") << "a merged pair keeps one text";
      }
      EXPECT_EQ(Saved(4 + 10 + line, l.column), flag(l.divider)) << "line flag";
      EXPECT_EQ(Saved(4 + 14 + line, l.column), flag(l.bold)) << "bold flag";
      // The colour of a strip's column, on both its lines (rows 22 and 23
      // for strip 1, 24 and 25 for strip 2).
      const std::string colour = l.colour ? std::to_string(l.colour) : "";
      for (int r = 0; r < 2; ++r)
        EXPECT_EQ(Saved(4 + 22 + (l.strip - 1) * 2 + r, l.column), colour)
            << "colour code, line " << r;
    }
    // The settings row: System Spacing, the font (none was chosen), its
    // size and the client fields.
    EXPECT_EQ(Str(SavedRecord(4 + 9).mid(0, 8).join(',')),
              Str(QStringList({"7", "7", "48", "10", "", "11", kClient, kPatchbay}).join(',')))
        << "the settings row: height, width, points, group spacing, font, font size, client "
           "project name, patchbay number";
  }

  // ---- The printed page

  // Its words, in millimetres; ligatures ("fi") as their letters.
  std::vector<Word> PrintedWords() {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
      ADD_FAILURE() << "pdftotext is missing: scripts/setup installs poppler-utils";
      return {};
    }
    const QString html = files_.Path("page.html");
    QProcess p;
    p.start(tool, {"-bbox", Pdf(), html});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(html);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text.count("<page "), 1) << "one page";
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
                                         R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    constexpr double mmPerPoint = 25.4 / 72;
    std::vector<Word> words;
    for (auto m = word.globalMatch(text); m.hasNext();) {
      const auto w = m.next();
      const auto mm = [&w](int i) { return w.captured(i).toDouble() * mmPerPoint; };
      words.push_back(
          {w.captured(5).normalized(QString::NormalizationForm_KC), mm(1), mm(2), mm(3), mm(4)});
    }
    return words;
  }
  // Its top 100 mm, where the four bands of the strips lie, rendered in
  // colour at 10 pixels a millimetre (uncompressed, which is quicker).
  QImage PrintedImage() {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) {
      ADD_FAILURE() << "pdftoppm is missing: scripts/setup installs poppler-utils";
      return {};
    }
    QProcess p;
    p.start(tool,
            {"-r", "254", "-y", "0", "-H", "1000", "-singlefile", Pdf(), files_.Path("page")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QImage(files_.Path("page.ppm"));
  }

  // The header holds the client fields' values, the labels' texts print in
  // reading order (the labels given in that order), each in its band and
  // column, at the label size; the colours fill their columns and the
  // divider lines stand at their columns' left edges.
  void ExpectPageShows(const std::vector<Label>& labels) {
    const std::vector<Word> words = PrintedWords();
    const auto find = [&words](const QString& text) -> std::optional<Word> {
      for (const Word& w : words)
        if (w.text == text) return w;
      return std::nullopt;
    };
    // The values stand right of their captions, 120 units plus the margin
    // from the left, the name above the number.
    const auto client = find(kClient);
    const auto number = find(kPatchbay);
    ASSERT_TRUE(client) << "the client project name is not on the page";
    ASSERT_TRUE(number) << "the patchbay number is not on the page";
    EXPECT_NEAR(client->left, (120 + 15) / kUnitsPerMm, 1.0);
    EXPECT_NEAR(number->left, (120 + 15) / kUnitsPerMm, 1.0);
    EXPECT_LT(client->bottom, number->bottom);

    // Below the header, by half band (each text line has its own), then
    // left to right.
    std::vector<Word> texts;
    for (const Word& w : words)
      if (w.top > BandMiddle(1) - 7) texts.push_back(w);
    const auto line = [](const Word& w) { return std::floor(w.middleY() / (BandMiddle(1) / 2)); };
    std::sort(texts.begin(), texts.end(), [&line](const Word& a, const Word& b) {
      return line(a) != line(b) ? line(a) < line(b) : a.left < b.left;
    });
    QStringList printed, typed;
    for (const Word& w : texts) printed << w.text;
    for (const Label& l : labels) typed << l.text;
    ASSERT_EQ(Str(printed.join(' ')), Str(typed.join(' ')))
        << "the labels printed, in reading order";
    // The header's text is 8 drawing units high.
    const double unit = (client->bottom - client->top) / 8;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const Label& l = labels[i];
      const Word& w = texts[i];
      SCOPED_TRACE(l.text.toStdString());
      const Printed at = WherePrinted(l);
      EXPECT_NEAR(w.middleX(), at.x, 1.0) << "x of the text's middle";
      // The top line prints above the band's middle, the bottom line below.
      const double middle = BandMiddle(at.band);
      const double below = l.row == 0 ? middle - w.middleY() : w.middleY() - middle;
      EXPECT_GT(below, 0) << "printed on the wrong line of band " << at.band;
      EXPECT_LT(below, 3.5) << "printed outside band " << at.band;
      EXPECT_NEAR((w.bottom - w.top) / unit, 11, 0.5) << "text size";
    }

    const QImage page = PrintedImage();
    ASSERT_FALSE(page.isNull());
    constexpr double pxPerMm = 10;
    for (const Label& l : labels) {
      SCOPED_TRACE(l.text.toStdString());
      const Printed at = WherePrinted(l);
      // The colour, in the column's other (empty) line.
      const double middle = BandMiddle(at.band) * pxPerMm;
      const double otherLine = middle + (l.row == 0 ? 17.5 : -17.5);
      EXPECT_EQ(Str(page.pixelColor(int(at.x * pxPerMm), int(otherLine))), Str(Colour(l.colour)))
          << "colour of the printed column";
      // A divider runs from the band's middle through the label's half
      // band, longer than any letter's stroke.
      const int lineX = int(std::lround((at.x - (l.merged ? 7.0 : 3.5)) * pxPerMm));
      const int from = int(l.row == 0 ? middle - 35 : middle);
      int longest = 0;
      for (int x = lineX - 3; x <= lineX + 3; ++x)
        for (int y = from, run = 0; y <= from + 35; ++y) {
          run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
          longest = std::max(longest, run);
        }
      EXPECT_EQ(longest >= 30, l.divider)
          << "divider line at the column's left edge: a dark run of " << longest << " pixels";
    }
  }

  QString File() const { return files_.Path("journey.lbl"); }
  QString Pdf() const { return files_.Path("journey.pdf"); }

  DocumentFiles files_;
  std::unique_ptr<App> app_;
  MainEditingWindow* w_ = nullptr;
};

}  // namespace

TEST_F(Journey, WhatTheUserMadeIsSavedReopenedAndPrinted) {
  // ---- The first run starts on an untitled label.
  StartProgram();
  ASSERT_EQ(Str(w_->Title()), "Quorvin Version 2.0");
  ASSERT_TRUE(fw::MessageBox::Log().isEmpty()) << fw::MessageBox::Log()[0].text.toStdString();

  // Labels in both strips. Each typed text is stored by the next command.
  TypeIntoCell(kKick);
  PushToolButton(w_->ToolButtonBold());
  EXPECT_TRUE(w_->GridList()->CellBold(0, 2)) << "the Bold button made nothing bold";
  PushToolButton(ColourButton(kKick.colour));
  EXPECT_EQ(Str(ShownColour(1, 1, 2)), Str(Colour(kKick.colour)))
      << "the yellow button coloured nothing";

  TypeIntoCell(kSnare);
  PressShortcut("Cmd+F");
  EXPECT_EQ(w_->GridList()->CellInfo(0, 5).LeftColumn, 4) << "Cmd+F merged nothing";

  TypeIntoCell(kTom, Qt::Key_T);  // a letter opens the editor too
  PressShortcut("Cmd+D");
  EXPECT_EQ(w_->GridList()->CellBorderLeft(1, 10), 4) << "Cmd+D drew no line";

  TypeIntoCell(kVox);
  PressShortcut("Cmd+F");

  TypeIntoCell(kBass);
  PushToolButton(ColourButton(kBass.colour));
  PushToolButton(w_->ToolButtonBold());
  PressShortcut("Cmd+D");

  // The font one size up, the client fields filled.
  PushToolButton(w_->ToolButtonFontUp());
  EXPECT_EQ(Str(w_->FontSizeField()->Text()), "11") << "the font up button changed nothing";
  TypeIntoField(w_->TextClientName(), kClient);
  TypeIntoField(w_->TextPatchbayNumber(), kPatchbay);

  const std::vector<Label> made{kKick, kSnare, kTom, kVox, kBass};
  EXPECT_EQ(Str(w_->Title()), "Quorvin *unsaved changes");
  ExpectStripsShow(made, "as made");
  ExpectFieldsShow("as typed");

  // ---- Save through the save dialog; the number field still has the
  // focus, and what it shows is saved.
  fw::FileDialogs::Script().Push(File());
  PressShortcut("Cmd+S");
  ASSERT_TRUE(QFile::exists(File())) << "Cmd+S saved no file";
  EXPECT_EQ(Str(w_->Title()), "journey.lbl");
  EXPECT_EQ(w_->FileIsDirty(), 0) << "saved, yet marked unsaved";
  ExpectFileHolds(made, "saved");
  ExpectStripsShow(made, "after the save");
  ExpectFieldsShow("after the save");

  // ---- One change more, then quit: the question is asked. Cancel keeps
  // the program running and saves nothing; Yes saves into the document's
  // file, without a dialog, and quits.
  TypeIntoCell(kExtra);
  EXPECT_EQ(Str(w_->Title()), "journey.lbl *unsaved changes");
  fw::MessageBox::Script().Push(fw::MessageBox::Cancel);
  PressShortcut("Cmd+Q");
  ASSERT_EQ(fw::MessageBox::Log().size(), 1) << "Cmd+Q with unsaved changes asked nothing";
  EXPECT_EQ(Str(fw::MessageBox::Log()[0].text), Str(kQuestion));
  EXPECT_TRUE(Quits().empty()) << "Cancel quit all the same";
  EXPECT_EQ(w_->FileIsDirty(), 1);
  EXPECT_EQ(Saved(2, kExtra.column), "") << "Cancel saved";

  fw::MessageBox::Script().Push(fw::MessageBox::Yes);
  PressShortcut("Cmd+Q");
  EXPECT_EQ(fw::MessageBox::Log().size(), 2) << "the second Cmd+Q asked nothing";
  EXPECT_EQ(Quits(), std::vector<int>{0}) << "Yes did not quit";
  EXPECT_EQ(w_->FileIsDirty(), 0);
  const std::vector<Label> saved{kKick, kSnare, kTom, kVox, kExtra, kBass};  // printed order
  ExpectFileHolds(saved, "saved by Yes");
  EndProgram();

  // ---- The second run starts afresh.
  StartProgram();
  EXPECT_EQ(Str(w_->Title()), "Quorvin Version 2.0");
  EXPECT_EQ(Str(w_->GridList()->Cell(0, 2)), "");
  EXPECT_EQ(Str(w_->TextClientName()->Text()), "");
  EXPECT_EQ(Str(w_->FontSizeField()->Text()), "10");

  // ---- Open through the open dialog; a fresh document asks nothing.
  fw::FileDialogs::Script().Push(File());
  PressShortcut("Cmd+O");
  EXPECT_EQ(Str(w_->Title()), "journey.lbl") << "Cmd+O opened nothing";
  EXPECT_EQ(w_->FileIsDirty(), 0);
  EXPECT_EQ(fw::MessageBox::Log().size(), 2) << "a message was shown";
  ExpectStripsShow(saved, "opened");
  ExpectFieldsShow("opened");

  // ---- Print into a PDF file chosen in the print dialog; the document
  // stays as it was.
  fw::PrintDialog::PrintToFileScript().Push(Pdf());
  PressShortcut("Cmd+P");
  ASSERT_TRUE(QFile::exists(Pdf())) << "Cmd+P printed nothing";
  EXPECT_EQ(fw::PrintDialog::ShownLandscape(), QVector<bool>({true}));
  ExpectStripsShow(saved, "printed");
  EXPECT_EQ(w_->FileIsDirty(), 0);
  ExpectPageShows(saved);

  // ---- Nothing changed since the file was opened: the quit asks nothing.
  PressShortcut("Cmd+Q");
  EXPECT_EQ(fw::MessageBox::Log().size(), 2) << "an unchanged document was asked about";
  EXPECT_EQ(Quits(), (std::vector<int>{0, 0})) << "Cmd+Q did not quit";
}
