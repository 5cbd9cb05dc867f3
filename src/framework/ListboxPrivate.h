#pragma once
// The list box's private parts, shared by the Listbox*.cpp files: its row,
// cell and column records, its widget, its cell editor and its state.
#include <QRegion>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "framework/Listbox.h"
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

namespace listbox {

// A folder whose ExpandRow handler is running: rows added now become its
// children, at next.
struct Expansion {
  int parent;
  int next;
};

// Raises the list's out-of-bounds error for the named member.
[[noreturn]] void outOfBounds(const char* what, int row, int column);

// Lines ended by CR, LF or CRLF.
QStringList splitLines(const QString& text);

}  // namespace listbox

// The widget: hands Qt's paint, mouse, wheel, key and focus events to the list.
class Listbox::View : public QWidget {
 public:
  explicit View(Listbox* list);

  QScrollBar* vbar_;
  QScrollBar* hbar_;
  bool syncing_ = false;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

 private:
  Listbox* list_;
};

// The list's own cell editor: reports its keys, text changes, refused
// pastes and the loss of the focus (which ends the edit) to the list.
class Listbox::CellEditor : public TextArea {
 public:
  explicit CellEditor(Listbox* list) : list_(list) {}

 protected:
  bool Event_KeyDown(const QString& key) override;
  void Event_TextChange() override;
  void Event_PasteTooLong() override;
  void Event_LostFocus() override;

 private:
  Listbox* list_;
};

struct Listbox::Impl {
  std::vector<RowData> rows;
  std::vector<ColumnData> columns;
  QStringList widthExpressions;
  int lastIndex = -1;
  bool hierarchical = false;
  std::vector<listbox::Expansion> expanding;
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

  // The width expressions as read (one per column), and the column widths
  // last laid out, for an available width of widthsFor. Both are forgotten
  // whenever the layout changes; the widths are laid out again when the
  // available width differs. Cells are invalidated far more often than
  // widths change.
  struct WidthRule {
    enum Kind { Share, Percent, Fixed } kind;
    double value;  // the share, the percentage or the pixels
  };
  std::vector<WidthRule> rules;
  bool rulesRead = false;
  std::vector<int> widths;
  int widthsFor = -1;

  // The widths are worked out again at the next use; the rules are read
  // again only when the width expressions change.
  void forgetWidths() { widthsFor = -1; }
  void forgetRules() {
    rulesRead = false;
    widthsFor = -1;
  }
  const std::vector<WidthRule>& widthRules(int columnCount);

  RowData newRow() const {
    RowData r;
    r.cells.resize(columns.size());
    return r;
  }
  std::vector<char> selection() const {
    std::vector<char> s(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) s[i] = static_cast<char>(rows[i].selected);
    return s;
  }
};

}  // namespace fw
