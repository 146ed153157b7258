#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orin {

// A byte run as it crosses the codec and the bridge.
using Bytes = std::vector<std::uint8_t>;
// A text field of a record: absent (nullopt) or a UTF-8 text. Absent and empty encode alike.
using Text = std::optional<std::string>;

}  // namespace Orin
