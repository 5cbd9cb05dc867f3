#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Color.h"
#include "framework/Errors.h"
#include "framework/Listbox.h"
#include "framework/Tag.h"
#include "listbox/CellDefinition.h"
#include "listbox/CellStyle.h"
#include "listbox/ItemInfo.h"
#include "listbox/RowInfo.h"

namespace fw {
class Graphics;
}

// The styled list box: a framework list box that keeps a record of its own
// behind a row's or a cell's tag (callers still see their own tag), sets
// styles over ranges of cells, paints row backgrounds and aligned, wrapped
// cell text, draws tree node lines, and answers Return in a single-line cell
// editor itself.
//
// Events. The list answers the framework list box's events by overriding its
// Event_X hooks, does its own steps and raises an event of its own through a
// protected virtual hook ClassEvent_X. A subclass answers the list's event by
// overriding ClassEvent_X (never Event_X, which would replace the list's own
// steps) and raises its own event to the next level the same way. By
// default ClassEvent_X calls the owner's onX handler and returns its answer
// (false or nothing when none is connected). Events with the framework's
// signature reuse the framework's onX members; onCellTextPaint is declared
// again with the extra by-reference layout values, onMakeRowTag,
// onMakeCellTag and onSupressTextPaint are new. "true" at any level skips the
// default work below it.
//
// Rows and cells read outside the list give nothing (nil tags, empty styles)
// instead of an error; range operations touch only cells inside the list.
class ListboxClass : public fw::Listbox {
 public:
  explicit ListboxClass(const QString& name = {});
  // Makes the list with one row carrying text.
  ListboxClass(const QString& name, const QString& text);
  ~ListboxClass() override;

  // ---- Properties
  // Background of even rows, and of odd rows while AltBackColor is not set;
  // 0 means not set.
  fw::Color BackColor() const { return backColor_; }
  void BackColor(fw::Color c) { backColor_ = c; }
  fw::Color AltBackColor() const { return altBackColor_; }
  void AltBackColor(fw::Color c) { altBackColor_ = c; }
  bool DrawNodeLines() const { return drawNodeLines_; }
  void DrawNodeLines(bool on) { drawNodeLines_ = on; }
  fw::Color NodeLineColor() const { return nodeLineColor_; }
  void NodeLineColor(fw::Color c) { nodeLineColor_ = c; }
  // Cell text wraps over several lines where the row is high enough.
  bool WrapByDefault() const { return wrapByDefault_; }
  void WrapByDefault(bool on) { wrapByDefault_ = on; }
  // Kept for the window's design values; nothing reads it.
  bool ChildrenTakeParentColor() const { return childrenTakeParentColor_; }
  void ChildrenTakeParentColor(bool on) { childrenTakeParentColor_ = on; }
  // Active and enabled, and the focus is the list's or its subclass's editor's.
  bool IsActive() const;

  // ---- Rows
  using fw::Listbox::AddRow;
  // Inside a folder's expansion on a tree list the new row gets its record,
  // level and node-line connections.
  void AddRow(const QStringList& texts) override;
  void AddRow(const QString& text) override;
  void AddFolder(const QString& text) override;
  void InsertRow(int row, const QString& text, int indent = 0) override;
  void InsertFolder(int row, const QString& text, int indent = 0) override;
  using fw::Listbox::RowIsFolder;
  void RowIsFolder(int row, bool folder) override;

  // ---- Tags: callers read and write their own tag even where a record sits.
  fw::Tag RowTag(int row) const override;
  // A value goes into the row's record when it has one, else into the slot.
  void RowTag(int row, const fw::Tag& tag) override;
  fw::Tag CellTag(int row, int column) const override;
  // An ItemInfo becomes the cell's record; any other value goes into the
  // cell's record when it has one, else into the slot.
  void CellTag(int row, int column, const fw::Tag& tag) override;

