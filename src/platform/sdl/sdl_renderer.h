#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/render_backend.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/text_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextEngine;

// Draws draw lists with SDL_Renderer: shapes as anti-aliased triangle meshes, texts through
// SDL2_ttf, and named pictures (video frames, captured images) as textures. A rect whose sprite
// names a picture shows that picture tinted by the rect's colour; other sprite names are the
// procedural pictures every backend draws.
class SdlRenderer : public RenderBackend {
 public:
  // Texts go through the process's text engine unless another one is given.
  explicit SdlRenderer(SDL_Renderer* renderer, TextEngine* text = nullptr);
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
  void FlushMesh();

  SDL_Renderer* renderer_;
  SdlTextRenderer text_;
  Mesh mesh_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::set<std::string, std::less<>> unknownSprites_;  // each reported once
};

}  // namespace eng
