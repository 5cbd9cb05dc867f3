#pragma once
#include <cstdint>

// What an in-cell editor reports to its grid.
enum class EventType : std::int32_t {
  KeyDown = 0,     // a key the editor did not consume
  LostFocus = 1,   // the editor lost the focus
  TextChange = 2,  // the editor's text changed
  ConstructContextualMenu = 3,
  ContextualMenuAction = 4,
  PasteTooLong = 5,  // a paste the editor's paste limit refused
};
