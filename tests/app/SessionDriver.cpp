/*
 * Drives the real main editing window through one randomized session. Start prepares the program
 * folder, fonts and seams, launches the program and waits for its window, and Stop undoes the same
 * steps. Perform does one step: it queues the message box and file dialog answers the expected
 * model calls for, then has Performer carry out the action by clicking, typing, pressing shortcuts
 * or turning the wheel. Input meant to arrive while a dialog is up is kept in meanwhile_, and the
 * first queued answer takes it. Every input ends with Settle, so its effects land before the next
 * step is read.
 */
#include "SessionDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "app/SplashScreen.h"
#include "app/StartUp.h"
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
#include "support/DocumentFiles.h"
#include "support/WindowWait.h"

namespace session {

namespace {

// Handles pending events, so the window has reacted to an input before the next one or a reading.
void Settle() { QApplication::processEvents(); }

void WriteFile(const QString& path, const char* text) {
  QFile f(path);
  // A file that cannot be opened is left unwritten without any report.
  if (f.open(QIODevice::WriteOnly)) f.write(text);
}

// Types a text character by character; one beyond ASCII comes as a key
// press that carries only its text, as an input method gives it.
void TypeText(QWidget* target, const QString& text) {
  for (const QChar ch : text) {
    // Printable ASCII from 0x20 to 0x7e goes as a real key click. Anything else, such as 'é' or a
    // line break, goes as Key_unknown carrying only its text. QString iteration yields UTF-16
    // units, so a character beyond the basic plane arrives as two such events, one per surrogate.
    if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
      QTest::keyClick(target, char(ch.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

// The question is asked when the document holds unsaved changes.
bool Asked(const Model& next) {
  // Looks only at the messages the next model expects, not at what the window shows.
  for (const Message& msg : next.messages)
    if (msg.style == kQuestionStyle) return true;
  return false;
}

// Whether the open dialog comes up: not after the question was cancelled,
// nor after Yes on an untitled document whose save dialog was cancelled.
bool OpenDialogShown(const Open& a, const Model& before, const Model& next) {
  // No question means the open dialog follows directly.
  if (!Asked(next)) return true;
  if (a.answer == fw::MessageBox::Cancel) return false;
  if (a.answer == fw::MessageBox::Yes && before.file.isEmpty() && a.saveDialog.isEmpty())
    return false;
  return true;
}

// Where in a cell a click lands: its share of the cell's width and height,
// kept a few pixels in from the edges, where a divider, the strip's frame
// or the next cell lies.
constexpr int kEdge = 4;
QPoint PointInCell(const QRect& cell, int across, int down) {
  // 50/50 is taken straight from QRect::center, which can differ by a pixel from the formula
  // below: for left 10 and width 100 it gives 59, where the formula gives 60.
  if (across == 50 && down == 50) return cell.center();
  const auto at = [](int start, int size, int hundredths) {
    if (size <= 2 * kEdge + 1) return start + (size - 1) / 2;
    // Example: left 10, width 100, across 25 gives 10 + clamp(25, 4, 95) = 35, and across 0 is
    // pulled in to 14. Width 9 or less gives the middle: width 9 gives start + 4.
    return start + std::clamp(size * hundredths / 100, kEdge, size - 1 - kEdge);
  };
  return {at(cell.left(), cell.width(), across), at(cell.top(), cell.height(), down)};
}

}  // namespace

// One action done on the window: one call for each kind of action.
class Performer {
 public:
  // Holds references to both models, so it lives only for the one std::visit in Perform.
  Performer(Driver& d, const Model& before, const Model& next)
      : d_(d), w_(d.w_), before_(before), next_(next) {}

  void operator()(const Click& a) {
    ListboxMergable* s = d_.Strip(a.strip);
    QTest::mouseClick(s->Widget(), Qt::LeftButton, a.shift ? Qt::ShiftModifier : Qt::NoModifier,
                      PointInCell(s->CellRect(a.row, a.column), a.across, a.down));
    Settle();
  }
  // The option flag is sent as the Alt modifier.
  void operator()(const Key& a) { d_.PressKey(a.key, a.option ? Qt::AltModifier : Qt::NoModifier); }
  void operator()(const Type& a) {
    QWidget* focus = QApplication::focusWidget();
    // With no focused widget the text goes to the window's top widget.
    TypeText(focus ? focus : w_->TopWidget(), a.text);
    Settle();
  }
  void operator()(const ClickField& a) {
    QTest::mouseClick(d_.Field(a.field)->LineEdit(), Qt::LeftButton);
    // End puts the caret after any existing text, so typing appends.
    d_.PressKey(Qt::Key_End);
  }
  void operator()(const SetDimension& a) {
    // Dimension 0 maps to height, 1 to width and 2 to points. Any larger index falls to the gaps
    // field through Field's default.
    fw::TextField* f = d_.Field(2 + a.field);
    d_.EmptyField(f);
    QTest::keyClicks(f->LineEdit(), a.value);
    Settle();
  }
  void operator()(const Command& a) {
    if (!a.button) {
      // A command without the button flag uses its shortcut from kShortcuts; with it, cmd indexes
      // the tool button list below.
      d_.Shortcut(kShortcuts[a.cmd]);
      return;
    }
    fw::BevelButton* buttons[] = {
        w_->ToolButtonCopy(),    w_->ToolButtonPaste(),  w_->ToolButtonMerge(),
        w_->ToolButtonUnmerge(), w_->ToolButtonDraw(),   w_->ToolButtonErase(),
        w_->ToolButtonBold(),    w_->ToolButtonFontUp(), w_->ToolButtonFontDown()};
    d_.Push(buttons[a.cmd]);
  }
  void operator()(const Colour& a) {
    fw::BevelButton* buttons[] = {w_->ToolButtonWhite(), w_->ToolButtonYellow(),
                                  w_->ToolButtonOrange(), w_->ToolButtonGreen(),
                                  w_->ToolButtonBlue()};
    d_.Push(buttons[a.code]);
  }
  void operator()(const ChooseFont& a) {
    w_->FontMenu()->Choose(a.row);
    Settle();
  }
  void operator()(const ChooseBay& a) {
    // A negative bay chooses row 0 of the user bay combo. Any other value is a row of the system
    // combo.
    if (a.bay < 0) w_->UserBayCombo()->Choose(0);
    else w_->SystemBayCombo()->Choose(a.bay);
    Settle();
  }
  void operator()(const Apply&) { d_.Push(w_->GreenCheckButton()); }
  // Only a document without a file shows the save dialog.
  void operator()(const Save& a) {
    // The save dialog answer is queued before the shortcut, because the dialog opens during the
    // shortcut's handling.
    if (before_.file.isEmpty()) fw::FileDialogs::Script().Push(a.dialog, d_.Meanwhile());
    d_.Shortcut("Cmd+S");
  }
  void operator()(const SaveAs& a) {
    fw::FileDialogs::Script().Push(a.dialog, d_.Meanwhile());
    // Save As goes through row 3 of the file button's menu, New through row 0 and Open through row
    // 1.
    d_.FileRow(3);
  }
  void operator()(const New& a) {
    d_.ScriptQuestion(a.answer, a.saveDialog, before_, next_);
    if (a.shortcut) d_.Shortcut("Cmd+N");
    else d_.FileRow(0);
  }
  void operator()(const Open& a) {
    d_.ScriptQuestion(a.answer, a.saveDialog, before_, next_);
    // The file answer is queued only when OpenDialogShown predicts that the dialog appears.
    if (OpenDialogShown(a, before_, next_)) fw::FileDialogs::Script().Push(a.file, d_.Meanwhile());
    if (a.shortcut) d_.Shortcut("Cmd+O");
    else d_.FileRow(1);
  }
  void operator()(const Print&) {
    // Each print records into a fresh surface. Perform resets page_ first, so only the page of the
    // latest print step is kept.
    d_.page_ = std::make_shared<fw::RecordingSurface>();
    fw::PrintDialog::Script().Push(fw::Graphics(d_.page_, 1100, 850), d_.Meanwhile());
    d_.Shortcut("Cmd+P");
  }
  void operator()(const Resize& a) {
    w_->Restore();
    w_->TopWidget()->resize(a.width, a.height);
    Settle();
  }
  void operator()(const Wheel& a) { d_.TurnWheel(a); }
  void operator()(const PasteText& a) {
    QGuiApplication::clipboard()->setText(a.text);
    // intoGaps empties the gaps field first, so the paste replaces its text.
    if (a.intoGaps) d_.EmptyField(d_.Field(5));
    d_.Shortcut("Cmd+V");
  }

 private:
  Driver& d_;
  MainEditingWindow* w_;
  const Model& before_;
  const Model& next_;
};

// Returns an empty string on success. If the window fails to become active, a message is returned
// but start-up still completes. user.bay is rewritten with one line, junk.lbl holds text that is
// not a label, and a.lbl and b.lbl are removed, so each session starts from the same files.
std::string Driver::Start(const std::function<void(const QString&)>& unanswered) {
  fw::ProgramFolder::Override(dir_);
  QFile::remove(dir_ + "/user.bay");
  WriteFile(dir_ + "/user.bay", "Mine,6,7,40,5\n");
  WriteFile(dir_ + "/junk.lbl", "not a label\n");
  for (const char* name : {"a.lbl", "b.lbl"}) QFile::remove(dir_ + "/" + name);
  // Drops instances left from an earlier session before the program is started again.
  Discard();
  fw::Fonts::Override(kFonts);
  ClearSeams();
  fw::Seams::Activate(unanswered);
  SplashScreen::Period() = 1;
  app_ = StartQuorvin(*fw::Application::Instance());
  w_ = MainEditingWindow::Existing();
  if (!w_) return "no main window after start-up";
  std::string failure;
  w_->TopWidget()->activateWindow();
  if (!QTest::qWaitForWindowActive(w_->TopWidget(), kWindowWaitMs))
    failure = "the window did not become active";
  // The splash closes itself.
  for (int i = 0; i < 50 && fw::ImplicitInstance<SplashScreen>::Existing(); ++i) QTest::qWait(2);
  QApplication::processEvents();
  // The clipboard and the message box log start empty, so later readings see only this session.
  QGuiApplication::clipboard()->clear();
  fw::MessageBox::Log().clear();
  return failure;
}

// After Stop, any unanswered seam becomes a test failure instead of going to Start's callback.
void Driver::Stop() {
  Discard();
  app_.reset();
  w_ = nullptr;
  fw::Fonts::Override(std::nullopt);
  fw::ProgramFolder::Override({});
  ClearSeams();
  fw::Seams::Activate(
      [](const QString& what) { ADD_FAILURE() << "Unanswered " << what.toStdString(); });
}

void Driver::ClearSeams() { DocumentFiles::ClearEverySeam(); }

void Driver::Discard() {
  fw::ImplicitInstance<MainEditingWindow>::Discard();
  ValueWindow::Discard();
  UserPatchbays::Discard();
  fw::ImplicitInstance<SplashScreen>::Discard();
}

void Driver::Perform(const Action& a, const Model& before, const Model& next) {
  page_.reset();
  meanwhile_ = {};
  // A step's During input waits in meanwhile_ until the first answer queued below, or in the
  // Performer, takes it through Meanwhile.
  if (a.during.what != During::Nothing) meanwhile_ = [this, d = a.during] { InputDuringDialog(d); };
  for (const Message& msg : next.messages) {
    const New* n = a.As<New>();
    const Open* o = a.As<Open>();
    // The question takes the answer of a New or Open action; for any other action it takes 0.
    // Every other message is answered OK.
    const int answer = n ? n->answer : o ? o->answer : 0;
    fw::MessageBox::Script().Push(msg.style == kQuestionStyle ? answer : int(fw::MessageBox::OK),
                                  Meanwhile());
  }
  std::visit(Performer(*this, before, next), a.what);
  // During input that no answer took is dropped, not carried into the next step.
  meanwhile_ = {};
}

// Strip 1 is GridList; any other number gives GridList2.
ListboxMergable* Driver::Strip(int s) const { return s == 1 ? w_->GridList() : w_->GridList2(); }

fw::TextField* Driver::Field(int i) const {
  switch (i) {
    case 0: return w_->TextClientName();
    case 1: return w_->TextPatchbayNumber();
    case 2: return w_->TextFieldHeight();
    case 3: return w_->TextFieldWidth();
    case 4: return w_->TextFieldPoints();
    default: return w_->TextFieldGaps();
  }
}

// rows[s][r] reads row r of strip s + 1. With no window every entry stays false.
RowSelection Driver::ReadRowSelection() const {
  RowSelection rows{};
  if (!w_) return rows;
  for (int s = 0; s < 2; ++s)
    for (int r = 0; r < 2; ++r) rows[std::size_t(s)][std::size_t(r)] = Strip(s + 1)->Selected(r);
  return rows;
}

void Driver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : w_->TopWidget(), key, modifiers);
  Settle();
}

// The wheel over the middle of a control, as the window system delivers
// it: to the widget under the pointer, then up its parents until one takes
// it.
void Driver::TurnWheel(const session::Wheel& a) {
  fw::Control* control = nullptr;
  for (fw::Control* c : w_->Controls())
    if (c->Name() == a.control) control = c;
  if (!control || !control->Widget()) return;
  QWidget* over = control->Widget();
  QPoint at = over->rect().center();
  // Goes one level down to the child under the centre, with the point mapped into that child.
  if (QWidget* child = over->childAt(at)) {
    at = child->mapFrom(over, at);
    over = child;
  }
  // Each notch is 120 units. A positive count gives a negative delta, on x when sideways and on y
  // otherwise.
  const QPoint delta = a.sideways ? QPoint(-120 * a.notches, 0) : QPoint(0, -120 * a.notches);
  for (QWidget* widget = over; widget; widget = widget->parentWidget()) {
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &e);
    // Stops at the first widget that accepts the event, or at the window. Otherwise the point is
    // mapped into the parent's coordinates for the next try.
    if (e.isAccepted() || widget->isWindow()) break;
    at = widget->mapToParent(at);
  }
  Settle();
}

void Driver::Shortcut(const char* keys) {
  fw::Application::Instance()->PressKey(keys);
  Settle();
}
void Driver::Push(fw::BevelButton* button) {
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  Settle();
}
void Driver::FileRow(int row) {
  w_->ToolButtonFileOpen()->ChooseRow(row);
  Settle();
}
// A click in the field, End, then Backspace until it is empty.
void Driver::EmptyField(fw::TextField* f) {
  QTest::mouseClick(f->LineEdit(), Qt::LeftButton);
  PressKey(Qt::Key_End);
  // One Backspace per character of the text as read before deleting begins, counted from the caret
  // at End.
  for (int i = int(f->Text().size()); i > 0; --i) PressKey(Qt::Key_Backspace);
}

// What the user does while a dialog is up: the window must drop it.
void Driver::InputDuringDialog(const DuringDialog& d) {
  switch (d.what) {
    case During::Nothing: return;
    // For a click, item picks the strip and the click lands at the cell's centre.
    case During::Click: {
      ListboxMergable* s = Strip(d.item);
      QTest::mouseClick(s->Widget(), Qt::LeftButton, Qt::NoModifier,
                        s->CellRect(d.row, d.column).center());
      break;
    }
    case During::Key: {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : w_->TopWidget(), kDuringKeys[d.item]);
      break;
    }
    case During::Shortcut: fw::Application::Instance()->PressKey(kDuringShortcuts[d.item]); break;
    case During::Button: {
      fw::BevelButton* buttons[] = {w_->ToolButtonBold(), w_->ToolButtonMerge(),
                                    w_->GreenCheckButton(), w_->ToolButtonYellow()};
      QTest::mouseClick(buttons[d.item]->Widget(), Qt::LeftButton);
      break;
    }
  }
  Settle();
}

// The input of the step's During goes with the first dialog answer the
// step scripts, so it arrives while that dialog is up.
std::function<void()> Driver::Meanwhile() {
  std::function<void()> f;
  // The swap hands the input out once. Any later call returns an empty function.
  std::swap(f, meanwhile_);
  return f;
}

// Yes on an untitled document shows the save dialog.
void Driver::ScriptQuestion(int answer, const QString& saveDialog, const Model& before,
                            const Model& next) {
  // Nothing is queued when the next model has no question.
  if (!Asked(next)) return;
  if (answer == fw::MessageBox::Yes && before.file.isEmpty())
    fw::FileDialogs::Script().Push(saveDialog, Meanwhile());
}

}  // namespace session
