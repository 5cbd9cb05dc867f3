#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <initializer_list>

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/DesignRecord.h"
#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "framework/Label.h"
#include "framework/Picture.h"
#include "framework/PopupMenu.h"
#include "framework/Rectangle.h"
#include "framework/ScrollBar.h"
#include "framework/TextField.h"
#include "framework/UpDownArrows.h"

TEST(PopupMenu, RunsItsChangeHandlerOnEveryAssignmentAndChoice) {
  QWidget host;
  fw::PopupMenu menu;
  menu.Host(&host);
  std::vector<int> seen;  // the index as the handler sees it
  menu.onChange = [&] { seen.push_back(menu.ListIndex()); };
  menu.AddRows({"System Spacing", "Redco 96point", "Video Bay"});
  EXPECT_EQ(menu.ListIndex(), -1);  // adding rows selects nothing and raises nothing
  EXPECT_TRUE(seen.empty());

  menu.ListIndex(1);
  menu.ListIndex(1);  // the same index again
  EXPECT_EQ(seen, (std::vector<int>{1, 1}));
  EXPECT_EQ(menu.Text(), "Redco 96point");

  menu.ComboBox()->setFocus();
  QTest::keyClick(menu.ComboBox(), Qt::Key_Down);  // the user picks the next row
  menu.Choose(2);                                  // and the same row again
  menu.ListIndex(-1);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, -1}));
  EXPECT_EQ(menu.ComboBox()->currentIndex(), -1);

  EXPECT_THROW(menu.ListIndex(3), fw::OutOfBoundsException);
  EXPECT_THROW(menu.List(3), fw::OutOfBoundsException);
  EXPECT_EQ(seen.size(), 5u);
}

TEST(PopupMenu, KeepsTheSelectedRowWhenRowsGo) {
  fw::PopupMenu menu;
  menu.AddRows({"a", "b", "c"});
  menu.ListIndex(2);
  menu.RemoveRow(0);
  EXPECT_EQ(menu.ListIndex(), 1);
  EXPECT_EQ(menu.Text(), "c");
  menu.RemoveRow(1);
  EXPECT_EQ(menu.ListIndex(), -1);
  menu.DeleteAllRows();
  EXPECT_EQ(menu.ListCount(), 0);
  // A design selection while the menu has no rows selects none.
  fw::_SetProperties(menu, fw::DesignRecord().Text("InitialValue", "").Int("ListIndex", 0));
  EXPECT_EQ(menu.ListIndex(), -1);
  fw::_SetProperties(menu, fw::DesignRecord().Text("InitialValue", "x\ry").Int("ListIndex", 1));
  EXPECT_EQ(menu.ListCount(), 2);
  EXPECT_EQ(menu.Text(), "y");
}

