#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/render_backend.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/radial_cache.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

class SpriteBank;
class TextEngine;

// Draws draw lists with SDL_Renderer: shapes as anti-aliased triangle meshes, texts as the
// engine lays them out, and pictures as textures. A rect's sprite names, in this order, a
// picture held here (video frames, captured images), a procedural picture every backend draws,
// or a sprite of the bank (data/sprites); each is tinted by the rect's colour.
//
// The window is drawn only when something changed: a frame that looks like the last one drawn
// (frame_likeness.h), with no new picture and the window not exposed, is not drawn nor presented
// again. The back of a frame that holds from frame to frame (the backdrop and its haze) is drawn
// once into a layer that later frames copy, and only what lies in front of it is drawn again.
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
  void DrawTexture(SDL_Texture* texture, const DrawRect& rect);
  void FlushMesh();
  // Keeps the back layer holding the first `holding` items of `list` once they have held for
  // two frames in a row, and drops it when they change.
  void KeepBackLayer(const DrawList& list, size_t holding, int width, int height);
  void DropBackLayer();
  static int OnWindowEvent(void* self, SDL_Event* event);

  SDL_Renderer* renderer_;
  SdlTextRenderer text_;
  SdlSpriteTextures sprites_;
  Mesh mesh_;
  RadialCache shapes_;
  std::map<std::string, Picture, std::less<>> pictures_;
  DrawList shown_;           // the window's frame
  int shownWidth_ = 0, shownHeight_ = 0;
  bool windowStale_ = true;  // exposed, resized or a picture changed: draw again
  size_t holdingBefore_ = 0;  // items the last two frames had in common
  Layer back_;
  long long framesDrawn_ = 0;
};

}  // namespace eng
