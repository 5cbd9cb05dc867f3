#include "SessionDrafting.h"

#include <QSize>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "framework/Listbox.h"
#include "framework/MessageBox.h"
#include "framework/PopupMenu.h"
#include "mainwindow/MainEditingWindow.h"

namespace session {

namespace {

// One step in this many, drafted anywhere, resizes the window: often
// enough that every session of 40 steps has a fair chance of one, rarely
// enough to leave the steps to editing.
constexpr int kResizeOneIn = 80;

const std::vector<int> kAnswers = {fw::MessageBox::Yes, fw::MessageBox::No, fw::MessageBox::Cancel};

}  // namespace

QString RandomText(Dice& dice, int most, bool forFile) {
  static const char* const kCyrillic =
      "\u0430\u0431\u0432\u0433\u0434\u0436\u0437\u0438\u043a\u043b\u043c\u043d\u043e\u043f"
      "\u0411\u0414\u0416 ";
  static const QStringList scripts = {
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789  ",
      "0123456789-+/&().!?#'",
      "\u03b1\u03b2\u03b3\u03b4\u03b5\u03b6\u03b7\u03b8\u03bb\u03bc\u03c0\u03c3\u03c9\u0394\u03a9 ",
      kCyrillic,
      "\u9f13\u519b\u8d1d\u65af\u5409\u4ed6\u4eba\u58f0\u6df7\u54cd\u952e\u76d8\u5de6\u53f3",
      "\u00e9\u00e8\u00fc\u00f6\u00f1\u00e7\u00e5\u00f8\u00df\u00c9 ",
      ",\"",
  };
  const int length = 1 + dice.Pick(std::max(1, most));
  // The last script (a comma and a quote) never carries a whole text.
  const int first = dice.Pick(int(scripts.size()) - 1), second = dice.Pick(int(scripts.size()));
  QString t;
  while (t.size() < length) {
    const QString& pool = scripts[dice.Pick(4) ? first : second];
    t += pool[dice.Pick(int(pool.size()))];
    if (forFile && dice.Pick(30) == 0) {
      static const QStringList odd = {"\n",      "\U0001F3B8", "\U0001F941",
                                      "e\u0301", "\"\"",       " \"x\" "};
      t += odd[dice.Pick(int(odd.size()))];
    }
  }
  if (forFile && dice.Pick(12) == 0) t = '"' + t + '"';
  t = TrimBlanks(t);
  return t.isEmpty() ? QString("x") : t;
}

QString PastedText(Dice& dice) {
  static const Weighted<int> longest = {{85, 200}, {13, 5000}, {2, 100000}};
  const int most = longest.Pick(dice);
  const bool forFile = dice.Pick(3) == 0;
  QString t = RandomText(dice, most, forFile);
  if (dice.Pick(4) == 0) {
    // Never between the two halves of a character beyond the basic plane:
    // no program puts half a character on the clipboard.
    const QString ending = dice.Pick(2) ? "\n" : "\nx\n";
    int at = dice.Pick(int(t.size()) + 1);
    if (at < t.size() && t[at].isLowSurrogate()) ++at;
    t.insert(at, ending);
  }
  return t;
}

QString LongPastedText(Dice& dice, int length) {
  QString passage = RandomText(dice, 400, dice.Pick(3) == 0);
  passage += dice.Pick(2) ? " " : "\n";
  QString t;
  t.reserve(length);
  while (t.size() < length) t += passage;
  t.truncate(length);
  // Never the first half of a character beyond the basic plane at its end.
  if (!t.isEmpty() && t.back().isHighSurrogate()) t.back() = u'x';
  return t;
}

Action Drafter::Draft(const Situation& now) {
  now_ = &now;
  if (std::optional<Action> a = FromPlan()) return *a;
  if (std::optional<Action> a = ForFocus()) return *a;
  if (dice_.Pick(kResizeOneIn) == 0) return *ResizeWindow();
  return Anywhere();
}

// In an edit, on the selected strip with the focus, or in a client field:
// the keys and texts a user gives there, most of the time.
std::optional<Action> Drafter::ForFocus() {
  const Model& m = now_->model;
  const bool editing = m.editor.has_value();
  const bool onStrip = !editing && ((m.focus == Focus::Strip1 && m.SelectedStrip() == 1) ||
                                    (m.focus == Focus::Strip2 && m.SelectedStrip() == 2));
  const bool inField = !editing && (m.focus == Focus::Name || m.focus == Focus::Number);
  // A paste near the longest label an editor takes is rare: one the
  // editor takes leaves a label that makes every later step slower.
  static const Weighted<Way> inEdit = {{72, &Drafter::TypeInEdit},
                                       {40, &Drafter::KeyInEdit},
                                       {14, &Drafter::OptionKeyInEdit},
                                       {10, &Drafter::CopyOrPasteInEdit},
                                       {8, &Drafter::PasteFromElsewhere},
                                       {1, &Drafter::PasteNearTheLimit},
                                       {55, nullptr}};
  static const Weighted<Way> onTheStrip = {{30, &Drafter::EditKeyOnStrip},
                                           {15, &Drafter::MoveKeyOnStrip},
                                           {3, &Drafter::EmptyKeyOnStrip},
                                           {52, nullptr}};
  static const Weighted<Way> inAField = {{30, &Drafter::TypeInField},
                                         {10, &Drafter::KeyInField},
                                         {4, &Drafter::PasteIntoField},
                                         {56, nullptr}};
  const Weighted<Way>* table = nullptr;
  if (editing) table = &inEdit;
  else if (onStrip && now_->lastShiftClick && dice_.Pick(3) != 0) return AfterShiftClick();
  else if (onStrip) table = &onTheStrip;
  else if (inField) table = &inAField;
  if (!table) return std::nullopt;
  const Way way = table->Pick(dice_);
  return way ? (this->*way)() : std::nullopt;
}

// What a user does with a range just selected: empties the current cell,
// copies the range or pastes.
std::optional<Action> Drafter::AfterShiftClick() {
  if (dice_.Pick(2)) return KeyOf({Qt::Key_Delete, Qt::Key_Backspace});
  Command c;
  c.cmd = dice_.Pick(2) ? Copy : Paste;
  c.button = dice_.Pick(2) != 0;
  return Action{c};
}

// Anything a user may do wherever the focus is.
Action Drafter::Anywhere() {
  static const Weighted<Way> anywhere = {
      {36, &Drafter::ClickCell},        {3, &Drafter::ClickClientField},
      {3, &Drafter::TypeDimension},     {22, &Drafter::EditCommand},
      {4, &Drafter::ColourButton},      {1, &Drafter::FontMenu},
      {2, &Drafter::Patchbay},          {3, &Drafter::ApplyButton},
      {4, &Drafter::SaveFile},          {2, &Drafter::SaveFileAs},
      {1, &Drafter::NewFile},           {5, &Drafter::WheelOverControl},
      {2, &Drafter::CutBlockOrPaste},   {2, &Drafter::ScrolledEditThenClick},
      {1, &Drafter::PasteGroupSpacing}, {1, &Drafter::PasteFromElsewhere},
      {5, &Drafter::OpenFile},          {5, &Drafter::PrintPage},
      {1, &Drafter::PasteIntoBlock}};
  Action a = *(this->*anywhere.Pick(dice_))();
  MaybeInputDuringDialog(a);
  return a;
}

// Now and then the user goes on clicking and typing while a dialog of the
// step is up.
void Drafter::MaybeInputDuringDialog(Action& a) {
  const bool dialog =
      a.Is<Save>() || a.Is<SaveAs>() || a.Is<New>() || a.Is<Open>() || a.Is<Print>();
  if (!dialog || dice_.Pick(3) != 0) return;
  DuringDialog& d = a.during;
  d.what = During(1 + dice_.Pick(4));
  switch (d.what) {
    case During::Click:
      d.item = 1 + dice_.Pick(2);
      d.row = dice_.Pick(2);
      d.column = dice_.Pick(std::max(1, now_->model.visible));
      break;
    case During::Key: d.item = dice_.Pick(int(std::size(kDuringKeys))); break;
    case During::Shortcut: d.item = dice_.Pick(int(std::size(kDuringShortcuts))); break;
    default: d.item = dice_.Pick(int(std::size(kDuringButtons))); break;
  }
}

std::optional<Action> Drafter::KeyOf(const std::vector<Qt::Key>& keys, bool option) {
  return Action{Key{dice_.PickOf(keys), option}};
}
QString Drafter::File() { return dir_ + "/" + (dice_.Pick(2) ? "a.lbl" : "b.lbl"); }

std::optional<Action> Drafter::TypeInEdit() {
  const int most = dice_.Pick(3) ? 12 : 40;
  return Action{Type{RandomText(dice_, most, false)}};
}
std::optional<Action> Drafter::KeyInEdit() {
  return KeyOf({Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Left,
                Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete,
                Qt::Key_K, Qt::Key_7});
}
std::optional<Action> Drafter::OptionKeyInEdit() {
  return KeyOf({Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab}, true);
}
// Cmd+C or Cmd+V.
std::optional<Action> Drafter::CopyOrPasteInEdit() {
  return Action{Command{Cmd(dice_.Pick(2)), false}};
}
std::optional<Action> Drafter::PasteFromElsewhere() {
  return Action{PasteText{PastedText(dice_), false}};
}
// A text about as long as the longest label an editor takes, or longer,
// up to 1 MiB, pasted into the open edit: most just past what the edit can
// take with the text it keeps, some just within it, others far past.
std::optional<Action> Drafter::PasteNearTheLimit() {
  constexpr int kMiB = 1 << 20;
  const Editor& e = *now_->model.editor;
  const int room = int(kLongestEditableText - (e.selectAll ? 0 : e.text.size()));
  enum class Near { JustPast, JustWithin, FarPast };
  static const Weighted<Near> near = {
      {6, Near::JustPast}, {1, Near::JustWithin}, {5, Near::FarPast}};
  int length = 0;
  switch (near.Pick(dice_)) {
    case Near::JustPast: length = room + 1 + dice_.Pick(3); break;
    case Near::JustWithin: length = std::max(1, room - dice_.Pick(3)); break;
    case Near::FarPast:
      length = dice_.Pick(2) ? kMiB : room + 1 + dice_.Pick(std::max(1, kMiB - room));
      break;
  }
  return Action{PasteText{LongPastedText(dice_, length), false}};
}

std::optional<Action> Drafter::EditKeyOnStrip() {
  return KeyOf({Qt::Key_Return, Qt::Key_K, Qt::Key_7});
}
std::optional<Action> Drafter::MoveKeyOnStrip() {
  return KeyOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Escape,
                Qt::Key_Right, Qt::Key_Right});
}
std::optional<Action> Drafter::EmptyKeyOnStrip() {
  return KeyOf({Qt::Key_Backspace, Qt::Key_Delete});
}

