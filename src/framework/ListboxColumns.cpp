// Columns: types, alignment, headings, sort directions and widths.
#include "framework/Listbox.h"

#include <algorithm>

#include "framework/ListboxPrivate.h"

namespace fw {

using listbox::outOfBounds;

// ---- Columns

Listbox::ColumnData& Listbox::column(int column, const char* what) const {
  // Column checks report row -1 in the exception.
  if (column < 0 || column >= ColumnCount()) outOfBounds(what, -1, column);
  return d_->columns[std::size_t(column)];
}

int Listbox::ColumnType(int c) const { return column(c, "ColumnType").type; }
void Listbox::ColumnType(int c, int type) {
  column(c, "ColumnType").type = type;
  // A column-wide setting affects every row, so the whole column (row -1) is repainted.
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

// The handle only stores the index. Its methods check the index against the column count when they
// are called, not here.
ListColumn Listbox::Column(int c) { return ListColumn(this, c); }

QString Listbox::ColumnWidths() const {
  // Trailing blank expressions are dropped, so stored "40", "", "" reads back as "40". Blanks in
  // the middle stay, as in "40,,*".
  QStringList parts = d_->widthExpressions;
  while (!parts.isEmpty() && parts.last().trimmed().isEmpty()) parts.removeLast();
  return parts.join(QLatin1Char(','));
}

void Listbox::ColumnWidths(const QString& widths) {
  // An empty string means no expressions at all, not one empty entry. The cached rules are
  // discarded only when the trimmed list really differs, but the layout is redone in every case.
  QStringList expressions = widths.isEmpty() ? QStringList() : widths.split(QLatin1Char(','));
  for (QString& e : expressions) e = e.trimmed();
  if (expressions != d_->widthExpressions) {
    d_->widthExpressions = std::move(expressions);
    d_->forgetRules();
  }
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
    // Headings beyond ColumnCount are ignored, and columns with no part keep their heading. The
    // whole list is then refreshed.
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size() && i < ColumnCount(); ++i)
      d_->columns[std::size_t(i)].heading = parts[i];
  } else {
    column(c, "Heading").heading = text;
  }
  Refresh();
}

int Listbox::HeaderType(int c) const {
  // For -1, the type of column 0 stands for all columns, and 0 is returned when there are no
  // columns.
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
  // Any negative value is stored as -1 (descending); zero or any positive value is stored as 1
  // (ascending).
  column(c, "ColumnSortDirection").sortDirection = direction < 0 ? -1 : 1;
}

const std::vector<Listbox::Impl::WidthRule>& Listbox::Impl::widthRules(int columnCount) {
  // Parsed rules are reused until rulesRead is cleared or the column count changes.
  if (rulesRead && rules.size() == std::size_t(columnCount)) return rules;
  rules.assign(std::size_t(columnCount), WidthRule{WidthRule::Share, 1});
  for (int c = 0; c < columnCount; ++c) {
    const QString e = c < widthExpressions.size() ? widthExpressions[c] : QString();
    WidthRule& rule = rules[std::size_t(c)];
    if (e.isEmpty() || e.endsWith(QLatin1Char('*'))) {
      bool ok = false;
      // An empty expression or a bare "*" counts as one share, and "2*" counts as two. An
      // unparsable prefix such as "x*" falls back to 1, and a negative share such as "-3*" becomes
      // 0.
      const double k = e.size() > 1 ? e.chopped(1).toDouble(&ok) : 1;
      rule = {WidthRule::Share, ok || e.size() <= 1 ? std::max(0.0, k) : 1};
    } else if (e.endsWith(QLatin1Char('%'))) {
      rule = {WidthRule::Percent, e.chopped(1).toDouble()};
    } else {
      // Fixed widths are truncated toward zero, so "40.7" gives 40 and text that does not parse
      // gives 0.
      rule = {WidthRule::Fixed, double(int(e.toDouble()))};
    }
  }
  rulesRead = true;
  return rules;
}

