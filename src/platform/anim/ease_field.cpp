/*
 * Reads an ease by its name; a value that is no string or no known name leaves `out` unchanged.
 */
#include "platform/anim/ease_field.h"

namespace eng {

bool ReadField(const FieldJson& v, Ease& out, const FieldContext&, std::string& error) {
  auto ease = v.is_string() ? EaseFromName(v.get<std::string>()) : std::nullopt;
  if (!ease) {
    error = "expected an ease name: linear, quadOut or cubicInOut";
    return false;
  }
  out = *ease;
  return true;
}

}  // namespace eng
