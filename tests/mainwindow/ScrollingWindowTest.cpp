// The real window on a screen smaller than its design: the area the
// controls lie in keeps the design's size and scrolls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <map>

#include "framework/FileDialogs.h"
#include "support/MainWindowFixture.h"

namespace {

QRect Bounds(const fw::Control* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

class ScrollingWindow : public MainWindowTest {
 protected:
  // The window's content area made w x h, as a user or a smaller screen
  // makes it, and the window laid out again.
  void Resize(int width, int height) {
    w().Restore();
    w().SetBounds(0, 0, width, height);
    QApplication::processEvents();
  }
  std::map<QString, QRect> AllBounds() {
    std::map<QString, QRect> all;
    for (fw::Control* c : w().Controls()) all[c->Name()] = Bounds(c);
    return all;
  }
  // Where a cell of strip 1 lies in window coordinates.
  QRect CellInWindow(int row, int column) {
    fw::Listbox* strip = w().GridList();
    return strip->CellRect(row, column).translated(strip->Left(), strip->Top());
  }
  void Click(int row, int column) {
    QTest::mouseClick(w().GridList()->Widget(), Qt::LeftButton, Qt::NoModifier,
                      w().GridList()->CellRect(row, column).center());
    QApplication::processEvents();
  }
  void Key(Qt::Key key) { QTest::keyClick(w().GridList()->Widget(), key); }
  fw::TextArea* OpenEditor() {
    fw::TextArea* e = w().GridList()->ActiveCell();
    return e && e->Visible() ? e : nullptr;
  }
  // One notch of the wheel towards the user over a point of a widget, as the
  // window system delivers it: to that widget, then up its parents until
  // one takes it (Qt passes on only the window system's own wheel events).
  // `angle` (-120, 0) is a notch of a sideways wheel, a touchpad's, to the
  // right.
  static bool Wheel(QWidget* over, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    QPoint angle = QPoint(0, -120)) {
    for (QWidget* widget = over; widget; widget = widget->parentWidget()) {
      QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, mods,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(widget, &e);
      if (e.isAccepted()) return true;
      if (widget->isWindow()) return false;
      at = widget->mapToParent(at);
    }
    return false;
  }
};

}  // namespace

TEST_F(ScrollingWindow, BelowTheDesignSizeTheControlsStayWhereTheDesignPutsThem) {
  Resize(1920, 900);
  const std::map<QString, QRect> atDesign = AllBounds();
  // The print-adjustment panel and its fields are locked to the right edge.
  EXPECT_EQ(Bounds(w().Rectangle8()), QRect(54, 70, 181, 65));
  EXPECT_EQ(w().VisibleArea(), QRect(0, 0, 1920, 900));

  for (QSize smaller : {QSize(1366, 745), QSize(1536, 800), QSize(1920, 700), QSize(800, 575)}) {
    SCOPED_TRACE(
        QStringLiteral("%1 x %2").arg(smaller.width()).arg(smaller.height()).toStdString());
    Resize(smaller.width(), smaller.height());
    EXPECT_EQ(w().Width(), smaller.width());
    EXPECT_EQ(w().Height(), smaller.height());
    EXPECT_EQ(QSize(w().AreaWidth(), w().AreaHeight()), QSize(1920, 900));
    EXPECT_EQ(AllBounds(), atDesign);
    // Scroll bars take their room from the sight; scrolled to the end, the
    // sight ends at the area's far corner.
    const QRect sight = w().VisibleArea();
    EXPECT_EQ(sight.topLeft(), QPoint(0, 0));
    EXPECT_LT(sight.height(), std::min(smaller.height(), 900));
    if (smaller.width() < 1920) {
      EXPECT_LT(sight.width(), smaller.width());
    }
    w().ScrollTo(5000, 5000);
    EXPECT_EQ(w().VisibleArea().bottomRight(), QPoint(1919, 899));
    w().ScrollTo(0, 0);
  }
}

TEST_F(ScrollingWindow, AtTheDesignSizeAndLargerTheWindowIsTheAreaAndNothingScrolls) {
  for (QSize size : {QSize(1920, 900), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.height());
    Resize(size.width(), size.height());
    EXPECT_EQ(QSize(w().AreaWidth(), w().AreaHeight()), size);
    EXPECT_EQ(w().VisibleArea(), QRect(QPoint(0, 0), size));
    w().ScrollTo(100, 100);
    EXPECT_EQ(w().VisibleArea().topLeft(), QPoint(0, 0));
  }
  // Taller than the design: what is locked to the bottom follows it as
  // always (the hidden bar stretches from its design height of 1066).
  EXPECT_EQ(Bounds(w().Rectangle8()), QRect(54, 70, 181, 65));
  EXPECT_EQ(Bounds(w().ScrollBar1()), QRect(1910, 70, 10, 1066 + 180));
  EXPECT_FALSE(w().ScrollBar1()->Visible());
  EXPECT_FALSE(w().ScrollBar2()->Visible());
}

TEST_F(ScrollingWindow, ArrowKeysAndTheEditorKeepTheCurrentCellInSight) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Resize(1366, 745);
  Click(0, 30);
  ASSERT_TRUE(w().VisibleArea().contains(CellInWindow(0, 30)));
  ASSERT_FALSE(w().VisibleArea().contains(CellInWindow(0, 47)));
  for (int column = 31; column <= 47; ++column) {
    Key(Qt::Key_Right);
    ASSERT_EQ(w().mColumn(), column);
    EXPECT_TRUE(w().VisibleArea().contains(CellInWindow(0, column))) << column;
  }
  // Scrolled away by hand, an editor opening (as Return opens it) brings
  // its cell back.
  w().ScrollTo(0, 0);
  w().EditCurrentCell(0, 47);
  fw::TextArea* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(w().VisibleArea().contains(Bounds(editor)));
  QTest::keyClicks(editor->Editor(), "FAR47");
  // Save, as the menu runs it, commits the edit first.
  const QString path = dir.filePath("far.lbl");
  fw::FileDialogs::Script().Push(path);
  w().CommitPendingEdits();
  w().SavingFiles();
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QStringList top1 = QString::fromUtf8(saved.readLine()).trimmed().split(',');
  ASSERT_EQ(top1.size(), 49);
  EXPECT_EQ(top1[47], "FAR47");
  EXPECT_EQ(top1[46], "");

