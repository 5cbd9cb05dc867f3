#pragma once
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "listbox/ListboxClass.h"
#include "mergegrid/CellInfo.h"
#include "mergegrid/MergableRowInfo.h"
#include "mergegrid/MergeableLB.h"
#include "mergegrid/MergedCells.h"

namespace fw {
class MenuItem;
class MouseCursor;
class TextArea;
}  // namespace fw
class MLB_DragTimer;
class MergedLBEF;

// The grid of the label strips: a styled list box that merges rectangles of
// cells into blocks (MergedCells) which paint, select, edit and answer clicks
// as one cell. Every cell of a block holds the block's record as its raw
// tag; the top-left cell (the anchor) holds the block's text and style, and
// the cell accessors send reads and writes for any cell of a block there.
//
// Events. The grid answers the styled list box's events by overriding its
// ClassEvent_X hooks (the styled list box's own steps still run first) and
// the framework's other events by overriding Event_X. It raises its own
// event to the next level through a protected virtual GridEvent_X hook whose
// default calls the owner's onX handler. Events with an unchanged signature
// reuse the inherited onX members; the paint events (with the selection
// state), CompareRows (with block-aware columns), MouseDrag (with an answer)
// and EditingMode are declared here.
class ListboxMergable : public ListboxClass, public MergeableLB {
 public:
  // Which cell editor is active.
  enum class EditStatus : std::int32_t {
    NotEditing = 0,
    ListboxEditor = 1,  // the list box's own editor
    BlockEditor = 2,    // a registered editor over a merged block
    CellEditor = 3,     // a registered editor over a single cell
  };

  explicit ListboxMergable(const QString& name = {});
  ~ListboxMergable() override;

  // ---- Merging
  // Merges the rectangle whose top-left cell is (row, column) into one
  // block, absorbing every block it overlaps. Throws OutOfBoundsException
  // "MergeCells: Merged Area too big" when the rectangle does not fit, before
  // anything changes.
  virtual void MergeCells(int row, int column, int rows, int columns);
  // Dissolves every block met at the cells named; -1 for all rows or all
  // columns.
  virtual void UnMergeCells(int row, int column);
  // A block cell: whether the block shows selected; else the row's selection.
  virtual bool SelectedCell(int row, int column) const;

  // ---- Cell accessors: a cell of a block answers from the block's anchor.
  // Cell reads row 0 raw: a covered cell there gives its own (empty) text,
  // which the Label File writer relies on.
  QString Cell(int row, int column) const override;
  void Cell(int row, int column, const QString& text) override;
  int CellType(int row, int column) const override;
  void CellType(int row, int column, int type) override;
  int CellState(int row, int column) const override;
  void CellState(int row, int column, int state) override;
  bool CellCheck(int row, int column) const override;
  void CellCheck(int row, int column, bool checked) override;
  int CellAlignment(int row, int column) const override;
  void CellAlignment(int row, int column, int alignment) override;
  int CellAlignmentOffset(int row, int column) const override;
  void CellAlignmentOffset(int row, int column, int offset) override;
  bool CellBold(int row, int column) const override;
  void CellBold(int row, int column, bool on) override;
  bool CellItalic(int row, int column) const override;
  void CellItalic(int row, int column, bool on) override;
  bool CellUnderline(int row, int column) const override;
  void CellUnderline(int row, int column, bool on) override;

  // Block geometry; a plain cell is a block of one cell.
  virtual int CellWidth(int row, int column) const;
  virtual int CellHeight(int row, int column) const;
  virtual int CellTop(int row, int column) const;
  virtual int CellLeft(int row, int column) const;
  virtual ::CellInfo CellInfo(int row, int column) const;
  // The neighbouring column (direction 0 right, 1 left) or row (2 up,
  // 3 down), stepping past the whole block. With invalidate the cell or
  // block left is repainted first. Another direction throws
  // OutOfBoundsException. The result is not clamped to the grid.
  virtual int NextCell(int row, int column, int direction, bool invalidate);

