// Very long labels on the real window: editing them stays quick, one too
// long to edit is kept as it is, and no paste makes a label that long.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <ostream>

#include "framework/FileDialogs.h"
#include "support/MainWindowFixture.h"

namespace {

class LongLabel : public MainWindowTest {
 protected:
  ListboxMergable* Strip() { return w().GridList(); }
  // A click in the middle of a cell; the window then paints, as it does
  // between two clicks of a user.
  void Click(int row, int column) {
    QTest::mouseClick(Strip()->Widget(), Qt::LeftButton, {},
                      Strip()->CellRect(row, column).center());
    QApplication::processEvents();
  }
  fw::TextArea* OpenEditor() {
    fw::TextArea* e = Strip()->ActiveCell();
    return e && e->Visible() ? e : nullptr;
  }
};

// A label without a space in it: the editor of the strip's bottom line
// wraps its lines, and such a run is the costly one to wrap. The whole round
// takes well under a second here; laying the text out again for each
// property of the editor, or wrapping it only between words, takes minutes.
TEST_F(LongLabel, PastingOpeningAndClosingALongWordStayQuick) {
  const QString word(60000, QLatin1Char('x'));
  QElapsedTimer timer;
  timer.start();

  // Pasted into the editor of bottom cell 5, then committed by a click
  // elsewhere.
  Click(1, 5);
  QTest::keyClick(Strip()->Widget(), Qt::Key_Return);
  fw::TextArea* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QApplication::clipboard()->setText(word);
  QTest::keyClick(editor->Editor(), Qt::Key_V, Qt::ControlModifier);
  Click(0, 20);
  ASSERT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(Strip()->Cell(1, 5), word);

  // Opened again by two clicks (the first selects the line, the second
  // opens the edited cell's editor, which wraps its lines), closed again.
  for (int round = 0; round < 2; ++round) {
    Click(1, 5);
    Click(1, 5);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text(), word);
    Click(0, 20);
  }
  // A letter typed at its end.
  Click(1, 5);
  Click(1, 5);
  editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor->Editor(), Qt::Key_End);
  QTest::keyClicks(editor->Editor(), "y");
  Click(0, 20);
  EXPECT_EQ(Strip()->Cell(1, 5), word + "y");
  // Seconds on a loaded machine, minutes with the costly layout; how quick
  // it is, the benchmark measures.
  EXPECT_LT(timer.elapsed(), 60000);
}

// Decision (docs/decisions.md): a label longer than 500,000 characters is
// not opened for editing; it is kept, shown, saved and opened again.
TEST_F(LongLabel, ALabelTooLongToEditIsKeptAndSaidSo) {
  const QString longest(500000, QLatin1Char('a'));
  const QString tooLong = longest + QLatin1Char('b');
  Strip()->Cell(1, 5, longest);
  Strip()->Cell(1, 6, tooLong);

  // The longest that may be edited opens.
  Click(1, 5);
  QTest::keyClick(Strip()->Widget(), Qt::Key_Return);
  ASSERT_NE(OpenEditor(), nullptr);
  EXPECT_EQ(OpenEditor()->Text(), longest);
  Click(0, 20);

  // One character more: said, and no editor, by Return, by a letter, and,
  // once edited before, by a click on its selected line.
  for (int i = 0; i < 3; ++i) fw::MessageBox::Script().Push(fw::MessageBox::OK);
  Click(1, 6);
  QTest::keyClick(Strip()->Widget(), Qt::Key_Return);
  EXPECT_EQ(OpenEditor(), nullptr);
  QTest::keyClick(Strip()->Widget(), Qt::Key_K);
  EXPECT_EQ(OpenEditor(), nullptr);
  Strip()->CellType(1, 6, fw::Listbox::TypeEditableTextArea);
  Click(1, 6);
  EXPECT_EQ(OpenEditor(), nullptr);
  const QString said =
      "This label is longer than 500,000 characters and cannot be edited here. It is kept as it "
      "is: shown, saved and printed.";
  EXPECT_EQ(Shown(), QStringList({said, said, said}));
  EXPECT_EQ(Strip()->Cell(1, 6), tooLong);

  // Saved and opened again whole.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("long.lbl");
  fw::FileDialogs::Script().Push(path);
  w().SavingFiles();
  Strip()->Cell(1, 6, QString());
  fw::FileDialogs::Script().Push(path);
  w().OpeningFiles();
  EXPECT_EQ(Strip()->Cell(1, 6), tooLong);
  EXPECT_EQ(Strip()->Cell(1, 5), longest);
  EXPECT_EQ(Shown(), QStringList({said, said, said}));
}

