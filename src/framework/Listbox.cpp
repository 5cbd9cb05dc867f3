#include "framework/Listbox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "framework/MenuItem.h"
#include "framework/MouseCursor.h"
#include "framework/Picture.h"
#include "framework/TextArea.h"

namespace fw {

struct Listbox::CellData {
  QString text;
  int type = 0;
  int state = 0;
  int alignment = 0;
  int alignmentOffset = 0;
  bool bold = false, italic = false, underline = false;
  int borderTop = 0, borderLeft = 0, borderBottom = 0, borderRight = 0;
  Tag tag;
};

struct Listbox::RowData {
  std::vector<CellData> cells;
  Tag tag;
  std::shared_ptr<Picture> picture;
  bool selected = false;
  bool folder = false;
  bool expanded = false;
  int depth = 0;
};

struct Listbox::ColumnData {
  int type = 0;
  int alignment = 0;
  int alignmentOffset = 0;
  int minWidth = 0;
  int maxWidth = -1;
  bool resizable = true;
  QString heading;
  int headerType = 0;
  int sortDirection = 1;
};

namespace {

// A folder whose ExpandRow handler is running: rows added now become its
// children, at next.
struct Expansion {
  int parent;
  int next;
};

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kTextColor = 0x000000;
constexpr Color kSelectedTextColor = 0xFFFFFF;
constexpr Color kFrameColor = 0x9A9A9A;
constexpr Color kHeaderColor = 0xEDEDED;
constexpr Color kThinLineColor = 0xB4B4B4;
constexpr Color kThickLineColor = 0x000000;
constexpr int kScrollWheelRows = 3;

[[noreturn]] void outOfBounds(const char* what, int row, int column) {
  throw OutOfBoundsException(
      QStringLiteral("Listbox.%1: (%2, %3) is out of bounds").arg(QLatin1String(what)).arg(row).arg(column));
}

QStringList splitLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return t.split(QLatin1Char('\r'));
}

}  // namespace

// ---- The widget

class Listbox::View : public QWidget {
 public:
  explicit View(Listbox* list) : list_(list) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    vbar_ = new QScrollBar(Qt::Vertical, this);
    hbar_ = new QScrollBar(Qt::Horizontal, this);
    vbar_->hide();
    hbar_->hide();
    QObject::connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
      if (!syncing_) list_->ScrollPosition(v);
    });
    QObject::connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
      if (!syncing_) list_->ScrollPositionX(v);
    });
  }

  QScrollBar* vbar_;
  QScrollBar* hbar_;
  bool syncing_ = false;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    Graphics g(std::make_shared<PainterSurface>(&p), width(), height());
    list_->Paint(g, e->rect());
  }
  void resizeEvent(QResizeEvent*) override { list_->layoutChanged(); }
  void mousePressEvent(QMouseEvent* e) override {
    list_->mousePress(e->position().toPoint(), e->button(), e->modifiers(), false);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    list_->mousePress(e->position().toPoint(), e->button(), e->modifiers(), true);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() & Qt::LeftButton) list_->mouseDrag(e->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) list_->mouseRelease(e->position().toPoint());
  }
  void wheelEvent(QWheelEvent* e) override {
    const QPoint p = e->position().toPoint();
    list_->wheel(p, -e->angleDelta().x() / 120, -e->angleDelta().y() / 120);
  }
  void keyPressEvent(QKeyEvent* e) override { list_->keyPress(e->key(), e->text()); }
  void contextMenuEvent(QContextMenuEvent* e) override { list_->contextualClick(e->pos()); }
  void focusInEvent(QFocusEvent*) override { list_->Refresh(); }
  void focusOutEvent(QFocusEvent*) override { list_->Refresh(); }

 private:
  Listbox* list_;
};

// The list's own cell editor: reports its keys, text changes and the loss
// of the focus (which ends the edit) to the list.
class Listbox::CellEditor : public TextArea {
 public:
  explicit CellEditor(Listbox* list) : list_(list) {}

 protected:
  bool Event_KeyDown(const QString& key) override {
    if (TextArea::Event_KeyDown(key)) return true;
    return list_->editorKey(key);
  }
  void Event_TextChange() override {
    TextArea::Event_TextChange();
    if (list_->editRow_ >= 0) list_->Event_CellTextChange(list_->editRow_, list_->editColumn_);
  }
  void Event_LostFocus() override {
    list_->endEdit(true);
    TextArea::Event_LostFocus();
  }

 private:
  Listbox* list_;
};

struct Listbox::Impl {
  std::vector<RowData> rows;
  std::vector<ColumnData> columns;
  QStringList widthExpressions;
  int lastIndex = -1;
  bool hierarchical = false;
  std::vector<Expansion> expanding;
  View* view = nullptr;
  CellEditor* editor = nullptr;
  QString originalText;
  int anchor = -1;
  QRegion pending;
  bool pendingAll = false;
  bool pressed = false;
  bool pressDefault = false;
  int resizeColumn = -1;
  int resizeStart = 0;
  mutable int fontHeight = -1;  // of the list's font; -1 until measured

  RowData newRow() const {
    RowData r;
    r.cells.resize(columns.size());
    return r;
  }
  std::vector<char> selection() const {
    std::vector<char> s(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) s[i] = rows[i].selected;
    return s;
  }
};

// ---- Construction

Listbox::Listbox(const QString& name) : Control(name), d_(std::make_unique<Impl>()) {
  d_->view = new View(this);
  SetWidget(d_->view);
  d_->columns.resize(1);
  d_->editor = new CellEditor(this);
  d_->editor->Border(false);
  d_->editor->Visible(false);
  d_->editor->Parent(this);
  layoutChanged();
}

Listbox::~Listbox() {
  // The editor is a child control; its widget goes with ours.
  delete d_->editor;
}

// ---- Rows

int Listbox::ListCount() const { return int(d_->rows.size()); }
int Listbox::ColumnCount() const { return int(d_->columns.size()); }

void Listbox::ColumnCount(int count) {
  count = std::max(0, count);
  if (count == ColumnCount()) return;
  if (editColumn_ >= count) cancelEdit();
  d_->columns.resize(std::size_t(count));
  for (auto& r : d_->rows) r.cells.resize(std::size_t(count));
  layoutChanged();
}

int Listbox::LastIndex() const { return d_->lastIndex; }

void Listbox::AddRow(const QStringList& texts) { insertRaw(-1, texts, false, -1); }
void Listbox::AddRow(const QString& text) { AddRow(QStringList{text}); }

void Listbox::AddFolder(const QString& text) {
  insertRaw(-1, QStringList{text}, d_->hierarchical, -1);
}

void Listbox::InsertRow(int row, const QString& text, int indent) {
  insertRaw(std::clamp(row, 0, ListCount()), QStringList{text}, false, indent);
}

void Listbox::InsertFolder(int row, const QString& text, int indent) {
  insertRaw(std::clamp(row, 0, ListCount()), QStringList{text}, d_->hierarchical, indent);
}

void Listbox::insertRaw(int at, const QStringList& texts, bool folder, int indent) {
  RowData r = d_->newRow();
  for (int c = 0; c < texts.size() && c < ColumnCount(); ++c) r.cells[std::size_t(c)].text = texts[c];
  r.folder = folder;
  if (at < 0) {
    if (!d_->expanding.empty()) {
      Expansion& e = d_->expanding.back();
      at = e.next;
      r.depth = d_->rows[std::size_t(e.parent)].depth + 1;
    } else {
      at = ListCount();
    }
  } else if (d_->hierarchical) {
    r.depth = std::max(0, indent);
  }
  if (!d_->hierarchical) r.depth = 0;
  d_->rows.insert(d_->rows.begin() + at, std::move(r));
  for (auto& e : d_->expanding) {
    if (e.parent >= at) ++e.parent;
    if (e.next >= at) ++e.next;
  }
  if (editRow_ >= at) ++editRow_;
  if (d_->anchor >= at) ++d_->anchor;
  d_->lastIndex = at;
  rowsChanged();
}

void Listbox::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) outOfBounds("RemoveRow", row, 0);
  removeRaw(row);
}