std::optional<Action> Drafter::TypeInField() {
  static const std::vector<QString> texts = {"Kick", "Sn", "a", "OH L", "9", "x,y", "\"q\""};
  return Action{Type{dice_.PickOf(texts)}};
}
std::optional<Action> Drafter::KeyInField() {
  return KeyOf({Qt::Key_Backspace, Qt::Key_K, Qt::Key_7});
}
std::optional<Action> Drafter::PasteIntoField() {
  return Action{PasteText{RandomText(dice_, 20, false), false}};
}

std::optional<Action> Drafter::ClickCell() {
  const Model& m = now_->model;
  Click a;
  a.strip = 1 + dice_.Pick(2);
  a.row = dice_.Pick(2);
  // Near the current cell most of the time, anywhere else now and then.
  if (dice_.Pick(3)) a.column = std::clamp(m.mColumn + dice_.Pick(7) - 3, 0, m.visible - 1);
  else a.column = dice_.Pick(m.visible);
  a.shift = dice_.Pick(6) == 0;
  // Now and then a Shift-click on a cell of the row the strip has
  // selected.
  for (int s : {1, 2})
    for (int r : {0, 1})
      if (now_->rowSelected[std::size_t(s - 1)][std::size_t(r)] && dice_.Pick(10) == 0) {
        a.strip = s;
        a.row = r;
        a.shift = true;
      }
  // A click on the cell being edited would land in the editor: one two
  // cells on instead.
  if (m.editor && m.editor->strip == a.strip && m.editor->row == a.row &&
      m.L(a.strip, a.row).Anchor(std::min(a.column, kColumns - 1)) == m.editor->column)
    a.column = (a.column + 2) % std::max(1, m.visible);
  AnywhereInCell(a);
  return Action{a};
}
// Half the clicks land at the cell's centre, the others anywhere in it.
void Drafter::AnywhereInCell(Click& a) {
  if (dice_.Pick(2)) return;
  a.across = dice_.Pick(101);
  a.down = dice_.Pick(101);
}
std::optional<Action> Drafter::ClickClientField() { return Action{ClickField{dice_.Pick(2)}}; }
std::optional<Action> Drafter::TypeDimension() {
  static const std::vector<std::vector<QString>> values = {{"7", "5", "8", "0.5", "15"},
                                                           {"7", "6.65", "12.2", "3.9", "8"},
                                                           {"48", "24", "40", "30", "19", "50"},
                                                           {"10", "0", "5", "8", ""}};
  SetDimension a;
  a.field = dice_.Pick(4);
  a.value = dice_.PickOf(values[std::size_t(a.field)]);
  return Action{a};
}
std::optional<Action> Drafter::EditCommand() {
  Command a;
  a.cmd = Cmd(dice_.Pick(kCmds));
  a.button = kShortcuts[a.cmd] ? dice_.Pick(2) != 0 : true;
  return Action{a};
}
std::optional<Action> Drafter::ColourButton() { return Action{Colour{dice_.Pick(5)}}; }
std::optional<Action> Drafter::FontMenu() {
  return Action{ChooseFont{dice_.Pick(int(kFonts.size()))}};
}
std::optional<Action> Drafter::Patchbay() { return Action{ChooseBay{dice_.Pick(5) - 1}}; }
std::optional<Action> Drafter::ApplyButton() { return Action{Apply{}}; }
std::optional<Action> Drafter::SaveFile() {
  return Action{Save{dice_.Pick(6) ? File() : QString()}};
}
std::optional<Action> Drafter::SaveFileAs() {
  return Action{SaveAs{dice_.Pick(6) ? File() : QString()}};
}
std::optional<Action> Drafter::NewFile() {
  New a;
  a.answer = dice_.PickOf(kAnswers);
  a.saveDialog = dice_.Pick(4) ? File() : QString();
  a.shortcut = dice_.Pick(2) != 0;
  return Action{a};
}
std::optional<Action> Drafter::OpenFile() {
  Open a;
  a.answer = dice_.PickOf(kAnswers);
  a.saveDialog = dice_.Pick(4) ? File() : QString();
  // A file of this session, one written by the test, or none.
  std::vector<QString> files = {QString(), dir_ + "/junk.lbl", dir_ + "/given.lbl",
                                dir_ + "/other.lbl", dir_ + "/other.lbl"};
  for (const auto& [path, doc] : now_->model.saved) files.push_back(path);
  a.file = dice_.PickOf(files);
  a.shortcut = dice_.Pick(2) != 0;
  return Action{a};
}
std::optional<Action> Drafter::PrintPage() { return Action{Print{}}; }
std::optional<Action> Drafter::ResizeWindow() {
  // Below, at and above the window's design size.
  static const std::vector<QSize> sizes = {{1366, 768}, {1280, 720},  {1536, 864},
                                           {800, 600},  {1920, 1080}, {1920, 900}};
  const QSize size = dice_.PickOf(sizes);
  return Action{Resize{size.width(), size.height()}};
}

