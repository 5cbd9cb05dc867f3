#pragma once
#include "document/LabelDimensions.h"

namespace fw {
class Graphics;
class Listbox;
class Picture;
}  // namespace fw

// The number strips under the label strips: one row that shows, on the
// picture backgroundGradient, a black jack circle with a white number for
// every patch point of its patchbay row. Strip 1 counts 1 to P, strip 2
// P + 1 to 2P; both skip the group gap column, which exists unless the group
// spacing is the text "0".
namespace PatchPointStrips {

// Gives a number strip a fresh row numbered for the dimensions just laid
// out, and centres it. Only the strip's own columns are written, whatever
// the point count.
void Renumber(fw::Listbox& strip, int stripNumber, const LabelDimensions& laidOut);

// Paints a cell's background: the backdrop picture (none: nothing behind
// the jack), and the jack of a numbered column centred in it.
void PaintBackground(fw::Graphics& g, const fw::Listbox& strip, int stripNumber, int row,
                     int column, const fw::Picture* backdrop);

}  // namespace PatchPointStrips
