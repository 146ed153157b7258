#pragma once
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/sprite_kind.h"

namespace eng {

// The parts a procedural sprite is drawn from, so every backend draws the same picture:
// rounded rects (filled, or only a rim) and radial shapes (ellipse, ring or glow).
struct SpritePart {
  enum class Kind { RoundedRect, Radial } kind = Kind::RoundedRect;
  Vec2 min, max;          // the part's box
  float cornerRadius = 0;  // rounded rect
  float rimWidth = 0;      // rounded rect: 0 fills it
  float ringWidth = 0;     // radial: 0 fills it
  float softness = 0;      // radial: 1 is a glow
  Color color;
};

std::vector<SpritePart> SpriteRecipe(const DrawRect& rect, SpriteKind kind);

}  // namespace eng
