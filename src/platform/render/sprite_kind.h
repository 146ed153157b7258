#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/field_io.h"

namespace eng {

// The procedural pictures every backend can draw into a rectangle:
//   ""       flat colour (with the rect's corner radius)
//   "round"  a pill: corners rounded by half the shorter side
//   "circle" the ellipse inscribed in the rect
//   "ring"   the outline of that ellipse, a tenth of the shorter side thick
//   "glow"   that ellipse fading from the centre out
//   "panel"  a rounded card with a lighter rim
enum class SpriteKind { Flat, Round, Circle, Ring, Glow, Panel };

std::optional<SpriteKind> ParseSpriteKind(std::string_view name);
std::string_view SpriteKindName(SpriteKind kind);

template <> struct FieldTraits<SpriteKind> { static constexpr FieldKind kind = FieldKind::String; };
bool ReadField(const FieldJson& v, SpriteKind& out, const FieldContext&, std::string& error);

}  // namespace eng
