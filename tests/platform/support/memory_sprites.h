#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/png_codec.h"
#include "platform/render/sprite_bank.h"

namespace eng::test {

// Sprite files held in memory; counts reads so tests see what the bank caches.
struct MemorySprites {
  std::map<std::string, std::string, std::less<>> files;
  int reads = 0;

  void Add(const std::string& name, const RgbaImage& image) {
    std::vector<uint8_t> bytes = EncodePngRgba(image);
    files["sprites/" + name + ".png"] = std::string(bytes.begin(), bytes.end());
  }
  SpriteBank Bank() {
    return SpriteBank([this](std::string_view path) -> std::optional<std::string> {
      ++reads;
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
  }
};

// A picture from its texels, rows top to bottom.
inline RgbaImage Picture(int width, int height, std::vector<std::array<uint8_t, 4>> texels) {
  RgbaImage image{width, height, {}};
  for (auto t : texels) image.rgba.insert(image.rgba.end(), t.begin(), t.end());
  return image;
}

}  // namespace eng::test