// The strips' four editors: each strip's own editor over a plain cell and
// its block editor over a pair.
struct EditorCase {
  const char* what;
  int strip;
  bool block;
};
void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.what; }
class PasteIntoAnEditor : public LongLabel, public ::testing::WithParamInterface<EditorCase> {
 protected:
  ListboxMergable* Strip() { return GetParam().strip == 1 ? w().GridList() : w().GridList2(); }
  fw::TextArea* OpenEditor() {
    fw::TextArea* e = Strip()->ActiveCell();
    return e && e->Visible() ? e : nullptr;
  }
  void Click(int row, int column) {
    QTest::mouseClick(Strip()->Widget(), Qt::LeftButton, {},
                      Strip()->CellRect(row, column).center());
    QApplication::processEvents();
  }
  // Opens the editor on cell (0, 10) with Return, as a user does: it
  // shows the cell's text all selected.
  fw::TextArea* EditCell() {
    Click(0, 10);
    QTest::keyClick(Strip()->Widget(), Qt::Key_Return);
    return OpenEditor();
  }

  // Text dragged from another program over the middle of the editor and
  // dropped there, delivered as Qt delivers it: the enter, a move, then the
  // drop. What the editor answered to the move and the drop, and the
  // message boxes shown before the drop returned.
  struct DropSeen {
    bool moved;
    bool dropped;
    Qt::DropAction action;
    QStringList boxesDuring;
  };
  static DropSeen Drop(fw::TextArea& editor, const QString& text) {
    QWidget* viewport = editor.Editor()->viewport();
    const QPoint at = viewport->rect().center();
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    return {move.isAccepted(), drop.isAccepted(), drop.dropAction(), Shown()};
  }
};

// What a refused paste or drop says; the opening of a label too long to
// edit says something else (see ALabelTooLongToEditIsKeptAndSaidSo).
const QString kPasteRefused =
    "This paste would make the label longer than 500,000 characters, so nothing was pasted.";
constexpr int kLongest = 500000;

const EditorCase kEditorCases[] = {
    {"strip 1, a plain cell", 1, false},
    {"strip 1, a pair", 1, true},
    {"strip 2, a plain cell", 2, false},
    {"strip 2, a pair", 2, true},
};

}  // namespace

// Decision (docs/decisions.md): a paste that would make an edited label
// longer than 500,000 characters is refused whole, and said.
TEST_P(PasteIntoAnEditor, APasteThatWouldMakeTheLabelTooLongIsRefusedAndTheEditGoesOn) {
  if (GetParam().block) Strip()->MergeCells(0, 10, 1, 2);
  Click(0, 10);
  QTest::keyClick(Strip()->Widget(), Qt::Key_Return);
  fw::TextArea* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->Editor(), "typed");
  ASSERT_EQ(editor->Text(), "typed");
  const QString& said = kPasteRefused;

  // "ped" selected: what the paste replaces does not count. One character
  // past the longest, by either paste key, and a mebibyte: refused, said,
  // and the edit goes on as it was.
  editor->SelStart(2);
  editor->SelLength(3);
  const struct {
    int length;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
  } refused[] = {{kLongest - 1, Qt::Key_V, Qt::ControlModifier},
                 {kLongest - 1, Qt::Key_Insert, Qt::ShiftModifier},
                 {1 << 20, Qt::Key_V, Qt::ControlModifier}};
  for (const auto& paste : refused) {
    SCOPED_TRACE(paste.length);
    QApplication::clipboard()->setText(QString(paste.length, QLatin1Char('x')));
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    QTest::keyClick(editor->Editor(), paste.key, paste.modifier);
    EXPECT_EQ(OpenEditor(), editor);
    EXPECT_EQ(editor->Text(), "typed");
    EXPECT_EQ(editor->SelText(), "ped");
  }
  EXPECT_EQ(Shown(), QStringList({said, said, said}));

  // Typing goes on. A paste up to the longest is taken, again with the
  // selection it replaces ("ped on") counted out.
  QTest::keyClick(editor->Editor(), Qt::Key_End);
  QTest::keyClicks(editor->Editor(), " on");
  EXPECT_EQ(editor->Text(), "typed on");
  editor->SelStart(2);
  editor->SelLength(6);
  const QString longest(kLongest - 2, QLatin1Char('x'));
  QApplication::clipboard()->setText(longest);
  QTest::keyClick(editor->Editor(), Qt::Key_V, Qt::ControlModifier);
  Click(1, 20);
  EXPECT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(Strip()->Cell(0, 10), "ty" + longest);
  EXPECT_EQ(Shown(), QStringList({said, said, said}));
}

