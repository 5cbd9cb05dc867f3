// Randomized user sessions on the real window. Each session starts the
// program as main() does (offscreen), then takes a seeded random sequence of
// user actions, each done as the user does it: clicks and Shift-clicks on the
// strips, keys (also with Option) to whatever has the keyboard focus, menu
// shortcuts, tool buttons, pop-up choices, typing into the fields, texts
// pasted from the clipboard, the wheel over the controls, Apply, Save, Save
// As, New, Open and Print, with the dialogs answered through the seams. Beside the
// window it keeps a model of what the user should see (SessionModel.h), and
// after every step it checks the window against it:
//   (a) the strips show the model's texts, blocks, lines and bold;
//   (b) the values table holds the model's flags, colours and settings;
//   (c) the keyboard focus is where the user last clicked or typed (or the
//       strip whose edit a command ended), and keys acted only there;
//   (d) a document that differs from the last save or open is marked
//       unsaved, and the title says what the mark and the file say;
//   (e) a saved file, read back by the format's rules, holds the model's
//       document;
//   (f) no crash, no error report, no message box the step did not expect;
// and, without going through the model:
//   (g) no label is lost: every text the strips showed before a step is in
//       the same cell after it, unless the step's plain meaning empties or
//       replaces that cell;
//   (h) a second program (this test's binary, Sessions.ShowALabelFile)
//       opens a saved file and shows what this window showed;
//   (i) what the user sees, measured: the strips' left edge and column
//       widths worked out from the accepted dimensions, the point numbers,
//       each cell's alignment and the background colour of its pixels;
//   (j) after Print, every label text on the page in its strip's bands and
//       its column, bold where the strip shows it bold;
//   (k) no text lies under a block: a later cell of a block the strips show
//       holds none, and neither does a column of a saved file that its
//       merge flags make a later cell of a block.
// Each session starts on a Label File the test writes (texts in most
// cells, several scripts, odd quoting, merges, lines, bold, colours), and
// drafts actions for where the focus is, so that most drafted ones run.
// A failing session prints its seed, its failing step and its steps
// shortened to those that still fail. QUORVIN_SESSIONS (how many, default a
// short budget), QUORVIN_SEED (the first seed, or the one to replay) and
// QUORVIN_STEPS set the run; `./test --sessions N [--seed S]` sets them.
// QUORVIN_MAX_FAILURES (default 1) stops the run, over every process that
// shares QUORVIN_STOP_FILE. QUORVIN_SESSIONS_EVERY_SAVE=1 opens every save
// in a second program, not only each session's last.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SessionModel.h"
#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "document/TrackedValuesTable.h"
#include "document/ValueWindow.h"
#include "framework/Application.h"
#include "framework/BevelButton.h"
#include "framework/FileDialogs.h"
#include "framework/Fonts.h"
#include "framework/ImplicitInstance.h"
#include "framework/MessageBox.h"
#include "framework/PopupMenu.h"
#include "framework/PrintDialog.h"
#include "framework/ProgramFolder.h"
#include "framework/Seams.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/UserPatchbays.h"
#include "support/TestFiles.h"

using namespace session;

namespace {

const QStringList kFonts = {"Alpha Sans", "Beta Serif", "Gamma Mono"};
const QString kQuestion =
    "Your file has UNSAVED CHANGES.  Do you wish to save your file before continuing?";

// ---- Actions

enum class Kind {
  Click,         // a: strip, b: row, c: column, d: shift
  Key,           // key: to whatever has the focus, d: with Option (Alt)
  Type,          // text: typed into whatever has the focus
  ClickField,    // a: 0 name, 1 number, 2..5 height, width, points, gaps
  SetDimension,  // a: field 0..3, text: the value (clicked, emptied, typed)
  Command,       // a: Cmd, b: 0 shortcut, 1 tool button
  Colour,        // a: colour code
  ChooseFont,    // a: row
  ChooseBay,     // a: -1 the user's, 0..3 built-in
  Apply,
  Save,    // text: the dialog's answer ("" cancel) when one is shown
  SaveAs,  // text: the dialog's answer
  New,     // a: answer to the question, text: the save dialog's answer
  Open,    // a: answer, text: the open dialog's answer, text2: a save dialog's
  Print,
  Resize,  // a, b: the window's new width and height
  // text2: the control's name; a: notches away from the user (negative:
  // towards), b: 1 the sideways wheel
  Wheel,
  // text: a text another program put on the clipboard, pasted with Cmd+V
  // into whatever has the focus (a: 0) or into the emptied group spacing
  // field (a: 1)
  PasteText,
};
enum Cmd { Copy, Paste, Merge, Unmerge, Draw, Erase, Bold, FontUp, FontDown, kCmds };
const char* const kCmdNames[] = {"Copy",  "Paste", "Merge",  "Unmerge", "Draw",
                                 "Erase", "Bold",  "FontUp", "FontDown"};
const char* const kShortcuts[] = {"Cmd+C", "Cmd+V", "Cmd+F", "Cmd+R", "Cmd+D",
                                  "Cmd+E", nullptr, nullptr, nullptr};
// Input a user gives the window while one of the step's dialogs is up.
enum class During { Nothing, Click, Key, Shortcut, Button };
const char* const kDuringShortcuts[] = {"Cmd+N", "Cmd+O", "Cmd+S", "Cmd+P",
                                        "Cmd+V", "Cmd+F", "Cmd+D", "Cmd+R"};
const Qt::Key kDuringKeys[] = {Qt::Key_Q, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Right};
const char* const kDuringButtons[] = {"Bold", "Merge", "Apply", "yellow"};

struct Action {
  Kind kind = Kind::Apply;
  int a = 0, b = 0, c = 0, d = 0;
  Qt::Key key = Qt::Key_unknown;
  QString text, text2;
  // While the step's first dialog is up: what (da: strip or item, db, dc:
  // the cell clicked).
  During during = During::Nothing;
  int da = 0, db = 0, dc = 0;

  // A pasted text as a step list shows it: a long one by its start and
  // length.
  static std::string Shortened(const QString& t) {
    QString shown = t.size() > 60 ? t.left(40) : t;
    shown.replace("\n", "\\n");
    std::string o = '"' + shown.toStdString() + '"';
    if (t.size() > 60) o += "... (" + std::to_string(t.size()) + " characters)";
    return o;
  }

  std::string Describe() const {
    std::ostringstream o;
    const auto answer = [](int code) {
      return code == fw::MessageBox::Yes ? "Yes" : code == fw::MessageBox::No ? "No" : "Cancel";
    };
    const auto dialog = [](const QString& t) {
      return t.isEmpty() ? std::string("cancelled") : t.section('/', -1).toStdString();
    };
    switch (kind) {
      case Kind::Click:
        o << (d ? "Shift-click" : "click") << " strip " << a << " cell " << b << "," << c;
        break;
      case Kind::Key:
        o << "key "
          << QKeySequence(d ? QKeyCombination(Qt::AltModifier, key) : key).toString().toStdString();
        break;
      case Kind::Type: o << "type \"" << text.toStdString() << '"'; break;
      case Kind::ClickField: {
        const char* names[] = {"client name", "patchbay number", "height",
                               "width",       "points",          "group spacing"};
        o << "click the " << names[a] << " field";
        break;
      }
      case Kind::SetDimension: {
        const char* names[] = {"height", "width", "points", "group spacing"};
        o << "type " << text.toStdString() << " into the " << names[a] << " field";
        break;
      }
      case Kind::Command:
        o << kCmdNames[a] << (b ? " (tool button)" : std::string(" (") + kShortcuts[a] + ")");
        break;
      case Kind::Colour: o << "colour button " << a; break;
      case Kind::ChooseFont: o << "font menu: " << kFonts[a].toStdString(); break;
      case Kind::ChooseBay:
        o << (a < 0 ? std::string("user patchbay 0") : "built-in patchbay " + std::to_string(a));
        break;
      case Kind::Apply: o << "Apply"; break;
      case Kind::Save: o << "Save (Cmd+S), dialog " << dialog(text); break;
      case Kind::SaveAs: o << "Save As, dialog " << dialog(text); break;
      case Kind::New:
        o << "New (Cmd+N), question " << answer(a) << ", dialog " << dialog(text);
        break;
      case Kind::Open:
        o << "Open (Cmd+O), question " << answer(a) << ", save dialog " << dialog(text2)
          << ", open dialog " << dialog(text);
        break;
      case Kind::Print: o << "Print to a file (Cmd+P)"; break;
      case Kind::Resize: o << "resize the window to " << a << " x " << b; break;
      case Kind::Wheel:
        o << (b ? "the sideways wheel " : "the wheel ") << a << " notches over "
          << text2.toStdString();
        break;
      case Kind::PasteText:
        o << "another program copies " << Shortened(text) << ", then Cmd+V"
          << (a ? " into the emptied group spacing field" : "");
        break;
    }
    switch (during) {
      case During::Nothing: break;
      case During::Click:
        o << "; with the dialog up, click strip " << da << " cell " << db << "," << dc;
        break;
      case During::Key:
        o << "; with the dialog up, key " << QKeySequence(kDuringKeys[da]).toString().toStdString();
        break;
      case During::Shortcut: o << "; with the dialog up, " << kDuringShortcuts[da]; break;
      case During::Button:
        o << "; with the dialog up, the " << kDuringButtons[da] << " button";
        break;
    }
    return o.str();
  }
};

// ---- The session

class Session {
 public:
  Session(const QString& dir, std::uint64_t seed) : dir_(dir), rng_(seed) {}

  // Runs the given steps (or, when none are given, `count` generated ones)
  // and returns the failure, empty when the session passed. Steps that make
  // no sense in the state the model is in are skipped.
  std::string Run(std::vector<Action>* steps, int count) {
    Begin();
    std::string failure = failure_;
    const bool generate = steps->empty();
    for (int i = 0; failure.empty() && (generate ? i < count : i < int(steps->size())); ++i) {
      ReadRowSelection();
      Action act;
      if (generate) {
        if (!Generate(&act)) continue;
        ++run;
        steps->push_back(act);
      } else {
        act = (*steps)[std::size_t(i)];
      }
      failure = Step(act);
      if (!failure.empty()) {
        const std::size_t number = generate ? steps->size() : std::size_t(i + 1);
        failure = "step " + std::to_string(number) + " (" + act.Describe() + "): " + failure;
      } else {
        CountCells();
      }
    }
    // (h) At least the session's last save is opened by a second program.
    if (failure.empty() && !lastSave_.isEmpty() && !everySave_) {
      failure = CompareWithSecondProgram(lastSave_, lastSaveView_);
      if (!failure.empty()) failure = "after the session, the last save: " + failure;
    }
    End();
    return failure;
  }

  // What the window shows of the document, line by line: every cell's text
  // as a Label File gives it back (a block's in its first cell), block,
  // bold, alignment, line and painted
  // colour, the client fields, the font, its size and the dimensions.
  // Cells under the selection's highlight or an open edit give no colour.
  static std::vector<std::string> View(MainEditingWindow* w) {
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
          QString colour;
          // The colour most of the cell shows round its (dark) text; a
          // cell showing the highlight gives none.
          const auto isHighlight = [](QRgb px) {
            return qBlue(px) >= 240 && qRed(px) <= 40 && qGreen(px) >= 110 && qGreen(px) <= 150;
          };
          QHash<QRgb, int> counts;
          int light = 0, highlighted = 0;
          // A column no wider than its padding (a gap column of a negative
          // spacing) shows no colour of its own.
          QRect inside = cell.adjusted(3, 1, -3, -1);
          inside = inside.isValid() ? inside.intersected(image.rect()) : QRect();
          for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
              const QRgb px = image.pixel(x, y) & 0xffffff;
              if (isHighlight(px)) ++highlighted;
              if (qGray(px) < 100) continue;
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
          if (best > 0 && highlighted * 10 < light) colour = QColor(most).name();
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
          v.push_back("hidden line " + std::to_string(line) + " column " + std::to_string(c) +
                      ": " + saved(hidden[line][c]));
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
  std::string CompareWithSecondProgram(const QString& path, const std::vector<std::string>& mine) {
    QTemporaryDir out;
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVIN_SHOW_FILE", path);
    env.insert("QUORVIN_SHOW_OUT", out.path() + "/view.txt");
    second.setProcessEnvironment(env);
    second.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=Sessions.ShowALabelFile"});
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
      if (a.size() && b.size() && (a.back() == ' ' || b.back() == ' ')) {
        a = stripColour(a);
        b = stripColour(b);
        while (!a.empty() && a.back() == ' ') a.pop_back();
        while (!b.empty() && b.back() == ' ') b.pop_back();
      }
      if (a != b)
        return "(h) the second program opening " + path.section('/', -1).toStdString() + " shows " +
               b + ", this window showed " + a;
    }
    return {};
  }

  // The second program's part: open the file as a user does and write down
  // what the window shows.
  void ShowFile(const QString& path, const QString& out) {
    child_ = true;
    Begin();
    fw::FileDialogs::Script().Push(path);
    Shortcut("Cmd+O");
    QFile file(out);
    if (file.open(QIODevice::WriteOnly))
      for (const std::string& line : View(w_)) file.write((line + "\n").c_str());
    End();
  }

  long long stepsRun = 0, checks = 0;
  long long drafted = 0, run = 0;        // actions drafted, and those taken
  long long cellSum = 0, cellSteps = 0;  // non-empty label cells after each step
  // Whether every save is opened by a second program, not only the last.
  static inline bool everySave_ = false;
  static void EverySave(bool on) { everySave_ = on; }

