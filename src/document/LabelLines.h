#pragma once
#include <array>

class ListboxMergable;

// The four text lines of a label on its two strips: Top 1 and Bottom 1 on
// the first strip, Top 2 and Bottom 2 on the second. A line's flag row in
// the tracked values is its group's first row plus its index.
namespace LabelLines {

struct Line {
  int index;  // 0 to 3
  ListboxMergable* strip;
  int row;  // 0 top, 1 bottom
};

std::array<Line, 4> Of(ListboxMergable& strip1, ListboxMergable& strip2);

}  // namespace LabelLines
