#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// An opaque picture, 8 bits a channel, rows top to bottom, three bytes a pixel.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool empty() const { return width <= 0 || height <= 0; }
  // The caller keeps (x, y) inside the picture.
  std::array<uint8_t, 3> At(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

}  // namespace eng