 private:
  // The label cells the strips show with a text (a block counts once).
  void CountCells() {
    int n = 0;
    for (int st = 1; st <= 2; ++st)
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < m_.columns; ++c) {
          const Line& l = m_.L(st, r);
          if (l.span[c] != 0 && !l.text[c].isEmpty()) ++n;
        }
    cellSum += n;
    ++cellSteps;
  }

  // ---- Start and end: the program as main() starts it.
  void Begin() {
    fw::ProgramFolder::Override(dir_);
    QFile::remove(dir_ + "/user.bay");
    {
      QFile f(dir_ + "/user.bay");
      f.open(QIODevice::WriteOnly);
      f.write("Mine,6,7,40,5\n");
    }
    {
      QFile f(dir_ + "/junk.lbl");
      f.open(QIODevice::WriteOnly);
      f.write("not a label\n");
    }
    for (const char* name : {"a.lbl", "b.lbl"}) QFile::remove(dir_ + "/" + name);
    Discard();
    fw::Fonts::Override(kFonts);
    ClearSeams();
    fw::Seams::Activate([this](const QString& what) {
      if (failure_.empty()) failure_ = "unanswered " + what.toStdString();
    });
    SplashScreen::Period() = 1;
    app_ = StartQuorvin(*fw::Application::Instance());
    w_ = MainEditingWindow::Existing();
    if (!w_) {
      failure_ = "no main window after start-up";
      return;
    }
    w_->TopWidget()->activateWindow();
    if (!QTest::qWaitForWindowActive(w_->TopWidget()))
      failure_ = "the window did not become active";
    // The splash closes itself.
    for (int i = 0; i < 50 && fw::ImplicitInstance<SplashScreen>::Existing(); ++i) QTest::qWait(2);
    QApplication::processEvents();
    m_ = Model();
    QGuiApplication::clipboard()->clear();
    fw::MessageBox::Log().clear();
    if (failure_.empty()) failure_ = Check();
    // Two Label Files written by the test: the session starts on the first
    // (most of the time), and may open the other later.
    if (child_) return;
    m_.saved[dir_ + "/given.lbl"] = WriteLabelFile(dir_ + "/given.lbl");
    m_.saved[dir_ + "/other.lbl"] = WriteLabelFile(dir_ + "/other.lbl");
    if (failure_.empty() && Pick(12) != 0) {
      Action open;
      open.kind = Kind::Open;
      open.a = fw::MessageBox::Yes;
      open.text = dir_ + "/given.lbl";
      failure_ = Step(open);
      if (!failure_.empty()) failure_ = "opening the first file: " + failure_;
    }
  }

  // A Label File as a user's might be: text in most cells of the columns
  // the label shows and in the others, which a layout may hide,
  // merges, lines, bold, colours, dimensions within the accepted ranges,
  // the settings row, sometimes a copy reference, and rows no command uses.
  // Fields are written by the format's rules; returns the document as the
  // reader gives it back.
  Document WriteLabelFile(const QString& path) {
    Document d;
    static const std::vector<Bay> shapes = {
        {"7", "7", "48", "10"},     {"5", "6.65", "48", "8"}, {"5", "6.58", "48", "6"},
        {"8", "12.2", "24", "0"},   {"6", "7", "40", "5"},    {"10", "8", "44", "0"},
        {"3.5", "9", "36", ""},     {"14", "6", "47", "10"},  {"1", "8", "21", "5"},
        {"12", "15.5", "22", "12"}, {"7", "7.5", "48", "13"}, {"4", "4", "20", "0"}};
    const Bay& b = shapes[std::size_t(Pick(int(shapes.size())))];
    const int points = int(ReadNumber(b.points));
    const int shown = QString(b.gaps) == "0" ? points : points + 1;
    const int gap = ReadNumber(b.gaps) != 0 ? points / 2 : -1;
    for (auto& row : d.texts) row.fill("");
    for (int r = 0; r < 45; ++r) d.rows[r].fill("");
    for (int r : {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17}) d.rows[r].fill("0");
    const auto set = [&d](int row, int c, const QString& t) { d.rows[row][std::size_t(c)] = t; };
    for (int line = 0; line < 4; ++line) {
      const int mergeRow = 4 + line;
      for (int c = 0; c < kColumns; ++c) {
        if (Pick(10) < 8) d.texts[std::size_t(line)][std::size_t(c)] = RandomText(40, true);
        if (Pick(10) == 0) set(10 + line, c, "1");
        if (Pick(10) == 0) set(14 + line, c, "1");
        // A pair here and there, and sometimes a pair next to a pair: one
        // block of three.
        const bool mergeable = c + 1 < shown && c != gap && c != gap - 1;
        if (mergeable && Pick(8) == 0) {
          set(mergeRow, c, "1");
          if (c + 2 < shown && c + 1 != gap - 1 && Pick(4) == 0) set(mergeRow, ++c, "1");
          if (c + 1 < kColumns) d.texts[std::size_t(line)][std::size_t(c + 1)] = "";
          ++c;
        }
      }
    }
    static const QStringList codes = {"0", "1", "2", "3", "4", "", "1", "4"};
    for (int row = 22; row < 26; ++row)
      for (int c = 0; c < kColumns; ++c) set(row, c, codes[Pick(int(codes.size()))]);
    // Rows no command uses are kept as they come.
    for (int row : {0, 1, 2, 3, 18, 19, 20, 21, 26, 30, 44})
      if (Pick(3) == 0) set(row, Pick(kColumns), RandomText(8, true));
    const QStringList captions = {
        "Height", "Width", "Points", "Group Spacing", "Font", "Point", "Name", "PB#",  "Notes", "",
        "",       "",      "",       "CPY:",          "R0/1", "Rows",  "Col",  "Strt", "Grid"};
    for (int c = 0; c < captions.size(); ++c) set(8, c, captions[c]);
    set(9, 0, b.height);
    set(9, 1, b.width);
    set(9, 2, b.points);
    set(9, 3, b.gaps);
    set(9, 4, Pick(3) ? kFonts[Pick(int(kFonts.size()))] : QString());
    static const QStringList sizes = {"10", "12", "9", "14", "8"};
    set(9, 5, Pick(6) == 0 ? QString() : sizes[Pick(int(sizes.size()))]);
    set(9, 6, Pick(4) ? RandomText(20, false) : QString());
    set(9, 7, Pick(4) ? QString::number(1 + Pick(99)) : QString());
    set(9, 8, Pick(3) ? RandomText(30, true) : QString());
    if (Pick(3) == 0) {
      const int rows = 1 + Pick(2), cols = rows == 2 ? 1 + Pick(3) : 1 + Pick(4);
      set(9, 14, QString::number(Pick(2)));
      set(9, 15, QString::number(rows));
      set(9, 16, QString::number(cols));
      set(9, 17, QString::number(Pick(shown - cols)));
      set(9, 18, QString::number(1 + Pick(2)));
    }
    // Written by the format's rules; now and then with the rows a saved
    // file has after row 44, which the reader leaves.
    const auto field = [](const QString& t) {
      const QString trimmed = TrimBlanks(t);
      if (t.contains(',') || t.contains('\n') || t.contains('\r') || trimmed.startsWith('"'))
        return '"' + QString(t).replace("\"", "\"\"") + '"';
      return t;
    };
    QString text;
    const auto record = [&](const std::array<QString, kColumns>& cells) {
      QStringList fields;
      for (const QString& t : cells) fields << field(t);
      text += fields.join(',') + '\n';
    };
    for (const auto& line : d.texts) record(line);
    for (int r = 0; r < 45; ++r) record(d.rows[r]);
    if (Pick(2)) {
      std::array<QString, kColumns> spare;
      for (int r = 45; r < 86; ++r) record(spare);
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
    return d;
  }
  void End() {
    Discard();
    app_.reset();
    w_ = nullptr;
    fw::Fonts::Override(std::nullopt);
    fw::ProgramFolder::Override({});
    ClearSeams();
    fw::Seams::Activate(
        [](const QString& what) { ADD_FAILURE() << "Unanswered " << what.toStdString(); });
  }
  static void ClearSeams() {
    fw::MessageBox::Script().Clear();
    fw::MessageBox::Log().clear();
    fw::FileDialogs::Script().Clear();
    fw::PrintDialog::PrintToFileScript().Clear();
    fw::PrintDialog::Script().Clear();
    fw::Application::QuitLog().clear();
  }
  static void Discard() {
    fw::ImplicitInstance<MainEditingWindow>::Discard();
    ValueWindow::Discard();
    UserPatchbays::Discard();
    fw::ImplicitInstance<SplashScreen>::Discard();
  }

  // ---- Generating an action the model can follow

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  template <class T>
  const T& PickOf(const std::vector<T>& v) {
    return v[std::size_t(Pick(int(v.size())))];
  }
  QString File() { return dir_ + "/" + (Pick(2) ? "a.lbl" : "b.lbl"); }

  bool Generate(Action* out) {
    for (int tries = 0; tries < 50; ++tries) {
      Action a = Draft();
      ++drafted;
      Model trial = m_;
      if (Predict(trial, a)) {
        *out = a;
        return true;
      }
    }
    return false;
  }

  // A label text of 1 to `most` characters in one or two scripts, as the
  // Label File reader gives it back: no blanks around it. For a file it may
  // also hold characters typing cannot give (line breaks, characters beyond
  // the basic plane, combining accents) and quotes in odd places.
  QString RandomText(int most, bool forFile) {
    static const QStringList scripts = {
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789  ",
        "0123456789-+/&().!?#'",
        "\u03b1\u03b2\u03b3\u03b4\u03b5\u03b6\u03b7\u03b8\u03bb\u03bc\u03c0\u03c3\u03c9\u0394\u03a9"
        " ",
        "\u0430\u0431\u0432\u0433\u0434\u0436\u0437\u0438\u043a\u043b\u043c\u043d\u043e\u043f"
        "\u0411\u0414\u0416 ",
        "\u9f13\u519b\u8d1d\u65af\u5409\u4ed6\u4eba\u58f0\u6df7\u54cd\u952e\u76d8\u5de6\u53f3",
        "\u00e9\u00e8\u00fc\u00f6\u00f1\u00e7\u00e5\u00f8\u00df\u00c9 ",
        ",\"",
    };
    const int length = 1 + Pick(std::max(1, most));
    const int first = Pick(int(scripts.size()) - 1), second = Pick(int(scripts.size()));
    QString t;
    while (t.size() < length) {
      const QString& pool = scripts[Pick(4) ? first : second];
      t += pool[Pick(int(pool.size()))];
      if (forFile && Pick(30) == 0) {
        static const QStringList odd = {"\n",      "\U0001F3B8", "\U0001F941",
                                        "e\u0301", "\"\"",       " \"x\" "};
        t += odd[Pick(int(odd.size()))];
      }
    }
    if (forFile && Pick(12) == 0) t = '"' + t + '"';
    t = TrimBlanks(t);
    return t.isEmpty() ? QString("x") : t;
  }

  // A text copied in another program: mostly short, now and then long,
  // rarely very long; some with line endings.
  QString PastedText() {
    const int kind = Pick(100);
    const int most = kind < 85 ? 200 : kind < 98 ? 5000 : 100000;
    QString t = RandomText(most, Pick(3) == 0);
    if (Pick(4) == 0) {
      // Never between the two halves of a character beyond the basic plane:
      // no program puts half a character on the clipboard.
      const QString ending = Pick(2) ? "\n" : "\nx\n";
      int at = Pick(int(t.size()) + 1);
      if (at < t.size() && t[at].isLowSurrogate()) ++at;
      t.insert(at, ending);
    }
    return t;
  }

  Action PopPlan() {
    Action a = plan_.front();
    plan_.erase(plan_.begin());
    return a;
  }
  // Points that cut a block of the label (of two or three cells), applied,
  // then the points it had, applied again: the block must come back whole.
  // The user may do other things in between.
  bool PlanCutAndRestore() {
    struct Block {
      int anchor, width;
    };
    std::vector<Block> blocks;
    for (int s = 1; s <= 2; ++s)
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < m_.columns; ++c)
          if (m_.L(s, r).span[std::size_t(c)] > 1) blocks.push_back({c, m_.L(s, r).span[c]});
    if (blocks.empty()) return false;
    const Block b = PickOf(blocks);
    const int shown = b.anchor + 1 + Pick(b.width - 1);  // columns left after the cut
    const int points = m_.table[9][3] == "0" ? shown : shown - 1;
    if (points < 20) return false;
    Action cut;
    cut.kind = Kind::SetDimension;
    cut.a = 2;
    cut.text = QString::number(points);
    Action apply;
    apply.kind = Kind::Apply;
    // The points as the layout took them (the field takes digits only).
    Action restore = cut;
    restore.text = QString::number(Whole(ReadNumber(m_.table[9][2])));
    plan_ = {cut, apply, restore, apply};
    return true;
  }

  // The wheel over a control: a pop-up menu, a strip or any control shown.
  Action DraftWheel() {
    std::vector<QString> popups, lists, all;
    for (fw::Control* c : w_->Controls()) {
      if (!c->Visible() || !c->Widget()) continue;
      all.push_back(c->Name());
      if (dynamic_cast<fw::PopupMenu*>(c)) popups.push_back(c->Name());
      if (dynamic_cast<fw::Listbox*>(c)) lists.push_back(c->Name());
    }
    Action a;
    a.kind = Kind::Wheel;
    const int which = Pick(3);
    const std::vector<QString>& from = which == 0 && !popups.empty()  ? popups
                                       : which == 1 && !lists.empty() ? lists
                                                                      : all;
    if (from.empty()) return a;
    a.text2 = PickOf(from);
    a.a = PickOf(std::vector<int>{-2, -1, 1, 2});
    a.b = Pick(2);
    return a;
  }

