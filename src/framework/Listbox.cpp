#include "framework/Listbox.h"

#include <QWidget>

#include "framework/Graphics.h"
#include "framework/MenuItem.h"
#include "framework/MouseCursor.h"
#include "framework/Picture.h"
#include "framework/TextArea.h"

namespace fw {

struct Listbox::Impl {};

Listbox::Listbox(const QString& name) : Control(name) { SetWidget(new QWidget); }
Listbox::~Listbox() = default;
void Listbox::Paint(Graphics&, const QRect&) {}
int Listbox::ColumnSortDirection(int) const { return 1; }
void ListColumn::WidthActual(int) {}
int ListColumn::MinWidthActual() const { return 0; }
int ListColumn::MaxWidthActual() const { return -1; }

int Listbox::ListCount() const { return 0; }
int Listbox::ColumnCount() const { return 0; }
void Listbox::ColumnCount(int) {}
int Listbox::LastIndex() const { return 0; }
void Listbox::AddRow(const QStringList&) {}
void Listbox::AddRow(const QString&) {}
void Listbox::AddFolder(const QString&) {}
void Listbox::InsertRow(int, const QString&, int) {}
void Listbox::InsertFolder(int, const QString&, int) {}
void Listbox::RemoveRow(int) {}
void Listbox::DeleteAllRows() {}
void Listbox::InitialValue(const QString&) {}
bool Listbox::Hierarchical() const { return false; }
void Listbox::Hierarchical(bool) {}
bool Listbox::RowIsFolder(int) const { return false; }
void Listbox::RowIsFolder(int, bool) {}
int Listbox::RowDepth(int) const { return 0; }
bool Listbox::Expanded(int) const { return false; }
void Listbox::Expanded(int, bool) {}
QString Listbox::Cell(int, int) const { return {}; }
void Listbox::Cell(int, int, const QString&) {}
int Listbox::CellType(int, int) const { return 0; }
void Listbox::CellType(int, int, int) {}
int Listbox::CellState(int, int) const { return 0; }
void Listbox::CellState(int, int, int) {}
bool Listbox::CellCheck(int, int) const { return false; }
void Listbox::CellCheck(int, int, bool) {}
int Listbox::CellAlignment(int, int) const { return 0; }
void Listbox::CellAlignment(int, int, int) {}
int Listbox::CellAlignmentOffset(int, int) const { return 0; }
void Listbox::CellAlignmentOffset(int, int, int) {}
bool Listbox::CellBold(int, int) const { return false; }
void Listbox::CellBold(int, int, bool) {}
bool Listbox::CellItalic(int, int) const { return false; }
void Listbox::CellItalic(int, int, bool) {}
bool Listbox::CellUnderline(int, int) const { return false; }
void Listbox::CellUnderline(int, int, bool) {}
int Listbox::CellBorderTop(int, int) const { return 0; }
void Listbox::CellBorderTop(int, int, int) {}
int Listbox::CellBorderLeft(int, int) const { return 0; }
void Listbox::CellBorderLeft(int, int, int) {}
int Listbox::CellBorderBottom(int, int) const { return 0; }
void Listbox::CellBorderBottom(int, int, int) {}
int Listbox::CellBorderRight(int, int) const { return 0; }
void Listbox::CellBorderRight(int, int, int) {}
Tag Listbox::CellTag(int, int) const { return {}; }
void Listbox::CellTag(int, int, const Tag&) {}
Tag Listbox::RowTag(int) const { return {}; }
void Listbox::RowTag(int, const Tag&) {}
std::shared_ptr<Picture> Listbox::RowPicture(int) const { return nullptr; }
void Listbox::RowPicture(int, std::shared_ptr<Picture>) {}
int Listbox::ColumnType(int) const { return 0; }
void Listbox::ColumnType(int, int) {}
int Listbox::ColumnAlignment(int) const { return 0; }
void Listbox::ColumnAlignment(int, int) {}
int Listbox::ColumnAlignmentOffset(int) const { return 0; }
void Listbox::ColumnAlignmentOffset(int, int) {}
ListColumn Listbox::Column(int) { return ListColumn(this, 0); }
QString Listbox::ColumnWidths() const { return {}; }
void Listbox::ColumnWidths(const QString&) {}
QString Listbox::Heading(int) const { return {}; }
void Listbox::Heading(int, const QString&) {}
int Listbox::HeaderType(int) const { return 0; }
void Listbox::HeaderType(int, int) {}
bool Listbox::Selected(int) const { return false; }
void Listbox::Selected(int, bool) {}
int Listbox::ListIndex() const { return 0; }
void Listbox::ListIndex(int) {}
int Listbox::SelCount() const { return 0; }
void Listbox::SelectionType(int) {}
bool Listbox::Active() const { return false; }
void Listbox::EditCell(int, int) {}
TextArea* Listbox::ActiveCell() const { return nullptr; }
void Listbox::DefaultRowHeight(int) {}
void Listbox::HasHeading(bool) {}
void Listbox::ScrollPosition(int) {}
void Listbox::ScrollPositionX(int) {}
int Listbox::RowFromXY(int, int) const { return 0; }
int Listbox::ColumnFromXY(int, int) const { return 0; }
QRect Listbox::CellRect(int, int) const { return {}; }
void Listbox::TextFont(const QString&) {}
void Listbox::TextSize(double) {}
void Listbox::Bold(bool) {}
void Listbox::Italic(bool) {}
void Listbox::Underline(bool) {}
void Listbox::Border(bool) {}
void Listbox::GridLinesHorizontal(int) {}
void Listbox::GridLinesVertical(int) {}
void Listbox::ScrollBarVertical(bool) {}
void Listbox::ScrollBarHorizontal(bool) {}
void Listbox::MouseCursor(std::shared_ptr<fw::MouseCursor>) {}
void Listbox::InvalidateCell(int, int) {}
void Listbox::Refresh() {}
void Listbox::ColumnSortDirection(int, int) {}
void Listbox::Sort() {}
bool Listbox::Event_KeyDown(const QString&) { return false; }
void Listbox::Event_Change() {}
bool Listbox::Event_MouseDown(int, int) { return false; }
void Listbox::Event_MouseDrag(int, int) {}
void Listbox::Event_MouseUp(int, int) {}
bool Listbox::Event_MouseWheel(int, int, int, int) { return false; }
bool Listbox::Event_ConstructContextualMenu(std::shared_ptr<MenuItem>, int, int) { return false; }
bool Listbox::Event_ContextualMenuAction(std::shared_ptr<MenuItem>) { return false; }
bool Listbox::Event_CellClick(int, int, int, int) { return false; }
void Listbox::Event_DoubleClick() {}
bool Listbox::Event_CellKeyDown(int, int, const QString&) { return false; }
void Listbox::Event_CellGotFocus(int, int) {}
void Listbox::Event_CellLostFocus(int, int) {}
void Listbox::Event_CellTextChange(int, int) {}
void Listbox::Event_CellAction(int, int) {}
bool Listbox::Event_CellBackgroundPaint(Graphics&, int, int) { return false; }
bool Listbox::Event_CellTextPaint(Graphics&, int, int, int, int) { return false; }
void Listbox::Event_ExpandRow(int) {}
void Listbox::Event_CollapseRow(int) {}
bool Listbox::Event_CompareRows(int, int, int, int&) { return false; }
int ListColumn::WidthActual() const { return 0; }
QString ListColumn::WidthExpression() const { return {}; }
void ListColumn::WidthExpression(const QString&) {}
void ListColumn::MinWidthActual(int) {}
void ListColumn::MaxWidthActual(int) {}
bool ListColumn::UserResizable() const { return false; }
void ListColumn::UserResizable(bool) {}

}  // namespace fw
