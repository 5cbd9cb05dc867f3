/*
 * Implements an in-cell text editor that forwards its events to the grid it opens in. Event_Open
 * finds the ListboxMergable parent, registers with it, and starts hidden. Key, text, menu and
 * focus events go to the text area first and then to the grid through EFEvent. LastKey, aMenuItem,
 * XPos and YPos are set only for the length of that call. Losing focus hides, disables and parks
 * the editor; closing or destruction unregisters it.
 */
#include "mergegrid/MergedLBEF.h"

#include "framework/Errors.h"
#include "framework/Keys.h"
#include "framework/MenuItem.h"
#include "framework/Text.h"
#include "mergegrid/ListboxMergable.h"

namespace {
constexpr int kParkedLeft = -30000;
}

MergedLBEF::MergedLBEF(const QString& name) : fw::TextArea(name) {}

MergedLBEF::~MergedLBEF() {
  // Unregisters from a grid that still refers to this editor.
  if (LB) LB->UnregisterEF(this);
}

MergeableLB* MergedLBEF::P() const { return LB; }

const QString& MergedLBEF::EOL() {
  // Built once on first use and shared by every editor.
  static const QString eol = fw::EndOfLine();
  return eol;
}

const QString& MergedLBEF::TAB() {
  static const QString tab = QString(QChar(9));
  return tab;
}

bool MergedLBEF::Report(const QString& key) {
  MergeableLB* grid = P();
  if (!grid) return false;
  // LastKey holds the key only while the grid handles it.
  LastKey = key;
  const bool answer = grid->EFEvent(EventType::KeyDown, this);
  LastKey.clear();
  return answer;
}

bool MergedLBEF::Event_KeyDown(const QString& key) {
  if (fw::TextArea::Event_KeyDown(key)) return true;
  // An empty key gives code 0, which matches no case and is reported.
  const int code = key.isEmpty() ? 0 : key[0].unicode();
  if (code == 27) {
    // The old text goes back and is committed as the edit ends.
    Text(OriginalText);
    return Report(key);
  }
  const bool option = fw::Keyboard::OptionKey();
  // In multi-line mode, Return breaks the line unless Option is held, and Option+Tab inserts a
  // tab. In single-line mode, both need Option. Any other key goes to the grid.
  if (MultiLine()) {
    if (code == ASCII_EOL && !option) return Insert(EOL());
    if (code == 9 && option) return Insert(TAB());
    return Report(key);
  }
  if (option && code == ASCII_EOL) return Insert(EOL());
  if (option && code == 9) return Insert(TAB());
  return Report(key);
}

// A line break or tab the editor puts in itself changes the text as typing
// does, so it is reported as a text change.
bool MergedLBEF::Insert(const QString& text) {
  SelText(text);
  Event_TextChange();
  return true;
}

void MergedLBEF::Event_LostFocus() {
  fw::TextArea::Event_LostFocus();
  Enabled(false);
  Visible(false);
  Left(kParkedLeft);
  if (MergeableLB* grid = P()) grid->EFEvent(EventType::LostFocus, this);
  // Cleared only after the grid has handled LostFocus, so the grid can still read it.
  OriginalText.clear();
}

void MergedLBEF::Event_TextChange() {
  bool handled = false;
  // When a handler is set, the text area's own TextChange does not run, and a true answer keeps
  // the change from the grid.
  if (onTextChange) handled = onTextChange();
  else fw::TextArea::Event_TextChange();
  if (handled) return;
  if (MergeableLB* grid = P()) grid->EFEvent(EventType::TextChange, this);
}

void MergedLBEF::Event_PasteTooLong() {
  fw::TextArea::Event_PasteTooLong();
  if (MergeableLB* grid = P()) grid->EFEvent(EventType::PasteTooLong, this);
}

bool MergedLBEF::Event_ConstructContextualMenu(std::shared_ptr<fw::MenuItem> base, int x, int y) {
  if (fw::TextArea::Event_ConstructContextualMenu(base, x, y)) return true;
  MergeableLB* grid = P();
  if (!grid) return false;
  aMenuItem = std::move(base);
  // The click as the grid sees it.
  XPos = x + Left() - LB->Left();
  YPos = y + Top() - LB->Top();
  const bool answer = grid->EFEvent(EventType::ConstructContextualMenu, this);
  aMenuItem.reset();
  XPos = -1;
  YPos = -1;
  return answer;
}

bool MergedLBEF::Event_ContextualMenuAction(std::shared_ptr<fw::MenuItem> hitItem) {
  if (fw::TextArea::Event_ContextualMenuAction(hitItem)) return true;
  MergeableLB* grid = P();
  if (!grid) return false;
  aMenuItem = std::move(hitItem);
  const bool answer = grid->EFEvent(EventType::ContextualMenuAction, this);
  aMenuItem.reset();
  return answer;
}

void MergedLBEF::Event_Open() {
  fw::TextArea::Event_Open();
  fw::Control* parent = Parent();
  if (!parent)
    throw fw::NilObjectException(QStringLiteral("MergedLBEF.Open: the editor lies in no grid"), 0);
  auto* grid = dynamic_cast<ListboxMergable*>(parent);
  if (!grid)
    throw fw::TypeMismatchException(
        QStringLiteral("MergedLBEF.Open: the editor's parent is not a ListboxMergable"), 0);
  LB = grid;
  // A control of the window from now on, beside the grid: it may lie over
  // any block, and its place stays in window coordinates.
  PlaceBeside(*grid);
  P()->RegisterEF(this);
  Visible(false);
  Enabled(false);
}

void MergedLBEF::Event_Close() {
  OriginalText.clear();
  if (LB) LB->UnregisterEF(this);
  LB = nullptr;
  fw::TextArea::Event_Close();
}