void Listbox::removeRaw(int row) {
  if (editRow_ == row) cancelEdit();
  const bool wasSelected = d_->rows[std::size_t(row)].selected;
  d_->rows.erase(d_->rows.begin() + row);
  for (auto& e : d_->expanding) {
    if (e.parent > row) --e.parent;
    if (e.next > row) --e.next;
  }
  if (editRow_ > row) --editRow_;
  if (d_->anchor > row) --d_->anchor;
  else if (d_->anchor == row) d_->anchor = -1;
  if (d_->lastIndex > row) --d_->lastIndex;
  else if (d_->lastIndex == row) d_->lastIndex = -1;
  rowsChanged();
  if (wasSelected) Event_Change();
}

void Listbox::DeleteAllRows() {
  cancelEdit();
  const bool hadSelection = SelCount() > 0;
  d_->rows.clear();
  d_->lastIndex = -1;
  d_->anchor = -1;
  scrollPosition_ = 0;
  rowsChanged();
  if (hadSelection) Event_Change();
}

void Listbox::InitialValue(const QString& value) {
  initialValue_ = value;
  DeleteAllRows();
  if (value.isEmpty()) return;
  QStringList lines = splitLines(value);
  int widest = 0;
  for (const QString& l : lines) widest = std::max(widest, int(l.count(QLatin1Char('\t'))) + 1);
  if (widest > ColumnCount()) ColumnCount(widest);
  if (hasHeading_) {
    const QStringList heads = lines.takeFirst().split(QLatin1Char('\t'));
    for (int c = 0; c < heads.size() && c < ColumnCount(); ++c)
      d_->columns[std::size_t(c)].heading = heads[c];
  }
  for (const QString& l : lines) AddRow(l.split(QLatin1Char('\t')));
}

// ---- Tree rows

bool Listbox::Hierarchical() const { return d_->hierarchical; }

void Listbox::Hierarchical(bool on) {
  d_->hierarchical = on;
  Refresh();
}

bool Listbox::RowIsFolder(int row) const {
  if (row < 0 || row >= ListCount()) outOfBounds("RowIsFolder", row, 0);
  return d_->rows[std::size_t(row)].folder;
}

void Listbox::RowIsFolder(int row, bool folder) {
  if (row < 0 || row >= ListCount()) outOfBounds("RowIsFolder", row, 0);
  auto& r = d_->rows[std::size_t(row)];
  if (r.folder == folder) return;
  r.folder = folder;
  InvalidateCell(row, -1);
}

int Listbox::RowDepth(int row) const {
  if (row < 0 || row >= ListCount()) outOfBounds("RowDepth", row, 0);
  return d_->rows[std::size_t(row)].depth;
}

bool Listbox::Expanded(int row) const {
  if (row < 0 || row >= ListCount()) outOfBounds("Expanded", row, 0);
  return d_->rows[std::size_t(row)].expanded;
}

void Listbox::Expanded(int row, bool expanded) {
  if (row < 0 || row >= ListCount()) outOfBounds("Expanded", row, 0);
  auto& r = d_->rows[std::size_t(row)];
  if (!d_->hierarchical || !r.folder || r.expanded == expanded) return;
  r.expanded = expanded;
  if (expanded) {
    d_->expanding.push_back({row, row + 1});
    try {
      Event_ExpandRow(row);
    } catch (...) {
      d_->expanding.pop_back();
      throw;
    }
    d_->expanding.pop_back();
  } else {
    Event_CollapseRow(row);
    // The handler may have moved rows; the folder is where it is now.
    if (row >= ListCount()) return;
    const int depth = d_->rows[std::size_t(row)].depth;
    bool selectionLost = false;
    while (row + 1 < ListCount() && d_->rows[std::size_t(row + 1)].depth > depth) {
      if (editRow_ == row + 1) cancelEdit();
      selectionLost |= bool(d_->rows[std::size_t(row + 1)].selected);
      d_->rows.erase(d_->rows.begin() + row + 1);
      if (editRow_ > row + 1) --editRow_;
      if (d_->anchor > row) d_->anchor = -1;
    }
    rowsChanged();
    if (selectionLost) Event_Change();
  }
  InvalidateCell(row, -1);
}

// ---- Cells

Listbox::CellData& Listbox::cell(int row, int column, const char* what) const {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    outOfBounds(what, row, column);
  return d_->rows[std::size_t(row)].cells[std::size_t(column)];
}

QString Listbox::Cell(int row, int column) const {
  if (column == -1 && row >= 0 && row < ListCount()) {
    QStringList parts;
    for (const auto& c : d_->rows[std::size_t(row)].cells) parts << c.text;
    return parts.join(QLatin1Char('\t'));
  }
  if (row == -1 && column >= 0 && column < ColumnCount()) {
    QStringList parts;
    for (const auto& r : d_->rows) parts << r.cells[std::size_t(column)].text;
    return parts.join(QLatin1Char('\r'));
  }
  return cell(row, column, "Cell").text;
}

void Listbox::Cell(int row, int column, const QString& text) {
  if (column == -1 && row >= 0 && row < ListCount()) {
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < ColumnCount(); ++c) setText(row, c, parts[c]);
    return;
  }
  if (row == -1 && column >= 0 && column < ColumnCount()) {
    const QStringList parts = splitLines(text);
    for (int r = 0; r < parts.size() && r < ListCount(); ++r) setText(r, column, parts[r]);
    return;
  }
  cell(row, column, "Cell");
  setText(row, column, text);
}

void Listbox::setText(int row, int column, const QString& text) {
  CellData& c = cell(row, column, "Cell");
  if (c.text == text) return;  // nothing to show anew
  c.text = text;
  InvalidateCell(row, column);
}

template <class T>
void Listbox::setStyle(int row, int column, T CellData::*field, T value, const char* what) {
  CellData& c = cell(row, column, what);
  if (c.*field == value) return;
  c.*field = value;
  InvalidateCell(row, column);
}

int Listbox::CellType(int row, int column) const { return cell(row, column, "CellType").type; }
void Listbox::CellType(int row, int column, int type) {
  setStyle(row, column, &CellData::type, type, "CellType");
}
int Listbox::CellState(int row, int column) const { return cell(row, column, "CellState").state; }
void Listbox::CellState(int row, int column, int state) {
  setStyle(row, column, &CellData::state, std::clamp(state, 0, 2), "CellState");
}
bool Listbox::CellCheck(int row, int column) const {
  return cell(row, column, "CellCheck").state == CheckChecked;
}
void Listbox::CellCheck(int row, int column, bool checked) {
  setStyle(row, column, &CellData::state, checked ? int(CheckChecked) : int(CheckUnchecked),
           "CellCheck");
}
int Listbox::CellAlignment(int row, int column) const {
  return cell(row, column, "CellAlignment").alignment;
}
void Listbox::CellAlignment(int row, int column, int alignment) {
  setStyle(row, column, &CellData::alignment, alignment, "CellAlignment");
}
int Listbox::CellAlignmentOffset(int row, int column) const {
  return cell(row, column, "CellAlignmentOffset").alignmentOffset;
}
void Listbox::CellAlignmentOffset(int row, int column, int offset) {
  setStyle(row, column, &CellData::alignmentOffset, offset, "CellAlignmentOffset");
}
bool Listbox::CellBold(int row, int column) const { return cell(row, column, "CellBold").bold; }
void Listbox::CellBold(int row, int column, bool on) {
  setStyle(row, column, &CellData::bold, on, "CellBold");
}
bool Listbox::CellItalic(int row, int column) const {
  return cell(row, column, "CellItalic").italic;
}
void Listbox::CellItalic(int row, int column, bool on) {
  setStyle(row, column, &CellData::italic, on, "CellItalic");
}
bool Listbox::CellUnderline(int row, int column) const {
  return cell(row, column, "CellUnderline").underline;
}
void Listbox::CellUnderline(int row, int column, bool on) {
  setStyle(row, column, &CellData::underline, on, "CellUnderline");
}
int Listbox::CellBorderTop(int row, int column) const {
  return cell(row, column, "CellBorderTop").borderTop;
}
void Listbox::CellBorderTop(int row, int column, int style) {
  setStyle(row, column, &CellData::borderTop, style, "CellBorderTop");
  if (row > 0) InvalidateCell(row - 1, column);
}
int Listbox::CellBorderLeft(int row, int column) const {
  return cell(row, column, "CellBorderLeft").borderLeft;
}
void Listbox::CellBorderLeft(int row, int column, int style) {
  setStyle(row, column, &CellData::borderLeft, style, "CellBorderLeft");
  if (column > 0) InvalidateCell(row, column - 1);
}
int Listbox::CellBorderBottom(int row, int column) const {
  return cell(row, column, "CellBorderBottom").borderBottom;
}
void Listbox::CellBorderBottom(int row, int column, int style) {
  setStyle(row, column, &CellData::borderBottom, style, "CellBorderBottom");
  if (row + 1 < ListCount()) InvalidateCell(row + 1, column);
}
int Listbox::CellBorderRight(int row, int column) const {
  return cell(row, column, "CellBorderRight").borderRight;
}
void Listbox::CellBorderRight(int row, int column, int style) {
  setStyle(row, column, &CellData::borderRight, style, "CellBorderRight");
  if (column + 1 < ColumnCount()) InvalidateCell(row, column + 1);
}
Tag Listbox::CellTag(int row, int column) const { return cell(row, column, "CellTag").tag; }
void Listbox::CellTag(int row, int column, const Tag& tag) { cell(row, column, "CellTag").tag = tag; }

