#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// A picture with straight (not premultiplied) alpha, 8 bits a channel, rows top to bottom,
// four bytes a pixel.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  // The caller keeps (x, y) inside the picture.
  std::array<uint8_t, 4> At(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

}  // namespace eng