const std::vector<int>& Listbox::columnWidths() const {
  const int n = ColumnCount();
  const int avail = dataRect().width();
  // The last result is reused while the data width and the column count match the ones it was
  // computed for.
  if (d_->widthsFor == avail && d_->widths.size() == std::size_t(n)) return d_->widths;
  const auto& rules = d_->widthRules(n);
  std::vector<int> w(std::size_t(n), 0);
  std::vector<double> share(std::size_t(n), 0);
  double shares = 0;
  int fixed = 0;
  for (int c = 0; c < n; ++c) {
    const Impl::WidthRule& rule = rules[std::size_t(c)];
    if (rule.kind == Impl::WidthRule::Share) {
      share[std::size_t(c)] = rule.value;
      shares += share[std::size_t(c)];
      continue;
    }
    // Percent widths are taken from the data width and truncated: 25% of 401 gives 100.
    if (rule.kind == Impl::WidthRule::Percent) w[std::size_t(c)] = int(avail * rule.value / 100.0);
    else w[std::size_t(c)] = int(rule.value);
    fixed += w[std::size_t(c)];
  }
  if (shares > 0) {
    // Share columns split whatever the fixed and percent columns leave, never less than 0.
    const int rest = std::max(0, avail - fixed);
    int given = 0, lastStar = -1;
    for (int c = 0; c < n; ++c) {
      if (share[std::size_t(c)] <= 0) continue;
      // Each share column gets the floor of its part, and the rounding remainder goes to the last
      // share column. With avail 300, one fixed column of 40, and shares "*" and "2*": rest is
      // 260, the parts are 86 and 173, and the last gets 1 more to make 174, totalling 300.
      w[std::size_t(c)] = int(rest * share[std::size_t(c)] / shares);
      given += w[std::size_t(c)];
      lastStar = c;
    }
    if (lastStar >= 0) w[std::size_t(lastStar)] += rest - given;
  }
  for (int c = 0; c < n; ++c) {
    const ColumnData& col = d_->columns[std::size_t(c)];
    int& v = w[std::size_t(c)];
    // The minimum is applied first and the maximum second, so a maximum below the minimum wins. A
    // negative maximum means no limit. After clamping, the widths may no longer add up to the data
    // width.
    v = std::max({v, col.minWidth, 0});
    if (col.maxWidth >= 0) v = std::min(v, col.maxWidth);
  }
  d_->widths = std::move(w);
  d_->widthsFor = avail;
  return d_->widths;
}

void Listbox::setWidthExpression(int c, const QString& expression) {
  while (d_->widthExpressions.size() <= c) d_->widthExpressions << QString();
  d_->widthExpressions[c] = expression.trimmed();
  d_->forgetRules();
  layoutChanged();
}

// ---- ListColumn

int ListColumn::WidthActual() const {
  // An index outside the columns reads as width 0 instead of raising, unlike the other ListColumn
  // methods.
  if (column_ < 0 || column_ >= list_->ColumnCount()) return 0;
  return list_->columnWidths()[std::size_t(column_)];
}
void ListColumn::WidthActual(int width) {
  list_->column(column_, "Column");
  // Negative widths become 0, and the width is stored as a fixed expression: 120 becomes "120".
  list_->setWidthExpression(column_, QString::number(std::max(0, width)));
}
QString ListColumn::WidthExpression() const {
  list_->column(column_, "Column");
  // A column past the stored expressions has an empty expression, which lays it out as one share.
  return column_ < list_->d_->widthExpressions.size() ? list_->d_->widthExpressions[column_]
                                                      : QString();
}
void ListColumn::WidthExpression(const QString& expression) {
  list_->column(column_, "Column");
  list_->setWidthExpression(column_, expression);
}
int ListColumn::MinWidthActual() const { return list_->column(column_, "Column").minWidth; }
void ListColumn::MinWidthActual(int width) {
  // A negative minimum is stored as 0.
  list_->column(column_, "Column").minWidth = std::max(0, width);
  list_->layoutChanged();
}
int ListColumn::MaxWidthActual() const { return list_->column(column_, "Column").maxWidth; }
void ListColumn::MaxWidthActual(int width) {
  // Stored as given; a negative value removes the limit when widths are computed.
  list_->column(column_, "Column").maxWidth = width;
  list_->layoutChanged();
}
bool ListColumn::UserResizable() const { return list_->column(column_, "Column").resizable; }
// Changing this does not redo the layout, because it does not affect column widths.
void ListColumn::UserResizable(bool on) { list_->column(column_, "Column").resizable = on; }

}  // namespace fw