// Decision (docs/decisions.md): a refused paste says that the paste was
// refused, whatever the label held; an empty or short label is not one
// "longer than 500,000 characters".
TEST_P(PasteIntoAnEditor, ARefusedPasteSaysWhatHappenedWhateverTheLabelHeld) {
  if (GetParam().block) Strip()->MergeCells(0, 10, 1, 2);
  const struct {
    const char* label;
    bool atItsEnd;  // the caret at the label's end; else all of it selected, as the edit opens
    int length;
  } cases[] = {
      {"", false, kLongest + 1}, {"abc", false, kLongest + 1}, {"abc", true, kLongest - 2}};
  for (const auto& paste : cases) {
    SCOPED_TRACE(testing::Message() << '"' << paste.label << "\" at its end " << paste.atItsEnd);
    fw::MessageBox::Log().clear();
    Strip()->Cell(0, 10, paste.label);
    fw::TextArea* editor = EditCell();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Text(), paste.label);
    if (paste.atItsEnd) QTest::keyClick(editor->Editor(), Qt::Key_End);
    QApplication::clipboard()->setText(QString(paste.length, QLatin1Char('x')));
    fw::MessageBox::Script().Push(fw::MessageBox::OK);
    QTest::keyClick(editor->Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(OpenEditor(), editor);
    EXPECT_EQ(editor->Text(), paste.label);
    EXPECT_EQ(Shown(), QStringList({kPasteRefused}));
    Click(1, 20);
    EXPECT_EQ(Strip()->Cell(0, 10), paste.label);
  }
}

// Decision (docs/decisions.md): a drop that would make the label too long
// is refused before it is taken. Every move of the drag over the editor is
// refused (Qt's own drag source then drops nothing, and nothing is said);
// a drop that comes all the same, as this test delivers it, is refused so
// the drag's source is told nothing was dropped (a source that moves its
// text deletes it when told Move), and it is said once the drop has
// returned, since a box inside the drop holds the source up. A drop goes in
// at the drop point and replaces nothing: the whole text counts, not the
// selection's place.
TEST_P(PasteIntoAnEditor, ADropThatWouldMakeTheLabelTooLongIsRefusedAndSaidAfterIt) {
  if (GetParam().block) Strip()->MergeCells(0, 10, 1, 2);
  fw::TextArea* editor = EditCell();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->Editor(), "typed");
  editor->SelStart(2);
  editor->SelLength(3);

  // In place of "ped" it would fit; beside the whole of "typed" it does not.
  fw::MessageBox::Script().Push(fw::MessageBox::OK);
  const DropSeen refused = Drop(*editor, QString(kLongest - 4, QLatin1Char('x')));
  EXPECT_FALSE(refused.moved);
  EXPECT_FALSE(refused.dropped);
  EXPECT_EQ(refused.action, Qt::IgnoreAction);
  EXPECT_EQ(refused.boxesDuring, QStringList());
  EXPECT_EQ(editor->Text(), "typed");
  EXPECT_EQ(editor->SelText(), "ped");
  QApplication::processEvents();
  EXPECT_EQ(Shown(), QStringList({kPasteRefused}));
  EXPECT_EQ(OpenEditor(), editor);

  // Up to the longest a drop is taken, at the drop point, and nothing is said.
  const DropSeen taken = Drop(*editor, QString(kLongest - 5, QLatin1Char('x')));
  EXPECT_TRUE(taken.moved);
  EXPECT_TRUE(taken.dropped);
  EXPECT_NE(taken.action, Qt::IgnoreAction);
  QApplication::processEvents();
  EXPECT_EQ(editor->Text().size(), kLongest);
  EXPECT_EQ(QString(editor->Text()).remove(QLatin1Char('x')), "typed");
  EXPECT_EQ(Shown(), QStringList({kPasteRefused}));
  Click(1, 20);
  EXPECT_EQ(Strip()->Cell(0, 10).size(), kLongest);
}

INSTANTIATE_TEST_SUITE_P(LongLabel, PasteIntoAnEditor, ::testing::ValuesIn(kEditorCases));
