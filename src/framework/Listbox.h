#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Color.h"
#include "framework/Control.h"
#include "framework/Tag.h"

namespace fw {

class Graphics;
struct DrawState;
class ListColumn;
class MenuItem;
class MouseCursor;
class Picture;
class TextArea;

// A list box of rows and cells that paints its cells itself: rows with
// per-cell text, type, check state, alignment, style, borders and tags,
// tree rows, single or multiple row selection, an in-cell editor and cell
// paint events. Every event goes through a protected virtual Event_X hook
// whose default passes it to the owner's onX handler; "true" from a hook
// skips the list's own work.
//
// Coordinates given to and by the list (RowFromXY, mouse events, CellRect)
// are relative to the list's top-left corner; cell paint and cell click
// coordinates are relative to the cell's top-left corner.
class Listbox : public Control {
 public:
  // Cell types.
  enum {
    TypeDefault = 0,
    TypeNormal = 1,
    TypeCheckbox = 2,
    TypeEditable = 3,
    TypeEditableTextArea = 4
  };
  // Alignment codes.
  enum { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3, AlignDecimal = 4 };
  // Border and grid-line styles: 0 the list's default line, 1 none, 2 dotted,
  // 3 thin, 4 thick (the divider line), 5 double.
  enum {
    BorderDefault = 0,
    BorderNone = 1,
    BorderDotted = 2,
    BorderThin = 3,
    BorderThick = 4,
    BorderDouble = 5
  };
  // Check box states.
  enum { CheckUnchecked = 0, CheckChecked = 1, CheckIndeterminate = 2 };

  explicit Listbox(const QString& name = {});
  ~Listbox() override;

  // ---- Rows
  int ListCount() const;
  int ColumnCount() const;
  void ColumnCount(int count);
  // The row added or inserted last; -1 before any.
  int LastIndex() const;
  // Appends a row (during a folder's expansion: the folder's next child),
  // texts from column 0.
  virtual void AddRow(const QStringList& texts);
  virtual void AddRow(const QString& text);
  void AddRow() { AddRow(QStringList{}); }
  template <class... Texts>
  requires(sizeof...(Texts) >= 2) void AddRow(const Texts&... texts) {
    AddRow(QStringList{QString(texts)...});
  }
  virtual void AddFolder(const QString& text);
  // Inserts before row (row = ListCount appends) at the given depth.
  virtual void InsertRow(int row, const QString& text, int indent = 0);
  virtual void InsertFolder(int row, const QString& text, int indent = 0);
  virtual void RemoveRow(int row);
  virtual void DeleteAllRows();
  // Rows separated by CR (or LF), cells by TAB; with a heading the first
  // line holds the headings. Setting replaces every row.
  QString InitialValue() const { return initialValue_; }
  void InitialValue(const QString& value);

  // ---- Tree rows
  bool Hierarchical() const;
  void Hierarchical(bool on);
  virtual bool RowIsFolder(int row) const;
  virtual void RowIsFolder(int row, bool folder);
  virtual int RowDepth(int row) const;
  bool Expanded(int row) const;
  // True raises ExpandRow at once (the handler adds the children); false
  // raises CollapseRow, then removes the row's children.
  void Expanded(int row, bool expanded);

  // ---- Cells. Indices outside the list raise OutOfBoundsException.
  // Cell(row, -1) is the row's cells joined by TAB, Cell(-1, column) the
  // column's cells joined by CR; setting them splits the same way.
  // Writing a cell's unchanged text requests no repaint.
  virtual QString Cell(int row, int column) const;
  virtual void Cell(int row, int column, const QString& text);
  virtual int CellType(int row, int column) const;
  virtual void CellType(int row, int column, int type);
  virtual int CellState(int row, int column) const;
  virtual void CellState(int row, int column, int state);
  virtual bool CellCheck(int row, int column) const;
  virtual void CellCheck(int row, int column, bool checked);
  virtual int CellAlignment(int row, int column) const;
  virtual void CellAlignment(int row, int column, int alignment);
  virtual int CellAlignmentOffset(int row, int column) const;
  virtual void CellAlignmentOffset(int row, int column, int offset);
  virtual bool CellBold(int row, int column) const;
  virtual void CellBold(int row, int column, bool on);
  virtual bool CellItalic(int row, int column) const;
  virtual void CellItalic(int row, int column, bool on);
  virtual bool CellUnderline(int row, int column) const;
  virtual void CellUnderline(int row, int column, bool on);
  virtual int CellBorderTop(int row, int column) const;
  virtual void CellBorderTop(int row, int column, int style);
  virtual int CellBorderLeft(int row, int column) const;
  virtual void CellBorderLeft(int row, int column, int style);
  virtual int CellBorderBottom(int row, int column) const;
  virtual void CellBorderBottom(int row, int column, int style);
  virtual int CellBorderRight(int row, int column) const;
  virtual void CellBorderRight(int row, int column, int style);
  virtual Tag CellTag(int row, int column) const;
  virtual void CellTag(int row, int column, const Tag& tag);
  virtual Tag RowTag(int row) const;
  virtual void RowTag(int row, const Tag& tag);
  // Shown left of column 0's text; null for none.
  std::shared_ptr<Picture> RowPicture(int row) const;
  void RowPicture(int row, std::shared_ptr<Picture> picture);

