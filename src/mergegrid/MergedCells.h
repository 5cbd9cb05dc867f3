#pragma once
#include <functional>

#include "framework/Tag.h"
#include "listbox/ItemInfo.h"

// One merged block: a rectangle of cells that paints, selects and edits as
// one cell. Every cell of the block holds this one record as its raw tag; the
// top-left cell (the anchor) keeps the block's text and style.
class MergedCells : public ItemInfo {
 public:
  // An unplaced record (TopRow and LeftColumn -1, Rows and Columns 0).
  MergedCells();
  MergedCells(int topRow, int leftColumn, int rows, int columns);

  int Columns = 0;
  int LeftColumn = -1;
  int Rows = 0;
  int TopRow = -1;
  bool isSelected = false;   // shown selected
  bool BeingEdited = false;  // the grid's registered editor is open over it
  int FolderRowOffset = -1;  // kept for subclasses; the grid does not use it

  int LastColumn() const { return LeftColumn + Columns - 1; }
  int LastRow() const { return TopRow + Rows - 1; }

  // Places the record; nothing is validated.
  virtual void Constructor(int topRow, int leftColumn, int rows, int columns);
  // When other is another block sharing a cell with this one: answers true,
  // sets contained to whether other lies within this block and, when it does
  // not, makes both records the bounding rectangle of the two. Otherwise
  // answers false and leaves contained as it was.
  virtual bool MergeWithMerged(const fw::Tag& other, bool& contained);
  // Asked once when the block is dissolved: true lets its cells drop the
  // record. Raises DeleteOnUnmerge with the answer preset to true.
  virtual bool DeletOnUnmerge();
  virtual bool ContainesRow(int row) const;

  // The owner's answer to DeleteOnUnmerge; may change the preset answer.
  std::function<void(bool& deleteIt)> onDeleteOnUnmerge;

 protected:
  virtual void Event_DeleteOnUnmerge(bool& deleteIt);
};
