#pragma once
#include <QFont>
#include <functional>

namespace fw {

// The smallest pixel size a control's text shrinks to so that it fits its
// box; below it the text is cut as before.
constexpr int kSmallestFittingPixelSize = 8;

// font itself when fits(font), else the same font at the largest whole
// pixel size, down to kSmallestFittingPixelSize, at which fits holds (the
// smallest when none does). Every control that shrinks its text to fit
// steps through the sizes here, measuring in its own way in fits.
QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

}  // namespace fw
