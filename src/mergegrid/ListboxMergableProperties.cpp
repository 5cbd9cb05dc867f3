/*
 * Registers CurrentColumn and CurrentRow as integer properties after the base list box's own
 * properties.
 */
#include "mergegrid/ListboxMergable.h"

void ListboxMergable::DeclareProperties(fw::PropertyTable& t) {
  ListboxClass::DeclareProperties(t);
  t.Int("CurrentColumn", [this](int v) { CurrentColumn(v); });
  t.Int("CurrentRow", [this](int v) { CurrentRow(v); });
}
