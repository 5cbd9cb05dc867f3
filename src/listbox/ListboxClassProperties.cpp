/*
 * Registers the styled list box's design values with the property table, each name paired with a
 * lambda that stores the value through its setter.
 */
#include "listbox/ListboxClass.h"

void ListboxClass::DeclareProperties(fw::PropertyTable& t) {
  // The base list box's values are declared first; the six entries below add this list's own.
  fw::Listbox::DeclareProperties(t);
  t.Rgb("NodeLineColor", [this](fw::Color v) { NodeLineColor(v); });
  t.Bool("DrawNodeLines", [this](bool v) { DrawNodeLines(v); });
  t.Bool("WrapByDefault", [this](bool v) { WrapByDefault(v); });
  t.Bool("ChildrenTakeParentColor", [this](bool v) { ChildrenTakeParentColor(v); });
  t.Rgb("AltBackColor", [this](fw::Color v) { AltBackColor(v); });
  t.Rgb("BackColor", [this](fw::Color v) { BackColor(v); });
}
