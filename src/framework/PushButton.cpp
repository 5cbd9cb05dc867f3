/*
 * Wraps a QPushButton as a Control. Clicks, by the user or through Push, run Event_Action, which
 * calls onAction if one is set. Caption and Default read and write the Qt button directly, while
 * Cancel is only a stored flag.
 */
#include "framework/PushButton.h"

#include <QPushButton>

namespace fw {

namespace {
QPushButton* button(const PushButton* b) { return static_cast<QPushButton*>(b->Widget()); }
}  // namespace

PushButton::PushButton(const QString& name) : Control(name) {
  auto* w = new QPushButton;
  // With auto-default off, Qt does not make this the default button just because it has focus;
  // only Default(true) does.
  w->setAutoDefault(false);
  // A click leaves the keyboard focus where it was; Tab still stops here.
  w->setFocusPolicy(Qt::TabFocus);
  SetWidget(w);
  QObject::connect(w, &QPushButton::clicked, w, [this] { Event_Action(); });
}

QPushButton* PushButton::Button() const { return button(this); }

QString PushButton::Caption() const { return button(this)->text(); }
void PushButton::Caption(const QString& v) { button(this)->setText(v); }
bool PushButton::Default() const { return button(this)->isDefault(); }
void PushButton::Default(bool v) { button(this)->setDefault(v); }
void PushButton::Push() { button(this)->click(); }

void PushButton::TextStyleChanged() { ShowStyleFont(button(this)); }

void PushButton::Event_Action() {
  if (onAction) onAction();
}

void PushButton::DeclareProperties(PropertyTable& t) {
  Control::DeclareProperties(t);
  DeclareTextStyle(t);
  t.Text("Caption", [this](const QString& v) { Caption(v); });
  t.Bool("Default", [this](bool v) { Default(v); });
  t.Bool("Cancel", [this](bool v) { Cancel(v); });
  t.Kept("ButtonStyle", PropertyType::Int32);
}

}  // namespace fw
