#pragma once
#include <QFont>
#include <QString>
#include <functional>

namespace fw {

// The family "System" stands for in controls: Liberation Sans, whose
// widths are those the design's controls were laid out for, where it is
// installed; otherwise the application's font.
QString SystemFontFamily();

// The smallest pixel size a control's text shrinks to so that it fits its
// box; below it the text is cut as before.
constexpr int kSmallestFittingPixelSize = 8;

// font itself when fits(font), else the same font at the largest whole
// pixel size, down to kSmallestFittingPixelSize, at which fits holds (the
// smallest when none does).
QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

}  // namespace fw
