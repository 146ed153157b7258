#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace eng {

// Writes the whole file through a temporary file beside it and a rename, so a reader finds the
// old content or the new one, never a part. False when it cannot: the old file is left as it
// was and no temporary file stays behind. The failure is logged in one line, or, with `error`
// given, only described there so the caller can say it in its own line.
bool ReplaceFileContents(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace eng
