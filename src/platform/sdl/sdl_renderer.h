#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/render_backend.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/radial_cache.h"
#include "platform/sdl/text_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

// Draws draw lists with SDL_Renderer: shapes as anti-aliased triangle meshes, texts through
// SDL2_ttf, and named pictures (video frames, captured images) as textures. A rect whose sprite
// names a picture shows that picture tinted by the rect's colour; other sprite names are the
// procedural pictures every backend draws.
//
// The window is drawn only when something changed: a frame like the last one (same list, same
// size, no new picture, not exposed) is not drawn nor presented again. The back of a frame that
// holds from frame to frame (the backdrop and its haze) is drawn once into a layer that later
// frames copy, and only what lies in front of it is drawn again.
class SdlRenderer : public RenderBackend {
 public:
  SdlRenderer(SDL_Renderer* renderer, std::filesystem::path fontOverride);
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
  // What the window's frames cost: how many were drawn, and how many items of the last one
  // came from the back layer.
  long long framesDrawn() const { return framesDrawn_; }
  size_t layerItems() const { return back_.texture ? back_.items : 0; }

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  // The back of the window's frames, drawn once while it holds.
  struct Layer {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    size_t items = 0;  // how many items of the list it holds, from the back
  };

  void Draw(const DrawList& list, size_t from = 0, size_t to = SIZE_MAX);
  void DrawItems(const DrawList& list, size_t from, size_t to);
  void DrawRectItem(const DrawRect& rect);
  void FlushMesh();
  // Whether the window's frame holds items [0, count) of `list` drawn on its own layer.
  void KeepBackLayer(const DrawList& list, size_t holding, int width, int height);
  void DropBackLayer();
  static int OnWindowEvent(void* self, SDL_Event* event);

  SDL_Renderer* renderer_;
  SdlTextRenderer text_;
  Mesh mesh_;
  RadialCache shapes_;
  DrawList shown_;           // the window's frame
  int shownWidth_ = 0, shownHeight_ = 0;
  bool windowStale_ = true;  // exposed, resized or a picture changed: draw again
  size_t holdingBefore_ = 0;  // items the last two frames had in common
  Layer back_;
  long long framesDrawn_ = 0;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::set<std::string, std::less<>> unknownSprites_;  // each reported once
};

}  // namespace eng
