/*
 * Converts between keyboard keys and note names, which write a sharp as "s" on a key and as a
 * trailing "#" in a note.
 */
#include "creator/note_keyboard.h"

namespace game {

namespace {

constexpr int kFirstOctave = 2;
constexpr std::size_t kTopC = 12;

}  // namespace

std::optional<std::string> OctaveKeyNote(std::size_t key, int octaveStep) {
  if (key >= kOctaveKeys.size() || octaveStep < kLowestOctaveStep || octaveStep > kHighestOctaveStep) return std::nullopt;
  // Key 12 belongs to the next octave: at step 1 it gives 2 + 1 + 1 = 4.
  const int octave = kFirstOctave + octaveStep + (key == kTopC ? 1 : 0);
  const std::string_view name = key == kTopC ? std::string_view("C") : kOctaveKeys[key];
  std::string note(1, name.front());
  note += std::to_string(octave);
  // A two-character name is a sharp here, since "Cb" was replaced by "C" above.
  if (name.size() == 2) note += '#';
  return note;
}

std::string KeyNameOfNote(std::string_view note) {
  std::string key(note);
  if (!key.empty() && key.back() == '#') key.back() = 's';
  return key;
}

}  // namespace game
