// Tree rows: each row's level and node-line connections in its record, the
// node lines, expanding with all descendants and the folder keys. Idle on a
// list that is not hierarchical.
#include <Qt>

#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "listbox/ListboxClass.h"

// A child's level is its parent's plus one; its connections repeat the
// parent's, the parent's own joint turned into "nothing" below a last child
// and a full line otherwise; its own joint is settled by the expansion.
void ListboxClass::SetUpChildRow(RowInfo& rec) const {
  const RowInfo& parent = *parentStack_.back();
  rec.Indent = parent.Indent + 1;
  if (rec.Indent == 1) {
    rec.ConnectionList.resize(1);
    return;
  }
  std::vector<std::uint8_t> list = parent.ConnectionList;
  if (!list.empty()) list.back() = parent.IsLastChild ? RowInfo::NoLine : RowInfo::FullLine;
  list.push_back(RowInfo::FullLine);
  rec.ConnectionList = std::move(list);
}

void ListboxClass::AddFolder(const QString& text) {
  if (!Hierarchical()) {
    fw::Listbox::AddRow(QStringList{text});
    return;
  }
  fw::Listbox::AddFolder(text);
  if (auto rec = GetAssignRowTagSubclass(LastIndex())) {
    rec->NodeType = 1;
    if (!parentStack_.empty()) SetUpChildRow(*rec);
  }
}

void ListboxClass::InsertRow(int row, const QString& text, int indent) {
  fw::Listbox::InsertRow(row, text, indent);
  if (Hierarchical() && indent != 0) {
    if (auto rec = GetAssignRowTagSubclass(LastIndex())) rec->Indent = indent;
  }
}

void ListboxClass::InsertFolder(int row, const QString& text, int indent) {
  fw::Listbox::InsertFolder(row, text, indent);
  if (Hierarchical()) {
    if (auto rec = GetAssignRowTagSubclass(LastIndex())) {
      rec->NodeType = 1;
      rec->Indent = indent;
    }
  }
}

void ListboxClass::RealInsertRow(int row, const QString& text, int indent) {
  fw::Listbox::InsertRow(row, text, indent);
}

void ListboxClass::RealInsertFolder(int row, const QString& text, int indent) {
  fw::Listbox::InsertFolder(row, text, indent);
}

void ListboxClass::RowIsFolder(int row, bool folder) {
  if (!Hierarchical() || folder == fw::Listbox::RowIsFolder(row)) return;
  if (auto rec = GetAssignRowTagSubclass(row)) rec->NodeType = folder ? 1 : 0;
  fw::Listbox::RowIsFolder(row, folder);
  InvalidateCell(row, -1);
}

void ListboxClass::Event_ExpandRow(int row) {
  // A folder made past this class has no record yet; it gets one at its depth.
  auto rec = RealRowTag(row).As<RowInfo>();
  if (!rec) {
    rec = GetAssignRowTagSubclass(row);
    if (!rec) return;
    rec->Indent = RowDepth(row);
  }
  parentStack_.push_back(rec);
  try {
    ClassEvent_ExpandRow(row);
  } catch (...) {
    parentStack_.pop_back();
    throw;
  }
  parentStack_.pop_back();

  // The direct children: the rows after this one at its level + 1, up to the
  // first row at its level or above.
  const int level = rec->Indent;
  auto levelOf = [&](int k) {
    auto r = RealRowTag(k).As<RowInfo>();
    return r ? r->Indent : 0;
  };
  int lastChild = -1;
  for (int k = row + 1; k < ListCount(); ++k) {
    const int l = levelOf(k);
    if (l <= level) break;
    if (l == level + 1) lastChild = k;
  }
  if (lastChild < 0) {
    rec->HasChildren = false;
  } else {
    // From the last child up: the last joined child gets the half line,
    // inhibited ones below it nothing, every child above it the full line.
    bool connected = false;
    for (int k = lastChild; k > row; --k) {
      auto c = RealRowTag(k).As<RowInfo>();
      if (!c || c->Indent > level + 1) continue;
      if (c->Indent <= level) break;
      if (c->ConnectionList.size() <= std::size_t(level))
        c->ConnectionList.resize(std::size_t(level) + 1);
      if (connected) {
        c->IsLastChild = false;
        c->ConnectionList[level] = RowInfo::FullLine;
      } else {
        c->IsLastChild = true;
        if (c->InhibitParentConnection) {
          c->ConnectionList[level] = RowInfo::NoLine;
        } else {
          c->ConnectionList[level] = RowInfo::HalfLine;
          connected = true;
        }
      }
    }
    rec->HasChildren = connected;
  }

  if (expandAll_) {
    for (int k = row + 1; k < ListCount(); ++k) {
      auto r = RealRowTag(k).As<RowInfo>();
      if (!r) continue;
      if (r->Indent <= level) break;
      if (RowIsFolder(k) && !Expanded(k)) Expanded(k, true);
    }
  }
}

