#pragma once
#include <cstddef>
#include <string>

#include "platform/json/json.h"

namespace stage_maker {

// JSON text for a data file a person may read: a value whose one-line form fits in `width`
// stays on one line; wider objects and arrays put one member per line, indented by two spaces.
std::string LayoutJson(const eng::Json& value, std::size_t width = 150);

// The shortest decimal that reads back as the same float, as a JSON number (an integer when
// the float is whole).
eng::Json ShortFloat(float value);

}  // namespace stage_maker