  // What the user could do next, drafted for where the focus is.
  Action Draft() {
    Action a;
    a.kind = Kind::Apply;
    const bool editing = m_.editor.has_value();
    const bool onStrip = !editing && ((m_.focus == Focus::Strip1 && m_.SelectedStrip() == 1) ||
                                      (m_.focus == Focus::Strip2 && m_.SelectedStrip() == 2));
    const bool inField = !editing && (m_.focus == Focus::Name || m_.focus == Focus::Number);
    const auto key = [&](const std::vector<Qt::Key>& keys) {
      a.kind = Kind::Key;
      a.key = PickOf(keys);
      return a;
    };
    if (!plan_.empty() && Pick(2) == 0) return PopPlan();
    if (editing) {
      const int roll = Pick(100);
      if (roll < 36) {
        a.kind = Kind::Type;
        a.text = RandomText(Pick(3) ? 12 : 40, false);
        return a;
      }
      if (roll < 56)
        return key({Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Left,
                    Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete,
                    Qt::Key_K, Qt::Key_7});
      if (roll < 63) {
        key({Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab});
        a.d = 1;  // with Option
        return a;
      }
      if (roll < 68) {
        a.kind = Kind::Command;
        a.a = Pick(2);  // Cmd+C or Cmd+V
        return a;
      }
      if (roll < 72) {
        a.kind = Kind::PasteText;
        a.text = PastedText();
        return a;
      }
    } else if (onStrip && lastShiftClick_ && Pick(3) != 0) {
      // What a user does with a range just selected: empties the current
      // cell, copies the range or pastes.
      if (Pick(2)) return key({Qt::Key_Delete, Qt::Key_Backspace});
      a.kind = Kind::Command;
      a.a = Pick(2) ? Copy : Paste;
      a.b = Pick(2);
      return a;
    } else if (onStrip) {
      const int roll = Pick(100);
      if (roll < 30) return key({Qt::Key_Return, Qt::Key_K, Qt::Key_7});
      if (roll < 45)
        return key({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab,
                    Qt::Key_Escape, Qt::Key_Right, Qt::Key_Right});
      if (roll < 48) return key({Qt::Key_Backspace, Qt::Key_Delete});
    } else if (inField) {
      const int roll = Pick(100);
      if (roll < 30) {
        a.kind = Kind::Type;
        static const std::vector<QString> texts = {"Kick", "Sn", "a", "OH L", "9", "x,y", "\"q\""};
        a.text = PickOf(texts);
        return a;
      }
      if (roll < 40) return key({Qt::Key_Backspace, Qt::Key_K, Qt::Key_7});
      if (roll < 44) {
        a.kind = Kind::PasteText;
        a.text = RandomText(20, false);
        return a;
      }
    }
    if (Pick(80) == 0) {
      static const std::vector<QSize> sizes = {{1366, 768}, {1280, 720},  {1536, 864},
                                               {800, 600},  {1920, 1080}, {1920, 900}};
      const QSize size = PickOf(sizes);
      a.kind = Kind::Resize;
      a.a = size.width();
      a.b = size.height();
      return a;
    }
    const int roll = Pick(100);
    if (roll < 36) {
      a.kind = Kind::Click;
      a.a = 1 + Pick(2);
      a.b = Pick(2);
      // Near the current cell most of the time, anywhere else now and then.
      a.c = Pick(3) ? std::clamp(m_.mColumn + Pick(7) - 3, 0, m_.visible - 1) : Pick(m_.visible);
      a.d = Pick(6) == 0;
      // Now and then a Shift-click on a cell of the row the strip has
      // selected.
      for (int s : {1, 2})
        for (int r : {0, 1})
          if (rowSelected_[s - 1][r] && Pick(10) == 0) {
            a.a = s;
            a.b = r;
            a.d = 1;
          }
      // A click on the cell being edited lands in the editor.
      if (m_.editor && m_.editor->strip == a.a && m_.editor->row == a.b &&
          m_.L(a.a, a.b).Anchor(std::min(a.c, kColumns - 1)) == m_.editor->column)
        a.c = (a.c + 2) % std::max(1, m_.visible);
    } else if (roll < 39) {
      a.kind = Kind::ClickField;
      a.a = Pick(2);
    } else if (roll < 42) {
      a.kind = Kind::SetDimension;
      a.a = Pick(4);
      static const std::vector<std::vector<QString>> values = {{"7", "5", "8", "0.5", "15"},
                                                               {"7", "6.65", "12.2", "3.9", "8"},
                                                               {"48", "24", "40", "30", "19", "50"},
                                                               {"10", "0", "5", "8", ""}};
      a.text = PickOf(values[std::size_t(a.a)]);
    } else if (roll < 64) {
      a.kind = Kind::Command;
      a.a = Pick(kCmds);
      a.b = kShortcuts[a.a] ? Pick(2) : 1;
    } else if (roll < 68) {
      a.kind = Kind::Colour;
      a.a = Pick(5);
    } else if (roll < 69) {
      a.kind = Kind::ChooseFont;
      a.a = Pick(int(kFonts.size()));
    } else if (roll < 71) {
      a.kind = Kind::ChooseBay;
      a.a = Pick(5) - 1;
    } else if (roll < 74) {
      a.kind = Kind::Apply;
    } else if (roll < 78) {
      a.kind = Kind::Save;
      a.text = Pick(6) ? File() : QString();
    } else if (roll < 80) {
      a.kind = Kind::SaveAs;
      a.text = Pick(6) ? File() : QString();
    } else if (roll < 81) {
      a.kind = Kind::New;
      a.a =
          PickOf(std::vector<int>{fw::MessageBox::Yes, fw::MessageBox::No, fw::MessageBox::Cancel});
      a.text = Pick(4) ? File() : QString();
      a.b = Pick(2);
    } else if (roll < 86) {
      return DraftWheel();
    } else if (roll < 88) {
      if (PlanCutAndRestore()) return PopPlan();
      a.kind = Kind::PasteText;
      a.text = PastedText();
    } else if (roll < 89) {
      // A group spacing copied from elsewhere, often a negative one.
      a.kind = Kind::PasteText;
      a.a = 1;
      static const std::vector<QString> spacings = {"-5", "-20", "-1", "-0.4", "-10", "7"};
      a.text = PickOf(spacings);
    } else if (roll < 90) {
      a.kind = Kind::PasteText;
      a.text = PastedText();
    } else if (roll < 95) {
      a.kind = Kind::Open;
      a.a =
          PickOf(std::vector<int>{fw::MessageBox::Yes, fw::MessageBox::No, fw::MessageBox::Cancel});
      a.text2 = Pick(4) ? File() : QString();
      // A file of this session, one written by the test, or none.
      std::vector<QString> files = {QString(), dir_ + "/junk.lbl", dir_ + "/given.lbl",
                                    dir_ + "/other.lbl", dir_ + "/other.lbl"};
      for (const auto& [path, doc] : m_.saved) files.push_back(path);
      a.text = PickOf(files);
      a.b = Pick(2);
    } else {
      a.kind = Kind::Print;
    }
    // Now and then the user goes on clicking and typing while a dialog
    // of the step is up.
    if (a.kind >= Kind::Save && a.kind <= Kind::Print && Pick(3) == 0) {
      a.during = During(1 + Pick(4));
      switch (a.during) {
        case During::Click:
          a.da = 1 + Pick(2);
          a.db = Pick(2);
          a.dc = Pick(std::max(1, m_.visible));
          break;
        case During::Key: a.da = Pick(int(std::size(kDuringKeys))); break;
        case During::Shortcut: a.da = Pick(int(std::size(kDuringShortcuts))); break;
        default: a.da = Pick(int(std::size(kDuringButtons))); break;
      }
    }
    return a;
  }

  // ---- The model's side of an action: false when the model cannot follow
  // it from this state (the action is then not taken). Kept to what the
  // program describes; the few places where the described steps depend on
  // details this model does not hold (a block grown from two merges, a
  // block across the last column, the current cell inside a block for a
  // cell command) are left out by refusing the action.

  bool Predict(Model& m, const Action& a) {
    m.messages.clear();
    return PredictAction(m, a);
  }

  bool PredictAction(Model& m, const Action& a) {
    switch (a.kind) {
      case Kind::Click: return PredictClick(m, a);
      case Kind::Key: return PredictKey(m, a.key, a.d != 0);
      case Kind::Type: return PredictType(m, a.text);
      case Kind::ClickField: {
        if (m.editor) return false;  // the edit ends first: kept out for simplicity
        const Focus target = a.a == 0 ? Focus::Name : Focus::Number;
        if (m.focus != target) m.LeaveField();  // a click in the focused field keeps it
        m.focus = target;
        return true;
      }
      case Kind::SetDimension: {
        if (m.editor) m.CommitEdit();
        m.LeaveField();
        m.focus = Focus(int(Focus::Height) + a.a);
        m.dims[std::size_t(a.a)] = a.text;
        return true;
      }
      case Kind::Command:
        if (a.b == 0 && EditorTakes(m, Cmd(a.a))) return PredictEditorCopyPaste(m, Cmd(a.a));
        if (a.b == 0 && FieldTakes(m, Cmd(a.a))) return PredictFieldPaste(m);
        return PredictCommand(m, Cmd(a.a));
      case Kind::Colour: {
        m.CommandPreamble();
        const int s = m.mColumn < m.columns ? m.SelectedStrip() : 0;
        if (s) {
          m.T(Model::ColourRow(s), m.mColumn) = QString::number(a.a);
          m.T(Model::ColourRow(s) + 1, m.mColumn) = QString::number(a.a);
        }
        m.MarkChanged();
        return true;
      }
      case Kind::ChooseFont:
        m.CommandPreamble();
        m.font = m.currentFont = m.T(9, 4) = kFonts[a.a];
        m.MarkChanged();
        return true;
      case Kind::ChooseBay:
        m.CommandPreamble();
        m.SetDims(a.a < 0 ? kUserBay : kSystemBays[a.a]);
        return true;
      case Kind::Apply:
        m.CommandPreamble();
        m.ValidateAndLayout();
        m.MarkChanged();
        return true;
      case Kind::Save:
        m.CommandPreamble();
        if (m.file.isEmpty() && a.text.isEmpty()) return true;
        Save(m, m.file.isEmpty() ? a.text : m.file);
        return true;
      case Kind::SaveAs:
        m.CommandPreamble();
        m.file.clear();
        if (!a.text.isEmpty()) Save(m, a.text);
        return true;
      case Kind::New: {
        m.CommandPreamble();
        if (!Question(m, a.a, a.text)) return true;
        {
          // What stays on screen is the new document's; the notes are not.
          const QString font = m.T(9, 4);
          m.FreshDocument();
          m.T(9, 4) = font;
          m.T(9, 5) = QString::number(m.fontSize);
          m.T(9, 6) = m.name;
          m.T(9, 7) = m.number;
        }
        m.file.clear();
        m.title = "Quorvin Version 2.0";
        m.dirty = false;
        m.lastSavedOrOpened = m.Doc();
        return true;
      }
      case Kind::Open: {
        m.CommandPreamble();
        const bool unsaved = m.dirty;
        if (!Question(m, a.a, a.text2)) return true;
        // Changes let go with No stay marked while nothing replaces them.
        const bool givenUp = unsaved && a.a == fw::MessageBox::No;
        if (a.text.isEmpty()) {
          m.dirty = m.dirty || givenUp;
          return true;
        }
        if (!m.saved.count(a.text)) {
          if (!a.text.endsWith("junk.lbl")) return false;  // a file this session never wrote
          m.messages.push_back({"The file could not be opened.", 0});
          m.dirty = m.dirty || givenUp;
          return true;
        }
        const Document d = m.saved.at(a.text);
        m.TemporaryLayout();
        for (int s = 1; s <= 2; ++s)
          for (int r = 0; r < 2; ++r) {
            m.L(s, r) = Line();
            m.L(s, r).text = d.texts[std::size_t((s - 1) * 2 + r)];
            for (QString& t : m.L(s, r).text) t = ReadBack(t);
          }
        // The reader takes table rows 0 to 44; the rows after them are gone.
        for (auto& row : m.table) row.fill("");
        m.tableRows = 45;
        for (int r = 0; r < 45; ++r) {
          if (d.rows.count(r)) m.table[std::size_t(r)] = d.rows.at(r);
          for (QString& t : m.table[std::size_t(r)]) t = ReadBack(t);
        }
        m.file = a.text;
        m.fontSize = 10;  // the start-up size, unless the file has its own
        m.ApplyTable();
        m.TitleFromFile();
        m.dirty = false;
        m.lastSavedOrOpened = m.Doc();
        opened_ = true;
        return true;
      }
      case Kind::Print:
        m.CommandPreamble();
        for (int s = 1; s <= 2; ++s)
          for (int r = 0; r < 2; ++r)
            for (int c = 0; c < m.columns; ++c)
              if (m.L(s, r).span[c] > 1) m.UnMergeCells(s, r, c);
        m.TemporaryLayout();
        m.ApplyTable();
        return true;
      case Kind::Resize: return true;  // the window scrolls; nothing else changes
      case Kind::Wheel:
        // The wheel scrolls the window (or an editor's text) and changes
        // nothing, over a pop-up menu and over a strip too. Before the first
        // click the focus may lie on a pop-up menu, which would take it.
        return m.focus != Focus::Unknown;
      case Kind::PasteText: return PredictPasteText(m, a);
    }
    return false;
  }

