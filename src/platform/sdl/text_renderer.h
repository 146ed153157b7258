#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/draw_list.h"
#include "platform/sdl/font_lookup.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Draws texts with SDL2_ttf (HarfBuzz shaping) in the CJK face of each language. Each distinct
// string is rendered once, white, into a texture that later frames tint with the text's colour,
// so fades and colour tweens cost nothing.
class SdlTextRenderer {
 public:
  // `fontOverride`: a font file that replaces the fontconfig choice for every language (the
  // setting "font"); empty for none.
  SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontOverride);
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  void Draw(const DrawText& text);
  // Code points of `utf8` that the language's face has no glyph for; spaces and control
  // characters need none. Every code point when there is no face at all.
  std::u32string MissingGlyphs(std::string_view utf8, int language);
  std::optional<FontFace> FaceFor(int language);

  // Forgets strings no frame has drawn for a while.
  void EndFrame();
  size_t cachedStrings() const { return strings_.size(); }

 private:
  struct StringKey {
    std::string text;
    int pixelSize;
    int language;
    int wrapWidth;
    TextAlign align;
    friend auto operator<=>(const StringKey&, const StringKey&) = default;
  };
  struct StringEntry {
    SDL_Texture* texture = nullptr;  // null: the string could not be drawn (logged once)
    int width = 0;
    int height = 0;
    uint64_t lastUsedFrame = 0;
  };

  TTF_Font* FontFor(int language, int pixelSize);
  const StringEntry& Prepare(const StringKey& key);

  SDL_Renderer* renderer_;
  std::filesystem::path fontOverride_;
  bool ttfReady_ = false;
  std::map<int, std::optional<FontFace>> faces_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;  // file, face index, pixels
  std::map<StringKey, StringEntry> strings_;
  uint64_t frame_ = 0;
};

}  // namespace eng
