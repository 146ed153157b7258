#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The whole file as bytes, or nullopt when it is missing or unreadable (the caller logs).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace eng
