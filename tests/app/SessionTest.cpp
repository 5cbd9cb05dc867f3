// Randomized user sessions on the real window. Each session starts the
// program as main() does (offscreen), then takes a seeded random sequence of
// user actions, each done as the user does it: clicks and Shift-clicks on the
// strips, keys to whatever has the keyboard focus, menu shortcuts, tool
// buttons, pop-up choices, typing into the fields, Apply, Save, Save As, New,
// Open and Print, with the dialogs answered through the seams. Beside the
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
//   (f) no crash, no error report, no message box the step did not expect.
// A failing session prints its seed and its steps shortened to those that
// still fail. QUORVIN_SESSIONS (how many, default a short budget),
// QUORVIN_SEED (the first seed, or the one to replay) and QUORVIN_STEPS set
// the run; `./test --sessions N [--seed S]` sets them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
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
  Key,           // key: to whatever has the focus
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
};
enum Cmd { Copy, Paste, Merge, Unmerge, Draw, Erase, Bold, FontUp, FontDown, kCmds };
const char* const kCmdNames[] = {"Copy",  "Paste", "Merge",  "Unmerge", "Draw",
                                 "Erase", "Bold",  "FontUp", "FontDown"};
const char* const kShortcuts[] = {"Cmd+C", "Cmd+V", "Cmd+F", "Cmd+R", "Cmd+D",
                                  "Cmd+E", nullptr, nullptr, nullptr};

