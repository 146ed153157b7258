/*
 * One table serves both directions: reading a kind from data or from a rect's sprite name, and
 * giving a kind's name back.
 */
#include "platform/render/sprite_kind.h"

#include "platform/render/named_choice.h"

namespace eng {
namespace {
constexpr NameTable<SpriteKind, 6> kSpriteNames{{
    {"", SpriteKind::Flat},
    {"round", SpriteKind::Round},
    {"circle", SpriteKind::Circle},
    {"ring", SpriteKind::Ring},
    {"glow", SpriteKind::Glow},
    {"panel", SpriteKind::Panel},
}};
}  // namespace

std::optional<SpriteKind> ParseSpriteKind(std::string_view name) { return FindNamed(kSpriteNames, name); }

std::string_view SpriteKindName(SpriteKind kind) {
  // Each kind stands in the table once, so ParseSpriteKind turns the returned name back into the
  // same kind.
  for (const auto& [text, value] : kSpriteNames)
    if (value == kind) return text;
  return "";
}

bool ReadField(const FieldJson& v, SpriteKind& out, const FieldContext&, std::string& error) {
  return ReadNamed(v, kSpriteNames, "sprite", out, error);
}

}  // namespace eng