Tag Listbox::RowTag(int row) const {
  if (row < 0 || row >= ListCount()) outOfBounds("RowTag", row, 0);
  return d_->rows[std::size_t(row)].tag;
}
void Listbox::RowTag(int row, const Tag& tag) {
  if (row < 0 || row >= ListCount()) outOfBounds("RowTag", row, 0);
  d_->rows[std::size_t(row)].tag = tag;
}
std::shared_ptr<Picture> Listbox::RowPicture(int row) const {
  if (row < 0 || row >= ListCount()) outOfBounds("RowPicture", row, 0);
  return d_->rows[std::size_t(row)].picture;
}
void Listbox::RowPicture(int row, std::shared_ptr<Picture> picture) {
  if (row < 0 || row >= ListCount()) outOfBounds("RowPicture", row, 0);
  d_->rows[std::size_t(row)].picture = std::move(picture);
  InvalidateCell(row, 0);
}

// ---- Columns

Listbox::ColumnData& Listbox::column(int column, const char* what) const {
  if (column < 0 || column >= ColumnCount()) outOfBounds(what, -1, column);
  return d_->columns[std::size_t(column)];
}

int Listbox::ColumnType(int c) const { return column(c, "ColumnType").type; }
void Listbox::ColumnType(int c, int type) {
  column(c, "ColumnType").type = type;
  InvalidateCell(-1, c);
}
int Listbox::ColumnAlignment(int c) const { return column(c, "ColumnAlignment").alignment; }
void Listbox::ColumnAlignment(int c, int alignment) {
  column(c, "ColumnAlignment").alignment = alignment;
  InvalidateCell(-1, c);
}
int Listbox::ColumnAlignmentOffset(int c) const {
  return column(c, "ColumnAlignmentOffset").alignmentOffset;
}
void Listbox::ColumnAlignmentOffset(int c, int offset) {
  column(c, "ColumnAlignmentOffset").alignmentOffset = offset;
  InvalidateCell(-1, c);
}

ListColumn Listbox::Column(int c) { return ListColumn(this, c); }

QString Listbox::ColumnWidths() const {
  QStringList parts = d_->widthExpressions;
  while (!parts.isEmpty() && parts.last().trimmed().isEmpty()) parts.removeLast();
  return parts.join(QLatin1Char(','));
}

void Listbox::ColumnWidths(const QString& widths) {
  d_->widthExpressions = widths.isEmpty() ? QStringList() : widths.split(QLatin1Char(','));
  for (QString& e : d_->widthExpressions) e = e.trimmed();
  layoutChanged();
}

QString Listbox::Heading(int c) const {
  if (c == -1) {
    QStringList parts;
    for (const auto& col : d_->columns) parts << col.heading;
    return parts.join(QLatin1Char('\t'));
  }
  return column(c, "Heading").heading;
}

void Listbox::Heading(int c, const QString& text) {
  if (c == -1) {
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size() && i < ColumnCount(); ++i)
      d_->columns[std::size_t(i)].heading = parts[i];
  } else {
    column(c, "Heading").heading = text;
  }
  Refresh();
}

int Listbox::HeaderType(int c) const {
  if (c == -1) return ColumnCount() > 0 ? d_->columns[0].headerType : 0;
  return column(c, "HeaderType").headerType;
}

void Listbox::HeaderType(int c, int type) {
  if (c == -1) {
    for (auto& col : d_->columns) col.headerType = type;
  } else {
    column(c, "HeaderType").headerType = type;
  }
  Refresh();
}

int Listbox::ColumnSortDirection(int c) const {
  return column(c, "ColumnSortDirection").sortDirection;
}
void Listbox::ColumnSortDirection(int c, int direction) {
  column(c, "ColumnSortDirection").sortDirection = direction < 0 ? -1 : 1;
}

std::vector<int> Listbox::columnWidths() const {
  const int n = ColumnCount();
  std::vector<int> w(std::size_t(n), 0);
  const int avail = dataRect().width();
  std::vector<double> share(std::size_t(n), 0);
  double shares = 0;
  int fixed = 0;
  for (int c = 0; c < n; ++c) {
    const QString e = c < d_->widthExpressions.size() ? d_->widthExpressions[c] : QString();
    if (e.isEmpty() || e.endsWith(QLatin1Char('*'))) {
      bool ok = false;
      const double k = e.size() > 1 ? e.chopped(1).toDouble(&ok) : 1;
      share[std::size_t(c)] = ok || e.size() <= 1 ? std::max(0.0, k) : 1;
      shares += share[std::size_t(c)];
      continue;
    }
    if (e.endsWith(QLatin1Char('%')))
      w[std::size_t(c)] = int(avail * e.chopped(1).toDouble() / 100.0);
    else
      w[std::size_t(c)] = int(e.toDouble());
    fixed += w[std::size_t(c)];
  }
  if (shares > 0) {
    const int rest = std::max(0, avail - fixed);
    int given = 0, lastStar = -1;
    for (int c = 0; c < n; ++c) {
      if (share[std::size_t(c)] <= 0) continue;
      w[std::size_t(c)] = int(rest * share[std::size_t(c)] / shares);
      given += w[std::size_t(c)];
      lastStar = c;
    }
    if (lastStar >= 0) w[std::size_t(lastStar)] += rest - given;
  }
  for (int c = 0; c < n; ++c) {
    const ColumnData& col = d_->columns[std::size_t(c)];
    int& v = w[std::size_t(c)];
    v = std::max({v, col.minWidth, 0});
    if (col.maxWidth >= 0) v = std::min(v, col.maxWidth);
  }
  return w;
}

void Listbox::setWidthExpression(int c, const QString& expression) {
  while (d_->widthExpressions.size() <= c) d_->widthExpressions << QString();
  d_->widthExpressions[c] = expression.trimmed();
  layoutChanged();
}

// ---- Selection

bool Listbox::Selected(int row) const {
  if (row < 0 || row >= ListCount()) return false;
  return d_->rows[std::size_t(row)].selected;
}

void Listbox::Selected(int row, bool selected) {
  if (row < 0 || row >= ListCount()) outOfBounds("Selected", row, 0);
  changeSelection([&] {
    if (selected && selectionType_ == 0)
      for (auto& r : d_->rows) r.selected = false;
    d_->rows[std::size_t(row)].selected = selected;
  }, true);
}

int Listbox::ListIndex() const {
  for (int i = 0; i < ListCount(); ++i)
    if (d_->rows[std::size_t(i)].selected) return i;
  return -1;
}

void Listbox::ListIndex(int row) { listIndex(row, true); }

