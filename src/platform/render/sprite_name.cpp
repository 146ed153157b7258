/*
 * Checks a sprite name by its spelling when data is read; whether a picture of that name exists is
 * not looked up here.
 */
#include "platform/render/sprite_name.h"

#include "platform/render/sprite_kind.h"
#include "platform/storage/path_safety.h"
#include "platform/storage/text_safety.h"

namespace eng {

bool IsPictureName(std::string_view name) { return IsSafeName(name); }

bool ReadField(const FieldJson& v, SpriteName& out, const FieldContext&, std::string& error) {
  if (!v.is_string()) {
    error = "expected a sprite name";
    return false;
  }
  std::string name = v.get<std::string>();
  if (!ParseSpriteKind(name) && !IsPictureName(name)) {
    error = "\"" + PrintableForLog(name) + "\" is no sprite name (letters, digits, '_', '-', '.'; no folders)";
    return false;
  }
  // Reached after both checks, so a refused value leaves out unchanged.
  out = std::move(name);
  return true;
}

}  // namespace eng