  // And back to the left with the keys.
  w().ScrollTo(5000, 0);
  for (int column = 46; column >= 10; --column) Key(Qt::Key_Left);
  ASSERT_EQ(w().mColumn(), 10);
  EXPECT_TRUE(w().VisibleArea().contains(CellInWindow(0, 10)));
}

TEST_F(ScrollingWindow, PasteKeepsTheCurrentCellInSight) {
  Resize(1366, 745);
  w().GridList()->Cell(0, 2, "Kick");
  Click(0, 2);
  w().Copy();
  w().ScrollTo(5000, 0);
  Click(0, 47);
  w().ScrollTo(0, 0);
  w().Paste();
  EXPECT_EQ(w().GridList()->Cell(0, 47), "Kick");
  EXPECT_TRUE(w().VisibleArea().contains(CellInWindow(0, 47)));
}

TEST_F(ScrollingWindow, TheWheelScrollsWhereNoControlTakesIt) {
  Resize(1366, 745);
  QWidget* backdrop = w().ContentWidget();
  // A point in sight where no control lies, on the backdrop.
  QPoint empty(-1, -1);
  for (int y = 5; y < 700 && empty.x() < 0; y += 10)
    for (int x = 5; x < 1300 && empty.x() < 0; x += 10)
      if (!backdrop->childAt(x, y)) empty = QPoint(x, y);
  ASSERT_GE(empty.x(), 0);

  EXPECT_TRUE(Wheel(backdrop, empty));
  const QPoint down = w().VisibleArea().topLeft();
  EXPECT_EQ(down.x(), 0);
  EXPECT_GT(down.y(), 0);

  EXPECT_TRUE(Wheel(backdrop, empty, Qt::ShiftModifier));
  const QPoint right = w().VisibleArea().topLeft();
  EXPECT_GT(right.x(), 0);
  EXPECT_EQ(right.y(), down.y());

  // A strip has nothing to scroll and passes the wheel on, until its editor
  // shows: then it keeps the wheel and nothing moves under the editor.
  w().ScrollTo(0, 0);
  QWidget* strip = w().GridList()->Widget();
  EXPECT_TRUE(Wheel(strip, w().GridList()->CellRect(0, 3).center()));
  EXPECT_GT(w().VisibleArea().y(), 0);
  Click(0, 3);
  Key(Qt::Key_Return);
  ASSERT_NE(OpenEditor(), nullptr);
  const QPoint before = w().VisibleArea().topLeft();
  Wheel(strip, w().GridList()->CellRect(1, 3).center());
  Wheel(strip, w().GridList()->CellRect(1, 3).center(), Qt::ShiftModifier);
  Wheel(strip, w().GridList()->CellRect(1, 3).center(), Qt::NoModifier, QPoint(-120, 0));
  EXPECT_EQ(w().VisibleArea().topLeft(), before);
}

