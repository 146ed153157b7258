#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SpriteBank;

// Textures of the sprite bank's pictures, made the first time a copy is drawn and kept. The
// copy drawn is the one the software rasteriser samples for the same size, filtered linearly.
class SdlSpriteTextures {
 public:
  // Sprites come from the process's bank unless another one is given.
  explicit SdlSpriteTextures(SDL_Renderer* renderer, SpriteBank* bank = nullptr) : renderer_(renderer), bank_(bank) {}
  ~SdlSpriteTextures();
  SdlSpriteTextures(const SdlSpriteTextures&) = delete;
  SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

  // nullptr when the bank has no such sprite or no texture could be made (logged once).
  SDL_Texture* For(std::string_view name, float drawnWidth, float drawnHeight);

 private:
  SDL_Renderer* renderer_;
  SpriteBank* bank_;
  std::map<std::pair<std::string, size_t>, SDL_Texture*> textures_;  // null: could not be made
};

}  // namespace eng
