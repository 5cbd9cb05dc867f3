#pragma once
#include "framework/Color.h"

// The few colours every picture draws from, so the set looks of one hand.
namespace palette {

constexpr fw::Color kInk = fw::RGB(52, 64, 80);         // outlines and glyphs
constexpr fw::Color kInkSoft = fw::RGB(120, 132, 148);  // secondary lines
constexpr fw::Color kPaper = fw::RGB(255, 255, 255);
constexpr fw::Color kPaperShade = fw::RGB(226, 232, 240);
constexpr fw::Color kAccent = fw::RGB(41, 128, 214);  // blue
constexpr fw::Color kGo = fw::RGB(46, 164, 92);       // green: add, accept, go
constexpr fw::Color kWarm = fw::RGB(245, 183, 64);    // folder, pencil
constexpr fw::Color kRose = fw::RGB(232, 96, 118);    // eraser, less

// The label colours, the same as on screen and in print.
constexpr fw::Color kLabelYellow = fw::RGB(252, 238, 33);
constexpr fw::Color kLabelOrange = fw::RGB(251, 176, 59);
constexpr fw::Color kLabelGreen = fw::RGB(140, 198, 63);
constexpr fw::Color kLabelBlue = fw::RGB(41, 171, 226);

// The toolbar band the program fills behind its buttons.
constexpr fw::Color kToolbar = fw::RGB(242, 242, 242);
// The panels of help and information.
constexpr fw::Color kPanelBlue = fw::RGB(65, 107, 141);

}  // namespace palette
