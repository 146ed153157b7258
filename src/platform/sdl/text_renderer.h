#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextEngine;

// Draws texts as the engine lays them out (the same glyph coverage the software rasteriser
// blends), so the window and headless screenshots agree to the pixel. Each distinct text is
// drawn once, white, into a texture that later frames tint with the text's colour, so fades
// and colour tweens cost nothing.
class SdlTextRenderer {
 public:
  // Texts go through the process's text engine unless another one is given.
  explicit SdlTextRenderer(SDL_Renderer* renderer, TextEngine* engine = nullptr);
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  void Draw(const DrawText& text);
  TextEngine& engine();

  // Forgets texts no frame has drawn for a while.
  void EndFrame();
  size_t cachedStrings() const { return strings_.size(); }

 private:
  struct StringKey {
    std::string text;
    int pixelSize;
    int language;
    float wrapWidth;
    TextAlign align;
    friend auto operator<=>(const StringKey&, const StringKey&) = default;
  };
  struct StringEntry {
    SDL_Texture* texture = nullptr;  // null: nothing to draw, or it could not be made (logged)
    int left = 0, top = 0;           // the texture's place from the block's top-left
    int width = 0, height = 0;
    uint64_t lastUsedFrame = 0;
  };

  SDL_Renderer* renderer_;
  TextEngine* engine_;
  std::map<StringKey, StringEntry> strings_;
  uint64_t frame_ = 0;
};

}  // namespace eng
