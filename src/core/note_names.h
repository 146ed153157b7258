#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace game {

// The 37 note names of level text, in the clip order of the note bank (A2, A2#, A3, ... G4#).
inline constexpr std::size_t kNoteCount = 37;
const std::array<std::string_view, kNoteCount>& NoteNames();

// Position in NoteNames() of a name written exactly (case and "#" included); nothing else.
std::optional<std::size_t> NoteIndex(std::string_view name);

}  // namespace game
