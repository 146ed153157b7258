/*
 * Turns draw lists into SDL draw calls, for the window or for an image in memory. Items are taken
 * from back to front: shapes gather in mesh_ until a texture or a text interrupts them, and
 * FlushMesh then draws them first, so the overlap order holds. Present compares each list with
 * shown_, the last one drawn, to skip the frame or to reuse the layer in back_. windowStale_
 * overrides both; window events set it, and so do picture changes, since a list carries only a
 * picture's name.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/log.h"
#include "platform/render/frame_likeness.h"
#include "platform/render/sprite_kind.h"
#include "platform/sdl/color_bytes.h"

namespace eng {
namespace {

constexpr int kMaxImageSide = 16384;
// A back layer pays when it saves drawing a few items; fewer are drawn as they are.
constexpr size_t kLeastLayerItems = 2;

// Counts equal items from the back up to the first difference: A B C D against A B X D gives 2,
// and the later match of D does not count. A different background gives 0, because the layer holds
// that colour too.
size_t CommonBack(const DrawList& a, const DrawList& b) {
  if (!(a.background == b.background)) return 0;
  size_t n = 0;
  while (n < a.items.size() && n < b.items.size() && a.items[n] == b.items[n]) ++n;
  return n;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextEngine* text, SpriteBank* sprites)
    : renderer_(renderer), text_(renderer, text), sprites_(renderer, sprites) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_AddEventWatch(&SdlRenderer::OnWindowEvent, this);
}

// The watch goes first because it holds a pointer to this object. The SDL renderer is not owned
// here and must still exist, as the textures made from it are destroyed now.
SdlRenderer::~SdlRenderer() {
  SDL_DelEventWatch(&SdlRenderer::OnWindowEvent, this);
  DropBackLayer();
  for (auto& [name, picture] : pictures_) SDL_DestroyTexture(picture.texture);
}

// SDL calls this as an event enters the queue, whoever polls it later, and ignores a watch's
// return value.
int SdlRenderer::OnWindowEvent(void* self, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      static_cast<SdlRenderer*>(self)->windowStale_ = true;
      break;
    default:
      break;
  }
  return 0;
}

void SdlRenderer::FlushMesh() {
  if (mesh_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                     mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  mesh_.Clear();
}

void SdlRenderer::DrawTexture(SDL_Texture* texture, const DrawRect& rect) {
  FlushMesh();
  // Colour and alpha stay on a texture until set again, so each draw sets them; two rects may
  // share one picture with different tints.
  ColorBytes c = ToBytes(rect.color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_FRect dest{rect.min.x, rect.min.y, rect.max.x - rect.min.x, rect.max.y - rect.min.y};
  SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
}

void SdlRenderer::DrawRectItem(const DrawRect& rect) {
  if (auto it = pictures_.find(rect.sprite); it != pictures_.end() && !rect.sprite.empty())
    return DrawTexture(it->second.texture, rect);
  std::optional<SpriteKind> kind = ParseSpriteKind(rect.sprite);
  if (!kind) {
    if (SDL_Texture* sprite = sprites_.For(rect.sprite, rect.max.x - rect.min.x, rect.max.y - rect.min.y))
      return DrawTexture(sprite, rect);
    kind = SpriteKind::Flat;  // the bank has logged the name
  }
  AddSprite(mesh_, rect, *kind);
}

void SdlRenderer::Draw(const DrawList& list, size_t from, size_t to) {
  ColorBytes bg = ToBytes(list.background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  DrawItems(list, from, to);
}

void SdlRenderer::DrawItems(const DrawList& list, size_t from, size_t to) {
  to = std::min(to, list.items.size());
  for (size_t i = from; i < to; ++i) {
    const DrawItem& item = list.items[i];
    switch (item.kind) {
      case DrawItem::Kind::Circle: shapes_.Add(mesh_, item.circle); break;
      case DrawItem::Kind::Line: AddPolyline(mesh_, item.line); break;
      case DrawItem::Kind::Rect: DrawRectItem(item.rect); break;
      case DrawItem::Kind::Text:
        FlushMesh();
        text_.Draw(item.text);
        break;
    }
  }
  FlushMesh();
}

void SdlRenderer::Present(const DrawList& list) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const bool sameSize = width == shownWidth_ && height == shownHeight_;
  // shown_ changes only when a frame is drawn, so small differences are measured against what the
  // window shows and cannot creep past over many skipped frames.
  if (!windowStale_ && sameSize && LooksLike(shown_, list)) return;  // the window shows it already
  // A stale window counts as nothing in common, which makes KeepBackLayer drop a layer that may
  // hold an old picture.
  const size_t holding = windowStale_ || !sameSize ? 0 : CommonBack(list, shown_);
  SDL_SetRenderTarget(renderer_, nullptr);
  KeepBackLayer(list, holding, width, height);
  // The layer covers the whole window, background included, so no clear is needed before the items
  // in front of it.
  if (back_.texture) {
    SDL_RenderCopy(renderer_, back_.texture, nullptr, nullptr);
    DrawItems(list, back_.items, SIZE_MAX);
  } else {
    Draw(list);
  }
  SDL_RenderPresent(renderer_);
  ++framesDrawn_;
  text_.EndFrame();
  shapes_.EndFrame();
  shown_ = list;
  shownWidth_ = width;
  shownHeight_ = height;
  windowStale_ = false;
  holdingBefore_ = holding;
}

void SdlRenderer::KeepBackLayer(const DrawList& list, size_t holding, int width, int height) {
  // With 5 items in common on two drawn frames in a row, a layer of 5 is made on the second. If
  // then only 3 match, it is dropped at once, and a layer of 3 follows when the next drawn frame
  // also shares 3.
  if (back_.texture && (back_.items > holding || back_.width != width || back_.height != height)) DropBackLayer();
  // A back that held for two frames in a row and reaches further than the layer: draw it anew.
  const bool settled = holding == holdingBefore_ && holding >= kLeastLayerItems;
  if (!settled || (back_.texture && back_.items >= holding)) return;
  DropBackLayer();
  back_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!back_.texture) return;  // no layers here: every frame is drawn whole
  SDL_SetTextureBlendMode(back_.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(back_.texture, SDL_ScaleModeNearest);
  // On failure the layer is dropped, so Present finds no texture and draws the whole list.
  if (SDL_SetRenderTarget(renderer_, back_.texture) != 0) {
    DropBackLayer();
    return;
  }
  Draw(list, 0, holding);
  FlushMesh();
  SDL_SetRenderTarget(renderer_, nullptr);
  back_.width = width;
  back_.height = height;
  back_.items = holding;
}

void SdlRenderer::DropBackLayer() {
  if (back_.texture) SDL_DestroyTexture(back_.texture);
  back_ = {};
}

RgbImage SdlRenderer::RenderToImage(const DrawList& list, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
    LogError("render: refused a picture of " + std::to_string(width) + "x" + std::to_string(height));
    return {};
  }
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    LogError(std::string("render: cannot make an off-screen picture: ") + SDL_GetError());
    return {};
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  RgbImage image;
  if (SDL_SetRenderTarget(renderer_, target) == 0) {
    Draw(list);
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // SDL reads from the current target, so this must come before the previous one is restored.
    // Rows are packed at width * 3 bytes, which matches the size given to rgb.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), width * 3) != 0) {
      LogError(std::string("render: cannot read the off-screen picture back: ") + SDL_GetError());
      image = {};
    }
  } else {
    LogError(std::string("render: cannot draw off screen: ") + SDL_GetError());
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(target);
  return image;
}

bool SdlRenderer::SetPicture(const std::string& name, const RgbImage& image) {
  // The byte count must match the size, 24 bytes for a 4 by 2 image, or SDL_UpdateTexture could
  // read past the end of rgb.
  if (name.empty() || image.empty() || image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3) {
    LogError("render: refused picture \"" + name + "\": no name or no pixels");
    return false;
  }
  Picture& picture = pictures_[name];
  // A new image of the same size keeps the texture and only uploads its pixels, which suits a run
  // of video frames.
  if (picture.texture && (picture.width != image.width || picture.height != image.height)) {
    SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
  }
  if (!picture.texture) {
    picture.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
    if (!picture.texture) {
      LogError(std::string("render: cannot make a texture for picture \"") + name + "\": " + SDL_GetError());
      // The lookup above has already made the entry; left in place, it would have HasPicture
      // report a picture without a texture.
      pictures_.erase(name);
      return false;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    picture.width = image.width;
    picture.height = image.height;
  }
  SDL_UpdateTexture(picture.texture, nullptr, image.rgb.data(), image.width * 3);
  windowStale_ = true;
  return true;
}

void SdlRenderer::RemovePicture(std::string_view name) {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  pictures_.erase(it);
  windowStale_ = true;
}

}  // namespace eng
