#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace eng {

// One member of a JSON object text, its value still as text.
struct MemberText {
  std::string name;
  std::size_t nameOffset = 0;
  std::string_view value;
  std::size_t valueOffset = 0;
};

// Splits the text of one JSON object into its members without reading their values, so that
// each value can be parsed, and refused, on its own (settings, where one bad member must not
// cost the others). Names are read strictly. False, with the place, when the text around the
// values is not one object.
bool SplitObjectMembers(std::string_view text, std::vector<MemberText>& out, JsonFault& fault);

}  // namespace eng