void Listbox::listIndex(int row, bool always) {
  if (row < -1 || row >= ListCount()) outOfBounds("ListIndex", row, 0);
  changeSelection([&] {
    for (auto& r : d_->rows) r.selected = false;
    if (row >= 0) d_->rows[std::size_t(row)].selected = true;
  }, always);
  if (row >= 0) {
    d_->anchor = row;
    scrollRowIntoView(row);
  }
}

int Listbox::SelCount() const {
  return int(std::count_if(d_->rows.begin(), d_->rows.end(),
                           [](const RowData& r) { return r.selected; }));
}

void Listbox::SelectionType(int type) {
  selectionType_ = type == 1 ? 1 : 0;
  if (selectionType_ == 0 && SelCount() > 1) ListIndex(ListIndex());
}

bool Listbox::Active() const { return Widget() && Widget()->isActiveWindow(); }

Color Listbox::HighlightColor(bool active) {
  return active ? RGB(56, 117, 215) : RGB(202, 202, 202);
}

template <class F>
void Listbox::changeSelection(F&& change, bool always) {
  const std::vector<char> before = d_->selection();
  change();
  const std::vector<char> after = d_->selection();
  if (before == after) {
    if (always) Event_Change();
    return;
  }
  for (std::size_t i = 0; i < after.size(); ++i)
    if (i >= before.size() || before[i] != after[i]) InvalidateCell(int(i), -1);
  Event_Change();
}

void Listbox::selectRange(int from, int to) {
  changeSelection([&] {
    for (auto& r : d_->rows) r.selected = false;
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
      if (i >= 0 && i < ListCount()) d_->rows[std::size_t(i)].selected = true;
  });
}

// ---- Editing

TextArea* Listbox::ActiveCell() const { return d_->editor; }

void Listbox::EditCell(int row, int column) {
  cell(row, column, "EditCell");
  commitEdit();
  if (row >= ListCount() || column >= ColumnCount()) return;  // a handler removed it
  scrollRowIntoView(row);
  scrollColumnIntoView(column);
  CellEditor* e = d_->editor;
  const CellData& c = d_->rows[std::size_t(row)].cells[std::size_t(column)];
  editRow_ = row;
  editColumn_ = column;
  d_->originalText = c.text;
  e->TextFont(textFont_);
  e->TextSize(textSize_);
  e->Bold(bold_ || c.bold);
  e->Italic(italic_ || c.italic);
  e->Underline(underline_ || c.underline);
  e->BackColor(0);
  e->TextColor(0);
  const int align = c.alignment ? c.alignment : d_->columns[std::size_t(column)].alignment;
  e->Alignment(align == AlignDecimal ? AlignRight : align);
  e->MultiLine(effectiveType(row, column) == TypeEditableTextArea);
  e->Text(c.text);
  placeEditor();
  Event_CellGotFocus(row, column);
  if (editRow_ != row || editColumn_ != column) return;  // the handler ended it
  e->Enabled(true);
  e->Visible(true);
  e->Widget()->raise();
  e->SelectAll();
  e->SetFocus();
}

void Listbox::placeEditor() {
  if (editRow_ < 0) return;
  const int row = editRow_, column = editColumn_;
  const QRect r = CellRect(row, column);
  // Keep the cell's edge lines in sight: the editor lies inside them.
  const auto& cells = d_->rows[std::size_t(row)].cells;
  const CellData& c = cells[std::size_t(column)];
  int left = c.borderLeft;
  if (!left && column > 0) left = cells[std::size_t(column - 1)].borderRight;
  if (!left) left = column > 0 ? gridV_ : 0;
  int right = c.borderRight;
  if (!right && column + 1 < ColumnCount()) right = cells[std::size_t(column + 1)].borderLeft;
  if (!right) right = gridV_;
  int top = c.borderTop;
  if (!top && row > 0) top = d_->rows[std::size_t(row - 1)].cells[std::size_t(column)].borderBottom;
  if (!top) top = row > 0 ? gridH_ : 0;
  int bottom = c.borderBottom;
  if (!bottom && row + 1 < ListCount())
    bottom = d_->rows[std::size_t(row + 1)].cells[std::size_t(column)].borderTop;
  if (!bottom) bottom = gridH_;
  const int insetLeft = left >= BorderThick ? 1 : 0;
  const int insetTop = top >= BorderThick ? 1 : 0;
  const int insetRight = right == BorderDouble ? 2 : right > BorderNone ? 1 : 0;
  const int insetBottom = bottom == BorderDouble ? 2 : bottom > BorderNone ? 1 : 0;
  const int w = std::max(0, r.width() - insetLeft - insetRight);
  const int h = std::max(0, r.height() - insetTop - insetBottom);
  d_->editor->SetBounds(Left() + r.x() + insetLeft, Top() + r.y() + insetTop, w, h);
  // A single line sits where the cell's text does.
  QTextEdit* edit = d_->editor->Editor();
  const int line = QFontMetrics(edit->font()).height();
  edit->document()->setDocumentMargin(
      d_->editor->MultiLine() ? 2 : std::clamp((r.height() - line) / 2 + 1 - insetTop, 1, 8));
}

bool Listbox::editorKey(const QString& key) {
  if (editRow_ < 0) return false;
  if (Event_CellKeyDown(editRow_, editColumn_, key)) return true;
  if (key == Keys::Return && !d_->editor->MultiLine()) {
    commitEdit();
    return true;
  }
  if (key == Keys::Tab) {
    commitEdit();
    return true;
  }
  if (key == Keys::Escape) {
    d_->editor->Text(d_->originalText);
    commitEdit();
    return true;
  }
  return false;
}

void Listbox::commitEdit() {
  if (editRow_ < 0) return;
  // Taking the focus from the editor ends the edit through its lost-focus
  // steps; an editor without the focus is ended here.
  if (d_->editor->HasFocus()) SetFocus();
  if (editRow_ >= 0 && !IsPainting()) endEdit(true);
}

void Listbox::endEdit(bool write) {
  if (editRow_ < 0) return;
  const int row = editRow_, column = editColumn_;
  editRow_ = editColumn_ = -1;
  const QString text = d_->editor->Text();
  d_->editor->Visible(false);
  if (!write) return;
  if (row < ListCount() && column < ColumnCount()) setText(row, column, text);
  Event_CellAction(row, column);
  Event_CellLostFocus(row, column);
  d_->originalText.clear();
}

void Listbox::cancelEdit() {
  if (editRow_ < 0) return;
  endEdit(false);
}

int Listbox::effectiveType(int row, int column) const {
  const int t = d_->rows[std::size_t(row)].cells[std::size_t(column)].type;
  return t ? t : d_->columns[std::size_t(column)].type;
}

int Listbox::textOffset(int row, int column) const {
  int x = 0;
  if (column == 0) {
    if (d_->hierarchical) x += 12 * d_->rows[std::size_t(row)].depth + 16;
    if (d_->rows[std::size_t(row)].picture) x += 20;
  }
  return x + (effectiveType(row, column) == TypeCheckbox ? 24 : 4);
}

// ---- Geometry

DrawState Listbox::fontState() const {
  DrawState s;
  s.textFont = textFont_;
  s.textSize = textSize_;
  s.bold = bold_;
  s.italic = italic_;
  s.underline = underline_;
  return s;
}

int Listbox::fontHeight() const {
  if (d_->fontHeight < 0) {
    PainterSurface metrics(static_cast<QPaintDevice*>(d_->view));
    d_->fontHeight = metrics.TextHeight(fontState());
  }
  return d_->fontHeight;
}

int Listbox::RowHeight() const {
  return defaultRowHeight_ > 0 ? defaultRowHeight_ : fontHeight() + 4;
}

void Listbox::DefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  layoutChanged();
}

void Listbox::HasHeading(bool on) {
  hasHeading_ = on;
  layoutChanged();
}

int Listbox::HeaderHeight() const { return hasHeading_ ? fontHeight() + 8 : 0; }

int Listbox::borderWidth() const { return border_ ? 1 : 0; }

bool Listbox::verticalBarShown() const {
  if (!scrollBarV_) return false;
  const int b = borderWidth();
  return ListCount() * RowHeight() > Height() - 2 * b - HeaderHeight();
}

int Listbox::barExtent() const {
  return d_->view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, d_->view);
}