// The wheel over a control: a pop-up menu, a strip or any control shown.
std::optional<Action> Drafter::WheelOverControl() {
  std::vector<QString> popups, lists, all;
  for (fw::Control* c : now_->window->Controls()) {
    if (!c->Visible() || !c->Widget()) continue;
    all.push_back(c->Name());
    if (dynamic_cast<fw::PopupMenu*>(c)) popups.push_back(c->Name());
    if (dynamic_cast<fw::Listbox*>(c)) lists.push_back(c->Name());
  }
  Wheel a;
  const int which = dice_.Pick(3);
  const std::vector<QString>& from = which == 0 && !popups.empty()  ? popups
                                     : which == 1 && !lists.empty() ? lists
                                                                    : all;
  if (from.empty()) return Action{a};
  a.control = dice_.PickOf(from);
  a.notches = dice_.PickOf(std::vector<int>{-2, -1, 1, 2});
  a.sideways = dice_.Pick(2) != 0;
  return Action{a};
}

std::optional<Action> Drafter::CutBlockOrPaste() {
  if (PlanCutAndRestore()) return PopPlan();
  return PasteFromElsewhere();
}
// A group spacing copied from elsewhere, often a negative one.
std::optional<Action> Drafter::PasteGroupSpacing() {
  static const std::vector<QString> spacings = {"-5", "-20", "-1", "-0.4", "-10", "7"};
  return Action{PasteText{dice_.PickOf(spacings), true}};
}