  // ---- Styles over ranges: a negative row or column stands for all.
  using fw::Listbox::CellAlignment;
  using fw::Listbox::CellAlignmentOffset;
  using fw::Listbox::CellBold;
  using fw::Listbox::CellItalic;
  using fw::Listbox::CellUnderline;
  void CellBold(int row, int column, bool on) override;
  void CellItalic(int row, int column, bool on) override;
  void CellUnderline(int row, int column, bool on) override;
  void CellAlignment(int row, int column, int alignment) override;
  void CellAlignmentOffset(int row, int column, int offset) override;
  // Borders of a rectangle of rows x columns cells; a negative row or column
  // stands for all, a negative count reaches the last row or column.
  using fw::Listbox::CellBorderBottom;
  using fw::Listbox::CellBorderLeft;
  using fw::Listbox::CellBorderRight;
  using fw::Listbox::CellBorderTop;
  virtual void CellBorderBottom(int row, int column, int rows, int columns, int style);
  virtual void CellBorderLeft(int row, int column, int rows, int columns, int style);
  virtual void CellBorderRight(int row, int column, int rows, int columns, int style);
  virtual void CellBorderTop(int row, int column, int rows, int columns, int style);

  // A cell's whole look, and its look with its content (the caller's tag).
  // The setters take -1 for all rows or all columns.
  virtual ::CellStyle CellStyle(int row, int column) const;
  virtual void CellStyle(int row, int column, const ::CellStyle& style);
  virtual ::CellDefinition CellDefinition(int row, int column) const;
  virtual void CellDefinition(int row, int column, const ::CellDefinition& definition);

  // ---- Row colours
  static fw::Color ContrastingColor(fw::Color background);
  // White, or the platform's selection colour (active or inactive list).
  static fw::Color BackgroundColor(bool selected, bool active);
  virtual fw::Color BackgroundColor(int row, bool selected, bool active) const;
  // Kept in the row's record; painting does not use it.
  virtual fw::Color RowColor(int row) const;
  virtual void RowColor(int row, fw::Color color);

  // ---- Tree rows
  // Marks a child row as not joined to its parent's node line; only from
  // inside an ExpandRow handler.
  virtual void InhibitConnector(int row);
  // Expands a row with all its descendants; a negative row: every row.
  virtual void ExpandFully(int row);
  virtual void CollapseAll();

  // ---- Owner handlers of the list's own events (see ClassEvent_X)
  std::function<bool(fw::Graphics& g, int row, int column, int x, int y, int& vertAlign,
                     int& vertOffset, int& lineGap)>
      onCellTextPaint;
  std::function<std::shared_ptr<RowInfo>(int row)> onMakeRowTag;
  std::function<std::shared_ptr<ItemInfo>(int row, int column)> onMakeCellTag;
  std::function<bool(int row, int column)> onSupressTextPaint;

