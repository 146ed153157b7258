/*
 * Keeps the note names in one fixed table and finds a name's index by an exact search from the
 * front.
 */
#include "core/note_names.h"

namespace game {

const std::array<std::string_view, kNoteCount>& NoteNames() {
  // The position is the result: "A2" gives 0 and "C4" gives 13, while "c4" gives nothing.
  // Inserting or moving a name shifts the index of those after it.
  static const std::array<std::string_view, kNoteCount> names = {
      "A2", "A2#", "A3", "A3#", "A4", "A4#", "B2", "B3", "B4", "C2", "C2#", "C3", "C3#",
      "C4", "C4#", "C5", "D2", "D2#", "D3", "D3#", "D4", "D4#", "E2", "E3", "E4", "F2",
      "F2#", "F3", "F3#", "F4", "F4#", "G2", "G2#", "G3", "G3#", "G4", "G4#"};
  return names;
}

std::optional<std::size_t> NoteIndex(std::string_view name) {
  const auto& names = NoteNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return i;
  return std::nullopt;
}

}  // namespace game
