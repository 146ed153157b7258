/*
 * Registers the sprite's data fields and turns the component into one DrawRect in screen pixels,
 * centred on the object.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/component_type.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/world_visual.h"

RS_REGISTER_COMPONENT(eng::SpriteRenderer, "SpriteRenderer") {
  t.Field("sprite", &eng::SpriteRenderer::sprite);
  t.Field("picture", &eng::SpriteRenderer::picture);
  t.Field("size", &eng::SpriteRenderer::size);
  t.Field("color", &eng::SpriteRenderer::color);
}

namespace eng {

DrawKey SpriteRenderer::Key() const { return WorldDrawKey(object()); }

void SpriteRenderer::AppendDraws(const Camera& camera, DrawList& out) const {
  Vec3 scale = object().worldScale();
  float ppu = camera.PixelsPerUnit();
  // Absolute values keep min below max when a scale is negative, so a mirrored object gives the
  // same rect: size 2, scale -1 and 50 pixels per unit make it 100 wide.
  Vec2 half{std::abs(size.x * scale.x) * ppu * 0.5f, std::abs(size.y * scale.y) * ppu * 0.5f};
  Vec2 center = camera.WorldToScreen(object().position());
  DrawRect rect;
  rect.min = center - half;
  rect.max = center + half;
  rect.color = color;
  rect.sprite = picture.empty() ? std::string(SpriteKindName(sprite)) : std::string(picture);
  out.Add(rect);
}

}  // namespace eng