  // A text copied in another program, pasted with Cmd+V where the focus is
  // or into the group spacing field the user clicked and emptied.
  bool PredictPasteText(Model& m, const Action& a) {
    if (a.a == 0 && m.focus == Focus::Unknown) return false;
    m.clipboard = a.text;
    if (a.a == 1) {
      if (m.editor) m.CommitEdit();
      m.LeaveField();
      m.focus = Focus::Gaps;
      m.dims[3].clear();
    }
    Action paste;
    paste.kind = Kind::Command;
    paste.a = Paste;
    return PredictAction(m, paste);
  }

  // The unsaved-changes question; false when the operation stops.
  bool Question(Model& m, int answer, const QString& dialog) {
    if (!m.dirty) return true;
    m.messages.push_back({kQuestion, 67});
    if (answer == fw::MessageBox::Cancel) return false;
    if (answer == fw::MessageBox::No) {
      m.dirty = false;
      return true;
    }
    const QString target = m.file.isEmpty() ? dialog : m.file;
    if (target.isEmpty()) return false;  // the save did not happen: counts as Cancel
    Save(m, target);
    return true;
  }

  void Save(Model& m, const QString& target) {
    m.TemporaryLayout();
    for (int s = 1; s <= 2; ++s)
      for (int c = 0; c < kColumns; ++c)
        if (m.L(s, 1).span[c] > 1) m.UnMergeCells(s, 1, c);
    m.saved[target] = m.Doc();
    m.file = target;
    m.ApplyTable();
    m.TitleFromFile();
    m.dirty = false;
    m.lastSavedOrOpened = m.saved[target];
    savedNow_ = target;
  }

  bool PredictClick(Model& m, const Action& a) {
    const int s = a.a, row = a.b, c = a.c;
    if (c >= m.visible || c == m.flatColumn) return false;
    Line& l = m.L(s, row);
    const int anchor = l.Anchor(c);
    if (m.editor && m.editor->strip == s && m.editor->row == row && m.editor->column == anchor)
      return false;  // the click would land in the editor itself
    // The press takes the focus: an open edit ends, a field lets go.
    if (m.editor) m.CommitEdit();
    m.LeaveField();
    m.focus = s == 1 ? Focus::Strip1 : Focus::Strip2;
    // The window records the selection.
    m.selected = QString::number(s);
    if (!a.d) {
      m.mRow = row;
      m.mColumn = anchor;
      m.textRow = QString::number(row);
      m.textColumn = QString::number(anchor);
      m.textRow1.clear();
      m.textColumn1.clear();
      m.shift = 0;
    } else {
      m.textRow1 = QString::number(row);
      m.textColumn1 = QString::number(anchor);
      m.textRowCurrent = m.textRow1;
      m.shift = 1;
      m.rowsSelected = m.textRow != m.textRow1 ? 2 : 1;
    }
    // The strip's own handling: a click on an already selected row opens
    // the editor on a cell of type 3 or 4; a Shift-click only changes the
    // selection.
    const bool wasSelected = rowSelected_[std::size_t(s - 1)][std::size_t(row)];
    const bool block = l.span[anchor] > 1;
    // A block the strip has not yet listed as selected (a fresh merge)
    // takes the click as a selection: which of the two happens is not
    // followed.
    if (block && wasSelected && l.type[anchor] >= 3 && !a.d) return false;
    if (wasSelected && l.type[anchor] >= 3 && !a.d) m.OpenEditor(s, row, anchor, false);
    return true;
  }

