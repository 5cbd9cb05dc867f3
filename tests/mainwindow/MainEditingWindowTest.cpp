/*
 * Tests the main editing window: the defaults a new window holds before it is built, the clamping
 * of its print offsets, the single window reached through the class, and how its building lays
 * out, names, nests and hooks up its controls. ProbeWindow lets a test look at the window at two
 * moments: once CreateControls has returned, and when Event_Open begins. Built makes a probe
 * window the way the program makes its window, through the class's implicit instance, after
 * handing it those looks through one-shot statics. It discards implicit windows both before and
 * after, so every test starts and ends with none. RecordingWindow overrides the event handlers to
 * log which handler each control event reaches, and the rest of the tests compare tables of names,
 * texts and pictures against the built window.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Graphics.h"
#include "framework/ImplicitInstance.h"
#include "framework/Picture.h"
#include "framework/Window.h"
#include "mainwindow/MainEditingWindow.h"
#include "mainwindow/resources/PictureCatalogue.h"
#include "support/TestFiles.h"

namespace {

// The real window, with a look at it at two moments of its building: right
// after CreateControls (before any control opened) and when the window's
// own Open begins.
class ProbeWindow : public MainEditingWindow {
 public:
  // What the next probe window made takes as its looks.
  static inline std::function<void(ProbeWindow&)> nextAfterCreateControls, nextAtOpen;

  // std::exchange moves each static look into this window and leaves the static empty, so only the
  // next probe window made takes it. One made later without Built starts with no looks at all.
  ProbeWindow()
      : afterCreateControls(std::exchange(nextAfterCreateControls, {})),
        atOpen(std::exchange(nextAtOpen, {})) {}

  // Run right after the base CreateControls returns, with every control made but none opened yet.
  // Empty means no look is taken.
  std::function<void(ProbeWindow&)> afterCreateControls;
  // Run as Event_Open begins, before the base class opens the window.
  std::function<void(ProbeWindow&)> atOpen;

  // The look runs before the base Event_Open, so it sees the window as it stands when its Open
  // begins. EveryControlOpensBeforeTheWindow and the design-size checks depend on this order.
  void Event_Open() override {
    if (atOpen) atOpen(*this);
    MainEditingWindow::Event_Open();
  }

 protected:
  // The base builds first so the look finds every control already made. The look still comes
  // before the opening layout, which TheStripsCarryTheirDesignValues says changes the strips'
  // columns and rows.
  void CreateControls() override {
    MainEditingWindow::CreateControls();
    if (afterCreateControls) afterCreateControls(*this);
  }
};

// A probe window built as the program builds its window: the one reached
// through the class, so what its building reaches through the class (the
// user patchbays fill its menu) is this window and not a second one. It
// starts without any window an earlier test left, and leaves none behind.
class Built {
 public:
  // The order of steps matters. Old windows are discarded first so that Get makes a new one, and
  // the statics are filled before Get because ProbeWindow's constructor takes them when it runs.
  explicit Built(std::function<void(ProbeWindow&)> afterCreate = {},
                 std::function<void(ProbeWindow&)> atOpen = {}) {
    fw::Window::DiscardImplicitWindows();
    ProbeWindow::nextAfterCreateControls = std::move(afterCreate);
    ProbeWindow::nextAtOpen = std::move(atOpen);
    // Asks for the class's implicit instance made as a ProbeWindow. The cast back to ProbeWindow
    // relies on its having been made as one.
    w_ = static_cast<ProbeWindow*>(&fw::ImplicitInstance<MainEditingWindow>::Get<ProbeWindow>());
  }
  // Discarding again here means the next test's Existing() check finds no window left over from
  // this one.
  ~Built() { fw::Window::DiscardImplicitWindows(); }
  // A copy would discard the implicit windows in its own destructor while the other copy still
  // pointed at the window.
  Built(const Built&) = delete;
  Built& operator=(const Built&) = delete;

  // Lets a test write w->GridList() just as it would with a pointer to the window.
  ProbeWindow* operator->() const { return w_; }
  ProbeWindow& operator*() const { return *w_; }

 private:
  // Not owned here; the window goes away with DiscardImplicitWindows.
  ProbeWindow* w_ = nullptr;
};

// Turns a control's own left, top, width and height into a QRect, so the nesting test can use
// QRect::contains to see whether a child lies within its parent.
QRect Bounds(const fw::Control* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

// ---- Properties

TEST(MainEditingWindow, AWindowJustMadeHoldsTheDefaults) {
  // Default-constructed but never built or opened, so these reads show the values its fields start
  // with.
  MainEditingWindow w;  // not built yet
  EXPECT_EQ(w.mRow(), 0);
  EXPECT_EQ(w.mColumn(), 0);
  EXPECT_FALSE(w.mEditing());
  EXPECT_EQ(w.toRow(), 0);
  EXPECT_EQ(w.toColumn(), 0);
  EXPECT_EQ(w.shift(), 0);
  EXPECT_EQ(w.RowsSelected(), 0);
  EXPECT_EQ(w.FileIsDirty(), 0);
  EXPECT_EQ(w.TheFile(), nullptr);
  EXPECT_EQ(w.TempFile(), nullptr);
  EXPECT_FALSE(w.CancelClicked());
  EXPECT_EQ(w.PrinterSetup(), nullptr);
  EXPECT_EQ(w.ColorClick(), 0);
  EXPECT_FALSE(w.newfile());
  EXPECT_EQ(w.PointAlign(), 0);
  EXPECT_EQ(w.GroupSpacingLocation(), 0);
  // 48 is also the column count each strip carries as designed (see
  // TheStripsCarryTheirDesignValues).
  EXPECT_EQ(w.ColumsCountLabels(), 48);
  EXPECT_EQ(w.PrintTweakTop(), 2);
  EXPECT_EQ(w.PrintTweakBottom(), -2);
}

// Decision (docs/decisions.md): print offsets clamp at -128..127.
TEST(MainEditingWindow, PrintOffsetsAreClampedToEightBitsNeverWrapped) {
  // stored is the value set through the setter; held is what the getter must then return.
  struct Case {
    int stored;
    int held;
  };
  // The cases cover both ends of the range and both int extremes. For example, 128 wrapped to
  // eight bits would read -128, but clamping gives 127. INT_MIN is written as -2147483647 - 1
  // because the literal 2147483648 does not fit in an int.
  const Case cases[] = {{0, 0},
                        {5, 5},
                        {-7, -7},
                        {127, 127},
                        {128, 127},
                        {1000, 127},
                        {-128, -128},
                        {-129, -128},
                        {-100000, -128},
                        {2147483647, 127},
                        {-2147483647 - 1, -128}};
  // A single window serves every case. Each setter call overwrites the value before, so the order
  // of the cases does not matter.
  MainEditingWindow w;
  // Top and bottom take the same value; the streamed stored value names the failing case in the
  // output.
  for (const Case& c : cases) {
    w.PrintTweakTop(c.stored);
    w.PrintTweakBottom(c.stored);
    EXPECT_EQ(w.PrintTweakTop(), c.held) << c.stored;
    EXPECT_EQ(w.PrintTweakBottom(), c.held) << c.stored;
  }
  // One step up from the top of the range stays there.
  w.PrintTweakTop(127);
  // 127 + 1 = 128 is clamped back to 127, so repeated steps up stop at the top instead of jumping
  // to -128.
  w.PrintTweakTop(w.PrintTweakTop() + 1);
  EXPECT_EQ(w.PrintTweakTop(), 127);
}

// The first ASSERT holds only if no earlier test left a window; Built's destructor and the discard
// at the end of this test keep that true for the tests that follow.
TEST(MainEditingWindow, ReachedThroughItsClassItIsMadeOnce) {
  ASSERT_EQ(MainEditingWindow::Existing(), nullptr);
  MainEditingWindow& first = MainEditingWindow::Instance();
  EXPECT_EQ(MainEditingWindow::Existing(), &first);
  EXPECT_TRUE(first.Constructed());
  // Changing state on the first reference and reading it back through the second proves both are
  // the same object. A fresh window would read 0 for both values.
  first.mRow(1);
  first.FileIsDirty(1);
  MainEditingWindow& second = MainEditingWindow::Instance();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.mRow(), 1);
  EXPECT_EQ(second.FileIsDirty(), 1);
  // After the discard Existing() is null again, so a later Instance() makes a new window.
  fw::Window::DiscardImplicitWindows();
  EXPECT_EQ(MainEditingWindow::Existing(), nullptr);
}

// ---- Building

TEST(MainEditingWindow, BeforeItsOpenTheWindowHasItsDesignSizeTitleAndBackdrop) {
  // Set inside the look, so the test fails if Event_Open never ran; otherwise the checks inside
  // the look would be skipped without any failure.
  bool sawOpen = false;
  auto w = Built({}, [&](ProbeWindow& at) {
    sawOpen = true;
    // Checked as Open begins, so these are the design values, not values changed by a later
    // resize.
    EXPECT_EQ(at.Width(), 1920);
    EXPECT_EQ(at.Height(), 900);
    EXPECT_EQ(at.Title(), "Quorvin Version 2.0");
    EXPECT_EQ(at.MinWidth(), 256);
    EXPECT_EQ(at.MinHeight(), 256);
    EXPECT_EQ(at.MaxWidth(), 1920);
    EXPECT_EQ(at.MaxHeight(), 1080);
    EXPECT_TRUE(at.Resizeable());
    EXPECT_EQ(at.Frame(), fw::Window::FrameDocument);
    EXPECT_FALSE(at.HasBackColor());
    ASSERT_NE(at.Backdrop(), nullptr);
    EXPECT_EQ(at.Backdrop(), PictureCatalogue::MainBackground3());
    // The defaults survive the building.
    EXPECT_EQ(at.ColumsCountLabels(), 48);
    EXPECT_EQ(at.PrintTweakTop(), 2);
    EXPECT_EQ(at.PrintTweakBottom(), -2);
  });
  EXPECT_TRUE(sawOpen);
  // Its size stays within the bounds.
  w->SetBounds(0, 0, 100, 5000);
  EXPECT_EQ(w->Width(), 256);
  EXPECT_EQ(w->Height(), 1080);
  w->SetBounds(0, 0, 4000, 10);
  EXPECT_EQ(w->Width(), 1920);
  EXPECT_EQ(w->Height(), 256);
}

// The look at Open's start lists every control that has not opened yet.
TEST(MainEditingWindow, EveryControlOpensBeforeTheWindow) {
  std::vector<QString> notOpen;
  size_t count = 0;
  auto w = Built({}, [&](ProbeWindow& at) {
    // Kept so the test can show the list was not empty; an empty control list would otherwise pass
    // with nothing checked.
    count = at.Controls().size();
    for (fw::Control* c : at.Controls())
      if (!c->IsOpen()) notOpen.push_back(c->Name());
  });
  EXPECT_GT(count, 0u);
  // gtest evaluates the streamed message only when the check fails, so front() is called only on a
  // list that is not empty. It names the first control that is not open.
  EXPECT_TRUE(notOpen.empty()) << notOpen.front().toStdString();
}

// One row per control of the first three batches, in creation order: its
// name, its accessor (whose return type must be the control's class) and a
// check that the registered control is of that class.
struct ControlRow {
  // The name the control is registered under and also the name of its accessor.
  const char* name;
  // Returns the control through its accessor as the base type, so that rows of different classes
  // fit in one table.
  std::function<fw::Control*(const MainEditingWindow&)> accessor;
  // dynamic_cast test that the control registered under the name really is of the accessor's
  // class.
  std::function<bool(fw::Control*)> isOfClass;
};

// The formatter takes the stringized name for a directive.
// clang-format off
#define ROW(Name, Class)                                                    \
  ControlRow {                                                              \
    #Name,                                                                  \
        [](const MainEditingWindow& w) -> fw::Control* {                    \
          static_assert(std::is_same_v<decltype(w.Name()), Class*>);        \
          return w.Name();                                                  \
        },                                                                  \
        [](fw::Control* c) { return dynamic_cast<Class*>(c) != nullptr; }   \
  }
// clang-format on

const std::vector<ControlRow>& FirstBatches() {
  // Built once, on the first call. Row i must be the i-th control made, and the ROW macro's
  // static_assert ties each accessor's return type to the class in its row at compile time.
  static const std::vector<ControlRow> rows = {
      // The patchbay picture's accessor is private: looked up by name only.
      {"CanvasPatchbay",
       [](const MainEditingWindow& w) -> fw::Control* {
         // ControlAs looks the control up by name and checks its class.
         // AnAccessorRefusesAControlOfAnotherClass shows the exceptions it throws.
         return w.ControlAs<fw::Canvas>("CanvasPatchbay");
       },
       [](fw::Control* c) { return dynamic_cast<fw::Canvas*>(c) != nullptr; }},
      ROW(Canvas2, fw::Canvas),
      ROW(TextClientName, fw::TextField),
      ROW(CientNameLabel, fw::Label),
      ROW(GridList, ListboxMergable),
      ROW(MergedLBEF1, MergedLBEF),
      ROW(GridListPatchPoints, fw::Listbox),
      ROW(GridList2, ListboxMergable),
      ROW(MergedLBEF2, MergedLBEF),
      ROW(GridListPatchPoints2, fw::Listbox),
      ROW(TextPatchbayNumber, fw::TextField),
      ROW(CientPatchbayLabel1, fw::Label),
      ROW(TextClientNotes, fw::TextArea),
      ROW(RectangleHelp, fw::Rectangle),
      ROW(Rectangle10, fw::Rectangle),
      ROW(CanvasWidth1, fw::Canvas),
      ROW(CanvasHeight1, fw::Canvas),
      ROW(CanvasGaps1, fw::Canvas),
      ROW(CanvasPoints1, fw::Canvas),
      ROW(CanvasFonts3, fw::Canvas),
      ROW(CanvasSystemSpacing1, fw::Canvas),
      ROW(CanvasPrintingBottom1, fw::Canvas),
      ROW(CanvasPrintingTop1, fw::Canvas),
      ROW(CanvasHelp, fw::Canvas),
      ROW(CanvasHelp1, fw::Canvas),
      ROW(CanvasHelp3, fw::Canvas),
      ROW(CanvasHelp2, fw::Canvas),
      ROW(CanvasHelp5, fw::Canvas),
      ROW(CanvasHelp4, fw::Canvas),
      ROW(HelpLabel14, fw::Label),
      ROW(HelpLabel13, fw::Label),
      ROW(HelpLabel12, fw::Label),
      ROW(HelpLabel11, fw::Label),
      ROW(HelpLabel10, fw::Label),
      ROW(HelpLabel9, fw::Label),
      ROW(HelpLabel24, fw::Label),
      ROW(HelpLabel25, fw::Label),
      ROW(HelpLabel22, fw::Label),
      ROW(HelpLabel23, fw::Label),
      ROW(HelpLabel21, fw::Label),
      ROW(HelpLabel20, fw::Label),
      ROW(HelpLabel19, fw::Label),
      ROW(HelpLabel18, fw::Label),
      ROW(Rectangle11, fw::Rectangle),
      ROW(CanvasHelp14, fw::Canvas),
      ROW(CanvasFonts5, fw::Canvas),
      ROW(CanvasFontsSelect2, fw::Canvas),
      ROW(CanvasFontsPoints2, fw::Canvas),
      ROW(CanvasFonts6, fw::Canvas),
      ROW(CanvasFontsSelect3, fw::Canvas),
      ROW(CanvasFontsPoints1, fw::Canvas),
      ROW(CanvasFonts1, fw::Canvas),
      ROW(CanvasFontsSelect1, fw::Canvas),
      ROW(CanvasHelp8, fw::Canvas),
      ROW(CanvasHelp6, fw::Canvas),
      ROW(CanvasHelp7, fw::Canvas),
      ROW(HelpLabel30, fw::Label),
      ROW(HelpLabel31, fw::Label),
      ROW(HelpLabel15, fw::Label),
      ROW(HelpLabel16, fw::Label),
      ROW(HelpLabel17, fw::Label),
      ROW(HelpLabel28, fw::Label),
      ROW(HelpLabel27, fw::Label),
      ROW(HelpLabel26, fw::Label),
      ROW(CientNotesLabel, fw::Label),
      ROW(HiddenCanvas, fw::Canvas),
      ROW(OpenValueWindow, fw::PushButton),
      ROW(LabelTextRow3, fw::Label),
      ROW(LabelTextGrid, fw::Label),
      ROW(LabelTextColumn1, fw::Label),
      ROW(LabelTextRow1, fw::Label),
      ROW(LabelTextColumn, fw::Label),
      ROW(LabelTextRow, fw::Label),
      ROW(TextRowCurrent, fw::TextField),
      ROW(TextColumn1, fw::TextField),
      ROW(TextRow1, fw::TextField),
      ROW(TextGridSelected, fw::TextField),
      ROW(TextColumn, fw::TextField),
      ROW(TextRow, fw::TextField),
      ROW(LineInfo, fw::TextArea),
      ROW(LineInfoY, fw::TextArea),
      ROW(LineInfoX, fw::TextArea),
      ROW(TestPring, fw::PushButton),
      ROW(Rectangle1, fw::Rectangle),
      ROW(LabelSpacingCanvas, fw::Canvas),
  };
  // Returns the same static table on every call.
  return rows;
}

// For each row it checks five things: lookup by name, the class, that the accessor gives the same
// pointer, the name the control reports, and its place in creation order.
TEST(MainEditingWindow, EveryControlIsMadeInOrderUnderItsNameAsItsAccessorsClass) {
  auto w = Built();
  const auto& rows = FirstBatches();
  // The window makes more controls after these batches, so Controls() may be longer than the
  // table. This ASSERT also makes Controls()[i] valid for every row.
  ASSERT_GE(w->Controls().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& r = rows[i];
    SCOPED_TRACE(r.name);
    fw::Control* byName = w->_ControlByName(r.name);
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(r.isOfClass(byName));
    EXPECT_EQ(r.accessor(*w), byName);
    EXPECT_EQ(byName->Name(), r.name);
    // Controls() is in creation order, so index i must hold row i's control.
    EXPECT_EQ(w->Controls()[i], byName) << "made at " << i;
  }
}

// Both faults throw instead of returning null: a wrong class throws TypeMismatchException and an
// unknown name throws NilObjectException.
TEST(MainEditingWindow, AnAccessorRefusesAControlOfAnotherClass) {
  auto w = Built();
  EXPECT_THROW(w->ControlAs<fw::Label>("GridList"), fw::TypeMismatchException);
  EXPECT_THROW(w->ControlAs<fw::Canvas>("NoSuchControl"), fw::NilObjectException);
}

TEST(MainEditingWindow, AControlNamedAsParentHoldsItsChildren) {
  struct Nesting {
    const char* child;
    // The parent's name, or "" when the control lies directly on the window.
    const char* parent;  // "" for the window
  };
  const Nesting expected[] = {
      {"TextClientName", ""},
      {"GridList", ""},
      {"MergedLBEF1", "GridList"},
      {"MergedLBEF2", "GridList2"},
      {"GridListPatchPoints2", ""},
      {"TextClientNotes", ""},
      {"RectangleHelp", ""},
      {"Rectangle10", "RectangleHelp"},
      {"CanvasHelp4", "Rectangle10"},
      {"HelpLabel14", "RectangleHelp"},
      {"Rectangle11", "RectangleHelp"},
      {"CanvasHelp14", "Rectangle11"},
      {"HelpLabel31", "RectangleHelp"},
      {"HelpLabel26", "RectangleHelp"},
      {"HiddenCanvas", ""},
      {"TestPring", "HiddenCanvas"},
      {"TextRow", "HiddenCanvas"},
      {"LineInfoX", "HiddenCanvas"},
      {"LabelTextRow3", "HiddenCanvas"},
      {"Rectangle1", ""},
      {"LabelSpacingCanvas", "Rectangle1"},
  };
  // Problems are collected inside the look and reported afterwards, so one bad control does not
  // hide the rest, and a failure is recorded even though the look cannot ASSERT.
  std::vector<QString> problems;
  auto w = Built([&](ProbeWindow& at) {
    for (const Nesting& n : expected) {
      fw::Control* c = at._ControlByName(n.child);
      // A missing child and a child with no parent both give an empty name, so the first fails
      // unless it was expected on the window.
      const QString parent = c && c->Parent() ? c->Parent()->Name() : QString();
      // Example: if CanvasHelp4 lay in RectangleHelp instead of Rectangle10, this would record
      // "CanvasHelp4 lies in 'RectangleHelp'".
      if (parent != QLatin1String(n.parent))
        problems.push_back(QStringLiteral("%1 lies in '%2'").arg(n.child, parent));
    }
    // Every nested control lies within its parent, which was made before it.
    const auto& all = at.Controls();
    // The checks below run over every registered control, not only those in the table.
    for (size_t i = 0; i < all.size(); ++i) {
      fw::Control* parent = all[i]->Parent();
      if (!parent) continue;
      const auto at_ = std::find(all.begin(), all.end(), parent);
      // A parent not found in Controls(), or found at or after the child's own index, means it was
      // not made before the child.
      if (at_ == all.end() || size_t(at_ - all.begin()) >= i)
        problems.push_back(all[i]->Name() + " is made before its parent");
      // QRect::contains(QRect) is true only when the whole child rectangle lies inside the
      // parent's, edges included.
      if (!Bounds(parent).contains(Bounds(all[i])))
        problems.push_back(all[i]->Name() + " sticks out of " + parent->Name());
      // The Qt widget parent must be the parent control's widget as well, or the child would not
      // be drawn inside it.
      if (all[i]->Widget()->parentWidget() != parent->Widget())
        problems.push_back(all[i]->Name() + " is not shown inside " + parent->Name());
    }
  });
  // Each problem becomes a separate non-fatal failure.
  for (const QString& p : problems) ADD_FAILURE() << p.toStdString();
}

// ---- Event hookups

// Records which handler each control event reaches.
class RecordingWindow : public MainEditingWindow {
 public:
  // One entry per handler call, in order: the handler's name and the control it was passed.
  std::vector<std::pair<QString, fw::Control*>> calls;
  // Always returns false, and the handlers that return bool pass this back as their own result.
  bool Rec(const char* handler, fw::Control* c) {
    calls.emplace_back(handler, c);
    return false;
  }

  // Each override only logs its own name and its control, so the test can tell which handler an
  // event reached.
  void TextClientName_LostFocus(fw::TextField* c) override { Rec("TextClientName_LostFocus", c); }
  void TextClientName_TextChange(fw::TextField* c) override { Rec("TextClientName_TextChange", c); }
  void GridList_DoubleClick(ListboxMergable* c) override { Rec("GridList_DoubleClick", c); }
  bool GridList_CellClick(ListboxMergable* c, int, int, int, int) override {
    return Rec("GridList_CellClick", c);
  }
  bool GridList_CellBackgroundPaint(ListboxMergable* c, fw::Graphics&, int, int, bool) override {
    return Rec("GridList_CellBackgroundPaint", c);
  }
  void GridList_CellAction(ListboxMergable* c, int, int) override { Rec("GridList_CellAction", c); }
  bool GridList_KeyDown(ListboxMergable* c, const QString&) override {
    return Rec("GridList_KeyDown", c);
  }
  void GridList_Open(ListboxMergable* c) override { Rec("GridList_Open", c); }
  bool GridList_CellKeyDown(ListboxMergable* c, int, int, const QString&) override {
    return Rec("GridList_CellKeyDown", c);
  }
  bool MergedLBEF1_KeyDown(MergedLBEF* c, const QString&) override {
    return Rec("MergedLBEF1_KeyDown", c);
  }
  void GridList_CellGotFocus(ListboxMergable* c, int, int) override {
    Rec("GridList_CellGotFocus", c);
  }
  bool GridListPatchPoints_CellTextPaint(fw::Listbox* c, fw::Graphics&, int, int, int,
                                         int) override {
    return Rec("GridListPatchPoints_CellTextPaint", c);
  }
  bool GridListPatchPoints_CellBackgroundPaint(fw::Listbox* c, fw::Graphics&, int, int) override {
    return Rec("GridListPatchPoints_CellBackgroundPaint", c);
  }
  void GridListPatchPoints_Open(fw::Listbox* c) override { Rec("GridListPatchPoints_Open", c); }
  void GridList2_DoubleClick(ListboxMergable* c) override { Rec("GridList2_DoubleClick", c); }
  bool GridList2_CellClick(ListboxMergable* c, int, int, int, int) override {
    return Rec("GridList2_CellClick", c);
  }
  bool GridList2_CellBackgroundPaint(ListboxMergable* c, fw::Graphics&, int, int, bool) override {
    return Rec("GridList2_CellBackgroundPaint", c);
  }
  void GridList2_CellAction(ListboxMergable* c, int, int) override {
    Rec("GridList2_CellAction", c);
  }
  bool GridList2_KeyDown(ListboxMergable* c, const QString&) override {
    return Rec("GridList2_KeyDown", c);
  }
  void GridList2_Open(ListboxMergable* c) override { Rec("GridList2_Open", c); }
  bool GridList2_CellKeyDown(ListboxMergable* c, int, int, const QString&) override {
    return Rec("GridList2_CellKeyDown", c);
  }
  bool MergedLBEF2_KeyDown(MergedLBEF* c, const QString&) override {
    return Rec("MergedLBEF2_KeyDown", c);
  }
  void GridList2_CellGotFocus(ListboxMergable* c, int, int) override {
    Rec("GridList2_CellGotFocus", c);
  }
  bool GridListPatchPoints2_CellTextPaint(fw::Listbox* c, fw::Graphics&, int, int, int,
                                          int) override {
    return Rec("GridListPatchPoints2_CellTextPaint", c);
  }
  bool GridListPatchPoints2_CellBackgroundPaint(fw::Listbox* c, fw::Graphics&, int, int) override {
    return Rec("GridListPatchPoints2_CellBackgroundPaint", c);
  }
  void GridListPatchPoints2_Open(fw::Listbox* c) override { Rec("GridListPatchPoints2_Open", c); }
  void TextPatchbayNumber_LostFocus(fw::TextField* c) override {
    Rec("TextPatchbayNumber_LostFocus", c);
  }
  void TextPatchbayNumber_TextChange(fw::TextField* c) override {
    Rec("TextPatchbayNumber_TextChange", c);
  }
  void TextClientNotes_LostFocus(fw::TextArea* c) override { Rec("TextClientNotes_LostFocus", c); }
  void TextClientNotes_TextChange(fw::TextArea* c) override {
    Rec("TextClientNotes_TextChange", c);
  }
  void OpenValueWindow_Action(fw::PushButton* c) override { Rec("OpenValueWindow_Action", c); }
  void TestPring_Action(fw::PushButton* c) override { Rec("TestPring_Action", c); }
};

TEST(MainEditingWindow, EachControlEventReachesItsOwnHandlerWithTheControl) {
  // Built through Construct on a plain instance, not through the class's implicit instance, and
  // never opened.
  RecordingWindow w;
  w.Construct();
  // The paint events need a Graphics to draw on; the small picture supplies one that lives until
  // the end of the test, since the lambdas hold g by reference.
  fw::Picture picture(40, 30);
  fw::Graphics g = picture.Graphics();
  struct Hookup {
    const char* control;
    const char* handler;
    // Raises the event directly on the control, without any real input.
    std::function<void(RecordingWindow&)> raise;
  };
  // Each control event and the handler it must reach. The argument values are arbitrary, since the
  // recording handlers ignore them.
  const Hookup hookups[] = {
      {"TextClientName", "TextClientName_LostFocus",
       [](RecordingWindow& w) { w.TextClientName()->onLostFocus(); }},
      {"TextClientName", "TextClientName_TextChange",
       [](RecordingWindow& w) { w.TextClientName()->onTextChange(); }},
      {"GridList", "GridList_DoubleClick",
       [](RecordingWindow& w) { w.GridList()->onDoubleClick(); }},
      {"GridList", "GridList_CellClick",
       [](RecordingWindow& w) { w.GridList()->onCellClick(0, 1, 2, 3); }},
      {"GridList", "GridList_CellBackgroundPaint",
       [&g](RecordingWindow& w) { w.GridList()->onCellBackgroundPaint(g, 0, 1, false); }},
      {"GridList", "GridList_CellAction",
       [](RecordingWindow& w) { w.GridList()->onCellAction(0, 1); }},
      {"GridList", "GridList_KeyDown", [](RecordingWindow& w) { w.GridList()->onKeyDown("a"); }},
      {"GridList", "GridList_Open", [](RecordingWindow& w) { w.GridList()->onOpen(); }},
      {"GridList", "GridList_CellKeyDown",
       [](RecordingWindow& w) { w.GridList()->onCellKeyDown(0, 1, "a"); }},
      {"MergedLBEF1", "MergedLBEF1_KeyDown",
       [](RecordingWindow& w) { w.MergedLBEF1()->onKeyDown("a"); }},
      {"GridList", "GridList_CellGotFocus",
       [](RecordingWindow& w) { w.GridList()->onCellGotFocus(0, 1); }},
      {"GridListPatchPoints", "GridListPatchPoints_CellTextPaint",
       [&g](RecordingWindow& w) { w.GridListPatchPoints()->onCellTextPaint(g, 0, 1, 2, 3); }},
      {"GridListPatchPoints", "GridListPatchPoints_CellBackgroundPaint",
       [&g](RecordingWindow& w) { w.GridListPatchPoints()->onCellBackgroundPaint(g, 0, 1); }},
      {"GridListPatchPoints", "GridListPatchPoints_Open",
       [](RecordingWindow& w) { w.GridListPatchPoints()->onOpen(); }},
      {"GridList2", "GridList2_DoubleClick",
       [](RecordingWindow& w) { w.GridList2()->onDoubleClick(); }},
      {"GridList2", "GridList2_CellClick",
       [](RecordingWindow& w) { w.GridList2()->onCellClick(0, 1, 2, 3); }},
      {"GridList2", "GridList2_CellBackgroundPaint",
       [&g](RecordingWindow& w) { w.GridList2()->onCellBackgroundPaint(g, 0, 1, true); }},
      {"GridList2", "GridList2_CellAction",
       [](RecordingWindow& w) { w.GridList2()->onCellAction(0, 1); }},
      {"GridList2", "GridList2_KeyDown", [](RecordingWindow& w) { w.GridList2()->onKeyDown("a"); }},
      {"GridList2", "GridList2_Open", [](RecordingWindow& w) { w.GridList2()->onOpen(); }},
      {"GridList2", "GridList2_CellKeyDown",
       [](RecordingWindow& w) { w.GridList2()->onCellKeyDown(0, 1, "a"); }},
      {"MergedLBEF2", "MergedLBEF2_KeyDown",
       [](RecordingWindow& w) { w.MergedLBEF2()->onKeyDown("a"); }},
      {"GridList2", "GridList2_CellGotFocus",
       [](RecordingWindow& w) { w.GridList2()->onCellGotFocus(0, 1); }},
      {"GridListPatchPoints2", "GridListPatchPoints2_CellTextPaint",
       [&g](RecordingWindow& w) { w.GridListPatchPoints2()->onCellTextPaint(g, 0, 1, 2, 3); }},
      {"GridListPatchPoints2", "GridListPatchPoints2_CellBackgroundPaint",
       [&g](RecordingWindow& w) { w.GridListPatchPoints2()->onCellBackgroundPaint(g, 0, 1); }},
      {"GridListPatchPoints2", "GridListPatchPoints2_Open",
       [](RecordingWindow& w) { w.GridListPatchPoints2()->onOpen(); }},
      {"TextPatchbayNumber", "TextPatchbayNumber_LostFocus",
       [](RecordingWindow& w) { w.TextPatchbayNumber()->onLostFocus(); }},
      {"TextPatchbayNumber", "TextPatchbayNumber_TextChange",
       [](RecordingWindow& w) { w.TextPatchbayNumber()->onTextChange(); }},
      {"TextClientNotes", "TextClientNotes_LostFocus",
       [](RecordingWindow& w) { w.TextClientNotes()->onLostFocus(); }},
      {"TextClientNotes", "TextClientNotes_TextChange",
       [](RecordingWindow& w) { w.TextClientNotes()->onTextChange(); }},
      {"OpenValueWindow", "OpenValueWindow_Action",
       [](RecordingWindow& w) { w.OpenValueWindow()->onAction(); }},
      {"TestPring", "TestPring_Action", [](RecordingWindow& w) { w.TestPring()->onAction(); }},
  };
  // The calls are cleared before each event so that only what this event caused is counted.
  for (const Hookup& h : hookups) {
    SCOPED_TRACE(h.handler);
    w.calls.clear();
    h.raise(w);
    // Exactly one call: the event reached no handler twice and reached no other handler as well.
    ASSERT_EQ(w.calls.size(), 1u);
    EXPECT_EQ(w.calls[0].first, h.handler);
    // The control passed must be the one registered under the row's name, which is what the
    // handler receives.
    EXPECT_EQ(w.calls[0].second, w._ControlByName(h.control));
  }
}

// ---- Help panel

TEST(MainEditingWindow, TheHelpPanelReadsExactlyAndIsHiddenAtStart) {
  struct Text {
    const char* label;
    const char* text;
  };
  // The texts are compared exactly, trailing "\r" and spelling included.
  const Text texts[] = {
      {"HelpLabel18", "The height of your label strip in millimeters."},
      {"HelpLabel19", "The spacing between and size of your patchpoint in millimeters.\r"},
      {"HelpLabel20", "The numberof patchpoints per row.\r"},
      {"HelpLabel21", "Spacing in the middle between groups of patchpoints in millimeters.\r"},
      {"HelpLabel23", "Move top text down from line when printing.\r"},
      {"HelpLabel22", "Move bottom text up from line when printing.\r"},
      {"HelpLabel25", "Allows you to pick from pre designed patchbay spacings."},
      {"HelpLabel24", "Allows you to save and recall your own label spacings.\r"},
      {"HelpLabel9", "Copy label or section of labels.\r"},
      {"HelpLabel10", "Paste label or section of labels.\r"},
      {"HelpLabel11", "Unmerge label from pair."},
      {"HelpLabel12", "Merge label to right into pair.\r"},
      {"HelpLabel13", "Draw line to the left of patchpoint label."},
      {"HelpLabel14", "Erase line to the left of patchpoint label."},
      {"HelpLabel15", "Bold currently selected text."},
      {"HelpLabel16", "Increase font size by 1 point."},
      {"HelpLabel17", "Decrease font size by 1 point."},
      {"HelpLabel28", "Pick from a list of instaled fonts."},
      {"HelpLabel27", "Currently recalled or selected font."},
      {"HelpLabel26", "Current size of font."},
      {"HelpLabel31", "Background color options.\r"},
      {"HelpLabel30", "Help On/Off.\r"},
  };
  auto w = Built();
  QWidget* content = w->ContentWidget();
  // Both the panel's own flag and its widget's visibility relative to the content are checked.
  EXPECT_FALSE(w->RectangleHelp()->Visible());
  EXPECT_FALSE(w->RectangleHelp()->Widget()->isVisibleTo(content));
  for (const Text& t : texts) {
    SCOPED_TRACE(t.label);
    auto* label = w->ControlAs<fw::Label>(t.label);
    // The table holds UTF-8 literals, and fromUtf8 turns each into the QString it is compared
    // with.
    EXPECT_EQ(label->Text(), QString::fromUtf8(t.text));
    EXPECT_EQ(label->Height(), 16);
    EXPECT_TRUE(label->Bold());
    // Each label is in the hidden help panel, so it is not visible relative to the content widget.
    EXPECT_FALSE(label->Widget()->isVisibleTo(content));
  }
  // Help tags are set only on some canvases; CanvasHelp's is empty.
  EXPECT_EQ(w->CanvasPrintingTop1()->HelpTag(), "Adjust Top Text Down");
  EXPECT_EQ(w->CanvasPrintingBottom1()->HelpTag(), "Adjust BottomText Up");
  EXPECT_EQ(w->CanvasSystemSpacing1()->HelpTag(), "System Spacing");
  EXPECT_EQ(w->CanvasFonts3()->HelpTag(), "User Spacing");
  EXPECT_EQ(w->CanvasHelp()->HelpTag(), "");
}

// Each help canvas must show the same picture the toolbar button it explains shows.
TEST(MainEditingWindow, EachHelpPictureIsTheToolbarsPictureItExplains) {
  using Pic = PictureCatalogue::PicturePtr (*)();
  using P = PictureCatalogue;
  struct Row {
    const char* canvas;
    Pic picture;
  };
  // Each row pairs a canvas with the catalogue function whose result its backdrop must equal.
  const Row rows[] = {
      {"CanvasHeight1", &P::Height},
      {"CanvasWidth1", &P::Width},
      {"CanvasPoints1", &P::Points},
      {"CanvasGaps1", &P::Groups},
      {"CanvasPrintingTop1", &P::PrintingTop},
      {"CanvasPrintingBottom1", &P::PrintingBottom},
      {"CanvasSystemSpacing1", &P::computer_edit},
      {"CanvasFonts3", &P::user_add},
      {"CanvasHelp", &P::page_copy},
      {"CanvasHelp1", &P::page_paste},
      {"CanvasHelp2", &P::shape_align_left},
      {"CanvasHelp3", &P::shape_align_center},
      {"CanvasHelp4", &P::draw_line},
      {"CanvasHelp5", &P::draw_eraser},
      {"CanvasHelp7", &P::text_bold},
      // Crosswise, as on the toolbar: the larger-font text beside "decrease".
      {"CanvasHelp6", &P::font_size_decrease},
      {"CanvasHelp8", &P::font_size_increase},
      {"CanvasFontsSelect1", &P::font_go},
      {"CanvasFonts1", &P::font},
      {"CanvasFontsPoints1", &P::font_subscript},
      {"CanvasFontsSelect2", &P::White},
      {"CanvasFontsSelect3", &P::Green},
      {"CanvasFonts5", &P::Yellow},
      {"CanvasFonts6", &P::Blue},
      {"CanvasFontsPoints2", &P::Orange},
      {"CanvasHelp14", &P::help},
      // Outside the help panel.
      {"CanvasPatchbay", &P::Patchbay},
      {"Canvas2", &P::ToolbarBackground},
  };
  auto w = Built();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.canvas);
    auto* canvas = w->ControlAs<fw::Canvas>(r.canvas);
    // ASSERT first, so a canvas with no backdrop fails here, before it is compared with the
    // catalogue's picture.
    ASSERT_NE(canvas->Backdrop(), nullptr);
    EXPECT_EQ(canvas->Backdrop(), r.picture());
  }
  // These two panels have no picture of their own.
  EXPECT_EQ(w->HiddenCanvas()->Backdrop(), nullptr);
  EXPECT_EQ(w->LabelSpacingCanvas()->Backdrop(), nullptr);
}

// ---- Strips, fields and hidden panels

TEST(MainEditingWindow, TheStripsCarryTheirDesignValues) {
  // Columns, rows and left edge as designed, before the opening layout
  // changes them.
  auto w = Built([](ProbeWindow& built) {
    // Checked in the look after CreateControls, before the opening layout changes these values.
    for (ListboxMergable* strip : {built.GridList(), built.GridList2()}) {
      EXPECT_EQ(strip->ColumnCount(), 48);
      EXPECT_EQ(strip->ListCount(), 0);
      EXPECT_EQ(strip->Left(), 175);
    }
  });
  // These properties are read once the window is fully built.
  for (ListboxMergable* strip : {w->GridList(), w->GridList2()}) {
    SCOPED_TRACE(strip->Name().toStdString());
    EXPECT_EQ(strip->TextSize(), 10);
    EXPECT_EQ(strip->SelectionType(), 1);
    EXPECT_FALSE(strip->HasHeading());
    EXPECT_FALSE(strip->Hierarchical());
    EXPECT_FALSE(strip->ColumnsResizable());
    EXPECT_FALSE(strip->ScrollBarVertical());
    EXPECT_FALSE(strip->ScrollBarHorizontal());
    EXPECT_EQ(strip->GridLinesHorizontal(), 1);
    EXPECT_EQ(strip->GridLinesVertical(), 1);
    EXPECT_TRUE(strip->WrapByDefault());
    EXPECT_TRUE(strip->Enabled());
    EXPECT_EQ(strip->NodeLineColor(), fw::RGB(162, 162, 162));
    EXPECT_EQ(strip->BackColor(), 0u);
  }
  // The two strips share their left edge and differ only in their top, 190 against 305, which puts
  // the second 115 lower.
  EXPECT_EQ(w->GridList()->Top(), 190);
  EXPECT_EQ(w->GridList2()->Top(), 305);
  // The strips of point numbers are disabled and have no border, with a height of 30.
  for (fw::Listbox* numbers : {w->GridListPatchPoints(), w->GridListPatchPoints2()}) {
    SCOPED_TRACE(numbers->Name().toStdString());
    EXPECT_FALSE(numbers->Enabled());
    EXPECT_TRUE(numbers->Bold());
    EXPECT_FALSE(numbers->Border());
    EXPECT_EQ(numbers->Height(), 30);
  }
}

TEST(MainEditingWindow, EachStripsEditorIsRegisteredWithItAndWaitsHidden) {
  auto w = Built();
  struct Pair {
    ListboxMergable* strip;
    MergedLBEF* editor;
  };
  // Each strip is checked with its own editor: GridList with MergedLBEF1, GridList2 with
  // MergedLBEF2.
  for (const Pair& p :
       {Pair{w->GridList(), w->MergedLBEF1()}, Pair{w->GridList2(), w->MergedLBEF2()}}) {
    SCOPED_TRACE(p.editor->Name().toStdString());
    // Between edits the editor is hidden, out of its strip.
    EXPECT_FALSE(p.editor->Visible());
    // Not placed inside its strip, but linked to it through the LB field.
    EXPECT_NE(p.editor->Parent(), p.strip);
    EXPECT_EQ(p.editor->LB, p.strip);
    // An edit of a merged block opens this strip's own editor over it.
    p.strip->AddRow();
    p.strip->AddRow();
    p.strip->Cell(1, 4, "Mix");
    // The block starts at column 4 and spans two columns, so column 5 lies inside it, and editing
    // (1, 5) must show the block's text, "Mix".
    p.strip->MergeCells(1, 4, 1, 2);
    p.strip->EditCell(1, 5);
    EXPECT_EQ(p.strip->ActiveCell(), p.editor);
    EXPECT_TRUE(p.editor->Visible());
    EXPECT_EQ(p.editor->Text(), "Mix");
    // Moving focus to another control ends the edit and hides the editor again.
    w->TextClientName()->SetFocus();  // ends the edit
    EXPECT_FALSE(p.editor->Visible());
  }
}

// Every one of these four properties is off for the first editor and on for the second.
TEST(MainEditingWindow, TheTwoEditorsDifferInLinesStyleBorderAndFocusRing) {
  auto w = Built();
  MergedLBEF* one = w->MergedLBEF1();
  MergedLBEF* two = w->MergedLBEF2();
  EXPECT_FALSE(one->MultiLine());
  EXPECT_FALSE(one->Styled());
  EXPECT_FALSE(one->Border());
  EXPECT_FALSE(one->UseFocusRing());
  EXPECT_TRUE(two->MultiLine());
  EXPECT_TRUE(two->Styled());
  EXPECT_TRUE(two->Border());
  EXPECT_TRUE(two->UseFocusRing());
}

TEST(MainEditingWindow, TheClientFieldsAndTheirCaptions) {
  auto w = Built();
  QWidget* content = w->ContentWidget();
  EXPECT_EQ(w->CientNameLabel()->Text(), "Client Project Name:");
  EXPECT_EQ(w->CientPatchbayLabel1()->Text(), "Patchbay Number:");
  EXPECT_EQ(w->CientNotesLabel()->Text(), "Patchbay Notes:");
  EXPECT_EQ(w->CientPatchbayLabel1()->TextAlign(), 2);
  // Both client fields start empty and bold, on the same light grey, and are shown, unlike the
  // notes.
  for (fw::TextField* f : {w->TextClientName(), w->TextPatchbayNumber()}) {
    EXPECT_EQ(f->Text(), "");
    EXPECT_TRUE(f->Bold());
    EXPECT_EQ(f->BackColor(), fw::RGB(242, 242, 242));
    EXPECT_TRUE(f->Widget()->isVisibleTo(content));
  }
  EXPECT_EQ(w->TextClientName()->Alignment(), 1);
  EXPECT_EQ(w->TextPatchbayNumber()->Alignment(), 2);
  // The notes and their caption are never shown.
  EXPECT_FALSE(w->TextClientNotes()->Visible());
  // The notes field is multi-line although it is never shown.
  EXPECT_TRUE(w->TextClientNotes()->MultiLine());
  EXPECT_FALSE(w->CientNotesLabel()->Visible());
}

// The selection fields and their captions lie on HiddenCanvas, which is never shown, so none of
// them is visible relative to the content.
TEST(MainEditingWindow, TheSelectionFieldsStartEmptyOnAPanelNeverShown) {
  auto w = Built();
  QWidget* content = w->ContentWidget();
  EXPECT_FALSE(w->HiddenCanvas()->Visible());
  for (fw::TextField* f : {w->TextGridSelected(), w->TextRow(), w->TextColumn(), w->TextRow1(),
                           w->TextColumn1(), w->TextRowCurrent()}) {
    SCOPED_TRACE(f->Name().toStdString());
    EXPECT_EQ(f->Text(), "");
    EXPECT_EQ(f->Alignment(), 2);
    EXPECT_FALSE(f->Widget()->isVisibleTo(content));
  }
  struct Caption {
    fw::Label* label;
    const char* text;
  };
  for (const Caption& c :
       {Caption{w->LabelTextRow(), "Row"}, Caption{w->LabelTextColumn(), "Column"},
        Caption{w->LabelTextRow1(), "ToRow"}, Caption{w->LabelTextColumn1(), "ToColumn"},
        Caption{w->LabelTextRow3(), "Row Current (shift)"},
        Caption{w->LabelTextGrid(), "Grid Selected"}})
    EXPECT_EQ(c.label->Text(), c.text);
  EXPECT_EQ(w->OpenValueWindow()->Caption(), "Val Window");
  // TestPring lies on the hidden panel too, so it is never visible relative to the content.
  EXPECT_EQ(w->TestPring()->Caption(), "TestPrint");
  EXPECT_FALSE(w->TestPring()->Widget()->isVisibleTo(content));
  // The toolbar band and the canvas its controls sit on are shown.
  EXPECT_EQ(w->Rectangle1()->FillColor(), fw::RGB(242, 242, 242));
  // Rectangle1 is the shown band, and the canvas nested in it is visible relative to the content.
  EXPECT_TRUE(w->LabelSpacingCanvas()->Widget()->isVisibleTo(content));
}

}  // namespace
