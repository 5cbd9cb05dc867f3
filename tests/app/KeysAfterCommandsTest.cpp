// After a command the next key acts where the user was looking: on the
// strip whose cell was clicked or edited, or in the field with the caret.
// The real program, offscreen, driven by clicks, keys and shortcuts: each
// command is reached as the user reaches it, with the keyboard focus
// starting in either strip (a cell clicked, or its editor open) or in a
// field, then one key is pressed.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "RunningProgram.h"
#include "framework/TextArea.h"

namespace {

// Where the keyboard focus is before the command: a strip, its cell
// clicked or its editor open, or a field the user has typed into.
enum class Field { None, ClientName, PatchbayNumber, Height };
struct StartCase {
  const char* what;
  int strip;  // 0: a field
  bool editing;
  Field field;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }

const StartCase kStarts[] = {
    {"strip 1", 1, false, Field::None},
    {"strip 1 editing", 1, true, Field::None},
    {"strip 2", 2, false, Field::None},
    {"strip 2 editing", 2, true, Field::None},
    {"Client Project Name", 0, false, Field::ClientName},
    {"Patchbay Number", 0, false, Field::PatchbayNumber},
    {"height field", 0, false, Field::Height},
};

class KeysAfterCommand;

struct CommandCase {
  const char* what;
  std::function<void(KeysAfterCommand&)> prepare;  // before the focus is placed; may be empty
  std::function<void(KeysAfterCommand&)> run;
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.what; }

// The labels both strips hold at the same place, top line, column 3.
const QString kTop[] = {"", "TOPA", "TOPB"};
constexpr int kColumn = 3;

class KeysAfterCommand : public RunningProgram,
                         public ::testing::WithParamInterface<std::tuple<CommandCase, StartCase>> {
 public:
  MainEditingWindow& w() { return *w_; }
  ListboxMergable* Strip(int s) { return s == 1 ? w_->GridList() : w_->GridList2(); }

  void ClickCell(int strip) {
    Click(Strip(strip)->Widget(), Strip(strip)->CellRect(0, kColumn).center());
  }
  void PushToolButton(fw::BevelButton* button) { Click(button->Widget()); }
  void Shortcut(const char* keys) {
    EXPECT_TRUE(fw::Application::Instance()->PressKey(keys)) << keys << " was not taken";
    QApplication::processEvents();
  }
  void MenuItem(const char* name) {
    EXPECT_TRUE(fw::Application::Instance()->ChooseMenuItem(name)) << name << " was not chosen";
    QApplication::processEvents();
  }
  // Clicks the field and types at the end of what it holds.
  void TypeIntoField(fw::TextField* field, const QString& text) {
    Click(field->LineEdit());
    Press(Qt::Key_End);
    Type(text);
  }
  // Opens the pop-up menu with a click and chooses its first row with the
  // keys of the open list.
  void ChooseFirstRow(fw::PopupMenu* menu) {
    Click(menu->ComboBox());
    QAbstractItemView* list = menu->ComboBox()->view();
    ASSERT_TRUE(list->isVisible()) << "the pop-up menu did not open";
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
  }
  // Drops the button's menu down with a click and clicks the row.
  void ChooseDropDownRow(fw::BevelButton* button, int row) {
    PushToolButton(button);
    QMenu* menu = button->OpenMenu();
    ASSERT_NE(menu, nullptr) << "the drop-down menu did not open";
    QAction* action = menu->actions().value(row);
    ASSERT_NE(action, nullptr);
    Click(menu, menu->actionGeometry(action).center());
    EXPECT_EQ(button->OpenMenu(), nullptr);
  }

  // The open editor of a strip, or null.
  fw::TextArea* OpenEditor(int strip) {
    fw::TextArea* editor = Strip(strip)->ActiveCell();
    return editor && editor->Visible() ? editor : nullptr;
  }

 protected:
  // Both labels back in place, no editor open, the fields empty.
  void Reset() {
    for (int s : {1, 2})
      if (fw::TextArea* editor = OpenEditor(s)) {
        QTest::keyClick(editor->Editor(), Qt::Key_Escape);
        QApplication::processEvents();
      }
    for (int s : {1, 2}) Strip(s)->Cell(0, kColumn, kTop[s]);
    w_->TextClientName()->Text("");
    w_->TextPatchbayNumber()->Text("");
    w_->TextFieldHeight()->Text("7");
    w_->TextFieldWidth()->Text("7");
  }

  fw::TextField* FieldOf(Field f) {
    switch (f) {
      case Field::ClientName: return w_->TextClientName();
      case Field::PatchbayNumber: return w_->TextPatchbayNumber();
      case Field::Height: return w_->TextFieldHeight();
      case Field::None: break;
    }
    return nullptr;
  }
  static QString TypedInto(Field f) { return f == Field::Height ? "7" : "AB"; }

  // Places the focus as the user does. A strip's cell is clicked (strip 1
  // first in every case, so a strip is selected); a click on a cell of a
  // selected row may open its editor at once, which Escape closes, and
  // Return opens the editor otherwise.
  void PlaceFocus(const StartCase& start) {
    ClickCell(1);
    if (start.strip == 2) ClickCell(2);
    if (start.strip) {
      if (start.editing && !OpenEditor(start.strip)) Press(Qt::Key_Return);
      if (!start.editing && OpenEditor(start.strip)) Press(Qt::Key_Escape);
      ASSERT_EQ(OpenEditor(start.strip) != nullptr, start.editing);
      ASSERT_TRUE(start.editing ? OpenEditor(start.strip)->HasFocus()
                                : Strip(start.strip)->HasFocus());
      return;
    }
    fw::TextField* field = FieldOf(start.field);
    field->Text("");
    TypeIntoField(field, TypedInto(start.field));
    ASSERT_TRUE(field->HasFocus());
  }
};

const CommandCase kCommands[] = {
    {"Bold tool button", {}, [](KeysAfterCommand& t) { t.PushToolButton(t.w().ToolButtonBold()); }},
    {"yellow tool button",
     {},
     [](KeysAfterCommand& t) { t.PushToolButton(t.w().ToolButtonYellow()); }},
    {"Draw shortcut", {}, [](KeysAfterCommand& t) { t.Shortcut("Cmd+D"); }},
    {"Erase menu item", {}, [](KeysAfterCommand& t) { t.MenuItem("Erase"); }},
    {"Apply after typing a width",
     [](KeysAfterCommand& t) { t.TypeIntoField(t.w().TextFieldWidth(), "\b7"); },
     [](KeysAfterCommand& t) { t.PushToolButton(t.w().GreenCheckButton()); }},
    {"a built-in patchbay chosen",
     {},
     [](KeysAfterCommand& t) { t.ChooseFirstRow(t.w().SystemBayCombo()); }},
    {"the Print button's Print Adjustment",
     {},
     [](KeysAfterCommand& t) { t.ChooseDropDownRow(t.w().ToolButtonPrint(), 2); }},
};

}  // namespace

