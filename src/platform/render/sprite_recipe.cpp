/*
 * Breaks a procedural sprite into the shapes that make it up, in drawing order, with ring, rim and
 * rounding sizes derived from the rect's shorter side.
 */
#include "platform/render/sprite_recipe.h"

#include <algorithm>

namespace eng {

std::vector<SpritePart> SpriteRecipe(const DrawRect& rect, SpriteKind kind) {
  const Vec2 size = rect.max - rect.min;
  const float shorter = std::min(size.x, size.y);
  SpritePart box{SpritePart::Kind::RoundedRect, rect.min, rect.max, rect.cornerRadius, 0, 0, 0, rect.color};
  SpritePart ellipse{SpritePart::Kind::Radial, rect.min, rect.max, 0, 0, 0, 0, rect.color};
  switch (kind) {
    case SpriteKind::Flat:
      return {box};
    case SpriteKind::Round:
      box.cornerRadius = shorter * 0.5f;
      return {box};
    case SpriteKind::Circle:
      return {ellipse};
    case SpriteKind::Ring:
      // At least 1 thick, so the ring of a tiny rect does not thin away.
      ellipse.ringWidth = std::max(1.0f, shorter * 0.1f);
      return {ellipse};
    case SpriteKind::Glow:
      ellipse.softness = 1;
      return {ellipse};
    case SpriteKind::Panel: {
      // A 200x50 panel gets corners of 6, unless the rect asks for rounder ones, and a rim of 2.
      // The rim comes second so that it lies over the card.
      box.cornerRadius = std::max(rect.cornerRadius, shorter * 0.12f);
      SpritePart rim = box;
      rim.rimWidth = std::max(1.0f, shorter * 0.04f);
      rim.color = Lerp(rect.color, Color{1, 1, 1, rect.color.a}, 0.35f);
      return {box, rim};
    }
  }
  return {box};
}

}  // namespace eng
