/*
 * Turns a sprite name and drawn size into an SDL texture. The bank finds the picture, the picture
 * chooses a level, and name plus level keys the cached result. The map owns its textures until
 * destruction, so the renderer must outlive this object.
 */
#include "platform/sdl/sprite_textures.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/render/sprite_bank.h"

namespace eng {

SdlSpriteTextures::~SdlSpriteTextures() {
  for (auto& [key, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlSpriteTextures::For(std::string_view name, float drawnWidth, float drawnHeight) {
  std::shared_ptr<const SpritePicture> picture = (bank_ ? *bank_ : Sprites()).Find(name);
  if (!picture) return nullptr;
  const size_t level = picture->LevelFor(drawnWidth, drawnHeight);
  auto key = std::make_pair(std::string(name), level);
  // A stored null is a hit too, so a failed texture is neither retried nor logged again.
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  const RgbaImage& image = picture->levels[level];
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  // The pitch is in bytes: 64 pixels of four bytes make 256.
  if (texture && SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) == 0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  } else {
    LogError("render: cannot make a texture for sprite \"" + std::string(name) + "\": " + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  textures_.emplace(std::move(key), texture);
  return texture;
}

}  // namespace eng
