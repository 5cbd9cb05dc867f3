#include <gtest/gtest.h>

#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "framework/Keys.h"
#include "support/MainWindowFixture.h"

namespace {

using PrintAdjustmentPanel = MainWindowTest;

// Replaces the field's text by typing, as the user would.
void type(fw::TextField* field, const QString& text) {
  QLineEdit* edit = field->LineEdit();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

}  // namespace

TEST_F(PrintAdjustmentPanel, StartsAtTwoAndMinusTwoAndHidden) {
  EXPECT_FALSE(w().Rectangle8()->Visible());
  EXPECT_EQ(w().TextPrintingTweakTop()->Text(), "2");
  EXPECT_EQ(w().TextPrintingTweakBottom()->Text(), "-2");
  EXPECT_EQ(w().PrintTweakTop(), 2);
  EXPECT_EQ(w().PrintTweakBottom(), -2);
}

// Out of range the offset stops at the end of the range (a wrap would turn
// one step past 127 into a jump of about 69 mm the other way); the field
// keeps the text as typed.
TEST_F(PrintAdjustmentPanel, ATypedOffsetIsItsWholeNumberKeptWithinRange) {
  const struct {
    QString typed;
    int offset;
  } cases[] = {
      {"300", 127},   {"128", 127}, {"127", 127}, {"-128", -128},
      {"-129", -128}, {"", 0},      {"-", 0},     {".", 0},
      {"1.5", 1},     {"-7", -7},   {"5-", 5},    {"99999999999", 127},
  };
  const struct {
    fw::TextField* field;
    std::int8_t (MainEditingWindow::*offset)() const;
  } fields[] = {{w().TextPrintingTweakTop(), &MainEditingWindow::PrintTweakTop},
                {w().TextPrintingTweakBottom(), &MainEditingWindow::PrintTweakBottom}};
  for (const auto& f : fields) {
    for (const auto& c : cases) {
      SCOPED_TRACE(f.field->Name().toStdString() + " \"" + c.typed.toStdString() + "\"");
      type(f.field, c.typed);
      EXPECT_EQ(f.field->Text(), c.typed);
      EXPECT_EQ(int((w().*f.offset)()), c.offset);
    }
  }
  EXPECT_EQ(w().FileIsDirty(), 0);  // window state, not the document's
}

TEST_F(PrintAdjustmentPanel, TheKeyFilterTakesDigitsPointMinusAndEditingKeys) {
  namespace K = fw::Keys;
  const struct {
    QString key;
    bool refused;
  } cases[] = {
      {"0", false},          {"9", false},      {".", false},     {"-", false},
      {K::Backspace, false}, {K::End, false},   {K::Home, false}, {K::Delete, false},
      {K::Left, false},      {K::Right, false}, {K::Tab, false},  {K::Return, false},
      {"a", true},           {" ", true},       {"+", true},      {",", true},
      {K::Up, true},         {K::Down, true},
  };
  for (fw::TextField* field : {w().TextPrintingTweakTop(), w().TextPrintingTweakBottom()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(field->Name().toStdString() + " key " + std::to_string(c.key[0].unicode()));
      w().SystemBayCombo()->ListIndex(1);
      EXPECT_EQ(field->onKeyDown(c.key), c.refused);
      EXPECT_EQ(w().SystemBayCombo()->ListIndex(), 1);  // the patchbay menus are not touched
    }
    // Return selects the whole text.
    field->Text("-12");
    field->SelStart(1);
    field->onKeyDown(K::Return);
    EXPECT_EQ(field->SelText(), "-12");
  }
  // Typed through the real field: a letter never reaches it.
  type(w().TextPrintingTweakTop(), "1x2");
  EXPECT_EQ(w().TextPrintingTweakTop()->Text(), "12");
  EXPECT_EQ(w().PrintTweakTop(), 12);
}

TEST_F(PrintAdjustmentPanel, TheArrowsStepTheStoredOffsetAndStopAtTheEnds) {
  fw::UpDownArrows* top = w().UpDownArrows1();
  type(w().TextPrintingTweakTop(), "125");
  QStringList shown;
  for (int i = 0; i < 5; ++i) {
    top->onUp();
    shown << w().TextPrintingTweakTop()->Text();
  }
  EXPECT_EQ(shown, QStringList({"126", "127", "127", "127", "127"}));
  // After typing 300 (stored 127) the down arrow steps from 127.
  type(w().TextPrintingTweakTop(), "300");
  top->onDown();
  EXPECT_EQ(w().TextPrintingTweakTop()->Text(), "126");

  fw::UpDownArrows* bottom = w().UpDownArrows2();
  type(w().TextPrintingTweakBottom(), "-127");
  bottom->onDown();
  bottom->onDown();
  EXPECT_EQ(w().TextPrintingTweakBottom()->Text(), "-128");
  EXPECT_EQ(w().PrintTweakBottom(), -128);
  bottom->onUp();
  EXPECT_EQ(w().TextPrintingTweakBottom()->Text(), "-127");
  EXPECT_EQ(w().PrintTweakTop(), 126);  // each pair steps its own offset
}

TEST_F(PrintAdjustmentPanel, ShownByItsRowAndHiddenWhenTheMouseLeavesIt) {
  w().ToolButtonPrint()->Push();
  w().ToolButtonPrint()->ChooseRow(2);
  ASSERT_TRUE(w().Rectangle8()->Visible());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(w().Rectangle8()->Widget(), &leave);
  EXPECT_FALSE(w().Rectangle8()->Visible());
}
