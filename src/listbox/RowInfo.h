#pragma once
#include <cstdint>
#include <vector>

#include "framework/Color.h"
#include "framework/Object.h"
#include "framework/Tag.h"

// The styled list box's own record behind a row's tag: the row's place in the
// tree and the caller's own row tag. Shared: the list and any caller may hold it.
class RowInfo : public fw::Object {
 public:
  // Node-line codes of ConnectionList entries.
  enum Connection : std::uint8_t { FullLine = 0, HalfLine = 1, NoLine = 2 };

  int Indent = 0;    // tree depth; a child's is its parent's plus 1
  int NodeType = 0;  // 0 plain row, 1 folder, 2 a row inside a block starting in column 0
  // One entry per ancestor level 0 .. Indent - 1; the last one is the row's
  // own joint to its parent's line.
  std::vector<std::uint8_t> ConnectionList;
  bool HasChildren = false;              // a folder with at least one child joined to its line
  bool IsLastChild = false;              // the last child joined to its parent's line, or below it
  fw::Tag Tag;                           // the caller's own row tag
  fw::Color RowColor = 0;                // kept for callers; painting does not read it
  bool InhibitParentConnection = false;  // no connector to the parent's line
};