  bool PredictKey(Model& m, Qt::Key key, bool option) {
    if (m.focus == Focus::Unknown) return false;
    if (m.editor) return option ? PredictEditorOptionKey(m, key) : PredictEditorKey(m, key);
    if (option) return false;  // drafted in an edit only
    if (m.focus == Focus::Strip1 || m.focus == Focus::Strip2) {
      const int s = m.focus == Focus::Strip1 ? 1 : 2;
      if (s != m.SelectedStrip()) return false;
      const int r = m.mRow, c = m.mColumn;
      switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
          // A current cell a layout left beyond the strip is not touched.
          if (c >= m.columns) return true;
          m.SetCellText(s, r, c, "");
          m.MarkChanged();
          return true;
        case Qt::Key_Return:
        case Qt::Key_K:
        case Qt::Key_7: m.EditCurrentCell(r, c); return true;
        case Qt::Key_Up: m.mRow = std::max(0, r - 1); return true;
        case Qt::Key_Down: m.mRow = 1; return true;
        case Qt::Key_Left: m.mColumn = std::max(0, c - 1); return true;
        case Qt::Key_Right: m.mColumn = std::min(m.columns - 1, c + 1); return true;
        case Qt::Key_Escape: return true;
        case Qt::Key_Tab: return true;  // the strip keeps it
        default: return false;
      }
    }
    if (m.focus == Focus::Name || m.focus == Focus::Number) {
      QString& t = m.focus == Focus::Name ? m.name : m.number;
      if (key == Qt::Key_Backspace) {
        if (!t.isEmpty()) {
          t.chop(1);
          m.T(9, m.focus == Focus::Name ? 6 : 7) = t;
          m.MarkChanged();
        }
        return true;
      }
      if (key == Qt::Key_K || key == Qt::Key_7) return PredictType(m, key == Qt::Key_K ? "k" : "7");
      return false;
    }
    return false;  // keys in the dimension fields: SetDimension types there
  }

  // Puts the document's mark back as it is now: a key the editor answers
  // itself marks the document only when the edit ends with another text.
  static std::function<void()> MarkUndo(Model& m) {
    return [&m, dirty = m.dirty, title = m.title]() {
      m.dirty = dirty;
      m.title = title;
    };
  }

  // The edit ends and the focus goes back to its strip.
  static void EndEdit(Model& m) {
    const int s = m.editor->strip;
    m.CommitEdit();
    m.focus = s == 1 ? Focus::Strip1 : Focus::Strip2;
  }

  // Keys in an open edit. Every key the strip reports from its editor marks
  // the document changed; keys an editor answers itself (Return in the list
  // box's own single-line editor, Return in the multi-line block editor)
  // are not reported, and their change marks the document when the edit
  // ends with another text.
  bool PredictEditorKey(Model& m, Qt::Key key) {
    Editor& e = *m.editor;
    const auto unreported = MarkUndo(m);
    m.MarkChanged();
    const auto end = [&m]() { EndEdit(m); };
    switch (key) {
      case Qt::Key_K:
      case Qt::Key_7: return PredictType(m, key == Qt::Key_K ? "k" : "7");
      case Qt::Key_Backspace: e.Backspace(); return true;
      case Qt::Key_Delete: e.Delete(); return true;
      case Qt::Key_Left: e.Left(); return true;
      case Qt::Key_Right: e.Right(); return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
        // The caret goes to the line above or below as the editor wraps
        // the text: read from the editor after the key (Perform).
        e.selectAll = false;
        e.caret = -1;
        return true;
      case Qt::Key_Escape:
        e.text = e.original;
        end();
        return true;
      case Qt::Key_Tab: end(); return true;
      case Qt::Key_Return:
        if (!e.block) {
          // The list box's own editor: a line ending, and the edit goes on.
          e.Insert("\n");
          if (!e.multiLine) unreported();
          return true;
        }
        // A block editor hands Return to the window first, which edits the
        // current cell again and so makes the editor single-line; then the
        // editor ends the edit, also one that was opened multi-line.
        // Followed when the current cell is the block being edited.
        if (m.SelectedStrip() != e.strip || m.mRow != e.row ||
            m.L(e.strip, m.mRow).Anchor(m.mColumn) != e.column || m.mColumn >= m.columns)
          return false;
        if (e.strip == 2) m.strip2BlockEditorMultiLine = false;
        end();
        return true;
      default: return false;
    }
  }

  // Option+Return and Option+Tab in an open edit. A single-line block
  // editor puts a line ending in at the caret itself and keeps the text
  // typed so far; strip 2's block editor, while it is still multi-line,
  // ends the edit on Option+Return, keeping the text. Option+Tab puts a tab
  // in a block. The list box's own editor takes Option+Return as Return (a
  // line ending) and Option+Tab as Tab (the edit ends).
  bool PredictEditorOptionKey(Model& m, Qt::Key key) {
    Editor& e = *m.editor;
    if (e.caret < 0) return false;
    const auto unreported = MarkUndo(m);
    m.MarkChanged();
    const auto end = [&m]() { EndEdit(m); };
    if (key == Qt::Key_Tab) {
      if (!e.block) {
        end();
        return true;
      }
      e.Insert("\t");
      unreported();
      return true;
    }
    if (key != Qt::Key_Return) return false;
    if (e.block && e.multiLine) {
      end();
      return true;
    }
    // As typing does, the line ending takes the place of a selection: the
    // whole text, as the edit opens.
    e.Insert("\n");
    if (e.block || !e.multiLine) unreported();
    return true;
  }

  // Cmd+C and Cmd+V in an open edit are the editor's own copy and paste
  // while it has something to act on: a selection to copy, text on the
  // clipboard to paste. Otherwise they are the menu's commands.
  static bool EditorTakes(const Model& m, Cmd cmd) {
    if (!m.editor) return false;
    if (cmd == Copy) return m.editor->selectAll && !m.editor->text.isEmpty();
    if (cmd == Paste) return !m.clipboard.isEmpty();
    return false;
  }
  // A focused field keeps Cmd+V while there is something to paste (its
  // caret is always at its end here, and nothing in it is selected, so
  // Cmd+C goes to the menu).
  static bool FieldTakes(const Model& m, Cmd cmd) {
    return !m.editor && m.FieldFocused() && cmd == Paste && !m.clipboard.isEmpty();
  }
  bool PredictFieldPaste(Model& m) {
    if (m.clipboard.contains('\n') || m.clipboard.contains('\r')) return false;  // left out
    // A field holds at most 32,767 characters (Qt's own limit): left out.
    if (m.clipboard.size() > 1000) return false;
    if (m.focus == Focus::Name || m.focus == Focus::Number) return PredictType(m, m.clipboard);
    m.dims[std::size_t(int(m.focus) - int(Focus::Height))] += m.clipboard;
    return true;
  }
  // The editor's own copy and paste are not reported as keys: a paste
  // marks the document when the edit ends with another text.
  bool PredictEditorCopyPaste(Model& m, Cmd cmd) {
    Editor& e = *m.editor;
    if (e.caret < 0) return false;
    if (cmd == Copy) m.clipboard = e.text;
    else e.Insert(m.clipboard);
    return true;
  }

  bool PredictType(Model& m, const QString& text) {
    if (m.editor) {
      Editor& e = *m.editor;
      if (e.caret < 0) return false;
      e.Insert(text);
      m.MarkChanged();
      return true;
    }
    if (m.focus == Focus::Name || m.focus == Focus::Number) {
      QString& t = m.focus == Focus::Name ? m.name : m.number;
      t += text;
      m.T(9, m.focus == Focus::Name ? 6 : 7) = t;  // every edit reaches the table
      m.MarkChanged();
      return true;
    }
    return false;
  }

  bool PredictCommand(Model& m, Cmd cmd) {
    m.CommandPreamble();
    // The current cell as the commands take it: on the selected strip, or
    // none when it lies beyond the strip's columns.
    const int s = m.SelectedStrip() && m.mColumn < m.columns ? m.SelectedStrip() : 0;
    const int r = m.mRow, c = m.mColumn;
    // A left line stands only at a plain cell or a block's first column; on
    // a later cell of a block Draw and Erase record nothing.
    const auto erase = [&](bool draw) {
      if (s && m.L(s, r).span[c] != 0) {
        m.L(s, r).line[c] = draw;
        m.T(Model::LineRow(s, r), c) = draw ? "1" : "0";
      }
      m.MarkChanged();
    };
    // A block dissolved by a command takes the merge flags of all its
    // columns with it.
    const auto dissolve = [&](int at) {
      Line& l = m.L(s, r);
      const int a = l.Anchor(at), w = l.span[a];
      if (w <= 1) return;
      m.UnMergeCells(s, r, at);
      for (int k = a; k < a + w; ++k) m.T(Model::MergeRow(s, r), k) = "0";
      m.T(Model::BoldRow(s, r), a) = l.bold[a] ? "1" : "0";  // the bold its first cell keeps
    };
    switch (cmd) {
      case Copy:
        if (m.shift == 0) {
          m.T(9, 14) = m.textRow;
          m.T(9, 15) = "1";
          m.T(9, 16) = "1";
        } else {
          m.T(9, 14) = m.textRow;
          m.T(9, 15) = QString::number(m.rowsSelected);
          m.T(9, 16) = QString::number(Whole(ReadNumber(m.textColumn1)) -
                                       Whole(ReadNumber(m.textColumn)) + 1);
          if (m.textColumn1.isEmpty() || m.textColumn.isEmpty()) return false;
        }
        m.T(9, 17) = m.textColumn;
        m.T(9, 18) = m.selected;
        return true;
      case Paste: return PredictPaste(m);
      case Merge: {
        const double p = ReadNumber(m.dims[2]), g = ReadNumber(m.dims[3]);
        if (c == m.gapLocation && g != 0) {
          m.messages.push_back({"Groups cannot be merged together", 48});
          return true;
        }
        if (c == m.gapLocation - 1 && g != 0) {
          m.messages.push_back({"You cannot merge a patchpoint with a group space.", 48});
          return true;
        }
        if ((g != 0 && c == p) || (g == 0 && c == p - 1)) return true;
        if (!m.SelectedStrip()) {
          m.MarkChanged();
          return true;
        }
        if (!s || c + 1 >= m.columns) return true;
        erase(false);
        dissolve(c + 1);
        // The neighbour's line and bold go with its text.
        m.T(Model::LineRow(s, r), c + 1) = "0";
        m.T(Model::BoldRow(s, r), c + 1) = "0";
        m.L(s, r).bold[c + 1] = false;
        m.T(Model::MergeRow(s, r), c + 1) = "0";
        m.MergeCells(s, r, c);
        m.L(s, r).align[m.L(s, r).Anchor(c)] = 2;
        m.T(Model::MergeRow(s, r), c) = "1";
        m.MarkChanged();
        return true;
      }
      case Unmerge:
        if (s) {
          dissolve(c);
          m.L(s, r).align[m.L(s, r).Anchor(c)] = 2;
          m.T(Model::MergeRow(s, r), c) = "0";
        }
        m.MarkChanged();
        return true;
      case Draw: erase(true); return true;
      case Erase: erase(false); return true;
      case Bold:
        if (s) {
          // A block's bold is its first cell's, and so is its flag.
          Line& l = m.L(s, r);
          const int a = l.Anchor(c);
          const bool now = !l.bold[a];
          l.bold[a] = now;
          m.T(Model::BoldRow(s, r), a) = now ? "1" : "0";
          // Taken off, it leaves the block's other columns too.
          if (!now)
            for (int k = a + 1; k < a + l.span[a] && k < kColumns; ++k)
              m.T(Model::BoldRow(s, r), k) = "0";
        }
        m.MarkChanged();
        return true;
      case FontUp:
      case FontDown:
        m.fontSize = ReadNumber(QString::number(m.fontSize)) + (cmd == FontUp ? 1 : -1);
        if (m.fontSize < 1) return false;  // sizes below 1 are left alone
        m.T(9, 5) = QString::number(m.fontSize);
        m.MarkChanged();
        return true;
      case kCmds: break;
    }
    return false;
  }

  bool PredictPaste(Model& m) {
    m.TemporaryLayout();
    const int dest = m.SelectedStrip();
    if (dest) {
      const auto num = [&m](int col) { return Whole(ReadNumber(m.T(9, col))); };
      const int r0 = num(14), n = num(15), cols = num(16), k0 = num(17), src = num(18);
      int R = m.mRow, C = m.mColumn;
      const int L = m.T(9, 3) == "0" ? num(2) - 1 : num(2);
      const bool one = m.T(9, 16) == "1" && n != 2;
      if (C + cols > L + 1) {
        m.ApplyTable();
        m.messages.push_back(
            {"You are thrying to paste outside the borders of the patchbay "
             "label. This paste event has been aborted.",
             48});
        return true;
      }
      if (!one && C + cols == L + 1) return false;  // the current cell would end past the label
      const bool known = src == 1 || src == 2;
      // What the source holds before anything changes.
      struct Cell {
        QString text, merge, line;
      };
      const auto source = [&](int q, int k) -> Cell {
        if (!known || k < 0 || k >= kColumns || q < 0 || q > 1) return {};
        return {m.CellText(src, q, k), m.T(Model::MergeRow(src, q), k),
                m.T(Model::LineRow(src, q), k)};
      };
      if (one) {
        const Cell from = source(r0, k0);
        if (known) {
          if (r0 < 0 || r0 > 1 || k0 < 0 || k0 >= kColumns) return false;
          Line& l = m.L(dest, R);
          const bool onBlock = l.span[l.Anchor(C)] > 1;
          m.SetCellText(dest, R, C, from.text);
          // Onto a plain cell the copied flags go to the table, but a line
          // the cell shows stays, and so does its flag; a block keeps its
          // flags.
          if (!onBlock) {
            // A pair cannot start in the label's last column.
            m.T(Model::MergeRow(dest, R), C) = C < L ? from.merge : QString("0");
            m.T(Model::LineRow(dest, R), C) = l.line[C] ? QString("1") : from.line;
          }
        }
      } else {
        std::vector<std::vector<Cell>> rows;
        if (n == 1 || n == 2)
          for (int q = 0; q < (n == 2 ? 2 : 1); ++q) {
            std::vector<Cell> cells;
            for (int k = k0; k < k0 + cols; ++k) cells.push_back(source(n == 2 ? q : r0, k));
            rows.push_back(cells);
          }
        const int start = C;
        for (std::size_t q = 0; q < rows.size(); ++q) {
          if (q == 1) {
            if (R != 0) break;
            R = 1;
            C = start;
          }
          for (const Cell& cell : rows[q]) {
            if (C >= kColumns) return false;
            m.UnMergeCells(dest, R, C);
            Line& l = m.L(dest, R);
            l.text[C] = "";
            l.line[C] = false;  // the range steps take the divider away first
            if (known) {
              l.text[C] = cell.text;
              m.T(Model::MergeRow(dest, R), C) = C < L ? cell.merge : QString("0");
              m.T(Model::LineRow(dest, R), C) = cell.line;
            }
            ++C;
          }
        }
        m.mRow = R;
        m.mColumn = C;
      }
    }
    m.ApplyTable();
    m.MarkChanged();
    return true;
  }

  // ---- Doing it on the window

  ListboxMergable* Strip(int s) { return s == 1 ? w_->GridList() : w_->GridList2(); }
  fw::TextField* Field(int i) {
    switch (i) {
      case 0: return w_->TextClientName();
      case 1: return w_->TextPatchbayNumber();
      case 2: return w_->TextFieldHeight();
      case 3: return w_->TextFieldWidth();
      case 4: return w_->TextFieldPoints();
      default: return w_->TextFieldGaps();
    }
  }
  static void Settle() { QApplication::processEvents(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w_->TopWidget(), key, modifiers);
    Settle();
  }
  // The wheel over the middle of a control, as the window system delivers
  // it: to the widget under the pointer, then up its parents until one
  // takes it.
  void Wheel(const Action& a) {
    fw::Control* control = nullptr;
    for (fw::Control* c : w_->Controls())
      if (c->Name() == a.text2) control = c;
    if (!control || !control->Widget()) return;
    QWidget* over = control->Widget();
    QPoint at = over->rect().center();
    if (QWidget* child = over->childAt(at)) {
      at = child->mapFrom(over, at);
      over = child;
    }
    const QPoint delta = a.b ? QPoint(-120 * a.a, 0) : QPoint(0, -120 * a.a);
    for (QWidget* widget = over; widget; widget = widget->parentWidget()) {
      QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(widget, &e);
      if (e.isAccepted() || widget->isWindow()) break;
      at = widget->mapToParent(at);
    }
    Settle();
  }
  // Types a text character by character; one beyond ASCII comes as a key
  // press that carries only its text, as an input method gives it.
  static void TypeText(QWidget* target, const QString& text) {
    for (const QChar ch : text) {
      if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
        QTest::keyClick(target, char(ch.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }
  void Shortcut(const char* keys) {
    fw::Application::Instance()->PressKey(keys);
    Settle();
  }
  void Push(fw::BevelButton* button) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    Settle();
  }
  void FileRow(int row) {
    w_->ToolButtonFileOpen()->ChooseRow(row);
    Settle();
  }

  // What the user does while a dialog is up: the window must drop it.
  void InputDuringDialog(const Action& a) {
    switch (a.during) {
      case During::Nothing: return;
      case During::Click: {
        ListboxMergable* s = Strip(a.da);
        QTest::mouseClick(s->Widget(), Qt::LeftButton, Qt::NoModifier,
                          s->CellRect(a.db, a.dc).center());
        break;
      }
      case During::Key: {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w_->TopWidget(), kDuringKeys[a.da]);
        break;
      }
      case During::Shortcut: fw::Application::Instance()->PressKey(kDuringShortcuts[a.da]); break;
      case During::Button: {
        fw::BevelButton* buttons[] = {w_->ToolButtonBold(), w_->ToolButtonMerge(),
                                      w_->GreenCheckButton(), w_->ToolButtonYellow()};
        QTest::mouseClick(buttons[a.da]->Widget(), Qt::LeftButton);
        break;
      }
    }
    Settle();
  }
  // The input of a.during goes with the first dialog answer the step
  // scripts, so it arrives while that dialog is up.
  std::function<void()> Meanwhile() {
    std::function<void()> f;
    std::swap(f, meanwhile_);
    return f;
  }

  void Perform(const Action& a, const Model& next) {
    page_.reset();
    meanwhile_ = {};
    if (a.during != During::Nothing) meanwhile_ = [this, a] { InputDuringDialog(a); };
    // Every message the step should show is answered: the question as the
    // action says, the others with OK.
    for (const Message& msg : next.messages)
      fw::MessageBox::Script().Push(msg.style == 67 ? a.a : int(fw::MessageBox::OK), Meanwhile());
    switch (a.kind) {
      case Kind::Click: {
        ListboxMergable* s = Strip(a.a);
        QTest::mouseClick(s->Widget(), Qt::LeftButton, a.d ? Qt::ShiftModifier : Qt::NoModifier,
                          s->CellRect(a.b, a.c).center());
        Settle();
        break;
      }
      case Kind::Key: Key(a.key, a.d ? Qt::AltModifier : Qt::NoModifier); break;
      case Kind::Type: {
        QWidget* focus = QApplication::focusWidget();
        TypeText(focus ? focus : w_->TopWidget(), a.text);
        Settle();
        break;
      }
      case Kind::ClickField:
        QTest::mouseClick(Field(a.a)->LineEdit(), Qt::LeftButton);
        Key(Qt::Key_End);
        break;
      case Kind::SetDimension: {
        fw::TextField* f = Field(2 + a.a);
        QTest::mouseClick(f->LineEdit(), Qt::LeftButton);
        Key(Qt::Key_End);
        for (int i = int(f->Text().size()); i > 0; --i) Key(Qt::Key_Backspace);
        QTest::keyClicks(f->LineEdit(), a.text);
        Settle();
        break;
      }
      case Kind::Command:
        if (a.b == 0) {
          Shortcut(kShortcuts[a.a]);
        } else {
          fw::BevelButton* buttons[] = {
              w_->ToolButtonCopy(),    w_->ToolButtonPaste(),  w_->ToolButtonMerge(),
              w_->ToolButtonUnmerge(), w_->ToolButtonDraw(),   w_->ToolButtonErase(),
              w_->ToolButtonBold(),    w_->ToolButtonFontUp(), w_->ToolButtonFontDown()};
          Push(buttons[a.a]);
        }
        break;
      case Kind::Colour: {
        fw::BevelButton* buttons[] = {w_->ToolButtonWhite(), w_->ToolButtonYellow(),
                                      w_->ToolButtonOrange(), w_->ToolButtonGreen(),
                                      w_->ToolButtonBlue()};
        Push(buttons[a.a]);
        break;
      }
      case Kind::ChooseFont:
        w_->FontMenu()->Choose(a.a);
        Settle();
        break;
      case Kind::ChooseBay:
        if (a.a < 0) w_->UserBayCombo()->Choose(0);
        else w_->SystemBayCombo()->Choose(a.a);
        Settle();
        break;
      case Kind::Apply: Push(w_->GreenCheckButton()); break;
      case Kind::Save:
        if (!a.text.isEmpty() || m_.file.isEmpty()) ScriptSaveDialog(a.text);
        Shortcut("Cmd+S");
        break;
      case Kind::SaveAs:
        fw::FileDialogs::Script().Push(a.text, Meanwhile());
        FileRow(3);
        break;
      case Kind::New:
        ScriptQuestion(a.a, a.text, next);
        if (a.b) Shortcut("Cmd+N");
        else FileRow(0);
        break;
      case Kind::Open:
        ScriptQuestion(a.a, a.text2, next);
        if (OpenDialogShown(a, next)) fw::FileDialogs::Script().Push(a.text, Meanwhile());
        if (a.b) Shortcut("Cmd+O");
        else FileRow(1);
        break;
      case Kind::Print:
        page_ = std::make_shared<fw::RecordingSurface>();
        fw::PrintDialog::Script().Push(fw::Graphics(page_, 1100, 850), Meanwhile());
        Shortcut("Cmd+P");
        break;
      case Kind::Resize:
        w_->Restore();
        w_->TopWidget()->resize(a.a, a.b);
        Settle();
        break;
      case Kind::Wheel: Wheel(a); break;
      case Kind::PasteText:
        QGuiApplication::clipboard()->setText(a.text);
        if (a.a == 1) {
          fw::TextField* f = Field(5);
          QTest::mouseClick(f->LineEdit(), Qt::LeftButton);
          Key(Qt::Key_End);
          for (int i = int(f->Text().size()); i > 0; --i) Key(Qt::Key_Backspace);
        }
        Shortcut("Cmd+V");
        break;
    }
    meanwhile_ = {};
  }
  void ScriptSaveDialog(const QString& answer) {
    if (m_.file.isEmpty()) fw::FileDialogs::Script().Push(answer, Meanwhile());
  }
  // The question is asked when the document holds unsaved changes; Yes on
  // an untitled document shows the save dialog.
  static bool Asked(const Model& next) {
    for (const Message& msg : next.messages)
      if (msg.style == 67) return true;
    return false;
  }
  void ScriptQuestion(int answer, const QString& saveDialog, const Model& next) {
    if (!Asked(next)) return;
    if (answer == fw::MessageBox::Yes && m_.file.isEmpty())
      fw::FileDialogs::Script().Push(saveDialog, Meanwhile());
  }
  bool OpenDialogShown(const Action& a, const Model& next) const {
    if (!Asked(next)) return true;
    if (a.a == fw::MessageBox::Cancel) return false;
    if (a.a == fw::MessageBox::Yes && m_.file.isEmpty() && a.text2.isEmpty()) return false;
    return true;
  }

  // One step: the model's expectation, the real action, the checks.
  // The strips' row selection is the list box's own, never shown: the
  // model reads it before a click rather than keeping it.
  void ReadRowSelection() {
    if (!w_) return;
    for (int s = 0; s < 2; ++s)
      for (int r = 0; r < 2; ++r) rowSelected_[s][r] = Strip(s + 1)->Selected(r);
  }

  std::string Step(const Action& a) {
    savedNow_.clear();
    opened_ = false;
    Model next = m_;
    if (!Predict(next, a)) return {};
    stepFrom_ = m_;
    fw::MessageBox::Log().clear();
    const Seen before = Shown();
    Perform(a, next);
    // After Up or Down in an edit the caret stands where the editor's own
    // line layout put it.
    if (next.editor && next.editor->caret < 0)
      if (fw::TextArea* e = Strip(next.editor->strip)->ActiveCell()) {
        // A key that cannot move the caret leaves the selection as it was.
        next.editor->selectAll =
            e->SelLength() > 0 && e->SelLength() == int(next.editor->text.size());
        next.editor->caret = e->SelStart() + e->SelLength();
      }
    m_ = next;
    lastShiftClick_ = a.kind == Kind::Click && a.d;
    ++stepsRun;
    if (failure_.empty()) failure_ = CheckNothingLost(a, before);
    // A save made on the way to New or Open writes a document the window
    // no longer shows.
    if (!savedNow_.isEmpty() && a.kind != Kind::Save && a.kind != Kind::SaveAs) {
      if (lastSave_ == savedNow_) lastSave_.clear();
    } else if (failure_.empty() && !savedNow_.isEmpty()) {
      lastSave_ = savedNow_;
      lastSaveView_ = View(w_);
      if (everySave_) failure_ = CompareWithSecondProgram(lastSave_, lastSaveView_);
    }
    if (!failure_.empty()) return failure_;
    return Check();
  }

  // ---- The invariants

  // The label as the strips show it: each cell's text (a block's in its
  // first cell) and which block each cell belongs to.
  struct Seen {
    std::array<std::array<QString, kColumns>, 4> text{};
    std::array<std::array<int, kColumns>, 4> anchor{};
    int columns = 0;
  };
  Seen Shown() {
    Seen v;
    if (!w_) return v;
    v.columns = std::min(Strip(1)->ColumnCount(), Strip(2)->ColumnCount());
    for (int st = 1; st <= 2; ++st)
      for (int r = 0; r < 2 && r < Strip(st)->ListCount(); ++r)
        for (int c = 0; c < std::min(v.columns, kColumns); ++c) {
          const int a = Strip(st)->CellInfo(r, c).LeftColumn;
          v.anchor[std::size_t((st - 1) * 2 + r)][std::size_t(c)] = a;
          if (a == c)
            v.text[std::size_t((st - 1) * 2 + r)][std::size_t(c)] =
                Strip(st)->fw::Listbox::Cell(r, c);
        }
    return v;
  }

  // (g) No label is lost: every text the strips showed before the step (or
  // kept in a hidden column) is in the same cell after it, a block's in its
  // first cell, unless the step's plain meaning empties or replaces it.
  std::string CheckNothingLost(const Action& a, const Seen& before) {
    if (!w_) return {};
    const Model& was = stepFrom_;
    // Cells the step may change: [line][column].
    std::array<std::array<bool, kColumns>, 4> free{};
    const auto freeCells = [&free](int st, int r, int from, int to) {
      for (int c = std::max(0, from); c <= to && c < kColumns; ++c)
        free[std::size_t((st - 1) * 2 + r)][std::size_t(c)] = true;
    };
    const auto block = [&was](int st, int r, int c, int* from, int* to) {
      const Line& l = was.L(st, r);
      *from = l.Anchor(std::min(c, kColumns - 1));
      *to = *from + std::max(1, l.span[std::size_t(*from)]) - 1;
    };
    if (a.kind == Kind::New || a.kind == Kind::Open) return {};  // the document is replaced
    // Whatever ends an open edit stores its text.
    if (was.editor)
      freeCells(was.editor->strip, was.editor->row, was.editor->column, was.editor->column);
    const int st = was.SelectedStrip(), r = was.mRow, c = was.mColumn;
    const bool inEdit = was.editor.has_value();
    int from = 0, to = 0;
    if (st && a.kind == Kind::Key && !inEdit &&
        (a.key == Qt::Key_Delete || a.key == Qt::Key_Backspace) && c < kColumns) {
      block(st, r, c, &from, &to);
      freeCells(st, r, from, to);
    }
    if (st && a.kind == Kind::Command && a.a == Merge && c + 1 < kColumns) {
      block(st, r, c + 1, &from, &to);
      freeCells(st, r, from, to);
    }
    // The menu's Paste, also a Cmd+V that neither an editor nor a field
    // takes.
    const bool menuPaste =
        (a.kind == Kind::Command && a.a == Paste && !(a.b == 0 && EditorTakes(was, Paste))) ||
        (a.kind == Kind::PasteText && a.a == 0 && !inEdit && !was.FieldFocused());
    if (st && menuPaste) {
      const int cols = std::max(1, Whole(ReadNumber(was.table[9][16])));
      const int rows = std::max(1, Whole(ReadNumber(was.table[9][15])));
      for (int q = r; q <= std::min(1, r + rows - 1); ++q) {
        block(st, q, c, &from, &to);
        // A pasted merge flag at the last cell covers the cell after it.
        freeCells(st, q, from, c + cols);
      }
    }
    const Seen after = Shown();
    for (int line = 0; line < 4; ++line)
      for (int k = 0; k < std::min(before.columns, kColumns); ++k) {
        const QString& had = before.text[std::size_t(line)][std::size_t(k)];
        if (had.isEmpty() || free[std::size_t(line)][std::size_t(k)]) continue;
        QString now;
        if (k < after.columns) {
          now = after.text[std::size_t(line)]
                          [std::size_t(after.anchor[std::size_t(line)][std::size_t(k)])];
        } else {
          now = m_.L(line / 2 + 1, line % 2).kept[std::size_t(k)];
        }
        ++checks;
        if (now != had)
          return "(g) strip " + std::to_string(line / 2 + 1) + " cell " + std::to_string(line % 2) +
                 "," + std::to_string(k) + ": the label \"" + had.toStdString() +
                 "\" is gone, the cell shows \"" + now.toStdString() + "\"";
      }
    return {};
  }

  std::string Check() {
    std::ostringstream f;
    const auto expect = [&f, this](bool ok, const std::string& what) {
      ++checks;
      if (!ok && f.str().empty()) f << what;
    };
    const auto q = [](const QString& s) { return '"' + s.toStdString() + '"'; };

    // (f) only the messages the step should show.
    {
      QStringList shown, wanted;
      for (const auto& s : fw::MessageBox::Log())
        shown << QString("[%1] %2").arg(s.style).arg(s.text);
      for (const auto& s : m_.messages) wanted << QString("[%1] %2").arg(s.style).arg(s.text);
      expect(shown == wanted,
             "(f) messages shown: " + q(shown.join(" | ")) + ", expected " + q(wanted.join(" | ")));
      expect(fw::MessageBox::Script().Empty(), "(f) a scripted answer was not asked for");
      expect(fw::FileDialogs::Script().Empty(), "(f) a file dialog was not shown");
      expect(fw::PrintDialog::PrintToFileScript().Empty() && fw::PrintDialog::Script().Empty(),
             "(f) the print dialog was not shown");
      expect(fw::Application::QuitLog().isEmpty(), "(f) the program quit");
    }
    if (!f.str().empty()) return f.str();

    // (a) the strips, cell by cell.
    for (int s = 1; s <= 2; ++s) {
      ListboxMergable* g = Strip(s);
      expect(g->ColumnCount() == m_.columns,
             "(a) strip " + std::to_string(s) + " has " + std::to_string(g->ColumnCount()) +
                 " columns, expected " + std::to_string(m_.columns));
      if (g->ColumnCount() != m_.columns || g->ListCount() != 2) {
        expect(g->ListCount() == 2, "(a) strip " + std::to_string(s) + " does not have two rows");
        break;
      }
      for (int r = 0; r < 2; ++r) {
        const Line& l = m_.L(s, r);
        for (int c = 0; c < m_.columns; ++c) {
          const std::string at = "(a) strip " + std::to_string(s) + " cell " + std::to_string(r) +
                                 "," + std::to_string(c) + ": ";
          const CellInfo info = g->CellInfo(r, c);
          const int anchor = l.Anchor(c);
          expect(info.LeftColumn == anchor && info.Columns == l.span[anchor],
                 at + "block " + std::to_string(info.LeftColumn) + "+" +
                     std::to_string(info.Columns) + ", expected " + std::to_string(anchor) + "+" +
                     std::to_string(l.span[anchor]));
          if (anchor != c) continue;
          expect(g->fw::Listbox::Cell(r, c) == l.text[c],
                 at + "text " + q(g->fw::Listbox::Cell(r, c)) + ", expected " + q(l.text[c]));
          expect(g->CellBold(r, c) == l.bold[c],
                 at + "bold " + (l.bold[c] ? "missing" : "not expected"));
          expect((g->CellBorderLeft(r, c) == 4) == l.line[c],
                 at + "divider line " + (l.line[c] ? "missing" : "not expected"));
        }
      }
      expect(g->TextFont() == m_.font,
             "(a) strip font " + q(g->TextFont()) + ", expected " + q(m_.font));
      expect(g->TextSize() == m_.fontSize, "(a) strip text size " + std::to_string(g->TextSize()) +
                                               ", expected " + std::to_string(m_.fontSize));
    }
    const auto field = [&](fw::TextField* t, const QString& want, const char* what) {
      expect(t->Text() == want, std::string("(a) the ") + what + " field shows " + q(t->Text()) +
                                    ", expected " + q(want));
    };
    field(w_->TextClientName(), m_.name, "client name");
    field(w_->TextPatchbayNumber(), m_.number, "patchbay number");
    field(w_->TextFieldHeight(), m_.dims[0], "height");
    field(w_->TextFieldWidth(), m_.dims[1], "width");
    field(w_->TextFieldPoints(), m_.dims[2], "points");
    field(w_->TextFieldGaps(), m_.dims[3], "group spacing");
    field(w_->CurrentFont(), m_.currentFont, "current font");
    field(w_->FontSizeField(), QString::number(m_.fontSize), "font size");
    expect(w_->mRow() == m_.mRow && w_->mColumn() == m_.mColumn,
           "(a) the current cell is " + std::to_string(w_->mRow()) + "," +
               std::to_string(w_->mColumn()) + ", expected " + std::to_string(m_.mRow) + "," +
               std::to_string(m_.mColumn));
    expect(w_->TextGridSelected()->Text() == m_.selected, "(a) the selected strip is " +
                                                              q(w_->TextGridSelected()->Text()) +
                                                              ", expected " + q(m_.selected));
    // The open edit.
    for (int s = 1; s <= 2; ++s) {
      fw::TextArea* e = Strip(s)->ActiveCell();
      const bool open = e && e->Visible();
      const bool want = m_.editor && m_.editor->strip == s;
      expect(open == want,
             "(a) strip " + std::to_string(s) + (want ? " has no open edit" : " has an open edit"));
      if (open && want)
        expect(e->Text() == m_.editor->text,
               "(a) the edit shows " + q(e->Text()) + ", expected " + q(m_.editor->text));
    }

    // (b) the values table.
    TrackedValuesTable& t = ValueWindow::Table();
    expect(t.ListCount() == m_.tableRows, "(b) the table has " + std::to_string(t.ListCount()) +
                                              " rows, expected " + std::to_string(m_.tableRows));
    for (int row = 0; row < std::min(t.ListCount(), m_.tableRows); ++row)
      for (int c = 0; c < kColumns && row != 9; ++c)
        expect(t.Cell(row, c) == m_.table[std::size_t(row)][std::size_t(c)],
               "(b) table row " + std::to_string(row) + " column " + std::to_string(c) + " holds " +
                   q(t.Cell(row, c)) + ", expected " +
                   q(m_.table[std::size_t(row)][std::size_t(c)]));
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18}) {
      if ((c == 6 && m_.focus == Focus::Name) || (c == 7 && m_.focus == Focus::Number)) continue;
      expect(t.Cell(9, c) == m_.table[9][std::size_t(c)],
             "(b) the settings row column " + std::to_string(c) + " holds " + q(t.Cell(9, c)) +
                 ", expected " + q(m_.table[9][std::size_t(c)]));
    }

    // (c) the keyboard focus.
    if (m_.focus != Focus::Unknown) {
      QWidget* want = nullptr;
      switch (m_.focus) {
        case Focus::Strip1: want = w_->GridList()->Widget(); break;
        case Focus::Strip2: want = w_->GridList2()->Widget(); break;
        case Focus::Editor: {
          fw::TextArea* e = Strip(m_.editor ? m_.editor->strip : 1)->ActiveCell();
          want = e ? e->Widget() : nullptr;
          break;
        }
        case Focus::Name: want = w_->TextClientName()->LineEdit(); break;
        case Focus::Number: want = w_->TextPatchbayNumber()->LineEdit(); break;
        default: want = Field(2 + int(m_.focus) - int(Focus::Height))->LineEdit(); break;
      }
      QWidget* focus = QApplication::focusWidget();
      const auto nameOf = [this](QWidget* wd) -> std::string {
        if (!wd) return "nothing";
        if (wd == w_->GridList()->Widget() || w_->GridList()->Widget()->isAncestorOf(wd))
          return "strip 1";
        if (wd == w_->GridList2()->Widget() || w_->GridList2()->Widget()->isAncestorOf(wd))
          return "strip 2";
        for (int s = 1; s <= 2; ++s)
          if (fw::TextArea* e = Strip(s)->ActiveCell())
            if (e->Widget() == wd || e->Widget()->isAncestorOf(wd))
              return "the edit in strip " + std::to_string(s);
        return wd->objectName().isEmpty() ? wd->metaObject()->className()
                                          : wd->objectName().toStdString();
      };
      expect(want && (focus == want || want->isAncestorOf(focus)),
             "(c) the keyboard focus is on " + nameOf(focus) + ", expected " + nameOf(want));
    }

    // (d) the unsaved mark.
    expect(!m_.Differs() || w_->FileIsDirty() == 1,
           "(d) the document differs from the last save or open, yet is not marked unsaved");
    expect(w_->FileIsDirty() == (m_.dirty ? 1 : 0),
           std::string("(d) the unsaved mark is ") + (w_->FileIsDirty() ? "set" : "clear") +
               ", expected " + (m_.dirty ? "set" : "clear"));
    expect(w_->Title() == m_.Title(),
           "(d) the title is " + q(w_->Title()) + ", expected " + q(m_.Title()));

    // (e) the file just saved, read back.
    if (!savedNow_.isEmpty()) CheckSaved(savedNow_, f);
    if (!f.str().empty()) return f.str();
    // (k) no text lies under a block, shown or saved.
    CheckNothingUnderBlocks(f);
    if (!savedNow_.isEmpty()) CheckNothingUnderSavedBlocks(savedNow_, f);
    if (!f.str().empty()) return f.str();
    CheckSeen(f);
    if (!f.str().empty()) return f.str();
    if (page_) CheckPage(f);
    return f.str();
  }

  // (i) What the user sees, measured on the window's content (which the
  // window scrolls when it is smaller): the strips' left edge,
  // column widths and number strips, each cell's alignment, and each cell's
  // background colour read from the painted pixels.
  void CheckSeen(std::ostringstream& f) {
    const auto expect = [&f, this](bool ok, const std::string& what) {
      ++checks;
      if (!ok && f.str().empty()) f << what;
    };
    const std::array<QString, 4> accepted = {m_.table[9][0], m_.table[9][1], m_.table[9][2],
                                             m_.table[9][3]};
    const LabelShape lay = LayOut(accepted);
    QWidget* top = w_->ContentWidget();
    if (lay.known && lay.columns == m_.columns) {
      for (int st = 1; st <= 2; ++st) {
        ListboxMergable* g = Strip(st);
        fw::Listbox* numbers = st == 1 ? w_->GridListPatchPoints() : w_->GridListPatchPoints2();
        const QPoint at = g->Widget()->mapTo(top, QPoint(0, 0));
        const QPoint numbersAt = numbers->Widget()->mapTo(top, QPoint(0, 0));
        const std::string name = "(i) strip " + std::to_string(st) + ": ";
        expect(at.x() == lay.left && numbersAt.x() == lay.left,
               name + "left edge at " + std::to_string(at.x()) + " (numbers " +
                   std::to_string(numbersAt.x()) + "), expected " + std::to_string(lay.left));
        expect(numbersAt.y() - at.y() == lay.numberTop - 190,
               name + "the numbers stand " + std::to_string(numbersAt.y() - at.y()) +
                   " pixels below the strip's top, expected " +
                   std::to_string(lay.numberTop - 190));
        // Columns from the first one's left edge (a strip may draw a frame
        // inside its own edge).
        int x = 0;
        const int cell0 = g->CellRect(0, 0).x(), number0 = numbers->CellRect(0, 0).x();
        // Out of an edit (which may scroll a strip to show its editor), the
        // label's first column stands over the first point number, inside
        // each list's frame.
        const int frame = g->Border() ? 1 : 0, numbersFrame = numbers->Border() ? 1 : 0;
        if (!m_.editor || m_.editor->strip != st)
          expect(at.x() + cell0 - frame == numbersAt.x() + number0 - numbersFrame,
                 name + "column 0 painted at " + std::to_string(at.x() + cell0 - frame) +
                     ", its point number at " +
                     std::to_string(numbersAt.x() + number0 - numbersFrame));
        for (int c = 0; c < lay.columns && c < g->ColumnCount(); ++c) {
          QRect cell = g->CellRect(0, c), number = numbers->CellRect(0, c);
          cell.translate(-cell0, 0);
          number.translate(-number0, 0);
          expect(cell.x() == x && cell.width() == lay.widths[std::size_t(c)] && number.x() == x &&
                     number.width() == lay.widths[std::size_t(c)],
                 name + "column " + std::to_string(c) + " at " + std::to_string(cell.x()) + ", " +
                     std::to_string(cell.width()) + " wide (numbers " + std::to_string(number.x()) +
                     ", " + std::to_string(number.width()) + "), expected " + std::to_string(x) +
                     ", " + std::to_string(lay.widths[std::size_t(c)]));
          x += lay.widths[std::size_t(c)];
        }
        // The point numbers, once painted: 1 to P on the first strip, P + 1
        // to 2P on the second, none on the gap column.
        if (m_.dims == accepted) {
          numbers->Widget()->grab();
          const int points = Whole(ReadNumber(accepted[2]));
          int n = st == 1 ? 1 : points + 1;
          for (int c = 0; c < lay.columns && c < numbers->ColumnCount(); ++c) {
            const QString want = c == lay.gapColumn || (accepted[3] != "0" && c == points / 2 &&
                                                        ReadNumber(accepted[3]) == 0)
                                     ? QString()
                                     : QString::number(n++);
            expect(numbers->Cell(0, c) == want, name + "point number of column " +
                                                    std::to_string(c) + " reads \"" +
                                                    numbers->Cell(0, c).toStdString() +
                                                    "\", expected \"" + want.toStdString() + "\"");
          }
        }
      }
    }
    if (!f.str().empty()) return;
    // Alignment and colours, cell by cell.
    const double p = ReadNumber(m_.dims[2]);
    for (int st = 1; st <= 2; ++st) {
      ListboxMergable* g = Strip(st);
      if (g->ColumnCount() != m_.columns) return;
      const QImage image = g->Widget()->grab().toImage();
      for (int r = 0; r < 2; ++r) {
        const Line& l = m_.L(st, r);
        for (int c = 0; c < m_.columns; ++c) {
          if (l.span[std::size_t(c)] == 0) continue;
          const std::string at = "(i) strip " + std::to_string(st) + " cell " + std::to_string(r) +
                                 "," + std::to_string(c) + ": ";
          if (l.align[std::size_t(c)] >= 0)
            expect(g->CellAlignment(r, c) == l.align[std::size_t(c)],
                   at + "alignment " + std::to_string(g->CellAlignment(r, c)) + ", expected " +
                       std::to_string(l.align[std::size_t(c)]));
          if (m_.editor && m_.editor->strip == st && m_.editor->row == r && m_.editor->column == c)
            continue;  // the editor lies over it
          const QRgb want = Background(st, r, c, p);
          QRect cell = g->CellRect(r, c);
          cell.setWidth(0);
          for (int k = c; k < c + m_.ShownSpan(st, r, c); ++k)
            cell.setWidth(cell.width() + g->CellRect(r, k).width());
          cell = cell.intersected(image.rect());
          // Over the cell, clear of its edges: the background shows round
          // the text.
          // Dark pixels are the text's (every fill is light), so a cell its
          // text nearly covers is judged by what little fill shows.
          int same = 0, all = 0;
          for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + 3; x < cell.right() - 2; ++x) {
              const QRgb px = image.pixel(x, y);
              if (Near(px, want)) ++same;
              else if (TextOver(px, want)) continue;
              ++all;
            }
          if (all > 0 && same * 4 <= all)
            expect(false,
                   at + "painted " +
                       QColor(image.pixel(cell.left() + 3, cell.top() + 1)).name().toStdString() +
                       " round its text \"" + g->fw::Listbox::Cell(r, c).toStdString() +
                       "\" (size " + std::to_string(g->TextSize()) + ", " + std::to_string(same) +
                       " of " + std::to_string(all) + " pixels), expected " +
                       QColor(want).name().toStdString());
          else ++checks;
        }
      }
    }
  }

  // Two colours alike but for the rounding of a painted fill.
  static bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 4 && std::abs(qGreen(a) - qGreen(b)) <= 4 &&
           std::abs(qBlue(a) - qBlue(b)) <= 4;
  }
  // A pixel of text drawn over `fill`: black or white text, or its
  // smoothed edge, a mix of the two.
  static bool TextOver(QRgb px, QRgb fill) {
    const int p[] = {qRed(px), qGreen(px), qBlue(px)};
    const int f[] = {qRed(fill), qGreen(fill), qBlue(fill)};
    for (const int ink : {0, 255}) {
      int widest = 0;
      for (int i = 1; i < 3; ++i)
        if (std::abs(ink - f[i]) > std::abs(ink - f[widest])) widest = i;
      const int span = ink - f[widest];
      if (span == 0) continue;
      const double t = double(p[widest] - f[widest]) / span;
      if (t < 0.05 || t > 1.05) continue;
      bool mix = true;
      for (int i = 0; i < 3; ++i)
        if (std::abs(f[i] + t * (ink - f[i]) - p[i]) > 12) mix = false;
      if (mix) return true;
    }
    return false;
  }

  // The background a cell should show: white, its column's colour (up to
  // the points field + 1), the highlight over the selection; a block as
  // its first cell.
  QRgb Background(int st, int r, int c, double points) const {
    QRgb colour = qRgb(255, 255, 255);
    static const QRgb palette[] = {qRgb(252, 238, 33), qRgb(251, 176, 59), qRgb(140, 198, 63),
                                   qRgb(41, 171, 226)};
    const QString& code = m_.table[std::size_t(Model::ColourRow(st))][std::size_t(c)];
    if (c <= points + 1 && code.size() == 1 && code[0] >= '1' && code[0] <= '4')
      colour = palette[code[0].unicode() - '1'];
    if (m_.SelectedStrip() != st) return colour;
    const QRgb highlight = qRgb(0, 128, 255);
    if (m_.shift == 0) return r == m_.mRow && c == m_.mColumn ? highlight : colour;
    const double a = ReadNumber(m_.textColumn), b = ReadNumber(m_.textColumn1);
    if (c < a || c > b) return colour;
    if (m_.rowsSelected == 2) return highlight;
    if (m_.rowsSelected == 1 && r == Whole(ReadNumber(m_.textRowCurrent))) return highlight;
    return colour;
  }

  // (j) The printed page: every label text the strips show is on it, in its
  // strip's bands and its column, bold where the strip shows it bold. The
  // page follows the dimension fields as they stood, checked when they held
  // the accepted values.
  void CheckPage(std::ostringstream& f) {
    const Model& was = stepFrom_;
    for (int i = 0; i < 4; ++i)
      if (was.dims[std::size_t(i)] != was.table[9][std::size_t(i)]) return;
    const double h = ReadNumber(was.dims[0]), w = ReadNumber(was.dims[1]);
    const double P = ReadNumber(was.dims[2]), gaps = ReadNumber(was.dims[3]);
    // A negative spacing prints no gap.
    const double cw = w * 3.7, gw = gaps == 0 ? cw : std::max(0.0, gaps) * 3.7, start = cw + 15;
    const int G = int(std::floor(P / 2));
    const double size = m_.fontSize > 0 ? float(m_.fontSize) : 12;
    const QVector<fw::DrawOp> strings = page_->Ops(fw::DrawOp::String);
    for (int st = 1; st <= 2; ++st)
      for (int r = 0; r < 2; ++r) {
        const Line& l = m_.L(st, r);
        for (int c = 0; c < m_.columns; ++c) {
          if (l.span[std::size_t(c)] == 0 || l.text[std::size_t(c)].isEmpty()) continue;
          // A pair cut by the layout at the strip's last column prints as
          // that one cell.
          const bool merged =
              m_.table[std::size_t(Model::MergeRow(st, r))][std::size_t(c)] == "1" &&
              c + 1 < m_.columns;
          if (merged && c == G) continue;  // where that text stands is left open
          const QString& text = l.text[std::size_t(c)];
          const bool bold = l.bold[std::size_t(c)];
          for (int piece = 0; piece < 2; ++piece) {
            if (piece == 0 && c > G + 4) continue;
            if (piece == 1 && (c < G - 2 || c > P)) continue;
            const int band = (st - 1) * 2 + piece + 1;
            const int first = piece == 0 ? 0 : G - 2;
            const double left =
                c <= G ? start + (c - first) * cw : start + (c - first - 1) * cw + gw;
            const double offset = merged ? cw : c == G ? gw / 2 : cw / 2;
            const double half = double(text.size()) * size * 0.6 / 2;
            const int x = Whole(left - half + offset);
            const double mid = 80.0 * band;
            const int topY = Whole(mid - h * 3.7 / 2), bottomY = Whole(mid + h * 3.7 / 2);
            const int y = r == 0 ? topY + int(std::lround(size * 1.2)) - 2 : bottomY - 2;
            bool found = false;
            QString near;
            for (const fw::DrawOp& op : strings) {
              if (op.text != text) continue;
              if (std::abs(op.x - x) <= 1 && int(op.y) == y && op.state.bold == bold) found = true;
              near += QString(" (%1, %2%3)").arg(op.x).arg(op.y).arg(op.state.bold ? ", bold" : "");
            }
            ++checks;
            if (!found && f.str().empty())
              f << "(j) strip " << st << " cell " << r << "," << c << ": \"" << text.toStdString()
                << "\" is not printed at (" << x << ", " << y << ")" << (bold ? " in bold" : "")
                << " in band " << band << " (dimensions " << h << ", " << w << ", " << P << ", "
                << gaps << "); printed at:" << near.toStdString();
          }
        }
      }
  }

  // (k) A later cell of a block shows no text of its own: what it held
  // would be hidden from the user, yet printed, saved or shown again when
  // the block goes.
  void CheckNothingUnderBlocks(std::ostringstream& f) {
    for (int st = 1; st <= 2; ++st) {
      ListboxMergable* g = Strip(st);
      for (int r = 0; r < std::min(2, g->ListCount()); ++r)
        for (int c = 0; c < g->ColumnCount(); ++c) {
          const int anchor = g->CellInfo(r, c).LeftColumn;
          if (anchor == c) continue;
          const QString under = g->fw::Listbox::Cell(r, c);
          ++checks;
          if (!under.isEmpty() && f.str().empty())
            f << "(k) strip " << st << " cell " << r << "," << c << " lies under the block at " << r
              << "," << anchor << " yet holds \"" << under.toStdString() << '"';
        }
    }
  }
  // (k) In a saved file, no text stands in a column that the merge flags
  // make a later cell of a block.
  void CheckNothingUnderSavedBlocks(const QString& path, std::ostringstream& f) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;  // (e) says so
    const std::vector<QStringList> records = ReadRecords(QString::fromUtf8(file.readAll()));
    if (records.size() < 12) return;
    for (int line = 0; line < 4; ++line) {
      const QStringList& flags = records[std::size_t(8 + line)];  // table rows 4 to 7
      for (int c = 1; c < kColumns; ++c) {
        if (flags.value(c - 1) != "1") continue;
        const QString under = records[std::size_t(line)].value(c);
        ++checks;
        if (!under.isEmpty() && f.str().empty())
          f << "(k) " << path.section('/', -1).toStdString() << " holds \"" << under.toStdString()
            << "\" at strip " << line / 2 + 1 << " row " << line % 2 << " column " << c
            << ", under the block the merge flag of column " << c - 1 << " makes";
      }
    }
  }

  // A Label File's records, split by the format's rules: a field whose first
  // non-blank is a double quote and that closes properly is unquoted (and
  // trimmed unless it holds a comma or a line break), any other is taken as
  // it is and trimmed.
  static std::vector<QStringList> ReadRecords(const QString& text) {
    std::vector<QStringList> records;
    QStringList fields;
    QString field;
    int i = 0;
    const int n = int(text.size());
    bool atStart = true;
    while (i <= n) {
      if (atStart) {
        int j = i;
        while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
        if (j < n && text[j] == '"') {
          QString value;
          int k = j + 1;
          bool closed = false;
          while (k < n) {
            if (text[k] == '"') {
              if (k + 1 < n && text[k + 1] == '"') {
                value += '"';
                k += 2;
                continue;
              }
              closed = true;
              ++k;
              break;
            }
            value += text[k++];
          }
          int e = k;
          while (e < n && (text[e] == ' ' || text[e] == '\t')) ++e;
          if (closed && (e == n || text[e] == ',' || text[e] == '\n' || text[e] == '\r')) {
            const bool keepsBlanks =
                value.contains(',') || value.contains('\n') || value.contains('\r');
            fields << (keepsBlanks ? value : TrimBlanks(value));
            i = e;
            if (i < n && text[i] == ',') {
              ++i;
              atStart = true;
              continue;
            }
            records.push_back(fields);
            fields.clear();
            if (i < n && text[i] == '\r') ++i;
            if (i < n && text[i] == '\n') ++i;
            if (i >= n) break;
            continue;
          }
        }
        atStart = false;
      }
      if (i == n || text[i] == '\n' || text[i] == '\r' || text[i] == ',') {
        fields << TrimBlanks(field);
        field.clear();
        const bool comma = i < n && text[i] == ',';
        if (!comma) {
          records.push_back(fields);
          fields.clear();
          if (i < n && text[i] == '\r') ++i;
          if (i >= n) break;
        }
        ++i;
        atStart = true;
        if (!comma && i >= n) break;
        continue;
      }
      field += text[i++];
    }
    return records;
  }

  void CheckSaved(const QString& path, std::ostringstream& f) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      if (f.str().empty()) f << "(e) no file was saved at " << path.toStdString();
      return;
    }
    const std::vector<QStringList> records = ReadRecords(QString::fromUtf8(file.readAll()));
    const Document& d = m_.saved.at(path);
    const auto expect = [&f, this](bool ok, const std::string& what) {
      ++checks;
      if (!ok && f.str().empty()) f << what;
    };
    expect(records.size() >= 49,
           "(e) the saved file has " + std::to_string(records.size()) + " records");
    if (records.size() < 49) return;
    for (int line = 0; line < 4; ++line)
      for (int c = 0; c < kColumns; ++c)
        expect(records[std::size_t(line)].value(c) ==
                   ReadBack(d.texts[std::size_t(line)][std::size_t(c)]),
               "(e) saved line " + std::to_string(line) + " column " + std::to_string(c) +
                   " reads \"" + records[std::size_t(line)].value(c).toStdString() +
                   "\", expected \"" +
                   ReadBack(d.texts[std::size_t(line)][std::size_t(c)]).toStdString() + "\"");
    expect(records.size() >= 4 + d.rows.size(),
           "(e) the saved file has " + std::to_string(records.size()) + " records, expected " +
               std::to_string(4 + d.rows.size()));
    for (const auto& [row, cells] : d.rows) {
      if (std::size_t(4 + row) >= records.size()) break;
      for (int c = 0; c < kColumns; ++c) {
        if (row == 9 && !(c <= 8 || (c >= 14 && c <= 18))) continue;
        const QString& want = cells[std::size_t(c)];
        expect(records[std::size_t(4 + row)].value(c) == ReadBack(want),
               "(e) saved table row " + std::to_string(row) + " column " + std::to_string(c) +
                   " reads \"" + records[std::size_t(4 + row)].value(c).toStdString() +
                   "\", expected \"" + ReadBack(want).toStdString() + "\"");
      }
    }
  }

  QString dir_;
  std::mt19937_64 rng_;
  std::unique_ptr<App> app_;
  MainEditingWindow* w_ = nullptr;
  Model m_;
  Model stepFrom_;                   // the model before the step being taken
  bool child_ = false;               // the second program of (h)
  std::function<void()> meanwhile_;  // the input of a step's During
  QString lastSave_;
  std::vector<std::string> lastSaveView_;
  bool rowSelected_[2][2] = {};
  std::vector<Action> plan_;     // actions drafted ahead, taken one by one
  bool lastShiftClick_ = false;  // the last step was a Shift-click
  QString savedNow_;
  std::shared_ptr<fw::RecordingSurface> page_;  // the page of this step's Print
  bool opened_ = false;
  std::string failure_;
};