QRect Listbox::dataRect() const {
  const int b = borderWidth();
  const int top = b + HeaderHeight();
  int w = Width() - 2 * b - (verticalBarShown() ? barExtent() : 0);
  int h = Height() - b - top;
  if (scrollBarH_) {
    int total = 0;
    const int avail = w;
    // Only fixed widths can overflow; shares fill what there is.
    for (int c = 0; c < ColumnCount(); ++c) {
      const QString e = c < d_->widthExpressions.size() ? d_->widthExpressions[c] : QString();
      if (!e.isEmpty() && !e.endsWith(QLatin1Char('*')) && !e.endsWith(QLatin1Char('%')))
        total += int(e.toDouble());
    }
    if (total > avail) h -= barExtent();
  }
  return QRect(b, top, std::max(0, w), std::max(0, h));
}

int Listbox::visibleRows() const {
  const int rh = RowHeight();
  return rh > 0 ? std::max(1, dataRect().height() / rh) : 1;
}

int Listbox::maxScrollPosition() const { return std::max(0, ListCount() - visibleRows()); }

void Listbox::ScrollPosition(int row) {
  row = std::clamp(row, 0, maxScrollPosition());
  if (row == scrollPosition_) return;
  scrollPosition_ = row;
  placeEditor();
  syncScrollBars();
  Refresh();
}

void Listbox::ScrollPositionX(int x) {
  const std::vector<int> w = columnWidths();
  const int total = std::accumulate(w.begin(), w.end(), 0);
  x = std::clamp(x, 0, std::max(0, total - dataRect().width()));
  if (x == scrollPositionX_) return;
  scrollPositionX_ = x;
  placeEditor();
  syncScrollBars();
  Refresh();
}

void Listbox::scrollRowIntoView(int row) {
  if (row < scrollPosition_) ScrollPosition(row);
  else if (row >= scrollPosition_ + visibleRows()) ScrollPosition(row - visibleRows() + 1);
}

void Listbox::scrollColumnIntoView(int c) {
  const std::vector<int> w = columnWidths();
  int left = 0;
  for (int i = 0; i < c; ++i) left += w[std::size_t(i)];
  const int width = dataRect().width();
  if (left < scrollPositionX_) ScrollPositionX(left);
  else if (left + w[std::size_t(c)] > scrollPositionX_ + width)
    ScrollPositionX(std::min(left, left + w[std::size_t(c)] - width));
}

int Listbox::RowFromXY(int x, int y) const {
  const QRect data = dataRect();
  if (!data.contains(x, y)) return -1;
  const int rh = RowHeight();
  if (rh <= 0) return -1;
  const int row = scrollPosition_ + (y - data.top()) / rh;
  return row < ListCount() ? row : -1;
}

int Listbox::ColumnFromXY(int x, int y) const {
  const QRect data = dataRect();
  if (x < data.left() || x > data.right() || y < borderWidth() || y > data.bottom()) return -1;
  const std::vector<int> w = columnWidths();
  int left = data.left() - scrollPositionX_;
  for (int c = 0; c < ColumnCount(); ++c) {
    if (x >= left && x < left + w[std::size_t(c)]) return c;
    left += w[std::size_t(c)];
  }
  return -1;
}

QRect Listbox::CellRect(int row, int column) const {
  const QRect data = dataRect();
  const std::vector<int> w = columnWidths();
  int left = data.left() - scrollPositionX_;
  for (int c = 0; c < column && c < ColumnCount(); ++c) left += w[std::size_t(c)];
  const int width = column >= 0 && column < ColumnCount() ? w[std::size_t(column)] : 0;
  const int rh = RowHeight();
  return QRect(left, data.top() + (row - scrollPosition_) * rh, width, rh);
}

void Listbox::TextFont(const QString& font) {
  textFont_ = font;
  layoutChanged();
}
void Listbox::TextSize(double size) {
  textSize_ = size;
  layoutChanged();
}
void Listbox::Bold(bool on) {
  bold_ = on;
  layoutChanged();
}
void Listbox::Italic(bool on) {
  italic_ = on;
  Refresh();
}
void Listbox::Underline(bool on) {
  underline_ = on;
  Refresh();
}
void Listbox::Border(bool on) {
  border_ = on;
  layoutChanged();
}
void Listbox::GridLinesHorizontal(int style) {
  gridH_ = style;
  Refresh();
}
void Listbox::GridLinesVertical(int style) {
  gridV_ = style;
  Refresh();
}
void Listbox::ScrollBarVertical(bool on) {
  scrollBarV_ = on;
  layoutChanged();
}
void Listbox::ScrollBarHorizontal(bool on) {
  scrollBarH_ = on;
  layoutChanged();
}

void Listbox::MouseCursor(std::shared_ptr<fw::MouseCursor> cursor) {
  cursor_ = std::move(cursor);
  if (cursor_) d_->view->setCursor(cursor_->Cursor());
  else d_->view->unsetCursor();
}

void Listbox::rowsChanged() {
  scrollPosition_ = std::clamp(scrollPosition_, 0, maxScrollPosition());
  layoutChanged();
}

void Listbox::layoutChanged() {
  d_->fontHeight = -1;
  scrollPosition_ = std::clamp(scrollPosition_, 0, maxScrollPosition());
  syncScrollBars();
  placeEditor();
  Refresh();
}

void Listbox::syncScrollBars() {
  View* v = d_->view;
  const QRect data = dataRect();
  const int b = borderWidth();
  const int ext = barExtent();
  v->syncing_ = true;
  const bool vShown = verticalBarShown();
  v->vbar_->setVisible(vShown);
  if (vShown) {
    v->vbar_->setGeometry(Width() - b - ext, data.top(), ext, data.height());
    v->vbar_->setRange(0, maxScrollPosition());
    v->vbar_->setPageStep(visibleRows());
    v->vbar_->setValue(scrollPosition_);
  }
  const std::vector<int> w = columnWidths();
  const int total = std::accumulate(w.begin(), w.end(), 0);
  const bool hShown = scrollBarH_ && total > data.width();
  v->hbar_->setVisible(hShown);
  if (hShown) {
    v->hbar_->setGeometry(b, data.bottom() + 1, data.width(), ext);
    v->hbar_->setRange(0, total - data.width());
    v->hbar_->setPageStep(data.width());
    v->hbar_->setValue(scrollPositionX_);
  }
  v->syncing_ = false;
}

// ---- Repainting

void Listbox::InvalidateCell(int row, int column) {
  QRect r;
  const QRect all(0, 0, Width(), Height());
  if (row < 0 && column < 0) {
    r = all;
  } else if (row < 0) {
    const QRect c = CellRect(0, column);
    r = QRect(c.left(), 0, c.width(), Height());
  } else if (column < 0) {
    const QRect c = CellRect(row, 0);
    r = QRect(0, c.top(), Width(), c.height());
  } else {
    r = CellRect(row, column);
  }
  r = r.intersected(all);
  if (r.isEmpty()) return;
  requestRepaint(r);
}

void Listbox::Refresh() { requestRepaint(QRect(0, 0, Width(), Height())); }

void Listbox::requestRepaint(const QRect& r) {
  if (!d_) return;
  if (painting_ > 0) {
    d_->pending += r;
    return;
  }
  ++repaintRequests_;
  d_->view->update(r);
}

void Listbox::Sort() {
  const int c = sortedColumn_;
  if (c < 0 || c >= ColumnCount() || d_->hierarchical) return;
  commitEdit();
  const int dir = d_->columns[std::size_t(c)].sortDirection;
  std::vector<int> order(d_->rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int result = 0;
    if (!Event_CompareRows(a, b, c, result))
      result = QString::compare(d_->rows[std::size_t(a)].cells[std::size_t(c)].text,
                                d_->rows[std::size_t(b)].cells[std::size_t(c)].text,
                                Qt::CaseInsensitive);
    return dir > 0 ? result < 0 : result > 0;
  });
  std::vector<RowData> sorted;
  sorted.reserve(order.size());
  for (int i : order) sorted.push_back(std::move(d_->rows[std::size_t(i)]));
  d_->rows = std::move(sorted);
  d_->anchor = -1;
  Refresh();
}

