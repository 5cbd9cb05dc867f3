#pragma once
#include <cstdint>

namespace fw {

// Colours are plain integers &hRRGGBB; 0 is black.
using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
  return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}
constexpr int Red(Color c) { return int((c >> 16) & 0xFF); }
constexpr int Green(Color c) { return int((c >> 8) & 0xFF); }
constexpr int Blue(Color c) { return int(c & 0xFF); }

}  // namespace fw
