#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tavi {

// A text of the SDK: possibly empty, or none (JSON null; NULL at the adapter's boundary).
using Text = std::optional<std::string>;
// A byte array, or none.
using Bytes = std::optional<std::vector<std::uint8_t>>;
// The text dictionaries some operations take, in their enumeration order.
using TextDictionary = std::vector<std::pair<std::string, std::string>>;

inline std::string TextOrEmpty(const Text& text) { return text.value_or(std::string()); }

}  // namespace Tavi
