/*
 * Validates the dimension fields and lays the grids out on a host window, falling back to the last
 * accepted values when a check or the 1U limit refuses. validateThenLayOut and layOut call each
 * other, and the secondPass flag bounds that recursion to two passes. Only an accepted layout is
 * stored and applied, in that order. The temporary layout selects menu entry 0 so the fields hold
 * the built-in texts, applies them, then selects no entry again.
 */
#include "document/LabelGeometry.h"

#include "document/LabelValidation.h"
#include "framework/MessageBox.h"

void LabelGeometryHost::Caution(const QString& text) { fw::MessageBox::Show(text, 48); }

namespace {

void layOut(LabelGeometryHost& host, bool secondPass);

void validateThenLayOut(LabelGeometryHost& host, bool secondPass) {
  if (const auto refusal = ValidateLabelDimensions(host.DimensionFields())) {
    host.Caution(refusal->message);
    // Only the refused field is restored; the other fields keep the text they hold.
    host.FieldText(refusal->field, host.AcceptedDimension(refusal->field));
    return;
  }
  layOut(host, secondPass);
}

void layOut(LabelGeometryHost& host, bool secondPass) {
  const LabelLayout layout = ComputeLabelLayout(host.DimensionFields());
  if (!layout.FitsOneU()) {
    host.Caution(kLabelTooLongMessage);
    for (DimensionField field : kDimensionFields)
      host.FieldText(field, host.AcceptedDimension(field));
    // The accepted values can be too long themselves (say, from a file):
    // one more pass, never a loop.
    if (!secondPass) validateThenLayOut(host, true);
    return;
  }
  host.StoreAcceptedDimensions(layout.dimensions);
  host.ApplyLabelLayout(layout);
}

}  // namespace

namespace LabelGeometry {

void LabelLayoutTOValueWindow(LabelGeometryHost& host) { validateThenLayOut(host, false); }

void LabelSpacing(LabelGeometryHost& host) { layOut(host, false); }

void LabelSpacingTemporary(LabelGeometryHost& host) {
  host.SelectSystemBay(0);
  host.ApplyLabelLayout(ComputeLabelLayout(host.DimensionFields()));
  host.SelectSystemBay(-1);
}

}  // namespace LabelGeometry