long long EnvNumber(const char* name, long long fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const long long n = v.toLongLong(&ok);
  return ok ? n : fallback;
}

std::string Listing(const std::vector<Action>& steps) {
  std::ostringstream o;
  for (std::size_t i = 0; i < steps.size(); ++i)
    o << "  " << i + 1 << ". " << steps[i].Describe() << "\n";
  return o.str();
}

// Runs one seed; on failure shortens its steps to those that still fail.
struct Outcome {
  std::string failure, original;  // the shortened steps' failure, the session's own
  std::vector<Action> steps;
  std::size_t originalSteps = 0;
  long long steps_run = 0, checks = 0, drafted = 0, run = 0, cellSum = 0, cellSteps = 0;
};
Outcome RunSeed(const QString& dir, std::uint64_t seed, int count) {
  Outcome o;
  Session s(dir, seed);
  o.failure = s.Run(&o.steps, count);
  o.original = o.failure;
  o.originalSteps = o.steps.size();
  o.steps_run = s.stepsRun;
  o.checks = s.checks;
  o.drafted = s.drafted;
  o.run = s.run;
  o.cellSum = s.cellSum;
  o.cellSteps = s.cellSteps;
  if (o.failure.empty()) return o;
  // Shorten: drop chunks of steps, then single steps, while it still fails.
  std::vector<Action> best = o.steps;
  int replays = 0;
  for (std::size_t chunk = best.size() / 2; chunk >= 1 && replays < 400; chunk /= 2) {
    for (std::size_t at = 0; at < best.size() && replays < 400;) {
      std::vector<Action> trial = best;
      trial.erase(trial.begin() + std::ptrdiff_t(at),
                  trial.begin() + std::ptrdiff_t(std::min(best.size(), at + chunk)));
      Session again(dir, seed);
      ++replays;
      const std::string failure = again.Run(&trial, 0);
      if (!failure.empty()) {
        best = trial;
        o.failure = failure;
      } else {
        at += chunk;
      }
    }
  }
  o.steps = best;
  return o;
}