std::optional<Action> Drafter::ScrolledEditThenClick() {
  if (PlanScrolledEditClick()) return PopPlan();
  return ClickCell();
}

std::optional<Action> Drafter::PasteIntoBlock() {
  if (PlanPasteIntoBlock()) return PopPlan();
  return EditCommand();
}

// The plan's next step: now and then, or at once where it must follow the
// step before. A plan the model has left ends.
std::optional<Action> Drafter::FromPlan() {
  if (plan_.empty()) return std::nullopt;
  const Planned& next = plan_.front();
  if (next.ready && !next.ready(now_->model)) {
    plan_.clear();
    return std::nullopt;
  }
  if (next.atOnce || dice_.Pick(2) == 0) return PopPlan();
  return std::nullopt;
}

Action Drafter::PopPlan() {
  Action a = plan_.front().action;
  plan_.erase(plan_.begin());
  return a;
}
// Points that cut a block of the label (of two or three cells), applied,
// then the points it had, applied again: the block must come back whole.
// The user may do other things in between.
bool Drafter::PlanCutAndRestore() {
  const Model& m = now_->model;
  struct Block {
    int anchor, width;
  };
  std::vector<Block> blocks;
  for (int s = 1; s <= 2; ++s)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < m.columns; ++c)
        if (m.L(s, r).span[std::size_t(c)] > 1) blocks.push_back({c, m.L(s, r).span[c]});
  if (blocks.empty()) return false;
  const Block b = dice_.PickOf(blocks);
  const int shown = b.anchor + 1 + dice_.Pick(b.width - 1);  // columns left after the cut
  const int points = m.table[9][3] == "0" ? shown : shown - 1;
  if (points < 20) return false;
  const Action cut{SetDimension{2, QString::number(points)}};
  // The points as the layout took them (the field takes digits only).
  const Action restore{SetDimension{2, QString::number(Whole(ReadNumber(m.table[9][2])))}};
  plan_ = {{cut, nullptr, false},
           {Action{Apply{}}, nullptr, false},
           {restore, nullptr, false},
           {Action{Apply{}}, nullptr, false}};
  return true;
}