  // ---- Columns
  int ColumnType(int column) const;
  void ColumnType(int column, int type);
  int ColumnAlignment(int column) const;
  void ColumnAlignment(int column, int alignment);
  int ColumnAlignmentOffset(int column) const;
  void ColumnAlignmentOffset(int column, int offset);
  // One column's widths; the handle stays valid while the list lives.
  ListColumn Column(int column);
  // Width expressions joined by "," (pixels "40", percent "25%", shares "*"
  // or "2*"); columns not named share what is left.
  QString ColumnWidths() const;
  void ColumnWidths(const QString& widths);
  QString Heading(int column) const;
  void Heading(int column, const QString& text);
  // -1 for all columns; 0 a plain heading, other values shown the same.
  int HeaderType(int column) const;
  void HeaderType(int column, int type);

  // ---- Selection and focus
  virtual bool Selected(int row) const;
  // Raises Change on every assignment, also when the selection stays.
  virtual void Selected(int row, bool selected);
  // The first selected row, -1 for none; setting selects only that row,
  // scrolls it into view and raises Change on every assignment.
  int ListIndex() const;
  void ListIndex(int row);
  int SelCount() const;
  int SelectionType() const { return selectionType_; }  // 0 one row, 1 several
  void SelectionType(int type);
  bool RequiresSelection() const { return requiresSelection_; }
  void RequiresSelection(bool on) { requiresSelection_ = on; }
  // The list's window is the active window.
  bool Active() const;
  // The background of selected rows, while the list (or its editor) has the
  // focus and while it has not.
  static Color HighlightColor(bool active);

  // ---- Editing
  // Opens the list's editor over the cell with its text, all selected, and
  // gives it the focus; an edit already open is committed first.
  virtual void EditCell(int row, int column);
  // The list's editor: always present, visible only while a cell is edited.
  TextArea* ActiveCell() const;
  // The cell under edit; -1, -1 when none.
  int EditRow() const { return editRow_; }
  int EditColumn() const { return editColumn_; }

  // ---- Drawing
  int RowHeight() const;  // DefaultRowHeight, or one from the font when that is -1
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void DefaultRowHeight(int height);
  bool HasHeading() const { return hasHeading_; }
  void HasHeading(bool on);
  int HeaderHeight() const;                               // 0 without a heading
  int ScrollPosition() const { return scrollPosition_; }  // first visible row
  void ScrollPosition(int row);
  int ScrollPositionX() const { return scrollPositionX_; }  // pixels
  void ScrollPositionX(int x);
  // The row or column at (x, y) in the list's coordinates; -1 for none.
  int RowFromXY(int x, int y) const;
  int ColumnFromXY(int x, int y) const;
  // Where a cell lies in the list's coordinates now (it may lie outside the
  // visible area).
  QRect CellRect(int row, int column) const;
  // Scrolls the owner window, as little as needed, to bring the cell into
  // sight (the list's own scroll position stays); a cell outside the list
  // moves nothing.
  void ScrollCellIntoView(int row, int column) const;
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& font);
  double TextSize() const { return textSize_; }  // 0: the standard size
  void TextSize(double size);
  bool Bold() const { return bold_; }
  void Bold(bool on);
  bool Italic() const { return italic_; }
  void Italic(bool on);
  bool Underline() const { return underline_; }
  void Underline(bool on);
  bool Border() const { return border_; }
  void Border(bool on);
  // Styles as for cell borders; 0 and 1 draw no line.
  int GridLinesHorizontal() const { return gridH_; }
  void GridLinesHorizontal(int style);
  int GridLinesVertical() const { return gridV_; }
  void GridLinesVertical(int style);
  bool ColumnsResizable() const { return columnsResizable_; }
  void ColumnsResizable(bool on) { columnsResizable_ = on; }
  bool ScrollBarVertical() const { return scrollBarV_; }
  void ScrollBarVertical(bool on);
  bool ScrollBarHorizontal() const { return scrollBarH_; }
  void ScrollBarHorizontal(bool on);
  // Null: the standard pointer.
  std::shared_ptr<fw::MouseCursor> MouseCursor() const { return cursor_; }
  void MouseCursor(std::shared_ptr<fw::MouseCursor> cursor);
  // Asks for a repaint of a cell; -1 stands for all rows or all columns.
  virtual void InvalidateCell(int row, int column);
  void Refresh() override;
  // Column sorting: SortedColumn -1 for none; Sort orders the rows by it
  // (CompareRows first, else by text), keeping selections.
  int SortedColumn() const { return sortedColumn_; }
  void SortedColumn(int column) { sortedColumn_ = column; }
  int ColumnSortDirection(int column) const;  // 1 ascending, -1 descending
  void ColumnSortDirection(int column, int direction);
  void Sort();

