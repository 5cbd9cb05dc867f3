#include "document/LabelLines.h"

namespace LabelLines {

std::array<Line, 4> Of(ListboxMergable& strip1, ListboxMergable& strip2) {
  return {{{0, &strip1, 0}, {1, &strip1, 1}, {2, &strip2, 0}, {3, &strip2, 1}}};
}

}  // namespace LabelLines
