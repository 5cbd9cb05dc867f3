#pragma once
#include <QString>

#include "framework/Tag.h"
#include "listbox/CellStyle.h"

// A cell's look and content: moving one copies the cell.
struct CellDefinition : CellStyle {
  QString Text;
  fw::Tag Tag;    // the caller's tag or the raw tag, as the reading operation says
  int State = 0;  // check state: 0 unchecked, 1 checked, 2 indeterminate

  bool operator==(const CellDefinition&) const = default;
};