  // One paint pass onto any surface in the list's coordinates: the frame,
  // the heading and, for every visible cell meeting area (null: all), the
  // background then the text event, empty cells included. Repaint and
  // focus requests made during the pass are carried out after it.
  void Paint(Graphics& g, const QRect& area = {});
  bool IsPainting() const { return painting_ > 0; }
  // Repaint requests since the counter was last reset, for tests: each
  // InvalidateCell call that reached the screen, after merging.
  int RepaintRequests() const { return repaintRequests_; }
  void ResetRepaintRequests() { repaintRequests_ = 0; }

  // ---- Owner handlers (see the Event_ hooks)
  std::function<bool(const QString& key)> onKeyDown;
  std::function<void()> onChange;
  std::function<bool(int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseDrag;
  std::function<void(int x, int y)> onMouseUp;
  std::function<bool(int x, int y, int deltaX, int deltaY)> onMouseWheel;
  std::function<bool(std::shared_ptr<MenuItem> base, int x, int y)> onConstructContextualMenu;
  std::function<bool(std::shared_ptr<MenuItem> hitItem)> onContextualMenuAction;
  std::function<bool(int row, int column, int x, int y)> onCellClick;
  std::function<void()> onDoubleClick;
  std::function<bool(int row, int column, const QString& key)> onCellKeyDown;
  std::function<void(int row, int column)> onCellGotFocus;
  std::function<void(int row, int column)> onCellLostFocus;
  std::function<void(int row, int column)> onCellTextChange;
  std::function<void(int row, int column)> onCellPasteTooLong;
  std::function<void(int row, int column)> onCellAction;
  std::function<bool(Graphics& g, int row, int column)> onCellBackgroundPaint;
  std::function<bool(Graphics& g, int row, int column, int x, int y)> onCellTextPaint;
  std::function<void(int row)> onExpandRow;
  std::function<void(int row)> onCollapseRow;
  std::function<bool(int row1, int row2, int column, int& result)> onCompareRows;

 protected:
  void DeclareProperties(PropertyTable& table) override;
  // A key typed while the list has the focus and no editor is open.
  virtual bool Event_KeyDown(const QString& key);
  // The selection changed (by the user or from code).
  virtual void Event_Change();
  // True: the list does none of its own click handling; the drags and the
  // release that follow are reported all the same.
  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseDrag(int x, int y);
  virtual void Event_MouseUp(int x, int y);
  // True: the list does not scroll.
  virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
  // A contextual click at (x, y); the handler appends items to base and
  // answers true to have the menu shown.
  virtual bool Event_ConstructContextualMenu(std::shared_ptr<MenuItem> base, int x, int y);
  virtual bool Event_ContextualMenuAction(std::shared_ptr<MenuItem> hitItem);
  // x, y relative to the cell. True: the list does not select.
  virtual bool Event_CellClick(int row, int column, int x, int y);
  // After the CellClick of the second click.
  virtual void Event_DoubleClick();
  // A key typed in the editor. True: the editor does not act on it.
  virtual bool Event_CellKeyDown(int row, int column, const QString& key);
  virtual void Event_CellGotFocus(int row, int column);
  virtual void Event_CellLostFocus(int row, int column);
  virtual void Event_CellTextChange(int row, int column);
  // A paste into the cell's editor was refused by the editor's PasteLimit
  // (see TextArea); the edit goes on with the text it had.
  virtual void Event_CellPasteTooLong(int row, int column);
  // An edit ended; its text is in the cell.
  virtual void Event_CellAction(int row, int column);
  // g covers the cell, origin at its top-left, ForeColor the default
  // background. True: no default background (the selection).
  virtual bool Event_CellBackgroundPaint(Graphics& g, int row, int column);
  // (x, y): where the default text would start (baseline). True: no
  // default text; otherwise it is drawn in g's colour and font as left.
  virtual bool Event_CellTextPaint(Graphics& g, int row, int column, int x, int y);
  virtual void Event_ExpandRow(int row);
  virtual void Event_CollapseRow(int row);
  // True: result (<0, 0, >0) orders row1 against row2.
  virtual bool Event_CompareRows(int row1, int row2, int column, int& result);

  // An edit may scroll the list sideways to show its editor. A list without
  // a horizontal scroll bar gives the user no way back, so the position the
  // edit started from is kept and returned to when the edit ends.
  void holdScrollX();
  void releaseScrollX();

 private:
  struct Impl;
  struct CellData;
  struct RowData;
  struct ColumnData;
  struct PaintScope;
  class View;
  class CellEditor;
  friend class ListColumn;

  // Rows and cells
  void insertRaw(int at, const QStringList& texts, bool folder, int indent);
  void removeRaw(int row);
  CellData& cell(int row, int column, const char* what) const;
  ColumnData& column(int column, const char* what) const;
  void setText(int row, int column, const QString& text);
  template <class T>
  void setStyle(int row, int column, T CellData::*field, T value, const char* what);
  int effectiveType(int row, int column) const;
  int textOffset(int row, int column) const;
  // Selection
  // always: Change is raised also when the selection stays as it was.
  template <class F>
  void changeSelection(F&& change, bool always = false);
  // ListIndex; the user's clicks and keys pass always false.
  void listIndex(int row, bool always);
  void selectRange(int from, int to);
  // Editing
  void placeEditor();
  bool editorKey(const QString& key);
  void commitEdit();
  void endEdit(bool write);
  void cancelEdit();
  // Geometry
  DrawState fontState() const;
  int fontHeight() const;
  int borderWidth() const;
  bool verticalBarShown() const;
  int barExtent() const;
  QRect dataRect() const;
  int visibleRows() const;
  int maxScrollPosition() const;
  // Valid until the layout changes: copy it to keep it across events.
  const std::vector<int>& columnWidths() const;
  void setWidthExpression(int column, const QString& expression);
  void scrollRowIntoView(int row);
  void scrollColumnIntoView(int column);
  void rowsChanged();
  void layoutChanged();
  void syncScrollBars();
  void requestRepaint(const QRect& r);
  // Painting
  void paintPass(Graphics& g, const QRect& area);
  void styleFor(Graphics& g, int row, int column) const;
  void paintCell(Graphics& dg, int row, int column, const QRect& r, bool active);
  void paintAdornments(Graphics& dg, int row, int column, const QRect& r);
  void drawDefaultText(Graphics& g, int row, int column, int x);
  void paintLines(Graphics& dg, const std::vector<int>& widths, int rh);
  void paintHeading(Graphics& g, const std::vector<int>& widths, const QRect& data);
  // Mouse and keys
  void mousePress(const QPoint& p, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                  bool doubleClick);
  void defaultClick(int row, int column, int x, bool wasSelected, Qt::KeyboardModifiers mods,
                    bool doubleClick);
  void startColumnResize(int x);
  void mouseDrag(const QPoint& p);
  void mouseRelease(const QPoint& p);
  bool wheel(const QPoint& p, const QPoint& angle);
  // Whether the list's key event answered the key.
  bool keyPress(int qtKey, const QString& text);
  void contextualClick(const QPoint& p);
  // The list takes the focus from a click itself, which ends an open edit
  // and may scroll the list back from where the edit took it: returns p on
  // the cell the user saw under the pointer.
  QPoint focusFromClick(const QPoint& p);

  std::unique_ptr<Impl> d_;
  QString initialValue_;
  int selectionType_ = 0;
  bool requiresSelection_ = false;
  int editRow_ = -1, editColumn_ = -1;
  int defaultRowHeight_ = -1;
  bool hasHeading_ = false;
  int scrollPosition_ = 0;
  int scrollPositionX_ = 0;
  std::optional<int> editScrollX_;  // where the open edit started
  QString textFont_ = QStringLiteral("System");
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  bool border_ = true;
  int gridH_ = 1, gridV_ = 1;
  bool columnsResizable_ = false;
  bool scrollBarV_ = true, scrollBarH_ = false;
  std::shared_ptr<fw::MouseCursor> cursor_;
  int sortedColumn_ = -1;
  int painting_ = 0;
  int repaintRequests_ = 0;
};

// A column's widths. Actual widths are in pixels as laid out now.
class ListColumn {
 public:
  int WidthActual() const;
  void WidthActual(int width);  // sets the expression to the number
  QString WidthExpression() const;
  void WidthExpression(const QString& expression);
  int MinWidthActual() const;  // 0 when none set
  void MinWidthActual(int width);
  int MaxWidthActual() const;  // negative when none set
  void MaxWidthActual(int width);
  bool UserResizable() const;
  void UserResizable(bool on);

 private:
  friend class Listbox;
  ListColumn(Listbox* list, int column) : list_(list), column_(column) {}
  Listbox* list_;
  int column_;
};

}  // namespace fw