void ListboxClass::DrawHierLines(fw::Graphics& g, int row) {
  auto rec = RealRowTag(row).As<RowInfo>();
  if (!rec) return;
  const int mid = RowHeight() / 2;
  const int bottom = g.Height() - 1;
  g.ForeColor(nodeLineColor_);
  int x = 0;
  if (rec->NodeType == 1 && rec->HasChildren && Expanded(row)) {
    // From below the disclosure triangle down to the children.
    x = HierDisclosureMidX(rec->Indent);
    g.DrawLine(x, mid + 2, x, bottom);
  }
  if (rec->Indent == 0) return;
  for (std::size_t i = 0; i < rec->ConnectionList.size(); ++i) {
    const int e = rec->ConnectionList[i];
    switch (e) {
      case RowInfo::FullLine:
        x = HierDisclosureMidX(int(i));
        g.DrawLine(x, 0, x, bottom);
        break;
      case RowInfo::HalfLine:
        x = HierDisclosureMidX(int(i));
        g.DrawLine(x, 0, x, mid);
        break;
      case RowInfo::NoLine: break;
      default:
        throw Error(fw::OutOfBoundsException(),
                    QStringLiteral("DrawHierLines: Unknown Connection Type: %1").arg(e), 0);
    }
  }
  if (rec->InhibitParentConnection) return;
  switch (rec->NodeType) {
    case 1: g.DrawLine(x, mid, x + 8, mid); break;
    case 0:
    case 2: g.DrawLine(x, mid, x + 12, mid); break;
    default:
      throw Error(fw::OutOfBoundsException(),
                  QStringLiteral("DrawHierLines: Unknown Node Type: %1").arg(rec->NodeType), 0);
  }
}

void ListboxClass::InhibitConnector(int row) {
  if (!Hierarchical() || !drawNodeLines_) return;
  if (parentStack_.empty())
    throw Error(fw::UnsupportedOperationException(),
                QStringLiteral("InhibitConnector May only be called from the ExpandRow Event"), 0);
  if (RowDepth(row) == 0)
    throw Error(fw::OutOfBoundsException(),
                QStringLiteral("InhibitConnector is valid only for rows with an ident Level > 0"),
                0);
  auto rec = RealRowTag(row).As<RowInfo>();
  if (!rec)
    throw Error(
        fw::RuntimeException(),
        QStringLiteral("Unkown Error: InhibitConnector called on Row with undefined indent leve' "),
        0);
  rec->InhibitParentConnection = true;
}

void ListboxClass::ExpandFully(int row) {
  if (!Hierarchical()) return;
  expandAll_ = true;
  // Inside an expansion the running one opens the descendants.
  if (!parentStack_.empty()) return;
  if (row >= 0) {
    Expanded(row, true);
  } else {
    // Last to first, so rows an expansion inserts don't shift those to come.
    for (int k = ListCount() - 1; k >= 0; --k)
      if (RowIsFolder(k) && !Expanded(k)) Expanded(k, true);
  }
  expandAll_ = false;
}

void ListboxClass::CollapseAll() {
  if (!Hierarchical()) return;
  for (int k = ListCount() - 1; k >= 0; --k) {
    auto rec = RealRowTag(k).As<RowInfo>();
    if (rec && rec->Indent == 0) Expanded(k, false);
  }
}

bool ListboxClass::HierarchicalKeyDownHandler(const QString& key, int row) {
  auto rec = RealRowTag(row).As<RowInfo>();
  if (!rec || rec->NodeType != 1) return false;
  const QChar k = key.isEmpty() ? QChar() : key[0];
  if (fw::Keyboard::OptionKey()) {
    if (k == fw::Keys::Up[0]) {
      Expanded(row, false);
    } else if (k == fw::Keys::Down[0]) {
      if (!Expanded(row)) {
        if (fw::Keyboard::ShiftKey()) ExpandFully(row);
        else Expanded(row, true);
      }
    } else if (fw::Keyboard::AsyncKeyDown(Qt::Key_Space)) {
      if (Expanded(row)) Expanded(row, false);
      else ExpandFully(row);
    }
    return true;
  }
  if (k == QLatin1Char(' ')) {
    Expanded(row, !Expanded(row));
    return true;
  }
  return false;
}
