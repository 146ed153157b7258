#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Whether the write-ahead journal beside a store has been damaged. SQLite drops a journal whose
// header is broken, and every frame from a broken one on, without a word: the writes in them
// would be lost silently. A torn last frame, left by a process killed mid-write, and frames of
// earlier journal generations are normal and pass. The reason, or nothing for a sound or
// missing journal.
std::optional<std::string> FindJournalDamage(const std::filesystem::path& journal);

}  // namespace eng
