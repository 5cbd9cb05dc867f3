// Every text the design gives a control shows whole in the control's box,
// measured in the font the control really shows it in: the main window with
// Help hidden and shown, its print-adjustment panel and the User Patchbays
// dialog. (The splash screen shows a picture and a progress wheel, no text.)
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <functional>

#include "UserPatchbaysHand.h"
#include "framework/FontCache.h"
#include "framework/Graphics.h"
#include "framework/Label.h"
#include "framework/Picture.h"
#include "framework/PushButton.h"
#include "support/MainWindowFixture.h"

namespace {

// What does not fit, "" when everything does.
using Misfit = QString;

QString withoutTrailingBlanks(QString s) {
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

Misfit labelFits(const fw::Label* l) {
  const auto* q = qobject_cast<const QLabel*>(l->Widget());
  const QString text = withoutTrailingBlanks(q->text());
  const QFontMetrics fm(q->font());
  const QRect box = q->contentsRect();
  if (q->wordWrap()) {
    // The lines as wrapped at the box's width; trailing line breaks show nothing.
    const QRect lines =
        fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
    if (lines.width() <= box.width() && lines.height() <= box.height()) return {};
    return QStringLiteral("%1 x %2 of lines in %3 x %4")
        .arg(lines.width())
        .arg(lines.height())
        .arg(box.width())
        .arg(box.height());
  }
  const int advance = fm.horizontalAdvance(text);
  if (advance <= box.width() && fm.height() <= box.height()) return {};
  return QStringLiteral("%1 x %2 in %3 x %4")
      .arg(advance)
      .arg(fm.height())
      .arg(box.width())
      .arg(box.height());
}

Misfit oneLineFits(const QFont& font, const QString& text, const QRect& room) {
  const QFontMetrics fm(font);
  const int advance = fm.horizontalAdvance(text);
  if (advance <= room.width() && fm.height() <= room.height()) return {};
  return QStringLiteral("\"%1\": %2 x %3 in %4 x %5")
      .arg(text)
      .arg(advance)
      .arg(fm.height())
      .arg(room.width())
      .arg(room.height());
}

// Every row, as the closed menu shows it in its edit field (less the pixel
// the style keeps at either side).
Misfit popupFits(const fw::PopupMenu* m) {
  QComboBox* cb = m->ComboBox();
  QStyleOptionComboBox opt;
  opt.initFrom(cb);
  opt.frame = cb->hasFrame();
  opt.editable = cb->isEditable();
  const QRect field =
      cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb);
  QStringList misfits;
  for (int i = 0; i < m->ListCount(); ++i) {
    const Misfit f = oneLineFits(cb->font(), m->List(i), field.adjusted(1, 0, -1, 0));
    if (!f.isEmpty()) misfits << f;
  }
  return misfits.join(QStringLiteral("; "));
}

// The caption beside a left picture, as the button paints it.
Misfit bevelFits(const fw::BevelButton* b) {
  int left = 4;
  if (b->Icon() && b->IconAlign() == fw::BevelButton::IconAlignLeft)
    left = b->IconDX() + b->Icon()->Width() + 2;
  return oneLineFits(b->StyleFont(), b->Caption(), QRect(left, 0, b->Width() - left, b->Height()));
}

Misfit pushButtonFits(const fw::PushButton* b) {
  const auto* q = qobject_cast<const QPushButton*>(b->Widget());
  QStyleOptionButton opt;
  opt.initFrom(q);
  opt.text = q->text();
  const QRect contents = q->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, q);
  return oneLineFits(q->font(), q->text(), contents);
}

// Inside the frame and the two pixels a line edit keeps at either side.
Misfit textFieldFits(const fw::TextField* t) {
  QLineEdit* q = t->LineEdit();
  QStyleOptionFrame opt;
  opt.initFrom(q);
  opt.rect = q->rect();
  opt.lineWidth =
      q->hasFrame() ? q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, q) : 0;
  const QRect contents = q->style()->subElementRect(QStyle::SE_LineEditContents, &opt, q);
  return oneLineFits(q->font(), q->text(),
                     contents.marginsRemoved(q->textMargins()).adjusted(2, 0, -2, 0));
}

Misfit fits(const fw::Control* c) {
  if (const auto* l = dynamic_cast<const fw::Label*>(c)) return labelFits(l);
  if (const auto* m = dynamic_cast<const fw::PopupMenu*>(c)) return popupFits(m);
  if (const auto* b = dynamic_cast<const fw::BevelButton*>(c)) return bevelFits(b);
  if (const auto* p = dynamic_cast<const fw::PushButton*>(c)) return pushButtonFits(p);
  if (const auto* t = dynamic_cast<const fw::TextField*>(c)) return textFieldFits(t);
  return QStringLiteral("not a text control");
}

bool shown(const fw::Control* c) { return c->Widget()->isVisibleTo(c->Widget()->window()); }

// Controls that show a text of the design, by the window state they show in.
const QStringList kToolbar = {
    "CientNameLabel",          "CientPatchbayLabel1", "GreenCheckButton", "GreenSaveButton",
    "LabelSpacingEditButton2", "SystemBayCombo",      "TextFieldHeight",  "TextFieldWidth",
    "TextFieldPoints",         "TextFieldGaps",       "CurrentFont",      "FontSizeField"};
const QStringList kHelp = {
    "HelpLabel4",  "HelpLabel6",  "HelpLabel7",  "HelpLabel9",  "HelpLabel10",
    "HelpLabel11", "HelpLabel12", "HelpLabel13", "HelpLabel14", "HelpLabel15",
    "HelpLabel16", "HelpLabel17", "HelpLabel18", "HelpLabel19", "HelpLabel20",
    "HelpLabel21", "HelpLabel22", "HelpLabel23", "HelpLabel24", "HelpLabel25",
    "HelpLabel26", "HelpLabel27", "HelpLabel28", "HelpLabel30", "HelpLabel31"};
