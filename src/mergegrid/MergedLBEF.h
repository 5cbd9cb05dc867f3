#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "framework/TextArea.h"
#include "mergegrid/MergeableLB.h"

namespace fw {
class MenuItem;
}
class ListboxMergable;

// A grid's own in-cell editor. Made once inside its grid; when it opens it
// leaves the grid to become a control of the window (so it can lie over any
// block), registers with the grid and waits hidden and disabled at x -30000
// between edits. The grid places, fills and shows it for each edit; losing
// the focus hides and parks it again and commits the edit to the grid.
//
// Each of its events is raised to its owner first (onX); an answer true
// ends the editor's own handling.
class MergedLBEF : public fw::TextArea {
 public:
  explicit MergedLBEF(const QString& name = {});
  ~MergedLBEF() override;

  QString LastKey;                          // the key being reported to the grid
  std::shared_ptr<fw::MenuItem> aMenuItem;  // the menu being reported to the grid
  int XPos = -1;                            // that menu's click in grid coordinates
  int YPos = -1;
  int Row = 0;  // the anchor of the block (or the cell) under edit
  int column = 0;
  // The grid, seen only through its editor interface; null while the
  // editor belongs to no grid.
  MergeableLB* P() const;
  QString OriginalText;           // the anchor's text when the edit began
  ListboxMergable* LB = nullptr;  // set when the editor opens, cleared when it closes

  // Answering true keeps the text change from the grid. (The text area's
  // handler of the same name, which cannot answer, is raised when this one
  // is not set.)
  std::function<bool()> onTextChange;

  // The editor's constants.
  static const QString& EOL();  // the system's line ending
  static constexpr int ASCII_EOL = 13;
  static const QString& TAB();

 protected:
  void DeclareProperties(fw::PropertyTable& table) override;
  void Event_TextChange() override;
  void Event_PasteTooLong() override;
  bool Event_KeyDown(const QString& key) override;
  void Event_LostFocus() override;
  bool Event_ConstructContextualMenu(std::shared_ptr<fw::MenuItem> base, int x, int y) override;
  bool Event_ContextualMenuAction(std::shared_ptr<fw::MenuItem> hitItem) override;
  void Event_Open() override;
  void Event_Close() override;

 private:
  bool Report(const QString& key);
  bool Insert(const QString& text);
};