// ---- Painting

namespace {

// A horizontal edge line of a style at boundary y, from x0 to x1.
void drawHLine(Graphics& g, int style, int x0, int x1, int y) {
  if (style <= 1 || x1 < x0) return;
  g.ForeColor(style >= 4 ? kThickLineColor : kThinLineColor);
  switch (style) {
    case 2:
      for (int x = x0; x <= x1; x += 2) g.DrawLine(x, y - 1, x, y - 1);
      break;
    case 3: g.DrawLine(x0, y - 1, x1, y - 1); break;
    case 4:
      g.DrawLine(x0, y - 1, x1, y - 1);
      g.DrawLine(x0, y, x1, y);
      break;
    default:
      g.DrawLine(x0, y - 2, x1, y - 2);
      g.DrawLine(x0, y, x1, y);
      break;
  }
}

void drawVLine(Graphics& g, int style, int x, int y0, int y1) {
  if (style <= 1 || y1 < y0) return;
  g.ForeColor(style >= 4 ? kThickLineColor : kThinLineColor);
  switch (style) {
    case 2:
      for (int y = y0; y <= y1; y += 2) g.DrawLine(x - 1, y, x - 1, y);
      break;
    case 3: g.DrawLine(x - 1, y0, x - 1, y1); break;
    case 4:
      g.DrawLine(x - 1, y0, x - 1, y1);
      g.DrawLine(x, y0, x, y1);
      break;
    default:
      g.DrawLine(x - 2, y0, x - 2, y1);
      g.DrawLine(x, y0, x, y1);
      break;
  }
}

}  // namespace

// Ends a paint pass whatever way it leaves: the repaints asked for during
// the pass are asked for now, once.
struct Listbox::PaintScope {
  explicit PaintScope(Listbox* l) : list(l) { ++list->painting_; }
  ~PaintScope() {
    if (--list->painting_ > 0) return;
    const QRegion pending = list->d_->pending;
    list->d_->pending = QRegion();
    if (!pending.isEmpty()) {
      ++list->repaintRequests_;
      list->d_->view->update(pending);
    }
  }
  Listbox* list;
  FocusManager::Hold hold;
};

void Listbox::Paint(Graphics& g, const QRect& area) {
  if (painting_ > 0) return;  // never inside its own pass
  // The scope's hold is released last: a deferred focus change runs after
  // the deferred repaints are asked for.
  std::optional<PaintScope> scope;
  scope.emplace(this);
  paintPass(g, area);
}

void Listbox::paintPass(Graphics& g, const QRect& area) {
  const int W = Width(), H = Height();
  const int b = borderWidth();
  g.ForeColor(kWhite);
  g.FillRect(0, 0, W, H);
  if (b) {
    g.ForeColor(kFrameColor);
    g.DrawRect(0, 0, W, H);
  }
  const std::vector<int> widths = columnWidths();
  const QRect data = dataRect();
  if (hasHeading_) paintHeading(g, widths, data);

  Graphics dg = g.Clip(data.left(), data.top(), data.width(), data.height());
  const int rh = RowHeight();
  if (rh <= 0) return;
  const bool active = HasFocus() || d_->editor->HasFocus();
  for (int slot = 0; slot * rh < data.height(); ++slot) {
    const int row = scrollPosition_ + slot;
    const int y = slot * rh;
    int x = -scrollPositionX_;
    for (int c = 0; c < ColumnCount(); ++c) {
      const int w = widths[std::size_t(c)];
      const int cx = x;
      x += w;
      if (w <= 0 || cx + w <= 0 || cx >= data.width()) continue;
      if (!area.isNull() && !QRect(data.left() + cx, data.top() + y, w, rh).intersects(area))
        continue;
      paintCell(dg, row, c, QRect(cx, y, w, rh), active);
    }
  }
  paintLines(dg, widths, rh);
}

void Listbox::styleFor(Graphics& g, int row, int column) const {
  g.TextFont(textFont_);
  g.TextSize(textSize_);
  const bool exists = row >= 0 && row < ListCount() && column >= 0 && column < ColumnCount();
  const CellData* c = exists ? &d_->rows[std::size_t(row)].cells[std::size_t(column)] : nullptr;
  g.Bold(bold_ || (c && c->bold));
  g.Italic(italic_ || (c && c->italic));
  g.Underline(underline_ || (c && c->underline));
}

void Listbox::paintCell(Graphics& dg, int row, int column, const QRect& r, bool active) {
  const bool exists = row < ListCount();
  const bool selected = exists && d_->rows[std::size_t(row)].selected;
  Graphics bg = dg.Clip(r.x(), r.y(), r.width(), r.height());
  styleFor(bg, row, column);
  bg.ForeColor(selected ? HighlightColor(active) : kWhite);
  if (!Event_CellBackgroundPaint(bg, row, column) && selected) {
    // The default background shows the selection only; an unselected cell
    // keeps whatever the handler drew over the list's white.
    Graphics fill = dg.Clip(r.x(), r.y(), r.width(), r.height());
    fill.ForeColor(HighlightColor(active));
    fill.FillRect(0, 0, r.width(), r.height());
  }
  // The handler may have removed rows.
  if (row >= ListCount() || column >= ColumnCount()) return;
  paintAdornments(dg, row, column, r);
  Graphics tg = dg.Clip(r.x(), r.y(), r.width(), r.height());
  styleFor(tg, row, column);
  tg.ForeColor(selected && active ? kSelectedTextColor : kTextColor);
  const int x = textOffset(row, column);
  const int y = (r.height() - tg.TextHeight()) / 2 + tg.TextAscent();
  if (Event_CellTextPaint(tg, row, column, x, y)) return;
  if (row >= ListCount() || column >= ColumnCount()) return;
  drawDefaultText(tg, row, column, x);
}

void Listbox::paintAdornments(Graphics& dg, int row, int column, const QRect& r) {
  Graphics g = dg.Clip(r.x(), r.y(), r.width(), r.height());
  const RowData& rd = d_->rows[std::size_t(row)];
  const int mid = r.height() / 2;
  if (column == 0 && d_->hierarchical && rd.folder) {
    // A small triangle: right when collapsed, down when expanded.
    const int cx = 12 * rd.depth + 9;
    g.ForeColor(0x606060);
    for (int i = 0; i < 5; ++i) {
      if (rd.expanded) g.DrawLine(cx - 4 + i, mid - 2 + i, cx + 4 - i, mid - 2 + i);
      else g.DrawLine(cx - 2 + i, mid - 4 + i, cx - 2 + i, mid + 4 - i);
    }
  }
  if (column == 0 && rd.picture) {
    const int px = d_->hierarchical ? 12 * rd.depth + 16 : 0;
    g.DrawPicture(*rd.picture, px + 2, std::max(0, mid - 8), 16, 16);
  }
  if (effectiveType(row, column) == TypeCheckbox) {
    const int bx = textOffset(row, column) - 20;
    const int by = mid - 6;
    g.ForeColor(kWhite);
    g.FillRect(bx, by, 12, 12);
    g.ForeColor(0x707070);
    g.DrawRect(bx, by, 12, 12);
    const int state = rd.cells[std::size_t(column)].state;
    g.ForeColor(0x000000);
    if (state == CheckChecked) {
      g.DrawLine(bx + 3, by + 6, bx + 5, by + 8);
      g.DrawLine(bx + 5, by + 8, bx + 9, by + 3);
    } else if (state == CheckIndeterminate) {
      g.FillRect(bx + 3, by + 5, 6, 2);
    }
  }
}

