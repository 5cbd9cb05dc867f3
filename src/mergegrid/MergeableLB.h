#pragma once
#include "mergegrid/EventType.h"

class MergedLBEF;

// How an in-cell editor reaches the grid it belongs to.
class MergeableLB {
 public:
  virtual ~MergeableLB() = default;
  // One report of a registered editor; true: handled (for a key: consumed).
  virtual bool EFEvent(EventType type, MergedLBEF* editor) = 0;
  // An editor registers itself when it opens.
  virtual void RegisterEF(MergedLBEF* editor) = 0;
};
