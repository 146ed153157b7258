#pragma once
#include <string>
#include <string_view>

#include "platform/field_io.h"

namespace eng {

// What a rect shows: a procedural picture of sprite_kind.h ("", "round", "circle", "ring",
// "glow", "panel"), or the name of a picture: a PNG of data/sprites/<name>.png (or a picture a
// backend holds by name, such as the video's frames). A string with a checked spelling.
struct SpriteName : std::string {
  using std::string::string;
  using std::string::operator=;
  SpriteName(std::string s) : std::string(std::move(s)) {}
};

// A picture name is one plain file name: letters, digits, '_', '-', '.', never "..".
bool IsPictureName(std::string_view name);

template <> struct FieldTraits<SpriteName> { static constexpr FieldKind kind = FieldKind::String; };
// Refuses a name that is neither a procedural picture nor a picture name, so bad data fails its
// load.
bool ReadField(const FieldJson& v, SpriteName& out, const FieldContext&, std::string& error);

}  // namespace eng