const QStringList kPrintPanel = {"TextPrintingTweakTop", "TextPrintingTweakBottom"};
// Texts of the user or the system: client fields, the user's patchbays, the
// installed fonts, the licence (a text area that scrolls).
const QSet<QString> kNotDesignTexts = {"TextClientName", "TextPatchbayNumber", "UserBayCombo",
                                       "FontMenu"};

class ControlTextFit : public MainWindowTest {
 protected:
  // Checks the controls named, all of which must be shown, and that every
  // other text control shown is a known one.
  void check(const QStringList& names, const QSet<QString>& alsoShown = {}) {
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      fw::Control* c = w()._ControlByName(name);
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(shown(c));
      EXPECT_EQ(fits(c), "");
    }
    const QSet<QString> listed(names.begin(), names.end());
    for (fw::Control* c : w().Controls()) {
      const bool text = dynamic_cast<fw::Label*>(c) || dynamic_cast<fw::PopupMenu*>(c) ||
                        dynamic_cast<fw::TextField*>(c) || dynamic_cast<fw::PushButton*>(c) ||
                        (dynamic_cast<fw::BevelButton*>(c) &&
                         !static_cast<fw::BevelButton*>(c)->Caption().isEmpty());
      if (!text || !shown(c)) continue;
      EXPECT_TRUE(listed.contains(c->Name()) || alsoShown.contains(c->Name()) ||
                  kNotDesignTexts.contains(c->Name()))
          << c->Name().toStdString() << " shows a text the table does not check";
    }
  }
};

}  // namespace

TEST_F(ControlTextFit, EveryDesignTextOfTheWindowShowsWholeWithHelpHiddenAndShown) {
  {
    SCOPED_TRACE("Help hidden");
    check(kToolbar);
  }
  // Every built-in patchbay shows whole when chosen, not only the first.
  ASSERT_EQ(w().SystemBayCombo()->ListCount(), 4);
  w().ToolButtonHelp()->Push();
  ASSERT_TRUE(w().RectangleHelp()->Visible());
  {
    SCOPED_TRACE("Help shown");
    check(kToolbar + kHelp);
  }
  {
    // The information panel's separator line runs below the about text.
    const fw::Control* about = w()._ControlByName("HelpLabel6");
    const auto* q = qobject_cast<const QLabel*>(about->Widget());
    const int lines =
        QFontMetrics(q->font())
            .boundingRect(QRect(0, 0, about->Width(), 100000), Qt::TextWordWrap | Qt::AlignHCenter,
                          withoutTrailingBlanks(q->text()))
            .height();
    const fw::Control* separator = w()._ControlByName("Separator8");
    EXPECT_LT(about->Top() + lines, separator->Top() + separator->Height() / 2);
  }
  w().Rectangle8()->Visible(true);
  {
    SCOPED_TRACE("Help and the print adjustment shown");
    check(kToolbar + kHelp + kPrintPanel);
  }
}

// A one-pixel design size is one pixel on the screen, as on the strips.
TEST_F(ControlTextFit, DesignTextSizesArePixels) {
  const struct {
    const char* control;
    int pixels;
  } sizes[] = {{"HelpLabel18", 11}, {"HelpLabel4", 11}, {"HelpLabel7", 11}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.control);
    const auto* l = w().ControlAs<fw::Label>(s.control);
    EXPECT_EQ(QFontInfo(l->Widget()->font()).pixelSize(), s.pixels);
  }
}

namespace {

// Remembers the texts a real painter draws, so a heading shortened to fit
// shows as it was drawn.
class DrawnTexts : public fw::PainterSurface {
 public:
  using fw::PainterSurface::PainterSurface;
  void DrawText(const fw::DrawState& s, const QRect& clip, const QPointF& origin,
                const QString& text, double x, double y) override {
    drawn << text;
    fw::PainterSurface::DrawText(s, clip, origin, text, x, y);
  }
  QStringList drawn;
};

}  // namespace

TEST_F(ControlTextFit, TheUserPatchbaysDialogShowsItsButtonsAndHeadingsWhole) {
  using namespace userbays;
  bool ran = false;
  fw::Window::ModalScript().Push([&ran](fw::Window& dialog) {
    ran = true;
    auto& bays = static_cast<UserPatchbays&>(dialog);
    for (fw::PushButton* b :
         {bays.ButtonOK(), bays.ButtonCancel(), bays.BottonNew(), bays.ButtonDelete()}) {
      SCOPED_TRACE(b->Name().toStdString());
      EXPECT_TRUE(shown(b));
      EXPECT_EQ(fits(b), "");
    }
    fw::Listbox* l = list();
    QImage image(l->Width(), l->Height(), QImage::Format_ARGB32_Premultiplied);
    auto surface = std::make_shared<DrawnTexts>(&image);
    fw::Graphics g(surface, l->Width(), l->Height());
    l->Paint(g);
    QStringList headings;
    for (const QString& t : surface->drawn)
      if (PatchbayDefinitionHeadings().contains(t) || t.endsWith(QChar(0x2026))) headings << t;
    EXPECT_EQ(headings, QStringList({"Name", "Height", "Width", "Points/Bay", "Group Spacing"}));
    press(bays.ButtonCancel());
  });
  w().LabelSpacingEditButton2()->Push();
  EXPECT_TRUE(ran);
}
