#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/rgba_image.h"

namespace eng {

// A picture of the data folder, with smaller copies (each half the size of the one before,
// down to a pixel) so a picture drawn small is sampled from a copy near its size.
struct SpritePicture {
  std::vector<RgbaImage> levels;  // levels[0] is the file's own size

  // The smallest copy at least as large as the drawn size on both axes (the full picture when
  // it is drawn larger than itself). Both backends draw from the same copy.
  size_t LevelFor(float drawnWidth, float drawnHeight) const;
};

// Pictures by name from data/sprites/<name>.png, read and decoded on first use and kept. A name
// that is not a plain file name, a missing file or a bad PNG is logged once (naming the sprite)
// and stays absent. Main thread only.
class SpriteBank {
 public:
  // Reads the bytes of data/sprites/<name>.png; nullopt when there is no such file.
  using Reader = std::function<std::optional<std::string>(std::string_view relativePath)>;

  explicit SpriteBank(Reader reader) : reader_(std::move(reader)) {}

  // nullptr when the sprite cannot be had.
  std::shared_ptr<const SpritePicture> Find(std::string_view name);
  // Whether a picture of that name exists and decodes (for data checks); logs like Find.
  bool Exists(std::string_view name) { return Find(name) != nullptr; }

  // Largest side a sprite may have.
  static constexpr int kMaxSide = 4096;

 private:
  Reader reader_;
  std::map<std::string, std::shared_ptr<const SpritePicture>, std::less<>> loaded_;  // null: failed
};

// The halving copies of a picture, averaging each 2x2 block with its alpha as weight.
SpritePicture MakeSpritePicture(RgbaImage image);

// The process's sprites, read from the data folder of the installed services.
SpriteBank& Sprites();

}  // namespace eng
