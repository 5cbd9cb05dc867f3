// The list box: its widget, construction, rows, tree rows and sorting.
// The other Listbox*.cpp files hold the rest, by topic.
#include "framework/Listbox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <numeric>

#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "framework/ListboxPrivate.h"

namespace fw {

namespace listbox {

// Names the method and the (row, column) pair; for example, RemoveRow(5) on a three-row list
// throws "Listbox.RemoveRow: (5, 0) is out of bounds".
[[noreturn]] void outOfBounds(const char* what, int row, int column) {
  throw OutOfBoundsException(QStringLiteral("Listbox.%1: (%2, %3) is out of bounds")
                                 .arg(QLatin1String(what))
                                 .arg(row)
                                 .arg(column));
}

// CRLF becomes CR first, so it counts as one break, not two: "a\r\nb\nc" gives three lines. A
// trailing break yields a final empty line, which InitialValue adds as an empty row.
QStringList splitLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return t.split(QLatin1Char('\r'));
}

}  // namespace listbox

using listbox::Expansion;
using listbox::outOfBounds;
using listbox::splitLines;

// ---- The widget

// Qt gives a clicked widget the focus before the press arrives: an open edit
// would end, and the list scroll back, before the press is read. The press
// takes the focus itself (focusFromClick), so the widget takes it from Qt by
// Tab only.
Listbox::View::View(Listbox* list) : list_(list) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  vbar_ = new QScrollBar(Qt::Vertical, this);
  hbar_ = new QScrollBar(Qt::Horizontal, this);
  vbar_->hide();
  hbar_->hide();
  // The filter lets eventFilter see presses on the bars, which the view would not otherwise
  // receive.
  vbar_->installEventFilter(this);
  hbar_->installEventFilter(this);
  // While syncing_ is set, a value change on a bar is not passed back to the list's scroll
  // position.
  QObject::connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!syncing_) list_->ScrollPosition(v);
  });
  QObject::connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!syncing_) list_->ScrollPositionX(v);
  });
}

void Listbox::View::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  Graphics g(std::make_shared<PainterSurface>(&p), width(), height());
  list_->Paint(g, e->rect());
}
void Listbox::View::resizeEvent(QResizeEvent*) { list_->layoutChanged(); }
void Listbox::View::mousePressEvent(QMouseEvent* e) {
  list_->mousePress(e->position().toPoint(), e->button(), e->modifiers(), false);
}
void Listbox::View::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click takes the same path as a press, told apart only by the last argument.
  list_->mousePress(e->position().toPoint(), e->button(), e->modifiers(), true);
}
void Listbox::View::mouseMoveEvent(QMouseEvent* e) {
  // Mouse tracking is off, so moves arrive only with a button held; only left-button drags reach
  // the list.
  if (e->buttons() & Qt::LeftButton) list_->mouseDrag(e->position().toPoint());
}
void Listbox::View::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) list_->mouseRelease(e->position().toPoint());
}
void Listbox::View::wheelEvent(QWheelEvent* e) {
  // A wheel turn the list does not use stays unaccepted, so Qt passes it on to the parent widget.
  e->setAccepted(list_->wheel(e->position().toPoint(), e->angleDelta()));
}
// Tab reaches the list's key event like any other key; only a Tab that no
// handler answered moves the focus on.
bool Listbox::View::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    // Tab with Ctrl, Alt or Meta skips this path and goes through QWidget's own handling.
    if (tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      if (!list_->keyPress(k->key(), k->text())) focusNextPrevChild(k->key() == Qt::Key_Tab);
      return true;
    }
  }
  return QWidget::event(e);
}
// A press on the list's scroll bars gives the list the focus, as one on its
// rows does.
bool Listbox::View::eventFilter(QObject* watched, QEvent* e) {
  // Only an enabled list takes the focus. The empty point marks the press as not being on a row.
  if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
      list_->Enabled())
    list_->focusFromClick({});
  return QWidget::eventFilter(watched, e);
}
void Listbox::View::keyPressEvent(QKeyEvent* e) { list_->keyPress(e->key(), e->text()); }
void Listbox::View::contextMenuEvent(QContextMenuEvent* e) { list_->contextualClick(e->pos()); }
// Entering and leaving focus both repaint, since the rows are drawn according to focus.
void Listbox::View::focusInEvent(QFocusEvent*) { list_->Refresh(); }
void Listbox::View::focusOutEvent(QFocusEvent*) { list_->Refresh(); }

// ---- Construction

Listbox::Listbox(const QString& name) : Control(name), d_(std::make_unique<Impl>()) {
  d_->view = new View(this);
  SetWidget(d_->view);
  // A new list has one column. Its cell editor is a borderless, hidden child control.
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
  // A negative count becomes zero. An edit in a dropped column is cancelled first, and every row's
  // cells are resized, so each row always has one cell per column.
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
  // Outside a hierarchical list a folder is stored as a plain row.
  insertRaw(-1, QStringList{text}, d_->hierarchical, -1);
}

void Listbox::InsertRow(int row, const QString& text, int indent) {
  // An out-of-range row is clamped: -3 inserts at the top, and a row past the end appends.
  insertRaw(std::clamp(row, 0, ListCount()), QStringList{text}, false, indent);
}