void Listbox::drawDefaultText(Graphics& g, int row, int column, int x) {
  const CellData& c = d_->rows[std::size_t(row)].cells[std::size_t(column)];
  if (c.text.isEmpty()) return;
  const ColumnData& col = d_->columns[std::size_t(column)];
  const int align = c.alignment ? c.alignment : col.alignment;
  const int offset = c.alignmentOffset ? c.alignmentOffset : col.alignmentOffset;
  const int w = g.Width(), h = g.Height();
  const int th = g.TextHeight(), asc = g.TextAscent();
  const QStringList lines = c.text.split(QLatin1Char('\n'));
  int top = (h - th * int(lines.size())) / 2;
  if (top < 0) top = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const double sw = g.StringWidth(line);
    int lx = x + offset;
    if (align == AlignCenter) {
      lx = int((w - sw) / 2) + offset;
    } else if (align == AlignRight) {
      lx = int(w - sw - 4) + offset;
    } else if (align == AlignDecimal) {
      const int dot = line.indexOf(QLatin1Char('.'));
      const QString head = dot >= 0 ? line.left(dot + 1) : line;
      lx = int(w - g.StringWidth(head) - 4) + offset;
      if (dot >= 0) lx -= int(g.StringWidth(QStringLiteral("00")));
    }
    lx = std::max(lx, align == AlignDefault || align == AlignLeft ? x : 0);
    const int room = w - lx - 2;
    if (room <= 0) return;
    g.DrawString(line, lx, top + i * th + asc, room, true);
  }
}

void Listbox::paintLines(Graphics& dg, const std::vector<int>& widths, int rh) {
  const int rows = std::min(ListCount() - scrollPosition_, dg.Height() / rh + 1);
  for (int slot = 0; slot < rows; ++slot) {
    const int row = scrollPosition_ + slot;
    const int y = slot * rh;
    int x = -scrollPositionX_;
    for (int c = 0; c < ColumnCount(); ++c) {
      const int w = widths[std::size_t(c)];
      const int cx = x;
      x += w;
      if (w <= 0 || cx + w < -2 || cx > dg.Width() + 2) continue;
      const CellData& cd = d_->rows[std::size_t(row)].cells[std::size_t(c)];
      // The line between two cells: the cell's own style, else its
      // neighbour's, else the list's grid lines.
      int right = cd.borderRight;
      if (!right && c + 1 < ColumnCount())
        right = d_->rows[std::size_t(row)].cells[std::size_t(c + 1)].borderLeft;
      if (!right) right = gridV_;
      drawVLine(dg, right, cx + w, y, y + rh - 1);
      int bottom = cd.borderBottom;
      if (!bottom && row + 1 < ListCount())
        bottom = d_->rows[std::size_t(row + 1)].cells[std::size_t(c)].borderTop;
      if (!bottom) bottom = gridH_;
      drawHLine(dg, bottom, cx, cx + w - 1, y + rh);
      if (c == 0 && cd.borderLeft > 1) drawVLine(dg, cd.borderLeft, cx + 1, y, y + rh - 1);
      if (row == 0 && cd.borderTop > 1) drawHLine(dg, cd.borderTop, cx, cx + w - 1, y + 1);
    }
  }
}

void Listbox::paintHeading(Graphics& g, const std::vector<int>& widths, const QRect& data) {
  const int b = borderWidth();
  const int hh = HeaderHeight();
  Graphics hg = g.Clip(b, b, data.width(), hh);
  hg.ForeColor(kHeaderColor);
  hg.FillRect(0, 0, data.width(), hh);
  hg.ForeColor(kThinLineColor);
  hg.DrawLine(0, hh - 1, data.width() - 1, hh - 1);
  int x = -scrollPositionX_;
  for (int c = 0; c < ColumnCount(); ++c) {
    const int w = widths[std::size_t(c)];
    if (w > 0) {
      Graphics cg = hg.Clip(x, 0, w, hh);
      cg.TextFont(textFont_);
      cg.TextSize(textSize_);
      cg.ForeColor(kTextColor);
      const QString& text = d_->columns[std::size_t(c)].heading;
      if (!text.isEmpty())
        cg.DrawString(text, 4, (hh - cg.TextHeight()) / 2 + cg.TextAscent(), w - 8, true);
      hg.ForeColor(kThinLineColor);
      hg.DrawLine(x + w - 1, 2, x + w - 1, hh - 3);
    }
    x += w;
  }
}

// ---- Mouse and keys

void Listbox::mousePress(const QPoint& p, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                         bool doubleClick) {
  if (!Enabled() || button != Qt::LeftButton) return;
  if (doubleClick && d_->pressed) {
    // The press of this second click has been handled already.
    if (d_->pressDefault && RowFromXY(p.x(), p.y()) >= 0) Event_DoubleClick();
    return;
  }
  if (!HasFocus()) SetFocus();  // ends an edit in progress first
  d_->pressed = true;
  d_->resizeColumn = -1;
  d_->pressDefault = !Event_MouseDown(p.x(), p.y());
  if (!d_->pressDefault) return;
  const QRect data = dataRect();
  if (hasHeading_ && p.y() < data.top()) {
    startColumnResize(p.x());
    return;
  }
  const int row = RowFromXY(p.x(), p.y());
  const int column = ColumnFromXY(p.x(), p.y());
  if (row < 0 || column < 0) {
    if (row < 0 && data.contains(p) && !requiresSelection_) listIndex(-1, false);
    return;
  }
  const bool wasSelected = Selected(row);
  const QRect r = CellRect(row, column);
  if (!Event_CellClick(row, column, p.x() - r.x(), p.y() - r.y()))
    defaultClick(row, column, p.x() - r.x(), wasSelected, mods, doubleClick);
  if (doubleClick) Event_DoubleClick();
}

void Listbox::defaultClick(int row, int column, int x, bool wasSelected,
                           Qt::KeyboardModifiers mods, bool doubleClick) {
  if (row >= ListCount() || column >= ColumnCount()) return;
  const RowData& rd = d_->rows[std::size_t(row)];
  if (column == 0 && d_->hierarchical && rd.folder && std::abs(x - (12 * rd.depth + 9)) <= 6) {
    Expanded(row, !rd.expanded);
    return;
  }
  const int type = effectiveType(row, column);
  if (type == TypeCheckbox) {
    const int off = textOffset(row, column);
    if (x >= off - 22 && x < off - 4) {
      CellCheck(row, column, !CellCheck(row, column));
      Event_CellAction(row, column);
      return;
    }
  }
  const bool shift = Keyboard::ShiftKey() || (mods & Qt::ShiftModifier);
  const bool command = Keyboard::CommandKey() || (mods & Qt::ControlModifier);
  if (selectionType_ == 1 && shift && d_->anchor >= 0) {
    selectRange(d_->anchor, row);
    return;
  }
  if (command) {
    Selected(row, !Selected(row));
    d_->anchor = row;
    return;
  }
  listIndex(row, false);
  if (wasSelected && type >= TypeEditable && !doubleClick) EditCell(row, column);
}

void Listbox::startColumnResize(int x) {
  if (!columnsResizable_) return;
  const std::vector<int> w = columnWidths();
  int left = borderWidth() - scrollPositionX_;
  for (int c = 0; c < ColumnCount(); ++c) {
    const int edge = left + w[std::size_t(c)];
    if (std::abs(edge - x) <= 3) {
      if (!d_->columns[std::size_t(c)].resizable) return;
      d_->resizeColumn = c;
      d_->resizeStart = left;
      return;
    }
    left = edge;
  }
}

void Listbox::mouseDrag(const QPoint& p) {
  if (!d_->pressed || !Enabled()) return;
  Event_MouseDrag(p.x(), p.y());
  if (!d_->pressDefault) return;
  if (d_->resizeColumn >= 0) {
    const ColumnData& col = d_->columns[std::size_t(d_->resizeColumn)];
    int width = std::max(p.x() - d_->resizeStart, col.minWidth);
    if (col.maxWidth >= 0) width = std::min(width, col.maxWidth);
    Column(d_->resizeColumn).WidthActual(width);
    return;
  }
  const QRect data = dataRect();
  if (ListCount() == 0 || data.isEmpty()) return;
  const int y = std::clamp(p.y(), data.top(), data.bottom());
  int row = RowFromXY(std::clamp(p.x(), data.left(), data.right()), y);
  if (row < 0) row = ListCount() - 1;
  if (selectionType_ == 1 && d_->anchor >= 0) selectRange(d_->anchor, row);
  else if (ListIndex() != row) ListIndex(row);
}