TEST(TextField, RaisesTextChangeForTheUsersEditsOnly) {
  QWidget host;
  fw::TextField field;
  field.Host(&host);
  int changes = 0;
  field.onTextChange = [&] { ++changes; };
  QTest::keyClicks(field.LineEdit(), "ab");
  QTest::keyClick(field.LineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(field.Text(), "a");
  EXPECT_EQ(changes, 3);
  field.Text("code");
  field.SelStart(0);
  field.SelLength(2);
  EXPECT_EQ(field.SelText(), "co");
  field.SelText("mo");
  EXPECT_EQ(field.Text(), "mode");
  EXPECT_EQ(changes, 3);
}

TEST(TextField, KeyDownSeesKeyStringsAndSwallowsWhatItAnswers) {
  QWidget host;
  fw::TextField field;
  field.Host(&host);
  QStringList keys;
  field.onKeyDown = [&](const QString& key) {
    keys << key;
    return !(key.size() == 1 && (key[0].isDigit() || key == fw::Keys::Backspace));
  };
  QTest::keyClicks(field.LineEdit(), "1a2");
  QTest::keyClick(field.LineEdit(), Qt::Key_Return);
  QTest::keyClick(field.LineEdit(), Qt::Key_Tab);
  QTest::keyClick(field.LineEdit(), Qt::Key_Backspace);
  QTest::keyClick(field.LineEdit(), Qt::Key_A, Qt::ControlModifier);  // a shortcut, not reported
  EXPECT_EQ(field.Text(), "1");
  EXPECT_EQ(keys,
            (QStringList{"1", "a", "2", fw::Keys::Return, fw::Keys::Tab, fw::Keys::Backspace}));
}

// LimitText 0 is no limit: a text of any length stays whole when the
// program sets it, when the field takes and loses the focus, and when the
// user types or pastes into it; a limit above 0 caps all of them.
// Decision (docs/decisions.md): a field whose design sets no limit takes any length.
TEST(TextField, LimitTextZeroKeepsEveryCharacterAndALimitCaps) {
  QWidget host;
  fw::TextField field, other;
  field.Host(&host);
  other.Host(&host);
  const QString long1(100000, QLatin1Char('n'));
  const QString long2(100000, QLatin1Char('p'));
  // Sizes first: a message showing 100,000 characters says nothing.
  const auto holds = [&](const QString& expected) {
    EXPECT_EQ(field.Text().size(), expected.size());
    EXPECT_TRUE(field.Text() == expected);
  };
  for (const bool fromRecord : {false, true}) {
    SCOPED_TRACE(fromRecord ? "LimitText 0" : "as made");
    if (fromRecord) fw::_SetProperties(field, fw::DesignRecord().Int("LimitText", 0));
    EXPECT_EQ(field.MaximumCharactersAllowed(), 0);
    field.Text(long1);
    holds(long1);
    field.SetFocus();
    other.SetFocus();
    field.SetFocus();
    holds(long1);
    field.LineEdit()->end(false);
    QTest::keyClicks(field.LineEdit(), "ab");
    holds(long1 + "ab");
    QGuiApplication::clipboard()->setText(long2);
    field.LineEdit()->paste();
    holds(long1 + "ab" + long2);
    other.SetFocus();
    holds(long1 + "ab" + long2);
  }

  fw::_SetProperties(field, fw::DesignRecord().Int("LimitText", 5));
  EXPECT_EQ(field.Text(), "nnnnn");
  field.SetFocus();
  field.LineEdit()->end(false);
  QTest::keyClicks(field.LineEdit(), "ab");
  EXPECT_EQ(field.Text(), "nnnnn");
  field.Text(QStringLiteral("abc"));
  field.LineEdit()->end(false);
  QGuiApplication::clipboard()->setText(long2);
  field.LineEdit()->paste();
  EXPECT_EQ(field.Text(), "abcpp");
}

namespace {
// A shown button with a drop-down menu of these rows.
struct DropDownButton {
  explicit DropDownButton(std::initializer_list<const char*> rows) {
    host.resize(200, 100);
    button.Host(&host);
    button.SetBounds(10, 10, 50, 40);
    host.show();
    button.HasMenu(1);
    for (const char* row : rows) button.AddRow(row);
  }
  QWidget host;
  fw::BevelButton button;
};
}  // namespace

TEST(BevelButton, MenuValueIsTheChosenRowOrMinusOne) {
  DropDownButton b{"New Project", "Open Project", "Save Project"};
  fw::BevelButton& button = b.button;
  std::vector<int> actions;
  button.onMouseDown = [&](int, int) {
    button.MenuValue(-1);
    return false;
  };
  button.onAction = [&] { actions.push_back(button.MenuValue()); };
  EXPECT_EQ(button.MenuValue(), -1);

  QTest::mousePress(button.Button(), Qt::LeftButton, {}, QPoint(25, 20));
  ASSERT_NE(button.OpenMenu(), nullptr);
  button.ChooseRow(1);
  EXPECT_EQ(button.OpenMenu(), nullptr);
  EXPECT_EQ(button.MenuValue(), 1);

  button.Push();  // pressed again, closed without a choice
  ASSERT_NE(button.OpenMenu(), nullptr);
  button.OpenMenu()->close();
  EXPECT_EQ(button.MenuValue(), -1);
  EXPECT_EQ(actions, (std::vector<int>{1}));
}

// A row whose action shows a dialog runs the dialog's loop while the menu's
// own mouse handling waits below it; the menu must outlive that handling,
// and go once the click is over.
TEST(BevelButton, TheMenuOutlivesARowsActionThatShowsADialog) {
  DropDownButton b{"Print Label", "Page Setup"};
  fw::BevelButton& button = b.button;
  QPointer<QMenu> menu;
  std::vector<int> chosen;
  std::vector<bool> menuAfterDialog;
  button.onAction = [&] {
    chosen.push_back(button.MenuValue());
    QEventLoop dialog;
    QTimer::singleShot(10, &dialog, &QEventLoop::quit);
    dialog.exec();
    menuAfterDialog.push_back(!menu.isNull());
  };
  for (int row : {1, 0}) {
    QTest::mouseClick(button.Button(), Qt::LeftButton, {}, QPoint(25, 20));
    menu = button.OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Through the menu's window, as the windowing system delivers a click.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().value(row)).center());
    EXPECT_EQ(button.OpenMenu(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu.isNull()) << "row " << row << ": the menu stays after the click";
  }
  EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
  EXPECT_EQ(menuAfterDialog, (std::vector<bool>{true, true}));
}

TEST(BevelButton, MouseDownAnsweredTrueSwallowsTheClick) {
  QWidget host;
  host.resize(200, 100);
  fw::BevelButton button;
  button.Host(&host);
  host.show();
  int actions = 0;
  bool swallow = true;
  button.onMouseDown = [&](int, int) { return swallow; };
  button.onAction = [&] { ++actions; };
  QTest::mouseClick(button.Button(), Qt::LeftButton);
  EXPECT_EQ(actions, 0);
  swallow = false;
  QTest::mouseClick(button.Button(), Qt::LeftButton);
  EXPECT_EQ(actions, 1);
}

TEST(Canvas, PaintsItsBackdropThenItsPaintEvent) {
  fw::Canvas canvas;
  auto backdrop = std::make_shared<fw::Picture>(4, 4);
  canvas.Backdrop(backdrop);
  canvas.onPaint = [](fw::Graphics& g) { g.FillRect(1, 2, 3, 4); };
  auto rec = std::make_shared<fw::RecordingSurface>();
  fw::Graphics g(rec, 100, 22);
  canvas.DrawInto(g);
  ASSERT_EQ(rec->Ops().size(), 2);
  EXPECT_EQ(rec->Ops()[0].kind, fw::DrawOp::Picture);
  EXPECT_EQ(rec->Ops()[1].kind, fw::DrawOp::FillRect);
}

TEST(Canvas, ReportsDragsAndMouseUpOnlyAfterAClaimedPress) {
  QWidget host;
  host.resize(200, 100);
  fw::Canvas canvas;
  canvas.Host(&host);
  canvas.SetBounds(10, 10, 100, 50);
  host.show();
  std::vector<QString> log;
  bool claim = false;
  canvas.onMouseDown = [&](int x, int y) {
    log.push_back(QString("down %1,%2").arg(x).arg(y));
    return claim;
  };
  canvas.onMouseDrag = [&](int x, int y) { log.push_back(QString("drag %1,%2").arg(x).arg(y)); };
  canvas.onMouseUp = [&](int x, int y) { log.push_back(QString("up %1,%2").arg(x).arg(y)); };
  QWidget* w = canvas.Widget();
  for (bool c : {false, true}) {
    claim = c;
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 6));
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), w->mapToGlobal(QPointF(7, 8)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(9, 9));
  }
  EXPECT_EQ(log, (std::vector<QString>{"down 5,6", "down 5,6", "drag 7,8", "up 9,9"}));
}

