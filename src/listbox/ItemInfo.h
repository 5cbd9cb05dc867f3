#pragma once
#include "framework/Object.h"
#include "framework/Tag.h"

// The styled list box's own record behind a cell's tag. Several cells may
// share one (a merged block keeps one record in every cell it covers).
class ItemInfo : public fw::Object {
 public:
  fw::Tag Tag;  // the caller's own cell tag
};
