#pragma once
// The user's hand on the "User Patchbays" dialog: clicks on its list and
// buttons, keys typed on the list and into its cell editor.
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include "framework/Listbox.h"
#include "framework/PushButton.h"
#include "framework/TextArea.h"
#include "mainwindow/UserPatchbays.h"

namespace userbays {

inline fw::Listbox* list() { return UserPatchbays::Instance().GridlistUserBays(); }
inline QPoint at(int row, int column) { return list()->CellRect(row, column).center(); }
inline void click(int row, int column) {
  QTest::mouseClick(list()->Widget(), Qt::LeftButton, Qt::NoModifier, at(row, column));
}
inline void doubleClick(int row, int column) {
  click(row, column);
  QTest::mouseDClick(list()->Widget(), Qt::LeftButton, Qt::NoModifier, at(row, column));
}
// A key typed on the list while no editor is open.
inline void key(Qt::Key k) { QTest::keyClick(list()->Widget(), k); }
inline QTextEdit* editor() { return list()->ActiveCell()->Editor(); }
inline bool editing() { return list()->ActiveCell()->Visible(); }
// Typed into the open cell editor, whose text is selected, so replaced.
inline void type(const QString& text) { QTest::keyClicks(editor(), text); }
inline void typeKey(Qt::Key k) { QTest::keyClick(editor(), k); }
inline void press(fw::PushButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }
// The current cell as (row, column).
inline QPoint current() {
  const UserPatchbays& bays = UserPatchbays::Instance();
  return {bays.mRow(), bays.mColumn()};
}
inline QList<QStringList> rows() {
  QList<QStringList> l;
  for (int r = 0; r < list()->ListCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < list()->ColumnCount(); ++c) cells << list()->Cell(r, c);
    l << cells;
  }
  return l;
}

}  // namespace userbays