TEST(Rectangle, DrawsItsFillAndBorder) {
  fw::Rectangle rect;
  rect.SetBounds(0, 0, 20, 10);
  fw::_SetProperties(rect, fw::DesignRecord()
                               .Rgb("BottomRightColor", fw::RGB(120, 120, 120))
                               .Rgb("TopLeftColor", fw::RGB(120, 120, 120))
                               .Int("BorderWidth", 1)
                               .Rgb("FillColor", fw::RGB(242, 242, 242)));
  const QImage img = rect.Widget()->grab().toImage();
  EXPECT_EQ(img.pixelColor(0, 0), QColor(120, 120, 120));
  EXPECT_EQ(img.pixelColor(19, 9), QColor(120, 120, 120));
  EXPECT_EQ(img.pixelColor(10, 5), QColor(242, 242, 242));
}

TEST(Label, ASingleLineLabelShowsItsFirstLine) {
  fw::Label label;
  label.Text("Help On/Off.\r");
  EXPECT_EQ(static_cast<QLabel*>(label.Widget())->text(), "Help On/Off.");
  label.Text("KEY COMMANDS:\r\rCNTRL + N = New File");
  label.Multiline(true);
  EXPECT_EQ(static_cast<QLabel*>(label.Widget())->text(), "KEY COMMANDS:\n\nCNTRL + N = New File");
}