  // ---- Borders. Getters read a block's border from its outer edge; the
  // setters give a style set on a block's edge to that whole outer edge and
  // never touch a block's inner edges. The framework's own one-cell setters
  // (three arguments) ignore blocks.
  using ListboxClass::CellBorderBottom;
  using ListboxClass::CellBorderLeft;
  using ListboxClass::CellBorderRight;
  using ListboxClass::CellBorderTop;
  int CellBorderTop(int row, int column) const override;
  int CellBorderLeft(int row, int column) const override;
  int CellBorderBottom(int row, int column) const override;
  int CellBorderRight(int row, int column) const override;
  void CellBorderTop(int row, int column, int rows, int columns, int style) override;
  void CellBorderLeft(int row, int column, int rows, int columns, int style) override;
  void CellBorderBottom(int row, int column, int rows, int columns, int style) override;
  void CellBorderRight(int row, int column, int rows, int columns, int style) override;

  // ---- Rows: blocks keep their shape. A row inserted inside a block joins
  // it, a removed row shrinks it, blocks below move along.
  using ListboxClass::AddRow;
  void AddRow(const QString& text) override;
  void AddFolder(const QString& text) override;
  void InsertRow(int row, const QString& text, int indent = 0) override;
  void InsertFolder(int row, const QString& text, int indent = 0) override;
  void RemoveRow(int row) override;
  // Also forgets the blocks shown selected.
  void DeleteAllRows() override;

  // ---- Repainting: a cell of a block repaints the whole block.
  // A negative row or column stands for all.
  void InvalidateCell(int row, int column) override;
  // The row and every row of every block that touches it; -1: nothing.
  virtual void InvalidateRow(int row);
  // The cell in each selected row (column -1: whole rows) and the blocks of
  // those rows.
  virtual void InvalidateSelectedRows(int column);

  // ---- In-cell editing (MergeableLB)
  bool EFEvent(EventType type, MergedLBEF* editor) override;
  void RegisterEF(MergedLBEF* editor) override;
  // An editor going away: the grid drops it, and ends an edit it had open.
  void UnregisterEF(MergedLBEF* editor);
  // The editor in use: the list box's own, or a registered one. Showing only
  // while it is visible.
  fw::TextArea* ActiveCell() const;
  // Edits the cell, or the whole block it lies in: a block (and a plain cell
  // when EditingMode asks for it) in a registered editor laid over it, a
  // plain cell otherwise in the list box's own editor. An edit still open is
  // committed first.
  void EditCell(int row, int column) override;

  // ---- Tree rows
  // A row of a block in column 0 marks every row of its block; other rows
  // as the styled list box does. Only from inside an ExpandRow handler.
  void InhibitConnector(int row) override;

  // ---- Public properties
  int CurrentRow() const { return currentRow_; }        // the cell being painted
  int CurrentColumn() const { return currentColumn_; }  // the cell being painted

  // ---- Owner handlers of the events declared here (see GridEvent_X)
  std::function<bool(fw::Graphics& g, int row, int column, bool selected)> onCellBackgroundPaint;
  std::function<bool(fw::Graphics& g, int row, int column, int x, int y, bool selected,
                     int& vertAlign, int& vertOffset, int& lineGap)>
      onCellTextPaint;
  std::function<bool(int row1, int column1, int row2, int column2, int mergeFlags, int column,
                     int& result)>
      onCompareRows;
  // 1 asks for the scrolling editor, 2 for a registered editor also over a
  // plain cell; 0 (no handler) the default.
  std::function<int(int row, int column)> onEditingMode;
  // An edit asked for on a cell whose text is longer than
  // LongestEditableText: no editor opens, the text stays as it is.
  std::function<void(int row, int column)> onCellTooLongToEdit;
  // The editor lays its whole paragraph out anew on every key; beyond this
  // length opening it and typing in it take about a second or more. Every
  // editor of the grid refuses a paste or drop that would make its text longer,
  // and the grid raises CellPasteTooLong (the inherited onCellPasteTooLong).
  static constexpr qsizetype LongestEditableText = 500000;
  // True: the grid does not go on with a column resize for this drag.
  std::function<bool(int x, int y)> onMouseDrag;

