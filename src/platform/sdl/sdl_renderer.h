#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/render_backend.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SpriteBank;
class TextEngine;

// Draws draw lists with SDL_Renderer: shapes as anti-aliased triangle meshes, texts as the
// engine lays them out, and pictures as textures. A rect's sprite names, in this order, a
// picture held here (video frames, captured images), a procedural picture every backend draws,
// or a sprite of the bank (data/sprites); each is tinted by the rect's colour.
class SdlRenderer : public RenderBackend {
 public:
  // Texts and sprites come from the process's text engine and sprite bank unless others are
  // given.
  explicit SdlRenderer(SDL_Renderer* renderer, TextEngine* text = nullptr, SpriteBank* sprites = nullptr);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Present(const DrawList& list) override;
  RgbImage RenderToImage(const DrawList& list, int width, int height) override;

  // Creates or replaces a picture; an empty image is refused (logged).
  bool SetPicture(const std::string& name, const RgbImage& image);
  void RemovePicture(std::string_view name);
  bool HasPicture(std::string_view name) const { return pictures_.count(name) > 0; }

  SdlTextRenderer& text() { return text_; }

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  void Draw(const DrawList& list);
  void DrawRectItem(const DrawRect& rect);
  void DrawTexture(SDL_Texture* texture, const DrawRect& rect);
  void FlushMesh();

  SDL_Renderer* renderer_;
  SdlTextRenderer text_;
  SdlSpriteTextures sprites_;
  Mesh mesh_;
  std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace eng