 protected:
  // The design values of the styled list box on top of the list box's.
  void DeclareProperties(fw::PropertyTable& table) override;
  // ---- The framework's events, answered here
  void Event_Open() override;
  bool Event_KeyDown(const QString& key) override;
  bool Event_CellClick(int row, int column, int x, int y) override;
  void Event_CellLostFocus(int row, int column) override;
  bool Event_CellKeyDown(int row, int column, const QString& key) override;
  bool Event_CellBackgroundPaint(fw::Graphics& g, int row, int column) override;
  bool Event_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y) override;
  void Event_ExpandRow(int row) override;

  // ---- The list's own events; defaults call the owner's handlers
  virtual bool ClassEvent_CellBackgroundPaint(fw::Graphics& g, int row, int column);
  virtual bool ClassEvent_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y,
                                        int& vertAlign, int& vertOffset, int& lineGap);
  virtual std::shared_ptr<RowInfo> ClassEvent_MakeRowTag(int row);
  virtual std::shared_ptr<ItemInfo> ClassEvent_MakeCellTag(int row, int column);
  virtual void ClassEvent_ExpandRow(int row);
  virtual void ClassEvent_Open();
  virtual bool ClassEvent_KeyDown(const QString& key);
  virtual bool ClassEvent_SupressTextPaint(int row, int column);  // never raised here
  virtual bool ClassEvent_CellClick(int row, int column, int x, int y);
  virtual void ClassEvent_CellLostFocus(int row, int column);
  virtual bool ClassEvent_CellKeyDown(int row, int column, const QString& key);

  // Where a cell's text starts, from its left edge.
  virtual int TextXOffset(int row, int column) const;

  // ---- Raw tags and records
  virtual fw::Tag RealRowTag(int row) const;
  virtual void RealRowTag(int row, const fw::Tag& tag);
  virtual fw::Tag RealCellTag(int row, int column) const;
  virtual void RealCellTag(int row, int column, const fw::Tag& tag);
  // The row's or cell's record, made (MakeRowTag / MakeCellTag, else a plain
  // one) and installed on first need, the caller's tag moved into it. Null
  // for a row or cell outside the list.
  virtual std::shared_ptr<RowInfo> GetAssignRowTagSubclass(int row);
  virtual std::shared_ptr<ItemInfo> GetAssignCellTagSubclass(int row, int column);
  // A new record of the subclass's kind, stored nowhere.
  virtual std::shared_ptr<RowInfo> NewRowTagSubclass();
  virtual std::shared_ptr<ItemInfo> NewCellTagSubclass();

  // The framework's own row operations, without records or tree steps.
  virtual void RealAddRow(const QString& text);
  virtual void RealInsertRow(int row, const QString& text, int indent);
  virtual void RealInsertFolder(int row, const QString& text, int indent);

  // A cell copied completely, through the framework's own accessors and with
  // the raw tag: one followed by the other shares the cell's record.
  virtual ::CellDefinition CellFullDefinition(int row, int column) const;
  virtual void CellFullDefinition(int row, int column, const ::CellDefinition& definition);

  virtual void DrawHierLines(fw::Graphics& g, int row);
  // The tree's keys on a folder row: space toggles; with Option, up
  // collapses, down expands (with Shift: fully).
  virtual bool HierarchicalKeyDownHandler(const QString& key, int row);

  static fw::Color ListBackgroundColor() { return 0xFFFFFF; }
  // x of the node line of a tree level.
  static int HierDisclosureMidX(int level) { return 12 * level + 9; }
  // Lays out and draws text; see PaintText.h.
  static void PaintText(fw::Graphics& g, const QString& text, int width, int height, int vertAlign,
                        int horizAlign, int lineGap, int xOffset, int yOffset, int eolPos);
  // An error of the given kind with its message and number, ready to throw.
  template <class E>
  static E Error(const E&, const QString& message, int number) {
    return E(message, number);
  }

  // ---- Protected state
  // A subclass's own cell editor holds the focus.
  bool CustomEdit() const { return customEdit_; }
  void CustomEdit(bool on) { customEdit_ = on; }
  // The colour the last cell background paint ended with.
  fw::Color TmpBkgColor() const { return tmpBkgColor_; }
  void TmpBkgColor(fw::Color c) { tmpBkgColor_ = c; }
  // One-shot: the next cell text paint draws nothing.
  bool SupressTextPaint() const { return supressTextPaint_; }
  void SupressTextPaint(bool on) { supressTextPaint_ = on; }
  // Records of the rows being expanded, innermost last.
  const std::vector<std::shared_ptr<RowInfo>>& ParentStack() const { return parentStack_; }
  // The expansion about to happen opens every descendant.
  bool ExpandAll() const { return expandAll_; }

 private:
  bool RowInList(int row) const { return row >= 0 && row < ListCount(); }
  bool CellInList(int row, int column) const {
    return RowInList(row) && column >= 0 && column < ColumnCount();
  }
  void SetUpChildRow(RowInfo& rec) const;
  template <class F>
  void ForRange(int row, int column, F&& set);
  template <class F>
  void ForRectangle(int row, int column, int rows, int columns, F&& set);
  template <class F>
  void ForAllOrOne(int row, int column, F&& set);

  fw::Color backColor_ = 0;
  fw::Color altBackColor_ = 0;
  bool customEdit_ = false;
  fw::Color tmpBkgColor_ = 0;
  bool drawNodeLines_ = true;
  fw::Color nodeLineColor_ = 0xA2A2A2;
  std::vector<std::shared_ptr<RowInfo>> parentStack_;
  bool expandAll_ = false;
  bool supressTextPaint_ = false;
  bool wrapByDefault_ = true;
  bool childrenTakeParentColor_ = false;
};