void Listbox::InsertFolder(int row, const QString& text, int indent) {
  insertRaw(std::clamp(row, 0, ListCount()), QStringList{text}, d_->hierarchical, indent);
}

// An index below zero appends, or, while an ExpandRow handler runs, inserts under the folder being
// expanded. Texts beyond the column count are dropped.
void Listbox::insertRaw(int at, const QStringList& texts, bool folder, int indent) {
  RowData r = d_->newRow();
  for (int c = 0; c < texts.size() && c < ColumnCount(); ++c)
    r.cells[std::size_t(c)].text = texts[c];
  r.folder = folder;
  if (at < 0) {
    if (!d_->expanding.empty()) {
      Expansion& e = d_->expanding.back();
      // For example, when the folder at row 2 with depth 0 is expanding, the first added row goes
      // to row 3 at depth 1. The loop below moves next to 4, so children land in the order they
      // are added.
      at = e.next;
      r.depth = d_->rows[std::size_t(e.parent)].depth + 1;
    } else {
      at = ListCount();
    }
  } else if (d_->hierarchical) {
    r.depth = std::max(0, indent);
  }
  // In a flat list every row has depth 0, whatever indent was passed.
  if (!d_->hierarchical) r.depth = 0;
  d_->rows.insert(d_->rows.begin() + at, std::move(r));
  // Every index at or after the new row moves down one, so pending expansions, the edit and the
  // anchor keep pointing at the same rows.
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
  // An anchor or last index that pointed at the removed row becomes -1; any later index moves up
  // one.
  if (d_->anchor > row) --d_->anchor;
  else if (d_->anchor == row) d_->anchor = -1;
  if (d_->lastIndex > row) --d_->lastIndex;
  else if (d_->lastIndex == row) d_->lastIndex = -1;
  rowsChanged();
  // Change fires only when a selected row went away, after the rows have been laid out again.
  if (wasSelected) Event_Change();
}

void Listbox::DeleteAllRows() {
  cancelEdit();
  // Whether anything was selected must be read before the rows are cleared.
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
  // The widest line sets the column count, which grows here but never shrinks: "a\tb\nc" needs two
  // columns.
  for (const QString& l : lines) widest = std::max(widest, int(l.count(QLatin1Char('\t'))) + 1);
  if (widest > ColumnCount()) ColumnCount(widest);
  if (hasHeading_) {
    // With a heading, the first line gives the column headings and is not added as a row.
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
  // Nothing happens in a flat list, on a non-folder row, or when the state is unchanged.
  if (!d_->hierarchical || !r.folder || r.expanded == expanded) return;
  r.expanded = expanded;
  if (expanded) {
    // While the handler runs, rows added with a negative index go under this folder. The entry is
    // popped even when the handler throws.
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
    // Every following row deeper than the folder is one of its descendants and is removed,
    // stopping at the first row at the folder's depth or shallower.
    while (row + 1 < ListCount() && d_->rows[std::size_t(row) + 1].depth > depth) {
      if (editRow_ == row + 1) cancelEdit();
      selectionLost |= bool(d_->rows[std::size_t(row) + 1].selected);
      d_->rows.erase(d_->rows.begin() + row + 1);
      if (editRow_ > row + 1) --editRow_;
      // Any anchor below the folder may have pointed at a removed row, so it is dropped.
      if (d_->anchor > row) d_->anchor = -1;
    }
    rowsChanged();
    if (selectionLost) Event_Change();
  }
  InvalidateCell(row, -1);
}

void Listbox::Sort() {
  const int c = sortedColumn_;
  // Nothing is sorted when no valid sort column is set, or in a hierarchical list. An open edit is
  // committed first, so its text is sorted with the rest.
  if (c < 0 || c >= ColumnCount() || d_->hierarchical) return;
  commitEdit();
  const int dir = d_->columns[std::size_t(c)].sortDirection;
  std::vector<int> order(d_->rows.size());
  std::iota(order.begin(), order.end(), 0);
  // The indices are sorted stably, so rows that compare equal keep their order. Event_CompareRows
  // can supply its own result; otherwise the cell texts are compared without regard to case.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int result = 0;
    if (!Event_CompareRows(a, b, c, result))
      result = QString::compare(d_->rows[std::size_t(a)].cells[std::size_t(c)].text,
                                d_->rows[std::size_t(b)].cells[std::size_t(c)].text,
                                Qt::CaseInsensitive);
    // A positive direction sorts ascending, any other value descending: with dir 1, "b" against
    // "A" compares above zero, so "A" comes first.
    return dir > 0 ? result < 0 : result > 0;
  });
  std::vector<RowData> sorted;
  sorted.reserve(order.size());
  // Each row moves whole, with its selection, folder state and depth.
  for (int i : order) sorted.push_back(std::move(d_->rows[std::size_t(i)]));
  d_->rows = std::move(sorted);
  // The anchor is dropped because row indices no longer match what it referred to.
  d_->anchor = -1;
  Refresh();
}

}  // namespace fw