 protected:
  void DeclareProperties(fw::PropertyTable& table) override;
  // ---- The styled list box's events, answered here
  void ClassEvent_Open() override;
  std::shared_ptr<RowInfo> ClassEvent_MakeRowTag(int row) override;
  std::shared_ptr<ItemInfo> ClassEvent_MakeCellTag(int row, int column) override;
  bool ClassEvent_CellBackgroundPaint(fw::Graphics& g, int row, int column) override;
  bool ClassEvent_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y, int& vertAlign,
                                int& vertOffset, int& lineGap) override;
  bool ClassEvent_SupressTextPaint(int row, int column) override;
  bool ClassEvent_CellClick(int row, int column, int x, int y) override;
  void ClassEvent_CellLostFocus(int row, int column) override;
  bool ClassEvent_CellKeyDown(int row, int column, const QString& key) override;
  bool ClassEvent_KeyDown(const QString& key) override;
  // ---- The framework's events, answered here
  void Event_Close() override;
  bool Event_CompareRows(int row1, int row2, int column, int& result) override;
  void Event_Change() override;
  void Event_GotFocus() override;
  void Event_CellGotFocus(int row, int column) override;
  void Event_CellTextChange(int row, int column) override;
  void Event_CellPasteTooLong(int row, int column) override;
  void Event_CellAction(int row, int column) override;
  bool Event_ConstructContextualMenu(std::shared_ptr<fw::MenuItem> base, int x, int y) override;
  bool Event_ContextualMenuAction(std::shared_ptr<fw::MenuItem> hitItem) override;
  // A mouse-down ends an edit outside the rows and starts the drag timer.
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  // Swallowed while an editor shows: the editor would be left behind.
  bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
  // A folder collapsing or expanding keeps the blocks that start in its row
  // whole, and the blocks below it in their places.
  void Event_CollapseRow(int row) override;
  void ClassEvent_ExpandRow(int row) override;

  // ---- The grid's own events; defaults call the owner's handlers
  virtual void GridEvent_Open();
  virtual std::shared_ptr<RowInfo> GridEvent_MakeRowTag(int row);
  virtual std::shared_ptr<ItemInfo> GridEvent_MakeCellTag(int row, int column);
  virtual bool GridEvent_CellBackgroundPaint(fw::Graphics& g, int row, int column, bool selected);
  virtual bool GridEvent_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y,
                                       bool selected, int& vertAlign, int& vertOffset,
                                       int& lineGap);
  virtual bool GridEvent_CompareRows(int row1, int column1, int row2, int column2, int mergeFlags,
                                     int column, int& result);
  virtual int GridEvent_EditingMode(int row, int column);
  virtual void GridEvent_CellTooLongToEdit(int row, int column);
  // (row, column): the cell, or the anchor of the block, under edit.
  virtual void GridEvent_CellPasteTooLong(int row, int column);
  virtual void GridEvent_Change();
  virtual void GridEvent_GotFocus();
  virtual bool GridEvent_KeyDown(const QString& key);
  virtual bool GridEvent_CellClick(int row, int column, int x, int y);
  virtual bool GridEvent_CellKeyDown(int row, int column, const QString& key);
  virtual void GridEvent_CellGotFocus(int row, int column);
  virtual void GridEvent_CellLostFocus(int row, int column);
  virtual void GridEvent_CellTextChange(int row, int column);
  virtual void GridEvent_CellAction(int row, int column);
  virtual bool GridEvent_ConstructContextualMenu(std::shared_ptr<fw::MenuItem> base, int x, int y);
  virtual bool GridEvent_ContextualMenuAction(std::shared_ptr<fw::MenuItem> hitItem);
  virtual bool GridEvent_MouseDown(int x, int y);
  virtual bool GridEvent_MouseDrag(int x, int y);
  virtual void GridEvent_MouseUp(int x, int y);
  virtual void GridEvent_CollapseRow(int row);
  virtual void GridEvent_ExpandRow(int row);

  // ---- Column resizing
  // A mouse-down at (x, y) on a column divider in the heading: true when the
  // grid takes the resize over (blocks lie at the column among the visible
  // rows and must repaint while it changes width).
  bool ResizeMergableColumn(int x, int y);
  // One drag step of a resize the grid took over.
  void ResizeDrag(int x);
  // The cursors shown at the smallest and at the largest width. The
  // program's pictures have none, so the standard pointer shows.
  virtual std::shared_ptr<fw::MouseCursor> RightResizeCursor() const;
  virtual std::shared_ptr<fw::MouseCursor> LeftResizeCursor() const;

  // Every repaint the grid asks for ends here, in the list box's own
  // InvalidateCell (-1 for all rows or all columns).
  virtual void RepaintCell(int row, int column);

  // ---- Blocks and rows
  // The block a cell belongs to; null for a plain cell or one outside.
  std::shared_ptr<MergedCells> BlockAt(int row, int column) const;
  // The row's record when it is the grid's; null otherwise.
  std::shared_ptr<MergableRowInfo> RowRecord(int row) const;
  // The row's record, made on first need. A record of another kind is
  // refused with TypeMismatchException.
  std::shared_ptr<MergableRowInfo> AssignRowRecord(int row);
  void UnMergeBlock(const std::shared_ptr<MergedCells>& block);
  void Insertlogic(int row);
  void InvalidateBlock(const MergedCells& block);
  void InvalidateBlocks(const std::vector<std::shared_ptr<MergedCells>>& blocks);
  void InvalidateBlocks(const std::vector<std::shared_ptr<MergedCells>>& blocks, bool selected);

  // ---- Properties
  std::vector<std::shared_ptr<MergedCells>> SelectedBlocks;  // the blocks shown selected
  MergedLBEF* EFNoScroll = nullptr;  // the registered editor without a vertical scroll bar
  EditStatus EditingStatus = EditStatus::NotEditing;
  bool SupressChange = false;  // selection changes do no block bookkeeping, raise no Change
  int ResizingColumn = -1;     // the column whose divider is dragged
  int ResizeMin = 0;           // the narrowest width a resize drag gives
  int ResizeMax = 0;           // the widest
  int ResizeStart = 0;         // x in the grid from which the column's width is measured
  // The blocks at the resized column and its neighbours, repainted as it changes.
  std::vector<std::shared_ptr<MergedCells>> ResizeInvalidBlocks;
  int LastWidth = 0;  // the control's size as last recorded
  int LastHt = 0;
  int LastScrollposition = 0;  // the list's state when the selection was last looked at
  int LastListIndex = 0;
  int LastSelectCount = 0;
  std::shared_ptr<MLB_DragTimer> theTimer;  // made at open, dropped at close
  MergedLBEF* EFScroll = nullptr;           // the registered editor with a vertical scroll bar
  bool EditScrollBar = false;               // the scrolling editor is chosen for the current edit
  void CurrentRow(int row) { currentRow_ = row; }
  void CurrentColumn(int column) { currentColumn_ = column; }
  // The editor to use for a registered-editor edit.
  MergedLBEF* EF() const;

 private:
  // Block painting
  void CheckResize();
  bool PaintBlockCell(fw::Graphics& g, int row, int column, MergedCells& block);
  // Editing
  bool PlaceEditor(MergedLBEF& editor, const std::shared_ptr<MergedCells>& block, int row,
                   int column);
  // Scrolls the block's rows into view and selects its top row.
  void BringBlockIntoView(const MergedCells& block);
  // Where the editor goes over the block, in the grid's coordinates, after
  // scrolling sideways as little as shows it; none when the grid shows no
  // row.
  std::optional<QRect> EditorBounds(const MergedCells& block);
  // The editor takes the look of the block's text; the bold, italic and
  // underline are those of the cell the edit was asked for.
  void StyleEditor(MergedLBEF& editor, const MergedCells& block, int row, int column);
  bool CommitEdit(MergedLBEF& editor);
  void DropEdit(MergedLBEF& editor);
  // Every way out of a registered editor's edit ends here: the grid stops
  // editing, the block is no longer marked and the list returns to where
  // the edit started.
  void LeaveEditing();
  bool EditedCellInList(const MergedLBEF& editor) const;
  // The grid going away: its editors no longer reach it.
  void ReleaseEditors();
  // Tree rows: a row kept while a folder collapses or expands.
  struct SavedRow {
    bool selected = false;
    fw::Tag record;
    std::vector<::CellDefinition> cells;
  };
  std::vector<SavedRow> SaveRows(int from, int to) const;
  // Puts a saved row back into the row at, which exists and is empty.
  void RestoreRow(int at, const SavedRow& saved);
  // The blocks of the selected rows from..to leave SelectedBlocks.
  void ForgetSelectedBlocks(int from, int to);
  // The block a registered editor lies over, from EditCell to the commit.
  std::shared_ptr<MergedCells> editBlock_;
  // Every editor that registered and has not gone away.
  std::vector<MergedLBEF*> editors_;

  enum class Edge { Top, Left, Bottom, Right };
  void SetBorder(Edge edge, int row, int column, int rows, int columns, int style);
  void SetOneBorder(Edge edge, int row, int column, int style);
  void SetOuterEdge(Edge edge, const MergedCells& block, int style);
  static bool OnEdge(Edge edge, const MergedCells& block, int row, int column);
  int currentRow_ = -1;
  int currentColumn_ = -1;
};