// The sideways wheel over a strip scrolls the window; the strip stays lined
// up with its point numbers, though its columns reach past its frame (the
// column beyond the points).
TEST_F(ScrollingWindow, TheSidewaysWheelOverAStripScrollsTheWindowNotTheStrip) {
  Resize(1366, 745);
  for (fw::Listbox* strip :
       {static_cast<fw::Listbox*>(w().GridList()), static_cast<fw::Listbox*>(w().GridList2())}) {
    SCOPED_TRACE(strip->Name().toStdString());
    w().ScrollTo(0, 0);
    const QRect first = strip->CellRect(0, 0);
    EXPECT_TRUE(
        Wheel(strip->Widget(), strip->CellRect(0, 10).center(), Qt::NoModifier, QPoint(-120, 0)));
    EXPECT_GT(w().VisibleArea().x(), 0);
    EXPECT_EQ(w().VisibleArea().y(), 0);
    EXPECT_EQ(strip->ScrollPositionX(), 0);
    EXPECT_EQ(strip->CellRect(0, 0), first);
  }
}

// A pop-up menu without the keyboard focus passes the wheel to the window,
// which scrolls; the menu chooses nothing. With the focus (Tab), the wheel
// steps through its rows as the arrow keys do.
// Decision (docs/decisions.md): the wheel over a pop-up menu scrolls the window.
TEST_F(ScrollingWindow, TheWheelOverAPopUpMenuScrollsTheWindowAndChoosesNothing) {
  Resize(1366, 745);
  const QStringList fields{w().TextFieldHeight()->Text(), w().TextFieldWidth()->Text(),
                           w().TextFieldPoints()->Text(), w().TextFieldGaps()->Text()};
  const QString font = w().CurrentFont()->Text();
  const QString documentFont = Row9(TrackedValuesTable::FontColumn);
  w().FileIsDirty(0);
  for (fw::PopupMenu* menu : {w().FontMenu(), w().SystemBayCombo(), w().UserBayCombo()}) {
    SCOPED_TRACE(menu->Name().toStdString());
    ASSERT_GE(menu->ListCount(), 1);
    const int index = menu->ListIndex();
    QWidget* box = menu->Widget();
    for (QPoint notch : {QPoint(0, -120), QPoint(0, -120), QPoint(-120, 0)}) {
      w().ScrollTo(0, 0);
      EXPECT_TRUE(Wheel(box, box->rect().center(), Qt::NoModifier, notch));
      EXPECT_GT(notch.y() ? w().VisibleArea().y() : w().VisibleArea().x(), 0);
    }
    EXPECT_EQ(menu->ListIndex(), index);
    EXPECT_EQ(w().CurrentFont()->Text(), font);
    EXPECT_EQ(w().FileIsDirty(), 0);
    EXPECT_EQ((QStringList{w().TextFieldHeight()->Text(), w().TextFieldWidth()->Text(),
                           w().TextFieldPoints()->Text(), w().TextFieldGaps()->Text()}),
              fields);
  }
  EXPECT_EQ(Row9(TrackedValuesTable::FontColumn), documentFont);

  // Reached by the keyboard, the patchbay menu takes the wheel.
  fw::PopupMenu* bays = w().SystemBayCombo();
  bays->Widget()->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(bays->Widget()->hasFocus());
  const int before = bays->ListIndex();
  w().ScrollTo(0, 0);
  EXPECT_TRUE(Wheel(bays->Widget(), bays->Widget()->rect().center()));
  EXPECT_EQ(bays->ListIndex(), before + 1);
  EXPECT_EQ(w().VisibleArea().topLeft(), QPoint(0, 0));
}

TEST_F(ScrollingWindow, TabBringsTheControlItFocusesIntoSight) {
  Resize(1366, 745);
  QWidget* content = w().ContentWidget();
  w().GridList()->SetFocus();
  bool beyondTheEdge = false;
  for (int i = 0; i < 60; ++i) {
    QWidget* from = w().TopWidget()->focusWidget();
    ASSERT_NE(from, nullptr);
    // A strip keeps Tab for itself: the walk goes on from the next control,
    // focused without a key.
    const bool strip = from == w().GridList()->Widget() || from == w().GridList2()->Widget();
    if (strip) {
      QWidget* next = from->nextInFocusChain();
      while (next != from && !(next->focusPolicy() & Qt::TabFocus && next->isEnabled() &&
                               next->isVisibleTo(w().TopWidget())))
        next = next->nextInFocusChain();
      next->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      continue;
    }
    QTest::keyClick(from, Qt::Key_Tab);
    QWidget* now = w().TopWidget()->focusWidget();
    if (!now || !content->isAncestorOf(now)) continue;
    const QRect r(now->mapTo(content, QPoint(0, 0)), now->size());
    if (r.width() > 1300) continue;  // a strip, wider than the sight
    if (r.right() >= 1366) beyondTheEdge = true;
    EXPECT_TRUE(w().VisibleArea().contains(r)) << i << " " << now->metaObject()->className();
  }
  EXPECT_TRUE(beyondTheEdge);
}