void Listbox::mouseRelease(const QPoint& p) {
  if (!d_->pressed) return;
  d_->pressed = false;
  d_->resizeColumn = -1;
  Event_MouseUp(p.x(), p.y());
}

void Listbox::wheel(const QPoint& p, int dx, int dy) {
  if (!Enabled()) return;
  if (Event_MouseWheel(p.x(), p.y(), dx, dy)) return;
  if (dy) ScrollPosition(scrollPosition_ + dy * kScrollWheelRows);
  if (dx) ScrollPositionX(scrollPositionX_ + dx * RowHeight() * kScrollWheelRows);
}

void Listbox::keyPress(int qtKey, const QString& text) {
  if (!Enabled() || editRow_ >= 0) return;
  const QString key = KeyString(qtKey, text);
  if (key.isEmpty()) return;
  if (Event_KeyDown(key)) return;
  const int n = ListCount();
  if (n == 0) return;
  const int current = ListIndex();
  if (key == Keys::Up) listIndex(current <= 0 ? 0 : current - 1, false);
  else if (key == Keys::Down) listIndex(current < 0 ? 0 : std::min(n - 1, current + 1), false);
  else if (key == Keys::Home) listIndex(0, false);
  else if (key == Keys::End) listIndex(n - 1, false);
  else if ((key == Keys::Left || key == Keys::Right) && d_->hierarchical && current >= 0 &&
           SelCount() == 1 && d_->rows[std::size_t(current)].folder)
    Expanded(current, key == Keys::Right);
}

void Listbox::contextualClick(const QPoint& p) {
  if (!Enabled()) return;
  auto base = std::make_shared<MenuItem>();
  if (!Event_ConstructContextualMenu(base, p.x(), p.y()) || base->Count() == 0) return;
  ShowContextualMenu(*base, d_->view, p,
                     [this](std::shared_ptr<MenuItem> item) { Event_ContextualMenuAction(item); });
}

// ---- Events

bool Listbox::Event_KeyDown(const QString& key) { return onKeyDown ? onKeyDown(key) : false; }
void Listbox::Event_Change() {
  if (onChange) onChange();
}
bool Listbox::Event_MouseDown(int x, int y) { return onMouseDown ? onMouseDown(x, y) : false; }
void Listbox::Event_MouseDrag(int x, int y) {
  if (onMouseDrag) onMouseDrag(x, y);
}
void Listbox::Event_MouseUp(int x, int y) {
  if (onMouseUp) onMouseUp(x, y);
}
bool Listbox::Event_MouseWheel(int x, int y, int deltaX, int deltaY) {
  return onMouseWheel ? onMouseWheel(x, y, deltaX, deltaY) : false;
}
bool Listbox::Event_ConstructContextualMenu(std::shared_ptr<MenuItem> base, int x, int y) {
  return onConstructContextualMenu ? onConstructContextualMenu(std::move(base), x, y) : false;
}
bool Listbox::Event_ContextualMenuAction(std::shared_ptr<MenuItem> hitItem) {
  return onContextualMenuAction ? onContextualMenuAction(std::move(hitItem)) : false;
}
bool Listbox::Event_CellClick(int row, int column, int x, int y) {
  return onCellClick ? onCellClick(row, column, x, y) : false;
}
void Listbox::Event_DoubleClick() {
  if (onDoubleClick) onDoubleClick();
}
bool Listbox::Event_CellKeyDown(int row, int column, const QString& key) {
  return onCellKeyDown ? onCellKeyDown(row, column, key) : false;
}
void Listbox::Event_CellGotFocus(int row, int column) {
  if (onCellGotFocus) onCellGotFocus(row, column);
}
void Listbox::Event_CellLostFocus(int row, int column) {
  if (onCellLostFocus) onCellLostFocus(row, column);
}
void Listbox::Event_CellTextChange(int row, int column) {
  if (onCellTextChange) onCellTextChange(row, column);
}
void Listbox::Event_CellAction(int row, int column) {
  if (onCellAction) onCellAction(row, column);
}
bool Listbox::Event_CellBackgroundPaint(Graphics& g, int row, int column) {
  return onCellBackgroundPaint ? onCellBackgroundPaint(g, row, column) : false;
}
bool Listbox::Event_CellTextPaint(Graphics& g, int row, int column, int x, int y) {
  return onCellTextPaint ? onCellTextPaint(g, row, column, x, y) : false;
}
void Listbox::Event_ExpandRow(int row) {
  if (onExpandRow) onExpandRow(row);
}
void Listbox::Event_CollapseRow(int row) {
  if (onCollapseRow) onCollapseRow(row);
}
bool Listbox::Event_CompareRows(int row1, int row2, int column, int& result) {
  return onCompareRows ? onCompareRows(row1, row2, column, result) : false;
}

// ---- ListColumn

int ListColumn::WidthActual() const {
  if (column_ < 0 || column_ >= list_->ColumnCount()) return 0;
  return list_->columnWidths()[std::size_t(column_)];
}
void ListColumn::WidthActual(int width) {
  list_->column(column_, "Column");
  list_->setWidthExpression(column_, QString::number(std::max(0, width)));
}
QString ListColumn::WidthExpression() const {
  list_->column(column_, "Column");
  return column_ < list_->d_->widthExpressions.size() ? list_->d_->widthExpressions[column_]
                                                      : QString();
}
void ListColumn::WidthExpression(const QString& expression) {
  list_->column(column_, "Column");
  list_->setWidthExpression(column_, expression);
}
int ListColumn::MinWidthActual() const { return list_->column(column_, "Column").minWidth; }
void ListColumn::MinWidthActual(int width) {
  list_->column(column_, "Column").minWidth = std::max(0, width);
  list_->layoutChanged();
}
int ListColumn::MaxWidthActual() const { return list_->column(column_, "Column").maxWidth; }
void ListColumn::MaxWidthActual(int width) {
  list_->column(column_, "Column").maxWidth = width;
  list_->layoutChanged();
}
bool ListColumn::UserResizable() const { return list_->column(column_, "Column").resizable; }
void ListColumn::UserResizable(bool on) { list_->column(column_, "Column").resizable = on; }

}  // namespace fw

namespace fw {

void Listbox::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  t.Text("TextFont", [this](const QString& v) { TextFont(v); });
  t.Single("TextSize", [this](float v) { TextSize(v); });
  t.Bool("Bold", [this](bool v) { Bold(v); });
  t.Bool("Italic", [this](bool v) { Italic(v); });
  t.Bool("Underline", [this](bool v) { Underline(v); });
  t.Bool("Hierarchical", [this](bool v) { Hierarchical(v); });
  t.Int("SelectionType", [this](int v) { SelectionType(v); });
  t.Bool("RequiresSelection", [this](bool v) { RequiresSelection(v); });
  t.Bool("ColumnsResizable", [this](bool v) { ColumnsResizable(v); });
  t.Int("DefaultRowHeight", [this](int v) { DefaultRowHeight(v); });
  t.Int("GridLinesHorizontal", [this](int v) { GridLinesHorizontal(v); });
  t.Int("GridLinesVertical", [this](int v) { GridLinesVertical(v); });
  t.Bool("ScrollBarVertical", [this](bool v) { ScrollBarVertical(v); });
  t.Bool("ScrollbarHorizontal", [this](bool v) { ScrollBarHorizontal(v); });
  t.Bool("HasHeading", [this](bool v) { HasHeading(v); });
  t.Int("ColumnCount", [this](int v) { ColumnCount(v); });
  t.Text("ColumnWidths", [this](const QString& v) { ColumnWidths(v); });
  t.Text("InitialValue", [this](const QString& v) { InitialValue(v); });
  t.Bool("Border", [this](bool v) { Border(v); });
  t.Kept("TextUnit", PropertyType::TextUnit);
  t.Kept("AutoHideScrollbars", PropertyType::Boolean);
  t.Kept("EnableDrag", PropertyType::Boolean);
  t.Kept("EnableDragReorder", PropertyType::Boolean);
  t.Kept("HeadingIndex", PropertyType::Int32);
  t.Kept("_ScrollOffset", PropertyType::Int32);
  t.Kept("_ScrollWidth", PropertyType::Int32);
}

}  // namespace fw