// A record's settings take effect together at its end, whatever their
// order; settings made afterwards take effect at once.
TEST(Label, ARecordTakesEffectAsAWhole) {
  fw::Label label;
  fw::_SetProperties(label, fw::DesignRecord()
                                .Text("Text", "one\rtwo")
                                .Rgb("TextColor", fw::RGB(10, 20, 30))
                                .Int("TextAlign", fw::Label::AlignCenter)
                                .Bool("Bold", true)
                                .Single("TextSize", 13)
                                .Bool("Multiline", true)
                                .Int("Height", 40));  // room for both lines
  auto* q = static_cast<QLabel*>(label.Widget());
  EXPECT_EQ(q->text(), "one\ntwo");
  EXPECT_EQ(q->palette().color(QPalette::WindowText), QColor(10, 20, 30));
  EXPECT_EQ(q->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_TRUE(q->font().bold());
  EXPECT_EQ(q->font().pixelSize(), 13);  // a design size counts pixels
  label.Multiline(false);
  EXPECT_EQ(q->text(), "one");
  label.Bold(false);
  EXPECT_FALSE(q->font().bold());
}

// Whatever changes while a label is out of sight (its text, its box), it
// shows its text whole once it is in sight again, at the largest pixel size
// that fits: its 12-pixel style wherever the text fits at that.
TEST(Label, ShowsItsTextWholeWhenItComesIntoSightAfterChangesOutOfSight) {
  // In Liberation Sans 153 pixels wide at 12 pixels, 140 at 11, 128 at 10.
  const QString kLong = QStringLiteral("Move top text down from line");
  const QString kShort = QStringLiteral("Points");
  const struct Case {
    const char* what;
    bool shownBefore;  // in sight once before the change, with the text and width before
    QString textBefore;
    int widthBefore;
    bool labelHides;  // the label hides itself for the change, rather than its host
    QString text;     // the text and the box's width when back in sight
    int width;
    int pixels;  // the size it shows in
  } cases[] = {
      {"made out of sight with a long text", false, {}, 0, false, kLong, 130, 10},
      {"a long text set while hidden", true, kShort, 130, true, kLong, 130, 10},
      {"a short text set while hidden", true, kLong, 130, true, kShort, 130, 12},
      {"narrowed while its host is hidden", true, kLong, 400, false, kLong, 130, 10},
      {"widened while its host is hidden", true, kLong, 130, false, kLong, 400, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget host;
    host.resize(500, 40);
    fw::Label label;
    label.Host(&host);
    label.TextSize(12);
    auto* q = static_cast<QLabel*>(label.Widget());
    if (c.shownBefore) {
      label.Text(c.textBefore);
      label.SetBounds(0, 0, c.widthBefore, 16);
      host.show();
      ASSERT_TRUE(q->isVisible());
      if (c.labelHides) label.Visible(false);
      else host.hide();
    }
    label.Text(c.text);
    label.SetBounds(0, 0, c.width, 16);
    if (c.labelHides) label.Visible(true);
    host.show();
    ASSERT_TRUE(q->isVisible());
    EXPECT_EQ(QFontInfo(q->font()).pixelSize(), c.pixels);
    EXPECT_LE(QFontMetrics(q->font()).horizontalAdvance(c.text), c.width);
  }
}

TEST(SimpleControls, RaiseTheirEvents) {
  fw::ScrollBar bar;
  std::vector<int> values;
  bar.onValueChanged = [&] { values.push_back(bar.Value()); };
  bar.SetBounds(0, 889, 1910, 10);
  EXPECT_EQ(bar.Bar()->orientation(), Qt::Horizontal);
  bar.Value(50);
  bar.Value(500);  // kept within the range
  EXPECT_EQ(values, (std::vector<int>{50, 100}));

  fw::UpDownArrows arrows;
  QStringList steps;
  arrows.onUp = [&] { steps << "up"; };
  arrows.onDown = [&] { steps << "down"; };
  arrows.PushUp();
  arrows.PushDown();
  EXPECT_EQ(steps, (QStringList{"up", "down"}));
}
