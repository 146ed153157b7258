#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/folders.h"

namespace eng {

// A text resource by bare name: data/text/<name>.json, else .txt, else .csv. A name outside
// the safe set (see IsSafeName) or one with no file logs one line and gives nullopt.
std::optional<std::string> LoadTextResource(const Folders& folders, std::string_view name);

// A file by data-relative path such as "scenes/LevelMain.json". Absolute paths, "..", empty
// parts and unsafe characters are refused; refusals and missing files log one line.
std::optional<std::string> ReadDataFile(const Folders& folders, std::string_view relativePath);

}  // namespace eng
