#pragma once
#include <array>

class ListboxMergable;
class MainEditingWindow;

// The four text lines of a label on the window's strips: Top 1 and
// Bottom 1 on GridList, Top 2 and Bottom 2 on GridList2. A line's flag row
// in the tracked values is its group's first row plus its index.
namespace LabelLines {

struct Line {
  int index;  // 0 to 3
  ListboxMergable* strip;
  int row;  // 0 top, 1 bottom
};

std::array<Line, 4> Of(const MainEditingWindow& window);

}  // namespace LabelLines
