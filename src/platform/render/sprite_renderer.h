#pragma once
#include "platform/component.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_kind.h"
#include "platform/render/sprite_name.h"
#include "platform/targets.h"

namespace eng {

// A picture centred on its object, `size` world units at scale 1, stretched by the object's
// x/y world scale and tinted by the colour: the procedural `sprite`, or, when `picture` is set,
// that picture of data/sprites.
class SpriteRenderer : public Component, public Drawable, public ColorTarget {
 public:
  SpriteKind sprite = SpriteKind::Flat;
  SpriteName picture;
  Vec2 size{1, 1};
  Color color;

  DrawKey Key() const override;
  void AppendDraws(const Camera& camera, DrawList& out) const override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace eng