// Decision (docs/decisions.md): keys go where the user looks.
TEST_P(KeysAfterCommand, TheKeyActsWhereTheFocusWas) {
  const CommandCase& command = std::get<0>(GetParam());
  const StartCase& start = std::get<1>(GetParam());
  const int strip = start.strip;
  fw::TextField* field = FieldOf(start.field);
  const QString typed = TypedInto(start.field);

  struct Key {
    const char* what;
    Qt::Key key;
  };
  for (const Key key : {Key{"Backspace", Qt::Key_Backspace}, Key{"Left", Qt::Key_Left},
                        Key{"a letter", Qt::Key_C}}) {
    SCOPED_TRACE(key.what);
    Reset();
    if (command.prepare) command.prepare(*this);
    ASSERT_NO_FATAL_FAILURE(PlaceFocus(start));
    command.run(*this);
    ASSERT_NO_FATAL_FAILURE(Press(key.key));

    // The strip's current cell: Backspace empties it, Left moves it, a
    // letter opens its editor. In a field the key edits the field, and a
    // dimension field takes no letters.
    for (int s : {1, 2}) {
      SCOPED_TRACE("strip " + std::to_string(s));
      const bool cleared = s == strip && key.key == Qt::Key_Backspace;
      EXPECT_EQ(Strip(s)->Cell(0, kColumn), cleared ? QString() : kTop[s]);
      const bool editing = s == strip && key.key == Qt::Key_C;
      EXPECT_EQ(OpenEditor(s) != nullptr, editing) << "an editor open";
      if (editing) {
        EXPECT_EQ(Strip(s)->EditRow(), 0);
        EXPECT_EQ(Strip(s)->EditColumn(), kColumn);
      }
    }
    EXPECT_EQ(w().TextGridSelected()->Text(), QString::number(strip ? strip : 1));
    EXPECT_EQ(w().mColumn(), strip && key.key == Qt::Key_Left ? kColumn - 1 : kColumn)
        << "the current cell";
    if (field) {
      QString expected = typed;
      int caret = int(typed.size());
      if (key.key == Qt::Key_Backspace) expected.chop(1), --caret;
      if (key.key == Qt::Key_Left) --caret;
      if (key.key == Qt::Key_C && start.field != Field::Height) expected += "c", ++caret;
      EXPECT_EQ(field->Text(), expected);
      EXPECT_EQ(field->LineEdit()->cursorPosition(), caret);
      EXPECT_TRUE(field->HasFocus());
    }
    // The client field not typed into stays empty.
    for (fw::TextField* client : {w().TextClientName(), w().TextPatchbayNumber()}) {
      if (client != field) {
        EXPECT_EQ(client->Text(), "");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KeysAfterCommands, KeysAfterCommand,
                         ::testing::Combine(::testing::ValuesIn(kCommands),
                                            ::testing::ValuesIn(kStarts)));
