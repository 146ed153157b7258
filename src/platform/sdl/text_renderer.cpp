/*
 * Draws placed texts from a cache of white textures. Draw asks the engine for a layout, finds or
 * makes the texture for that text and layout, then tints and copies it. EndFrame advances the
 * frame counter that Draw stamps on entries and drops those left idle, so it has to run once after
 * each frame's draws.
 */
#include "platform/sdl/text_renderer.h"

#include <SDL.h>

#include <optional>

#include "platform/log.h"
#include "platform/sdl/color_bytes.h"
#include "platform/text/text_engine.h"

namespace eng {
namespace {

constexpr uint64_t kForgetAfterFrames = 300;
// Not a hard limit: a frame that draws 700 distinct texts keeps all of them.
constexpr size_t kMaxStrings = 600;

// White pixels whose alpha is the coverage, so the colour and alpha mods tint them.
SDL_Texture* MaskTexture(SDL_Renderer* renderer, const TextMask& mask) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, mask.width, mask.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < mask.height; ++y) {
    // Rows are stepped by the surface's pitch, which may be larger than width times four.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < mask.width; ++x) {
      uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = mask.At(x, y);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, TextEngine* engine) : renderer_(renderer), engine_(engine) {}

SdlTextRenderer::~SdlTextRenderer() {
  for (auto& [key, entry] : strings_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

TextEngine& SdlTextRenderer::engine() { return engine_ ? *engine_ : Texts(); }

void SdlTextRenderer::Draw(const DrawText& text) {
  // Written as a negated comparison so that a NaN alpha is skipped along with zero and negative
  // ones.
  if (!(text.color.a > 0)) return;
  std::optional<PlacedText> placed = engine().Place(text);
  if (!placed) return;
  const TextLayout& layout = *placed->layout;
  // Colour and position stay out of the key, so a text that moves or fades reuses its texture.
  auto [it, inserted] = strings_.try_emplace({text.utf8, layout.pixelSize, text.language, layout.wrapWidth, text.align});
  StringEntry& entry = it->second;
  entry.lastUsedFrame = frame_;
  // An empty mask or a failed texture leaves a null entry behind, which spares later frames the
  // rendering.
  if (inserted) {
    TextMask mask = engine().Render(layout, text.align);
    if (!mask.empty()) {
      entry.texture = MaskTexture(renderer_, mask);
      if (!entry.texture) LogError(std::string("text: cannot make a texture: ") + SDL_GetError());
      entry.left = mask.left;
      entry.top = mask.top;
      entry.width = mask.width;
      entry.height = mask.height;
    }
  }
  if (!entry.texture) return;
  ColorBytes c = ToBytes(text.color);
  SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry.texture, c.a);
  SDL_Rect dest{static_cast<int>(placed->topLeft.x) + entry.left, static_cast<int>(placed->topLeft.y) + entry.top, entry.width,
                entry.height};
  SDL_RenderCopy(renderer_, entry.texture, nullptr, &dest);
}

void SdlTextRenderer::EndFrame() {
  ++frame_;
  // Measured once before the loop, so a crowded cache loses every text not drawn this frame, not
  // just the excess.
  bool crowded = strings_.size() > kMaxStrings;
  for (auto it = strings_.begin(); it != strings_.end();) {
    // The counter has already moved on: a text drawn in frame 10 is compared with 11 and has idle
    // 1, which the crowded test must spare.
    uint64_t idle = frame_ - it->second.lastUsedFrame;
    if (idle > kForgetAfterFrames || (crowded && idle > 1)) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = strings_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