// Failures are counted over the whole run, across processes, in a file
// that scripts/sessions names (QUORVIN_STOP_FILE): one line per failure.
int FailuresSoFar() {
  const QString path = qEnvironmentVariable("QUORVIN_STOP_FILE");
  if (path.isEmpty()) return 0;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return int(f.readAll().count('\n'));
}
void RecordFailure(std::uint64_t seed) {
  const QString path = qEnvironmentVariable("QUORVIN_STOP_FILE");
  if (path.isEmpty()) return;
  QFile f(path);
  if (f.open(QIODevice::Append)) f.write(QByteArray::number(qulonglong(seed)) + '\n');
}

}  // namespace

TEST(Sessions, RandomUserSessionsKeepTheInvariants) {
  if (!qEnvironmentVariableIsEmpty("QUORVIN_SHOW_FILE")) GTEST_SKIP() << "a second program";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const long long sessions = EnvNumber("QUORVIN_SESSIONS", 12);
  const long long first = EnvNumber("QUORVIN_SEED", 1);
  const int steps = int(EnvNumber("QUORVIN_STEPS", 40));
  const long long most = EnvNumber("QUORVIN_MAX_FAILURES", 1);
  Session::EverySave(EnvNumber("QUORVIN_SESSIONS_EVERY_SAVE", 0) != 0);
  // QUORVIN_SESSION_LISTING=1 prints every session's steps, to compare runs.
  const bool listing = EnvNumber("QUORVIN_SESSION_LISTING", 0) != 0;
  QElapsedTimer clock;
  clock.start();
  long long ran = 0, stepsRun = 0, checks = 0, failed = 0;
  long long drafted = 0, run = 0, cellSum = 0, cellSteps = 0;
  for (long long i = 0; i < sessions; ++i) {
    if (FailuresSoFar() >= most) break;
    const std::uint64_t seed = std::uint64_t(first + i);
    const Outcome o = RunSeed(dir.path(), seed, steps);
    if (listing) std::printf("seed %llu:\n%s", qulonglong(seed), Listing(o.steps).c_str());
    ++ran;
    stepsRun += o.steps_run;
    checks += o.checks;
    drafted += o.drafted;
    run += o.run;
    cellSum += o.cellSum;
    cellSteps += o.cellSteps;
    if (!o.failure.empty()) {
      ++failed;
      RecordFailure(seed);
      ADD_FAILURE() << "session seed " << seed << " failed at " << o.original << "\n"
                    << "(of " << o.originalSteps << " steps; replay with QUORVIN_SEED=" << seed
                    << " QUORVIN_SESSIONS=1, or ./test --sessions 1 --seed " << seed << ")\n"
                    << "shortened to " << o.steps.size() << " steps, failing at " << o.failure
                    << ":\n"
                    << Listing(o.steps);
      if (failed >= most) break;
    }
  }
  std::printf("sessions: %lld, steps: %lld, invariants checked: %lld, failed: %lld, time: %.1f s\n",
              ran, stepsRun, checks, failed, double(clock.elapsed()) / 1000);
  std::printf("figures: %lld %lld %lld %lld\n", cellSum, cellSteps, drafted, run);
  std::printf("non-empty label cells per step: mean %.1f of 196\n",
              cellSteps ? double(cellSum) / double(cellSteps) : 0.0);
  std::printf("drafted actions run: %.1f %%\n",
              drafted ? 100.0 * double(run) / double(drafted) : 0.0);
}

// The second program of (h): started by a session with QUORVIN_SHOW_FILE
// and QUORVIN_SHOW_OUT, it opens the file and writes down what it shows.
TEST(Sessions, ShowALabelFile) {
  const QString path = qEnvironmentVariable("QUORVIN_SHOW_FILE");
  if (path.isEmpty()) GTEST_SKIP() << "run by the sessions as a second program";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Session(dir.path(), 0).ShowFile(path, qEnvironmentVariable("QUORVIN_SHOW_OUT"));
}
