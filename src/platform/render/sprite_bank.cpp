/*
 * Loads sprites by name, decodes them and builds a chain of halved copies, from which LevelFor
 * picks the one to draw. Find goes from the name check to the reader, the PNG decoder and
 * MakeSpritePicture, and stores the outcome in loaded_, success or not, so a name is tried once.
 */
#include "platform/render/sprite_bank.h"

#include <algorithm>
#include <span>

#include "platform/log.h"
#include "platform/render/png_codec.h"
#include "platform/render/sprite_name.h"
#include "platform/services.h"
#include "platform/storage/file_read.h"
#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// Straight alpha must not be averaged as it stands: a transparent texel's colour would bleed
// into its neighbours. Colours are weighted by their alpha, then divided out again.
RgbaImage Halve(const RgbaImage& src) {
  RgbaImage out;
  // Odd sides round down (5 gives 2) and a side of 1 stays 1, so a 4x1 picture shrinks to 2x1 and
  // then 1x1.
  out.width = std::max(1, src.width / 2);
  out.height = std::max(1, src.height / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      int taken = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          // The clamp acts when a side is 1: its single texel is taken twice, and taken still
          // reaches 4.
          int sx = std::min(src.width - 1, x * 2 + dx), sy = std::min(src.height - 1, y * 2 + dy);
          auto p = src.At(sx, sy);
          float a = static_cast<float>(p[3]);
          for (int c = 0; c < 3; ++c) sum[c] += static_cast<float>(p[c]) * a;
          sum[3] += a;
          ++taken;
        }
      uint8_t* q = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4];
      // One opaque red texel among three transparent ones gives full red, since the others weigh
      // 0, with alpha 255 / 4, rounded to 64. A block with no alpha gets colour 0, which avoids
      // dividing by zero.
      for (int c = 0; c < 3; ++c) q[c] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(sum[c] / sum[3])) : 0;
      q[3] = static_cast<uint8_t>(std::lround(sum[3] / static_cast<float>(taken)));
    }
  }
  return out;
}

}  // namespace

size_t SpritePicture::LevelFor(float drawnWidth, float drawnHeight) const {
  size_t level = 0;
  // For a 256x256 picture drawn at 60x60, the walk passes 128 and 64 and stops as 32 is too small,
  // giving level 2.
  while (level + 1 < levels.size() && static_cast<float>(levels[level + 1].width) >= drawnWidth &&
         static_cast<float>(levels[level + 1].height) >= drawnHeight)
    ++level;
  return level;
}

SpritePicture MakeSpritePicture(RgbaImage image) {
  SpritePicture picture;
  picture.levels.push_back(std::move(image));
  while (picture.levels.back().width > 1 || picture.levels.back().height > 1)
    picture.levels.push_back(Halve(picture.levels.back()));
  return picture;
}

std::shared_ptr<const SpritePicture> SpriteBank::Find(std::string_view name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  std::shared_ptr<const SpritePicture> picture;
  std::string problem;
  if (!IsPictureName(name)) {
    problem = "it is not a plain file name";
  } else if (std::optional<std::string> bytes = reader_("sprites/" + std::string(name) + ".png"); !bytes) {
    problem = "there is no data/sprites/" + std::string(name) + ".png";
  } else {
    auto data = std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    std::optional<RgbaImage> image = DecodePngRgba(data, &problem);
    if (image && (image->width > kMaxSide || image->height > kMaxSide))
      problem = "it is larger than " + std::to_string(kMaxSide) + " pixels a side";
    else if (image)
      picture = std::make_shared<const SpritePicture>(MakeSpritePicture(std::move(*image)));
  }
  if (!picture) LogError("sprite \"" + PrintableForLog(name) + "\" cannot be shown: " + problem);
  loaded_.emplace(std::string(name), picture);
  return picture;
}

SpriteBank& Sprites() {
  // The data folder is asked for at each read, not when the bank is made, so the services must be
  // installed before the first Find that reads.
  static SpriteBank bank([](std::string_view path) { return ReadWholeFile(AppServices().folders.Data() / path); });
  return bank;
}

}  // namespace eng
