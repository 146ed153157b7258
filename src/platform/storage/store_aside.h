#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Moves a damaged store aside whole, its journal and index beside it, under a name holding the
// time: "preferences.sqlite" -> "preferences.damaged-20250314-093000.sqlite" (and "...-wal",
// "...-shm"), so it is kept for a look and a fresh store can take its place. The new path of
// the store, or nothing with the reason in `error`.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& store, std::string& error);

}  // namespace eng