// A cell the strip's frame hides, edited, then another cell of the strip
// clicked while the edit is open: ending the edit scrolls the strip back,
// and the click must still select the cell that was under the pointer. A
// group spacing that reads 0 without being "0" keeps a last column beyond
// the frame; the user applies an empty one, clicks the last cell in sight,
// goes Right to the hidden one and edits it, may type, and clicks a cell
// well away from it, on either row.
bool Drafter::PlanScrolledEditClick() {
  std::array<QString, 4> dims = now_->model.dims;
  dims[3] = "";
  const int last = LayOut(dims).columns - 1;  // the hidden column
  // Room for a cell well away from it.
  if (last < 5) return false;
  const int s = 1 + dice_.Pick(2);
  // A click on a row the strip has selected would open an edit there.
  int r = dice_.Pick(2);
  if (now_->rowSelected[std::size_t(s - 1)][std::size_t(r)]) r = 1 - r;
  const Focus strip = s == 1 ? Focus::Strip1 : Focus::Strip2;
  const auto laidOut = [last](const Model& n) {
    return !n.editor && n.dims[3].isEmpty() && n.columns == last + 1 && n.visible == last;
  };
  const auto currentAt = [=](int column) {
    return [=](const Model& n) {
      return !n.editor && n.focus == strip && n.SelectedStrip() == s && n.mRow == r &&
             n.mColumn == column;
    };
  };
  const auto editingHidden = [=](const Model& n) {
    return n.editor && n.editor->strip == s && n.editor->row == r &&
           n.editor->column == n.L(s, r).Anchor(last);
  };
  const Qt::Key edit = dice_.PickOf(std::vector<Qt::Key>{Qt::Key_Return, Qt::Key_K, Qt::Key_7});
  plan_ = {{Action{SetDimension{3, ""}}, nullptr, true},
           {Action{Apply{}}, [](const Model& n) { return n.dims[3].isEmpty(); }, true},
           {Action{Click{s, r, last - 1, false}}, laidOut, true},
           {Action{Key{Qt::Key_Right, false}}, currentAt(last - 1), true},
           {Action{Key{edit, false}}, currentAt(last), true}};
  if (dice_.Pick(2))
    plan_.push_back({Action{Type{RandomText(dice_, 12, false)}}, editingHidden, true});
  // The edit scrolls the strip by a little more than a column: a cell from
  // the third on is in sight whole.
  Click away{s, dice_.Pick(2), 2 + dice_.Pick(last - 4), false};
  AnywhereInCell(away);
  plan_.push_back({Action{away}, editingHidden, true});
  return true;
}

