#include "platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/log.h"
#include "platform/sdl/color_bytes.h"
#include "platform/sdl/utf8_decode.h"

namespace eng {
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr uint64_t kForgetAfterFrames = 300;
constexpr size_t kMaxStrings = 600;

bool NeedsNoGlyph(char32_t cp) { return cp < 0x20 || cp == 0x7F || cp == U' ' || cp == 0x3000 || cp == 0xA0; }

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontOverride)
    : renderer_(renderer), fontOverride_(std::move(fontOverride)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) LogError(std::string("text: SDL_ttf could not start: ") + TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer() {
  for (auto& [key, entry] : strings_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

std::optional<FontFace> SdlTextRenderer::FaceFor(int language) {
  auto it = faces_.find(language);
  if (it != faces_.end()) return it->second;
  std::optional<FontFace> face;
  if (!fontOverride_.empty()) {
    std::error_code error;
    if (std::filesystem::is_regular_file(fontOverride_, error)) {
      face = FontFace{fontOverride_, 0};
    } else {
      LogError("text: the font setting names no file (" + fontOverride_.string() + "); using fontconfig");
    }
  }
  if (!face) face = FindFontFace(FontPatternForLanguage(language));
  faces_[language] = face;
  return face;
}

TTF_Font* SdlTextRenderer::FontFor(int language, int pixelSize) {
  if (!ttfReady_) return nullptr;
  std::optional<FontFace> face = FaceFor(language);
  if (!face) return nullptr;
  auto key = std::make_tuple(face->file.string(), face->index, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // 72 dpi makes the point size the em size in pixels.
  TTF_Font* font = TTF_OpenFontIndexDPI(face->file.c_str(), pixelSize, face->index, 72, 72);
  if (!font) {
    LogError("text: cannot open font " + face->file.string() + ": " + TTF_GetError());
  } else {
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  fonts_[key] = font;
  return font;
}

const SdlTextRenderer::StringEntry& SdlTextRenderer::Prepare(const StringKey& key) {
  auto [it, inserted] = strings_.try_emplace(key);
  StringEntry& entry = it->second;
  entry.lastUsedFrame = frame_;
  if (!inserted) return entry;
  TTF_Font* font = FontFor(key.language, key.pixelSize);
  if (!font) return entry;
  TTF_SetFontWrappedAlign(font, WrapAlign(key.align));
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, key.wrapWidth)));
  if (!surface) {
    LogError("text: cannot draw a text of " + std::to_string(key.text.size()) + " bytes: " + TTF_GetError());
    return entry;
  }
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  SDL_FreeSurface(surface);
  if (!entry.texture) {
    LogError(std::string("text: cannot make a texture: ") + SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  return entry;
}

void SdlTextRenderer::Draw(const DrawText& text) {
  if (text.utf8.empty() || !(text.color.a > 0) || !std::isfinite(text.size)) return;
  int pixels = std::clamp(static_cast<int>(std::lround(text.size)), kMinPixels, kMaxPixels);
  float boxWidth = text.max.x - text.min.x;
  int wrap = std::isfinite(boxWidth) && boxWidth >= 1 ? static_cast<int>(boxWidth) : 0;
  const StringEntry& entry = Prepare({text.utf8, pixels, text.language, wrap, text.align});
  if (!entry.texture) return;
  ColorBytes c = ToBytes(text.color);
  SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry.texture, c.a);
  float w = static_cast<float>(entry.width);
  float h = static_cast<float>(entry.height);
  float x = text.align == TextAlign::Left    ? text.min.x
            : text.align == TextAlign::Right ? text.max.x - w
                                             : (text.min.x + text.max.x - w) * 0.5f;
  float y = (text.min.y + text.max.y - h) * 0.5f;
  SDL_FRect dest{std::round(x), std::round(y), w, h};
  SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dest);
}

std::u32string SdlTextRenderer::MissingGlyphs(std::string_view utf8, int language) {
  std::u32string missing;
  TTF_Font* font = FontFor(language, 32);
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (NeedsNoGlyph(cp)) continue;
    if (!font || !TTF_GlyphIsProvided32(font, cp)) missing.push_back(cp);
  }
  return missing;
}

void SdlTextRenderer::EndFrame() {
  ++frame_;
  bool crowded = strings_.size() > kMaxStrings;
  for (auto it = strings_.begin(); it != strings_.end();) {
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
