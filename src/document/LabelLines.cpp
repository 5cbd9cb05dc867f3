#include "document/LabelLines.h"

#include "mainwindow/MainEditingWindow.h"

namespace LabelLines {

std::array<Line, 4> Of(const MainEditingWindow& window) {
  return {{{0, window.GridList(), 0},
           {1, window.GridList(), 1},
           {2, window.GridList2(), 0},
           {3, window.GridList2(), 1}}};
}

}  // namespace LabelLines