// A range pasted with its first cell inside a block that starts to its
// left: the block must go for good, every pasted label in sight. The user
// clicks a cell near the block, Shift-clicks one to four columns on (on
// its row or the other), copies, goes with the arrow keys to a later
// column of the block and pastes.
bool Drafter::PlanPasteIntoBlock() {
  const Model& m = now_->model;
  // The label's last column, as Paste reads it from the table.
  const int points = Whole(ReadNumber(m.table[9][2]));
  const int last = m.table[9][3] == "0" ? points - 1 : points;
  struct Cell {
    int strip, row, column;
  };
  std::vector<Cell> covered;
  for (int s = 1; s <= 2; ++s)
    for (int r = 0; r < 2; ++r)
      for (int c = 1; c < std::min(m.visible, last); ++c)
        if (m.L(s, r).span[std::size_t(c)] == 0) covered.push_back({s, r, c});
  if (covered.empty()) return false;
  const Cell to = dice_.PickOf(covered);
  const int s = to.strip;
  // The click goes to a row the strip has not selected: on a selected
  // one it would open an edit.
  int row = to.row;
  if (now_->rowSelected[std::size_t(s - 1)][std::size_t(row)]) row = 1 - row;
  if (now_->rowSelected[std::size_t(s - 1)][std::size_t(row)]) return false;
  const int x = std::clamp(to.column + dice_.Pick(7) - 3, 0, m.visible - 1);
  const int shiftRow = dice_.Pick(3) ? row : 1 - row;
  const int shiftColumn = x + dice_.Pick(4);
  if (x == m.flatColumn || shiftColumn >= m.visible || shiftColumn == m.flatColumn) return false;
  // The copy runs from the clicked cell's block to the Shift-clicked one's.
  int column = m.L(s, row).Anchor(x);
  const int columns = m.L(s, shiftRow).Anchor(shiftColumn) - column + 1;
  if (columns < 1 || (columns == 1 && shiftRow == row) || to.column + columns > last) return false;
  const Focus strip = s == 1 ? Focus::Strip1 : Focus::Strip2;
  const auto currentAt = [=](int r, int c) {
    return [=](const Model& n) {
      return !n.editor && n.focus == strip && n.SelectedStrip() == s && n.mRow == r &&
             n.mColumn == c;
    };
  };
  Click click{s, row, x, false}, shift{s, shiftRow, shiftColumn, true};
  AnywhereInCell(click);
  AnywhereInCell(shift);
  plan_ = {{Action{click}, nullptr, true},
           {Action{shift}, currentAt(row, column), true},
           {Action{Command{Copy, dice_.Pick(2) != 0}}, currentAt(row, column), true}};
  if (row != to.row) {
    plan_.push_back(
        {Action{Key{to.row ? Qt::Key_Down : Qt::Key_Up, false}}, currentAt(row, column), true});
    row = to.row;
  }
  for (; column != to.column; column += column < to.column ? 1 : -1)
    plan_.push_back({Action{Key{column < to.column ? Qt::Key_Right : Qt::Key_Left, false}},
                     currentAt(row, column), true});
  const auto insideBlock = [=](const Model& n) {
    return currentAt(to.row, to.column)(n) && n.L(s, to.row).Anchor(to.column) < to.column;
  };
  plan_.push_back({Action{Command{Paste, dice_.Pick(2) != 0}}, insideBlock, true});
  return true;
}

}  // namespace session