struct Action {
  Kind kind = Kind::Apply;
  int a = 0, b = 0, c = 0, d = 0;
  Qt::Key key = Qt::Key_unknown;
  QString text, text2;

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
      case Kind::Key: o << "key " << QKeySequence(key).toString().toStdString(); break;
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
        steps->push_back(act);
      } else {
        act = (*steps)[std::size_t(i)];
      }
      failure = Step(act);
      if (!failure.empty())
        failure = "step " + std::to_string(i + 1) + " (" + act.Describe() + "): " + failure;
    }
    End();
    return failure;
  }

  long long stepsRun = 0, checks = 0;

 private:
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
    fw::MessageBox::Log().clear();
    if (failure_.empty()) failure_ = Check();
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
      Model trial = m_;
      if (Predict(trial, a)) {
        *out = a;
        return true;
      }
    }
    return false;
  }

  Action Draft() {
    Action a;
    a.kind = Kind::Apply;
    const int roll = Pick(100);
    if (roll < 22) {
      a.kind = Kind::Click;
      a.a = 1 + Pick(2);
      a.b = Pick(2);
      // Near the current cell most of the time, anywhere else now and then.
      a.c = Pick(3) ? std::clamp(m_.mColumn + Pick(7) - 3, 0, m_.visible - 1) : Pick(m_.visible);
      a.d = Pick(5) == 0;
    } else if (roll < 42) {
      a.kind = Kind::Key;
      static const std::vector<Qt::Key> keys = {
          Qt::Key_Return, Qt::Key_Return, Qt::Key_K,      Qt::Key_7,      Qt::Key_Backspace,
          Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
          Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Escape, Qt::Key_Return, Qt::Key_Right};
      a.key = PickOf(keys);
    } else if (roll < 54) {
      a.kind = Kind::Type;
      static const std::vector<QString> texts = {"Kick", "Sn",    "a",     "OH L",  "9",
                                                 "x,y",  "\"q\"", " Vox ", "Bass 2"};
      a.text = PickOf(texts);
    } else if (roll < 57) {
      a.kind = Kind::ClickField;
      a.a = Pick(2);
    } else if (roll < 60) {
      a.kind = Kind::SetDimension;
      a.a = Pick(4);
      static const std::vector<std::vector<QString>> values = {{"7", "5", "8", "0.5", "15"},
                                                               {"7", "6.65", "12.2", "3.9", "8"},
                                                               {"48", "24", "40", "30", "19", "50"},
                                                               {"10", "0", "5", "8", ""}};
      a.text = PickOf(values[std::size_t(a.a)]);
    } else if (roll < 80) {
      a.kind = Kind::Command;
      a.a = Pick(kCmds);
      a.b = kShortcuts[a.a] ? Pick(2) : 1;
    } else if (roll < 85) {
      a.kind = Kind::Colour;
      a.a = Pick(5);
    } else if (roll < 86) {
      a.kind = Kind::ChooseFont;
      a.a = Pick(int(kFonts.size()));
    } else if (roll < 88) {
      a.kind = Kind::ChooseBay;
      a.a = Pick(5) - 1;
    } else if (roll < 90) {
      a.kind = Kind::Apply;
    } else if (roll < 93) {
      a.kind = Kind::Save;
      a.text = Pick(6) ? File() : QString();
    } else if (roll < 94) {
      a.kind = Kind::SaveAs;
      a.text = Pick(6) ? File() : QString();
    } else if (roll < 96) {
      a.kind = Kind::New;
      a.a =
          PickOf(std::vector<int>{fw::MessageBox::Yes, fw::MessageBox::No, fw::MessageBox::Cancel});
      a.text = Pick(4) ? File() : QString();
      a.b = Pick(2);
    } else if (roll < 99) {
      a.kind = Kind::Open;
      a.a =
          PickOf(std::vector<int>{fw::MessageBox::Yes, fw::MessageBox::No, fw::MessageBox::Cancel});
      a.text2 = Pick(4) ? File() : QString();
      const int which = Pick(8);
      a.text = which == 0 ? QString() : which == 1 ? dir_ + "/junk.lbl" : File();
      a.b = Pick(2);
    } else {
      a.kind = Kind::Print;
    }
    return a;
  }

  // ---- The model's side of an action: false when the model cannot follow
  // it from this state (the action is then not taken). Kept to what the
  // program describes; the few places where the described steps depend on
  // details this model does not hold (a block grown from two merges, a
  // block across the last column, the current cell inside a block for a
  // cell command) are left out by refusing the action.

  static bool Supported(const Model& m) {
    for (int s = 1; s <= 2; ++s)
      for (int r = 0; r < 2; ++r) {
        const Line& l = m.L(s, r);
        for (int c = 0; c < m.columns; ++c)
          if (l.span[c] > 2 || (l.span[c] == 2 && c + 1 >= m.columns)) return false;
        // A merge flag that the next re-application would join with
        // another block, or that would reach past the label.
        for (int c = 0; c < kColumns; ++c)
          if (m.table[Model::MergeRow(s, r)][c] == "1") {
            if (c + 1 >= m.columns) return false;
            if (c + 1 < kColumns && m.table[Model::MergeRow(s, r)][c + 1] == "1") return false;
            const int a1 = l.Anchor(c + 1);
            if (l.span[c] != 0 && a1 != c && l.span[a1] > 1) return false;
          }
      }
    if (m.mColumn >= m.columns) return false;
    return true;
  }
  static bool CurrentCellIsFirst(const Model& m) {
    const int s = m.SelectedStrip();
    if (!s) return true;
    return m.L(s, m.mRow).span[m.mColumn] != 0;
  }

  bool Predict(Model& m, const Action& a) {
    m.messages.clear();
    if (!PredictAction(m, a)) return false;
    return Supported(m);
  }

  bool PredictAction(Model& m, const Action& a) {
    switch (a.kind) {
      case Kind::Click: return PredictClick(m, a);
      case Kind::Key: return PredictKey(m, a.key);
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
        // Cmd+C and Cmd+V in an open editor are the editor's own text copy
        // and paste when it keeps them (a selection, text on the clipboard):
        // not followed here.
        if (a.b == 0 && (a.a == Copy || a.a == Paste) && m.editor) return false;
        return PredictCommand(m, Cmd(a.a));
      case Kind::Colour: {
        if (!CurrentCellIsFirst(m)) return false;
        m.CommandPreamble();
        const int s = m.SelectedStrip();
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
      case Kind::New:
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
        for (int r = 4; r < 26; ++r) {
          if (r == 8) continue;
          m.table[std::size_t(r)] = d.rows.at(r);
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
    }
    return false;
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
    if (c >= m.visible) return false;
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
    // the editor on a cell of type 3 or 4 (a block: not with Shift).
    const bool wasSelected = rowSelected_[std::size_t(s - 1)][std::size_t(row)];
    const bool block = l.span[anchor] > 1;
    // A block the strip has not yet listed as selected (a fresh merge)
    // takes the click as a selection: which of the two happens is not
    // followed.
    if (block && wasSelected && l.type[anchor] >= 3 && !a.d) return false;
    if (wasSelected && l.type[anchor] >= 3 && !(block && a.d)) m.OpenEditor(s, row, anchor, false);
    return true;
  }

  bool PredictKey(Model& m, Qt::Key key) {
    if (m.focus == Focus::Unknown) return false;
    if (m.editor) return PredictEditorKey(m, key);
    if (m.focus == Focus::Strip1 || m.focus == Focus::Strip2) {
      const int s = m.focus == Focus::Strip1 ? 1 : 2;
      if (s != m.SelectedStrip()) return false;
      const int r = m.mRow, c = m.mColumn;
      switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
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
        default: return false;  // Tab moves the focus on: not followed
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

  static constexpr bool followReturnInEdits = false;
  bool PredictEditorKey(Model& m, Qt::Key key) {
    Editor& e = *m.editor;
    const bool dirtyBefore = m.dirty;
    const QString titleBefore = m.title;
    m.MarkChanged();  // every key typed in an edit marks the document
    const auto end = [&m]() {
      const int s = m.editor->strip;
      m.CommitEdit();
      m.focus = s == 1 ? Focus::Strip1 : Focus::Strip2;
    };
    switch (key) {
      case Qt::Key_K:
      case Qt::Key_7: return PredictType(m, key == Qt::Key_K ? "k" : "7");
      case Qt::Key_Backspace:
        if (e.selectAll) e.text.clear();
        else e.text.chop(1);
        e.selectAll = false;
        return true;
      case Qt::Key_Delete:
        if (e.selectAll) e.text.clear();
        e.selectAll = false;
        return true;
      case Qt::Key_Escape:
        e.text = e.original;
        end();
        return true;
      case Qt::Key_Tab: end(); return true;
      case Qt::Key_Return:
        // How Return ends or continues an edit depends on which editor the
        // strip chose and how it was opened: not followed here.
        if (!followReturnInEdits) return false;
        // The list box's own editor takes Return as a line ending, without
        // telling the window: the edit marks the document when it ends.
        if (e.multiLine || !e.block) {
          if (e.selectAll) e.text.clear();
          e.text += "\n";
          e.selectAll = false;
          if (!e.block) {
            m.dirty = dirtyBefore;
            m.title = titleBefore;
          }
          return true;
        }
        // Return in a block editor edits the current cell again first:
        // followed only when that is the cell being edited.
        if (e.block && (m.SelectedStrip() != e.strip || m.mRow != e.row || m.mColumn != e.column))
          return false;
        end();
        return true;
      default: return false;  // the caret keys are not followed in an edit
    }
  }

  bool PredictType(Model& m, const QString& text) {
    if (m.editor) {
      Editor& e = *m.editor;
      if (e.selectAll) e.text.clear();
      e.selectAll = false;
      e.text += text;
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
    const bool cellCommand = cmd == Paste || cmd == Merge || cmd == Unmerge || cmd == Draw ||
                             cmd == Erase || cmd == Bold;
    if (cellCommand && !CurrentCellIsFirst(m)) return false;
    m.CommandPreamble();
    const int s = m.SelectedStrip();
    const int r = m.mRow, c = m.mColumn;
    const auto erase = [&](bool draw) {
      if (s) {
        Line& l = m.L(s, r);
        if (l.span[c] != 0) l.line[c] = draw;
        m.T(Model::LineRow(s, r), c) = draw ? "1" : "0";
      }
      m.MarkChanged();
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
        if (s) {
          if (c + 1 >= m.columns) return true;
          erase(false);
          m.UnMergeCells(s, r, c + 1);
          m.T(Model::MergeRow(s, r), c + 1) = "0";
          // The neighbour's line and bold go with its text.
          m.T(Model::LineRow(s, r), c + 1) = "0";
          m.T(Model::BoldRow(s, r), c + 1) = "0";
          m.L(s, r).bold[c + 1] = false;
          m.MergeCells(s, r, c);
          m.T(Model::MergeRow(s, r), c) = "1";
        }
        m.MarkChanged();
        return true;
      }
      case Unmerge:
        if (s) {
          m.UnMergeCells(s, r, c);
          m.T(Model::MergeRow(s, r), c) = "0";
        }
        m.MarkChanged();
        return true;
      case Draw: erase(true); return true;
      case Erase: erase(false); return true;
      case Bold:
        if (s) {
          Line& l = m.L(s, r);
          const bool now = !l.bold[c];
          l.bold[c] = now;
          m.T(Model::BoldRow(s, r), c) = now ? "1" : "0";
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
            m.T(Model::MergeRow(dest, R), C) = from.merge;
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
              m.T(Model::MergeRow(dest, R), C) = cell.merge;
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
  void Key(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w_->TopWidget(), key);
    Settle();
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

  void Perform(const Action& a, const Model& next) {
    // Every message the step should show is answered: the question as the
    // action says, the others with OK.
    for (const Message& msg : next.messages)
      fw::MessageBox::Script().Push(msg.style == 67 ? a.a : int(fw::MessageBox::OK));
    switch (a.kind) {
      case Kind::Click: {
        ListboxMergable* s = Strip(a.a);
        QTest::mouseClick(s->Widget(), Qt::LeftButton, a.d ? Qt::ShiftModifier : Qt::NoModifier,
                          s->CellRect(a.b, a.c).center());
        Settle();
        break;
      }
      case Kind::Key: Key(a.key); break;
      case Kind::Type: {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus ? focus : w_->TopWidget(), a.text);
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
        fw::FileDialogs::Script().Push(a.text);
        FileRow(3);
        break;
      case Kind::New:
        ScriptQuestion(a.a, a.text, next);
        if (a.b) Shortcut("Cmd+N");
        else FileRow(0);
        break;
      case Kind::Open:
        ScriptQuestion(a.a, a.text2, next);
        if (OpenDialogShown(a, next)) fw::FileDialogs::Script().Push(a.text);
        if (a.b) Shortcut("Cmd+O");
        else FileRow(1);
        break;
      case Kind::Print:
        fw::PrintDialog::PrintToFileScript().Push(dir_ + "/print.pdf");
        Shortcut("Cmd+P");
        break;
    }
  }
  void ScriptSaveDialog(const QString& answer) {
    if (m_.file.isEmpty()) fw::FileDialogs::Script().Push(answer);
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
      fw::FileDialogs::Script().Push(saveDialog);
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
    fw::MessageBox::Log().clear();
    Perform(a, next);
    m_ = next;
    ++stepsRun;
    if (!failure_.empty()) return failure_;
    return Check();
  }

  // ---- The invariants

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
      expect(fw::PrintDialog::PrintToFileScript().Empty(), "(f) the print dialog was not shown");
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
    for (int row : {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 22, 23, 24, 25})
      for (int c = 0; c < kColumns; ++c)
        expect(t.Cell(row, c) == m_.table[std::size_t(row)][std::size_t(c)],
               "(b) table row " + std::to_string(row) + " column " + std::to_string(c) + " holds " +
                   q(t.Cell(row, c)) + ", expected " +
                   q(m_.table[std::size_t(row)][std::size_t(c)]));
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18}) {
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
    return f.str();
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
    for (const auto& [row, cells] : d.rows) {
      for (int c = 0; c < kColumns; ++c) {
        if (row == 9 && !(c <= 7 || (c >= 14 && c <= 18))) continue;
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
  bool rowSelected_[2][2] = {};
  QString savedNow_;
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
  std::string failure;
  std::vector<Action> steps;
  long long steps_run = 0, checks = 0;
};
Outcome RunSeed(const QString& dir, std::uint64_t seed, int count) {
  Outcome o;
  Session s(dir, seed);
  o.failure = s.Run(&o.steps, count);
  o.steps_run = s.stepsRun;
  o.checks = s.checks;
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

}  // namespace

TEST(Sessions, RandomUserSessionsKeepTheInvariants) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const long long sessions = EnvNumber("QUORVIN_SESSIONS", 12);
  const long long first = EnvNumber("QUORVIN_SEED", 1);
  const int steps = int(EnvNumber("QUORVIN_STEPS", 40));
  QElapsedTimer clock;
  clock.start();
  long long ran = 0, stepsRun = 0, checks = 0, failed = 0;
  for (long long i = 0; i < sessions; ++i) {
    const std::uint64_t seed = std::uint64_t(first + i);
    const Outcome o = RunSeed(dir.path(), seed, steps);
    ++ran;
    stepsRun += o.steps_run;
    checks += o.checks;
    if (!o.failure.empty()) {
      ++failed;
      ADD_FAILURE() << "session seed " << seed << " failed: " << o.failure << "\n"
                    << "shortened to " << o.steps.size()
                    << " steps (replay with QUORVIN_SEED=" << seed
                    << " QUORVIN_SESSIONS=1, or ./test --sessions 1 --seed " << seed << "):\n"
                    << Listing(o.steps);
      if (failed >= EnvNumber("QUORVIN_MAX_FAILURES", 3)) break;
    }
  }
  std::printf("sessions: %lld, steps: %lld, invariants checked: %lld, failed: %lld, time: %.1f s\n",
              ran, stepsRun, checks, failed, double(clock.elapsed()) / 1000);
}
