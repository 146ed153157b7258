#pragma once
#include "platform/component.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_kind.h"
#include "platform/targets.h"

namespace eng {

// A procedural picture centred on its object, `size` world units at scale 1, stretched by the
// object's x/y world scale.
class SpriteRenderer : public Component, public Drawable, public ColorTarget {
 public:
  SpriteKind sprite = SpriteKind::Flat;
  Vec2 size{1, 1};
  Color color;

  DrawKey Key() const override;
  void AppendDraws(const Camera& camera, DrawList& out) const override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace eng
