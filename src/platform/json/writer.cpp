/*
 * Serializes JSON values through the library's dump and wraps floats as strings from
 * FormatTextNumber.
 */
#include "platform/json/writer.h"

#include "platform/json/number_text.h"

namespace eng {

std::string WriteJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json TextNumber(float value) { return Json(FormatTextNumber(value)); }

}  // namespace eng
